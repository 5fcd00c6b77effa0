#include "support/SkriptRueckfragen.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace fitwerk::test {

namespace {
// GCC 12 wrongly reports std::optional<QString> as maybe uninitialised when moved out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class T>
T Naechste(std::deque<T>& schlange, const QString& wofuer, T ersatz)
{
    if (schlange.empty()) {
        ADD_FAILURE() << "keine Antwort vorbereitet für: " << wofuer.toStdString();
        return ersatz;
    }
    T wert(std::move(schlange.front()));
    schlange.pop_front();
    return wert;
}
#pragma GCC diagnostic pop
} // namespace

void SkriptRueckfragen::Fehler(QWidget*, const QString& text)
{
    Verlauf.push_back({QStringLiteral("Fehler"), text});
}

void SkriptRueckfragen::Information(QWidget*, const QString& text)
{
    Verlauf.push_back({QStringLiteral("Information"), text});
}

Rueckfragen::Antwort SkriptRueckfragen::Frage(QWidget*, const QString& text, bool mit_abbrechen)
{
    Verlauf.push_back({QStringLiteral("Frage"), text + (mit_abbrechen ? QStringLiteral(" [Ja/Nein/Abbrechen]")
                                                                       : QStringLiteral(" [Ja/Nein]"))});
    return Naechste(Antworten, text, Antwort::Abbrechen);
}

std::optional<QString> SkriptRueckfragen::Oeffnen(QWidget*, Dateiwahl& wahl)
{
    Verlauf.push_back({QStringLiteral("Oeffnen"), wahl.Titel});
    LetzteWahl = wahl;
    return Naechste(Dateien, wahl.Titel, std::optional<QString>());
}

std::optional<QString> SkriptRueckfragen::Speichern(QWidget*, Dateiwahl& wahl)
{
    Verlauf.push_back({QStringLiteral("Speichern"), wahl.Titel});
    LetzteWahl = wahl;
    if (!Filterwahl.empty()) {
        wahl.Filterindex = Filterwahl.front();
        Filterwahl.pop_front();
    }
    return Naechste(Dateien, wahl.Titel, std::optional<QString>());
}

std::optional<QString> SkriptRueckfragen::Eingabe(QWidget*, const QString& titel, const QString& aufforderung,
                                                  const QString&)
{
    Verlauf.push_back({QStringLiteral("Eingabe"), titel + QStringLiteral(": ") + aufforderung});
    return Naechste(Eingaben, titel, std::optional<QString>());
}

std::optional<QColor> SkriptRueckfragen::Farbe(QWidget*, const QColor& start)
{
    Verlauf.push_back({QStringLiteral("Farbe"), start.name()});
    return Naechste(Farben, QStringLiteral("Farbe"), std::optional<QColor>());
}

std::optional<QFont> SkriptRueckfragen::Schrift(QWidget*, const QFont& start)
{
    Verlauf.push_back({QStringLiteral("Schrift"), start.family()});
    return Naechste(Schriften, QStringLiteral("Schrift"), std::optional<QFont>());
}

bool SkriptRueckfragen::Drucken(QWidget*, QPrinter& drucker)
{
    Verlauf.push_back({QStringLiteral("Drucken"), drucker.docName()});
    const std::optional<QString> datei = Naechste(Druckdateien, QStringLiteral("Drucken"), std::optional<QString>());
    if (!datei)
        return false;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(*datei);
    return true;
}

QStringList SkriptRueckfragen::Texte(const QString& art) const
{
    QStringList texte;
    for (const Protokoll& p : Verlauf)
        if (p.Art == art)
            texte << p.Text;
    return texte;
}

Skript::Skript()
{
    auto neu = std::make_unique<SkriptRueckfragen>();
    aktuell = neu.get();
    vorher = Dialoge_Setzen(std::move(neu));
}

Skript::~Skript()
{
    Dialoge_Setzen(std::move(vorher));
}

} // namespace fitwerk::test
