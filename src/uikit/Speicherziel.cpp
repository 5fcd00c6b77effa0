#include "uikit/Speicherziel.h"

#include <QCoreApplication>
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

// The position of the dot before the name's extension (or of a final dot), -1 when none.
qsizetype Endungspunkt(const QString& pfad)
{
    const qsizetype ordner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QDir::separator()));
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    return punkt > ordner && (punkt + 1 == pfad.size() || Ist_Endung(pfad.mid(punkt + 1))) ? punkt : -1;
}

} // namespace

QString Endung_Erzwingen(const QString& pfad, const QString& endung)
{
    const qsizetype punkt = Endungspunkt(pfad);
    return (punkt < 0 ? pfad : pfad.left(punkt)) + QLatin1Char('.') + endung;
}

QString Endung_Von(const QString& pfad)
{
    const qsizetype punkt = Endungspunkt(pfad);
    return punkt < 0 ? QString() : pfad.mid(punkt + 1).toLower();
}

namespace {

bool Ersetzen_Bestaetigt(QWidget* eltern, const QString& ziel)
{
    if (!QFileInfo::exists(ziel))
        return true;
    const QString frage = QCoreApplication::translate("Speicherziel", "Die Datei „%1“ gibt es schon. Soll sie ersetzt werden ?")
                              .arg(QFileInfo(ziel).fileName());
    return Dialoge().Frage(eltern, frage, false) == Rueckfragen::Antwort::Ja;
}

} // namespace

std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const Zielbildung& ziel)
{
    // The dialog would ask about the name typed ("a.txt") while "a.csv" is written: the
    // one question comes after the target is made and names that file.
    wahl.Selbst_Ersetzen_Fragen = true;
    const std::optional<QString> gewaehlt = Dialoge().Speichern(eltern, wahl);
    if (!gewaehlt)
        return std::nullopt;
    const QString datei = ziel(*gewaehlt, wahl.Filterindex);
    if (!Ersetzen_Bestaetigt(eltern, datei))
        return std::nullopt;
    return datei;
}

std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const QString& endung)
{
    wahl.Endung = endung;
    return Speicherziel_Waehlen(eltern, wahl, [&endung](const QString& gewaehlt, int) {
        return Endung_Erzwingen(gewaehlt, endung);
    });
}

} // namespace fitwerk
