#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace fitwerk {

// Every message box, file dialog and input prompt of the program goes through this
// interface, so tests can answer them without a modal loop.
class Rueckfragen {
public:
    enum class Antwort { Ja, Nein, Abbrechen };

    struct Dateiwahl {
        QString Titel;
        QString Filter;      // Qt filter list, entries separated by ";;"
        int Filterindex = 1; // 1-based, as the program's dialogs count
        QString Dateiname;   // proposed name or folder
        QString Endung;      // added by the dialog when the name typed has none ("tab")
        // Save dialogs: the caller asks before it replaces the file it really writes (whose
        // extension it forces), so the dialog asks about none.
        bool Selbst_Ersetzen_Fragen = false;
        // The filter names already show their patterns ("Name (*.a) (*.a)"): the dialog
        // shows the names alone, so no pattern appears twice.
        bool Nur_Filternamen = false;
    };

    virtual ~Rueckfragen() = default;

    virtual void Fehler(QWidget* eltern, const QString& text) = 0;
    virtual void Information(QWidget* eltern, const QString& text) = 0;
    // Yes/No, or Yes/No/Cancel when mit_abbrechen.
    virtual Antwort Frage(QWidget* eltern, const QString& text, bool mit_abbrechen) = 0;
    // The chosen file, or nothing when the user cancels; Filterindex comes back set.
    virtual std::optional<QString> Oeffnen(QWidget* eltern, Dateiwahl& wahl) = 0;
    virtual std::optional<QString> Speichern(QWidget* eltern, Dateiwahl& wahl) = 0;
    // One line of text, or nothing when the user cancels.
    virtual std::optional<QString> Eingabe(QWidget* eltern, const QString& titel, const QString& aufforderung,
                                           const QString& vorgabe) = 0;
    // A colour from the colour dialog preset with `start`, or nothing when cancelled.
    virtual std::optional<QColor> Farbe(QWidget* eltern, const QColor& start) = 0;
    // A font from the font dialog preset with `start`, or nothing when cancelled.
    virtual std::optional<QFont> Schrift(QWidget* eltern, const QFont& start) = 0;
    // The print dialog for `drucker`: true when the user wants to print; the printer then
    // holds the chosen settings (printer, file, pages).
    virtual bool Drucken(QWidget* eltern, QPrinter& drucker) = 0;
};

// The prompts in force: real dialogs unless a test has put its own in place.
Rueckfragen& Dialoge();
// Replaces the prompts; returns the previous ones (tests restore them).
std::unique_ptr<Rueckfragen> Dialoge_Setzen(std::unique_ptr<Rueckfragen> neu);

} // namespace fitwerk
