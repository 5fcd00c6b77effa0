#include "about/Installer.h"

#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QHostAddress>
#include <QStringList>
#include <QUrl>

namespace fitwerk {

namespace {

std::optional<QLocale::Language>& Vorgegebene_Sprache()
{
    static std::optional<QLocale::Language> sprache;
    return sprache;
}

Urloeffner& Oeffner()
{
    static Urloeffner oeffner = [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
    return oeffner;
}

bool Zahl_Mit_Trenner(const QString& text, const std::string& trenner, double& wert)
{
    Gebietsschema format = Systemformat();
    format.Dezimaltrenner = trenner;
    return Text2Zahl_Lokal(text.toStdString(), wert, format);
}

} // namespace

int Sprache_Ermitteln(QLocale::Language sprache)
{
    switch (sprache) {
    case QLocale::German:
        return 0;
    case QLocale::English:
        return 1;
    default:
        return 2;
    }
}

int Sprache_Ermitteln()
{
    return Sprache_Ermitteln(Vorgegebene_Sprache().value_or(QLocale::system().language()));
}

void Sprache_Vorgeben(std::optional<QLocale::Language> sprache)
{
    Vorgegebene_Sprache() = sprache;
}

Versionsteile Versionsteile::Aus_Text(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    if (teile.size() > 4)
        return {};
    int zahlen[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < teile.size(); ++i) {
        bool ok = false;
        zahlen[i] = teile.at(i).toInt(&ok);
        if (!ok || zahlen[i] < 0)
            return {};
    }
    return {zahlen[0], zahlen[1], zahlen[2], zahlen[3]};
}

bool Versionstext_Lesen(const QString& version, QString& text)
{
    if (version.isEmpty())
        return false;
    const Versionsteile v = Versionsteile::Aus_Text(version);
    text = QStringLiteral("%1.%2.%3 Build: %4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build);
    return true;
}

bool Versionsnummer_Lesen(const QString& version, double& wert)
{
    if (version.isEmpty())
        return false;
    const Versionsteile v = Versionsteile::Aus_Text(version);
    // Major and minor joined as a decimal number (2.12 is smaller than 2.4, as it always
    // was): read with the user's separator first, then with a point.
    if (Zahl_Mit_Trenner(QStringLiteral("%1,%2").arg(v.Major).arg(v.Minor), Systemformat().Dezimaltrenner, wert))
        return true;
    return Zahl_Mit_Trenner(QStringLiteral("%1.%2").arg(v.Major).arg(v.Minor), ".", wert);
}

bool Versionstext_Lesen(QString& text)
{
    return Versionstext_Lesen(QStringLiteral(FITWERK_VERSION), text);
}

bool Versionsnummer_Lesen(double& wert)
{
    return Versionsnummer_Lesen(QStringLiteral(FITWERK_VERSION), wert);
}

bool Serverversion_Lesen(const QByteArray& inhalt, double& wert)
{
    qsizetype ende = 0;
    while (ende < inhalt.size() && ((inhalt[ende] >= '0' && inhalt[ende] <= '9') || inhalt[ende] == ','))
        ++ende;
    return Zahl_Mit_Trenner(QString::fromLatin1(inhalt.left(ende)), ",", wert);
}

QString Endung_Ersetzen(const QString& pfad, const QString& endung)
{
    const qsizetype ordner = pfad.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    return (punkt > ordner ? pfad.left(punkt) : pfad) + endung;
}

bool Adresse_Erlaubt(const QUrl& adresse)
{
    if (!adresse.isValid() || adresse.host().isEmpty())
        return false;
    const QString schema = adresse.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    if (schema != QLatin1String("http"))
        return false;
    const QString rechner = adresse.host().toLower();
    return rechner == QLatin1String("localhost") || QHostAddress(rechner).isLoopback();
}

bool Url_Oeffnen(const QUrl& adresse)
{
    return Oeffner()(adresse);
}

Urloeffner Url_Oeffner_Setzen(Urloeffner neu)
{
    Urloeffner alt = std::move(Oeffner());
    Oeffner() = std::move(neu);
    return alt;
}

} // namespace fitwerk
