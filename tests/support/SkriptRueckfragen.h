#pragma once

#include "app/Rueckfragen.h"

#include <QStringList>

#include <deque>

namespace fitwerk::test {

// Scripted answers for the program's prompts; records every message shown.
class SkriptRueckfragen final : public Rueckfragen {
public:
    struct Protokoll {
        QString Art; // "Fehler", "Information", "Frage", "Oeffnen", "Speichern", "Eingabe"
        QString Text;
    };

    std::deque<Antwort> Antworten;
    std::deque<std::optional<QString>> Dateien;
    std::deque<std::optional<QString>> Eingaben;
    std::vector<Protokoll> Verlauf;
    Dateiwahl LetzteWahl;

    void Fehler(QWidget*, const QString& text) override;
    void Information(QWidget*, const QString& text) override;
    Antwort Frage(QWidget*, const QString& text, bool mit_abbrechen) override;
    std::optional<QString> Oeffnen(QWidget*, Dateiwahl& wahl) override;
    std::optional<QString> Speichern(QWidget*, Dateiwahl& wahl) override;
    std::optional<QString> Eingabe(QWidget*, const QString& titel, const QString& aufforderung,
                                   const QString& vorgabe) override;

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
