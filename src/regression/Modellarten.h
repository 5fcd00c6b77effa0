#pragma once

#include "regression/Modell.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

class IniBild;

// One model kind of the program: its mode (the ordinal the file stores), identifier,
// texts, entry of the regression menu, place in the search, and how it is made.
struct Modellart {
    int Modus;
    std::string_view Name; // identifier ("L_Regression")
    const char* Funcstr;   // general form of the equation; empty for the search
    const char* Art;       // short name with the trailing blank
    const char* Menuename; // object name of the menu entry
    const char* Menuetext; // text of the menu entry, German: shown through Menuebeschriftung
    // Place among the models the search tries (1 first); 0: not tried.
    int Suchfolge = 0;
    // The kind asks for the polynomial's degree before it is fitted.
    bool Mit_Grad = false;
    // A fresh, unfitted model of the kind; none for the search, which only picks a kind.
    std::unique_ptr<Modell> (*Erzeugen)(const Modellvorgaben&) = nullptr;
    // The kind's own keys in the file's section "Regression" (or its own sections).
    void (*Vorgaben_Schreiben)(IniBild&, const Modellvorgaben&) = nullptr;
    void (*Vorgaben_Lesen)(const IniBild&, Modellvorgaben&) = nullptr;
    // The straight line that the calibration after DIN 32645 rests on.
    bool Kalibriergerade = false;
    // The kind asks for a formula with its parameters before it is fitted.
    bool Mit_Formel = false;
};

// Every model kind, in the order of the regression menu. A new kind is a mode in Modustyp,
// its own Modell class and a row here; what it lets the user choose before the fit goes
// into Modellvorgaben and, through its two functions below, into the file.
[[nodiscard]] const std::vector<Modellart>& Modellarten();
// The text of the kind's menu entry in the interface language.
[[nodiscard]] std::string Menuebeschriftung(const Modellart& art);
// The kind of a mode; nothing for a mode no kind has.
[[nodiscard]] const Modellart* Modellart_Zu(int modus);
// The modes the search tries, in the order it tries them.
[[nodiscard]] std::vector<int> Suchliste();

} // namespace fitwerk
