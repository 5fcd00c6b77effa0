#include "data/Lesebericht.h"

#include "base/Uebersetzung.h"

namespace fitwerk {

void Lesebericht::Liste::Dazu(std::string schluessel)
{
    if (Schluessel.size() < Genannt)
        Schluessel.push_back(std::move(schluessel));
    ++Anzahl;
}

std::string Lesebericht::Liste::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < Schluessel.size(); ++i)
        text += (i > 0 ? ", " : "") + Schluessel[i];
    if (Anzahl > Schluessel.size())
        text += Eingesetzt(Uebersetzt("Lesebericht", " und %1 weitere"), {std::to_string(Anzahl - Schluessel.size())});
    return text;
}

void Lesebericht::Unlesbar(std::string schluessel)
{
    (schluessel.starts_with('u') ? Unsicherheiten : Werte).Dazu(std::move(schluessel));
}

void Lesebericht::Anzahl_Setzen(int angegeben, std::size_t vorhanden)
{
    Angegeben = angegeben;
    Vorhanden = vorhanden;
}

std::vector<std::string> Lesebericht::Hinweise(const std::string& dateiname) const
{
    std::vector<std::string> hinweise;
    if (Werte.Anzahl > 0)
        hinweise.push_back(
            Eingesetzt(Uebersetzt("Lesebericht", "In der Datei „%1“ sind Werte keine endlichen Zahlen; "
                                                 "statt ihrer gilt der Vorgabewert (0, nicht ausgeschlossen): %2."),
                       {dateiname, Werte.Text()}));
    if (Unsicherheiten.Anzahl > 0)
        hinweise.push_back(
            Eingesetzt(Uebersetzt("Lesebericht", "In der Datei „%1“ sind Messunsicherheiten keine positiven endlichen "
                                                 "Zahlen; diese Punkte bleiben ohne Messunsicherheit: %2."),
                       {dateiname, Unsicherheiten.Text()}));
    if (Zu_Wenig())
        hinweise.push_back(
            Eingesetzt(Uebersetzt("Lesebericht", "Die Datei „%1“ gibt %2 Meßwerte an, enthält aber nur %3 "
                                                 "mit x- und y-Eintrag; die fehlenden Werte sind 0."),
                       {dateiname, std::to_string(Angegeben), std::to_string(Vorhanden)}));
    return hinweise;
}

} // namespace fitwerk
