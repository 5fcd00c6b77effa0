#include "data/Lesebericht.h"

namespace fitwerk {

void Lesebericht::Unlesbar(std::string schluessel)
{
    if (Schluessel.size() < Genannt)
        Schluessel.push_back(std::move(schluessel));
    ++Unlesbar_Anzahl;
}

void Lesebericht::Anzahl_Setzen(int angegeben, std::size_t vorhanden)
{
    Angegeben = angegeben;
    Vorhanden = vorhanden;
}

std::vector<std::string> Lesebericht::Hinweise(const std::string& dateiname) const
{
    std::vector<std::string> hinweise;
    if (Unlesbar_Anzahl > 0) {
        std::string text = "In der Datei „" + dateiname +
                           "“ sind Werte keine endlichen Zahlen; statt ihrer gilt der Vorgabewert "
                           "(0, nicht ausgeschlossen): ";
        for (std::size_t i = 0; i < Schluessel.size(); ++i)
            text += (i > 0 ? ", " : "") + Schluessel[i];
        if (Unlesbar_Anzahl > Schluessel.size())
            text += " und " + std::to_string(Unlesbar_Anzahl - Schluessel.size()) + " weitere";
        hinweise.push_back(text + ".");
    }
    if (Zu_Wenig())
        hinweise.push_back("Die Datei „" + dateiname + "“ gibt " + std::to_string(Angegeben) +
                           " Meßwerte an, enthält aber nur " + std::to_string(Vorhanden) +
                           " mit x- und y-Eintrag; die fehlenden Werte sind 0.");
    return hinweise;
}

} // namespace fitwerk
