#include "uikit/Speicherziel.h"

#include <QDir>
#include <QFileInfo>

namespace fitwerk {

namespace {

bool Ist_Endung(const QString& text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    bool buchstabe = false;
    for (QChar c : text) {
        if (!c.isLetterOrNumber())
            return false;
        buchstabe = buchstabe || c.isLetter();
    }
    return buchstabe;
}

} // namespace

QString Endung_Erzwingen(const QString& pfad, const QString& endung)
{
    const qsizetype ordner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QDir::separator()));
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    QString stamm = pfad;
    if (punkt > ordner && (punkt + 1 == pfad.size() || Ist_Endung(pfad.mid(punkt + 1))))
        stamm = pfad.left(punkt);
    return stamm + QLatin1Char('.') + endung;
}

namespace {

bool Ersetzen_Bestaetigt(QWidget* eltern, const QString& ziel)
{
    if (!QFileInfo::exists(ziel))
        return true;
    const QString frage = QStringLiteral("Die Datei „") + QFileInfo(ziel).fileName() +
                          QStringLiteral("“ gibt es schon. Soll sie ersetzt werden ?");
    return Dialoge().Frage(eltern, frage, false) == Rueckfragen::Antwort::Ja;
}

} // namespace

bool Ersetzen_Erlaubt(QWidget* eltern, const QString& gewaehlt, const QString& ziel)
{
    // The dialog asked about the name it returned, not about the one made of it here.
    return ziel == gewaehlt || Ersetzen_Bestaetigt(eltern, ziel);
}

std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const QString& endung)
{
    // The dialog would ask about the name typed ("a.txt") while "a.csv" is written: the
    // one question comes after the extension is forced and names that file.
    wahl.Endung = endung;
    wahl.Selbst_Ersetzen_Fragen = true;
    const std::optional<QString> gewaehlt = Dialoge().Speichern(eltern, wahl);
    if (!gewaehlt)
        return std::nullopt;
    const QString ziel = Endung_Erzwingen(*gewaehlt, endung);
    if (!Ersetzen_Bestaetigt(eltern, ziel))
        return std::nullopt;
    return ziel;
}

} // namespace fitwerk
