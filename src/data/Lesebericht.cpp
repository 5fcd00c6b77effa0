#include "data/Lesebericht.h"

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
        text += " und " + std::to_string(Anzahl - Schluessel.size()) + " weitere";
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
        hinweise.push_back("In der Datei „" + dateiname +
                           "“ sind Werte keine endlichen Zahlen; statt ihrer gilt der Vorgabewert "
                           "(0, nicht ausgeschlossen): " +
                           Werte.Text() + ".");
    if (Unsicherheiten.Anzahl > 0)
        hinweise.push_back("In der Datei „" + dateiname +
                           "“ sind Messunsicherheiten keine positiven endlichen Zahlen; diese Punkte bleiben ohne "
                           "Messunsicherheit: " +
                           Unsicherheiten.Text() + ".");
    if (Zu_Wenig())
        hinweise.push_back("Die Datei „" + dateiname + "“ gibt " + std::to_string(Angegeben) +
                           " Meßwerte an, enthält aber nur " + std::to_string(Vorhanden) +
                           " mit x- und y-Eintrag; die fehlenden Werte sind 0.");
    return hinweise;
}

} // namespace fitwerk
