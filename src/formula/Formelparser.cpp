#include "formula/Formelparser.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace fitwerk {

namespace {

// A number starts with a digit or a point: digits, an optional fraction and an optional
// exponent. std::from_chars never looks at the locale.
int Zahl_Lesen(const mu::char_type* ausdruck, int* position, mu::value_type* wert)
{
    // muparser hands over the text from the current position on and moves the position
    // by what was read.
    const char* anfang = ausdruck;
    if (!((*anfang >= '0' && *anfang <= '9') || *anfang == '.'))
        return 0;
    const char* ende = anfang;
    while (*ende != '\0')
        ++ende;
    double zahl = 0;
    const auto [weiter, fehler] = std::from_chars(anfang, ende, zahl, std::chars_format::general);
    if (fehler == std::errc::invalid_argument || weiter == anfang)
        return 0;
    // An out-of-range literal is no number a formula can mean; let the parser report it.
    if (fehler == std::errc::result_out_of_range)
        return 0;
    *position += static_cast<int>(weiter - anfang);
    *wert = zahl;
    return 1;
}

double Minus(double a) { return -a; }
double Plus(double a) { return a; }
double Ln(double a) { return std::log(a); }
double Lg(double a) { return std::log10(a); }
double Wurzel(double a) { return std::sqrt(a); }
double Betrag(double a) { return std::fabs(a); }
double Sinus(double a) { return std::sin(a); }
double Kosinus(double a) { return std::cos(a); }
double Tangens(double a) { return std::tan(a); }
double Arkustangens(double a) { return std::atan(a); }
double Sinus_h(double a) { return std::sinh(a); }
double Kosinus_h(double a) { return std::cosh(a); }
double Tangens_h(double a) { return std::tanh(a); }
double Exponential(double a) { return std::exp(a); }

} // namespace

Formelparser::Formelparser()
{
    AddValIdent(Zahl_Lesen);
    // The program is read off the plain compiled form; no folding into special codes.
    EnableOptimizer(false);
    InitCharSets();
    InitFun();
    InitConst();
    InitOprt();
}

Formelparser::Funktion Formelparser::Funktion_von(const mu::generic_callable_type& aufruf)
{
    using Zeiger = double (*)(double);
    const struct {
        Zeiger zeiger;
        Funktion art;
    } tabelle[] = {
        {Minus, Funktion::Minus},      {Plus, Funktion::Plus},         {Exponential, Funktion::Exp},
        {Ln, Funktion::Ln},            {Lg, Funktion::Lg},             {Wurzel, Funktion::Wurzel},
        {Betrag, Funktion::Betrag},    {Sinus, Funktion::Sin},         {Kosinus, Funktion::Cos},
        {Tangens, Funktion::Tan},      {Arkustangens, Funktion::Atan}, {Sinus_h, Funktion::Sinh},
        {Kosinus_h, Funktion::Cosh},   {Tangens_h, Funktion::Tanh},
    };
    if (aufruf._pUserData != nullptr)
        return Funktion::Keine;
    for (const auto& eintrag : tabelle)
        if (reinterpret_cast<mu::erased_fun_type>(eintrag.zeiger) == aufruf._pRawFun)
            return eintrag.art;
    return Funktion::Keine;
}

void Formelparser::InitCharSets()
{
    DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    DefineOprtChars("+-*/^");
    DefineInfixOprtChars("+-");
}

void Formelparser::InitFun()
{
    DefineFun("exp", Exponential);
    DefineFun("ln", Ln);
    DefineFun("log10", Lg);
    DefineFun("sqrt", Wurzel);
    DefineFun("abs", Betrag);
    DefineFun("sin", Sinus);
    DefineFun("cos", Kosinus);
    DefineFun("tan", Tangens);
    DefineFun("atan", Arkustangens);
    DefineFun("sinh", Sinus_h);
    DefineFun("cosh", Kosinus_h);
    DefineFun("tanh", Tangens_h);
}

void Formelparser::InitConst()
{
    DefineConst("pi", std::numbers::pi);
}

void Formelparser::InitOprt()
{
    DefineInfixOprt("-", Minus, mu::prINFIX);
    DefineInfixOprt("+", Plus, mu::prINFIX);
}

} // namespace fitwerk
