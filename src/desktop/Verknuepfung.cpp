#include "desktop/Verknuepfung.h"

#include "about/Installer.h"
#include "base/Datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fitwerk {

namespace {

const QString Symbolname = QStringLiteral("fitwerk");
const QString Symbolordner = QStringLiteral("icons/hicolor/scalable/apps");

// The escapes every string value of a desktop entry needs.
QString Maskieren(const QString& wert)
{
    QString aus;
    aus.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar z = wert.at(i);
        if (z == QLatin1Char('\\'))
            aus += QStringLiteral("\\\\");
        else if (z == QLatin1Char('\n'))
            aus += QStringLiteral("\\n");
        else if (z == QLatin1Char('\t'))
            aus += QStringLiteral("\\t");
        else if (z == QLatin1Char('\r'))
            aus += QStringLiteral("\\r");
        else if (z == QLatin1Char(' ') && i == 0)
            aus += QStringLiteral("\\s");
        else
            aus += z;
    }
    return aus;
}

std::string Dateiname(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

} // namespace

QString Verknuepfungsordner(Verknuepfungsort ort)
{
    return QStandardPaths::writableLocation(ort == Verknuepfungsort::Desktop ? QStandardPaths::DesktopLocation
                                                                             : QStandardPaths::ApplicationsLocation);
}

QString Exec_Argument(const QString& pfad)
{
    QString aus(QLatin1Char('"'));
    for (const QChar z : pfad) {
        if (z == QLatin1Char('"') || z == QLatin1Char('`') || z == QLatin1Char('$') || z == QLatin1Char('\\'))
            aus += QLatin1Char('\\');
        else if (z == QLatin1Char('%'))
            aus += QLatin1Char('%');
        aus += z;
    }
    return aus + QLatin1Char('"');
}

QString Desktop_Eintrag(const QString& ziel, const QString& beschreibung, const QString& arbeitsordner,
                        const QString& symbol)
{
    const QString ordner = arbeitsordner.isEmpty() ? QFileInfo(ziel).absolutePath() : arbeitsordner;
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.4\n"
                                  "Name=Fitwerk\n");
    text += QStringLiteral("Comment=") + Maskieren(beschreibung) + QLatin1Char('\n');
    // %f: the file the desktop hands over, a measurement or CSV file dropped on the icon.
    text += QStringLiteral("Exec=") + Maskieren(Exec_Argument(ziel)) + QStringLiteral(" %f\n");
    text += QStringLiteral("Path=") + Maskieren(ordner) + QLatin1Char('\n');
    if (!symbol.isEmpty())
        text += QStringLiteral("Icon=") + Maskieren(symbol) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n"
                           "Categories=Science;Math;\n"
                           "MimeType=application/x-fitwerk-messdaten;text/csv;\n");
    return text;
}

QString Verknuepfung_Anlegen(const QString& ziel, Verknuepfungsort ort, const QString& beschreibung,
                             const QString& arbeitsordner, const QString& symbol)
{
    const QString ordner = Verknuepfungsordner(ort);
    if (ordner.isEmpty())
        return {};
    if (ort == Verknuepfungsort::Desktop) {
        // A desktop that does not exist is not made up: like a missing folder entry, nothing happens.
        if (!QFileInfo(ordner).isDir())
            return {};
    } else if (!QDir().mkpath(ordner)) {
        throw EDateifehler(QCoreApplication::translate("Verknuepfung", "Der Ordner „%1“ kann nicht angelegt werden.")
                               .arg(QString::fromStdString(Dateiname(ordner)))
                               .toStdString());
    }

    const QString pfad =
        ordner + QLatin1Char('/') + Endung_Ersetzen(QFileInfo(ziel).fileName(), QStringLiteral(".desktop"));
    Datei_Schreiben(Dateiname(pfad), Desktop_Eintrag(ziel, beschreibung, arbeitsordner, symbol).toStdString());
    // Desktops start only launchers on the desktop that are marked executable.
    QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther;
    if (ort == Verknuepfungsort::Desktop)
        rechte |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(pfad, rechte);
    return pfad;
}

QString Programmsymbol_Bereitstellen()
{
    const QString installiert = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                                                Symbolordner + QLatin1Char('/') + Symbolname + QStringLiteral(".svg"));
    if (QFileInfo::exists(installiert))
        return installiert;

    QFile quelle(QStringLiteral(":/fitwerk/fitwerk.svg"));
    const QString ordner =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + Symbolordner;
    if (ordner.startsWith(QLatin1Char('/')) && quelle.open(QIODevice::ReadOnly) && QDir().mkpath(ordner)) {
        const QByteArray bild = quelle.readAll();
        const QString kopie = ordner + QLatin1Char('/') + Symbolname + QStringLiteral(".svg");
        QFile vorhanden(kopie);
        if (vorhanden.open(QIODevice::ReadOnly) && vorhanden.readAll() == bild)
            return kopie;
        try {
            Datei_Schreiben(Dateiname(kopie), bild.toStdString());
            return kopie;
        } catch (const EDateifehler&) {
            // A launcher without its picture still starts the program.
        }
    }
    return Symbolname;
}

} // namespace fitwerk
