#pragma once

#include "uikit/Rueckfragen.h"

#include <QStringList>

#include <deque>

namespace fitwerk::test {

// Scripted answers for the program's prompts; records every message shown.
class SkriptRueckfragen final : public Rueckfragen {
public:
    struct Protokoll {
        QString Art; // "Fehler", "Information", "Frage", "Oeffnen", "Speichern", "Eingabe",
                     // "Farbe", "Schrift", "Drucken"
        QString Text;
    };

    std::deque<Antwort> Antworten;
    std::deque<std::optional<QString>> Dateien;
    // The filter the user picks in the next save dialog (1-based); none: the proposed one.
    std::deque<int> Filterwahl;
    std::deque<std::optional<QString>> Eingaben;
    std::deque<std::optional<QColor>> Farben;
    std::deque<std::optional<QFont>> Schriften;
    // Print answers: the PDF file the printer writes into, or nothing for Cancel.
    std::deque<std::optional<QString>> Druckdateien;
    std::vector<Protokoll> Verlauf;
    Dateiwahl LetzteWahl;

    void Fehler(QWidget*, const QString& text) override;
    void Information(QWidget*, const QString& text) override;
    Antwort Frage(QWidget*, const QString& text, bool mit_abbrechen) override;
    std::optional<QString> Oeffnen(QWidget*, Dateiwahl& wahl) override;
    std::optional<QString> Speichern(QWidget*, Dateiwahl& wahl) override;
    std::optional<QString> Eingabe(QWidget*, const QString& titel, const QString& aufforderung,
                                   const QString& vorgabe) override;
    std::optional<QColor> Farbe(QWidget*, const QColor& start) override;
    std::optional<QFont> Schrift(QWidget*, const QFont& start) override;
    bool Drucken(QWidget*, QPrinter& drucker) override;

    // Texts of all messages of one kind, in order.
    QStringList Texte(const QString& art) const;
};

// Puts scripted prompts in place for the lifetime of the object.
class Skript final {
public:
    Skript();
    ~Skript();
    Skript(const Skript&) = delete;
    Skript& operator=(const Skript&) = delete;
    SkriptRueckfragen* operator->() { return aktuell; }
    SkriptRueckfragen& operator*() { return *aktuell; }

private:
    SkriptRueckfragen* aktuell;
    std::unique_ptr<Rueckfragen> vorher;
};

} // namespace fitwerk::test
