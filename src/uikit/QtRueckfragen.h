#pragma once

#include "uikit/Rueckfragen.h"

namespace fitwerk {

// The prompts as real Qt dialogs.
class QtRueckfragen final : public Rueckfragen {
public:
    void Fehler(QWidget* eltern, const QString& text) override;
    void Information(QWidget* eltern, const QString& text) override;
    Antwort Frage(QWidget* eltern, const QString& text, bool mit_abbrechen) override;
    std::optional<QString> Oeffnen(QWidget* eltern, Dateiwahl& wahl) override;
    std::optional<QString> Speichern(QWidget* eltern, Dateiwahl& wahl) override;
    std::optional<QString> Eingabe(QWidget* eltern, const QString& titel, const QString& aufforderung,
                                   const QString& vorgabe) override;
    std::optional<QColor> Farbe(QWidget* eltern, const QColor& start) override;
    std::optional<QFont> Schrift(QWidget* eltern, const QFont& start) override;
    bool Drucken(QWidget* eltern, QPrinter& drucker) override;
};

} // namespace fitwerk
