#include "formula/Formel.h"

#include "base/Uebersetzung.h"
#include "formula/Formelparser.h"

#include <algorithm>
#include <map>
#include <memory>

namespace fitwerk {

namespace {

bool Namenszeichen(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool Erlaubt(char c)
{
    return Namenszeichen(c) || c == '.' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' ||
           c == '(' || c == ')' || c == ' ' || c == '\t';
}

// Length in bytes of the UTF-8 character that starts with c.
std::size_t Zeichenlaenge(unsigned char c)
{
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

[[noreturn]] void Fehler(int stelle, const std::string& was)
{
    throw EFormel(
        Eingesetzt(Uebersetzt("Formel", "Fehler in der Formel an Stelle %1: %2."), {std::to_string(stelle), was}),
        stelle);
}

// Characters the language has no use for are named before muparser sees them, so the
// message can show the character itself (also one of several bytes).
void Zeichen_Pruefen(std::string_view text)
{
    int stelle = 1;
    for (std::size_t i = 0; i < text.size(); ++stelle) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = std::min(Zeichenlaenge(c), text.size() - i);
        if (laenge > 1 || !Erlaubt(text[i])) {
            const std::string zeichen(text.substr(i, laenge));
            if (zeichen == ",")
                Fehler(stelle, Uebersetzt("Formel", "Dezimalzahlen werden mit Punkt geschrieben, nicht mit Komma"));
            Fehler(stelle,
                   Eingesetzt(Uebersetzt("Formel", "das Zeichen „%1“ ist in einer Formel nicht erlaubt"), {zeichen}));
        }
        i += laenge;
    }
}

std::string Text_Zu(const mu::ParserError& fehler)
{
    const std::string token = fehler.GetToken();
    const std::string genannt = token.empty() ? std::string() : Eingesetzt(Uebersetzt("Formel", " „%1“"), {token});
    switch (fehler.GetCode()) {
    case mu::ecUNEXPECTED_OPERATOR:
        return Uebersetzt("Formel", "unerwarteter Operator") + genannt;
    case mu::ecUNASSIGNABLE_TOKEN:
        return Uebersetzt("Formel", "unbekannter Ausdruck") + genannt;
    case mu::ecUNEXPECTED_EOF:
        return Uebersetzt("Formel", "die Formel endet unerwartet");
    case mu::ecUNEXPECTED_VAL:
        return Eingesetzt(Uebersetzt("Formel", "unerwartete Zahl%1 (fehlt ein Operator?)"), {genannt});
    case mu::ecUNEXPECTED_VAR:
        return Eingesetzt(Uebersetzt("Formel", "unerwarteter Name%1 (fehlt ein Operator?)"), {genannt});
    case mu::ecUNEXPECTED_PARENS:
        return Uebersetzt("Formel", "unerwartete Klammer") + genannt;
    case mu::ecMISSING_PARENS:
        return Uebersetzt("Formel", "eine Klammer ist nicht geschlossen");
    case mu::ecUNEXPECTED_FUN:
        return Uebersetzt("Formel", "unerwartete Funktion") + genannt;
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return Uebersetzt("Formel", "falsche Zahl von Argumenten für") + genannt;
    case mu::ecEMPTY_EXPRESSION:
        return Uebersetzt("Formel", "die Formel ist leer");
    case mu::ecIDENTIFIER_TOO_LONG:
        return Uebersetzt("Formel", "ein Name ist zu lang");
    case mu::ecEXPRESSION_TOO_LONG:
        return Uebersetzt("Formel", "die Formel ist zu lang");
    default:
        return Uebersetzt("Formel", "die Formel ist nicht lesbar") + genannt;
    }
}

// muparser's report in German, at a place the user can find: the end of the text for a
// formula that stops too early, the start of the name for a function that does not exist.
[[noreturn]] void Parserfehler_Melden(std::string_view text, const mu::ParserError& fehler)
{
    const std::string_view ohne_ende = text.substr(0, text.find_last_not_of(" \t") + 1);
    auto stelle = static_cast<std::size_t>(std::max(fehler.GetPos(), 0));
    if (fehler.GetCode() == mu::ecUNEXPECTED_EOF || stelle > ohne_ende.size())
        Fehler(static_cast<int>(ohne_ende.size()) + 1, Text_Zu(fehler));
    if (fehler.GetCode() == mu::ecUNEXPECTED_PARENS && stelle < text.size() && text[stelle] == '(') {
        std::size_t ende = stelle;
        while (ende > 0 && (text[ende - 1] == ' ' || text[ende - 1] == '\t'))
            --ende;
        std::size_t anfang = ende;
        while (anfang > 0 && Namenszeichen(text[anfang - 1]))
            --anfang;
        if (anfang < ende && !(text[anfang] >= '0' && text[anfang] <= '9'))
            Fehler(static_cast<int>(anfang) + 1,
                   Eingesetzt(Uebersetzt("Formel", "unbekannte Funktion „%1“"), {text.substr(anfang, ende - anfang)}));
    }
    Fehler(static_cast<int>(stelle) + 1, Text_Zu(fehler));
}

// Storage for every name the parser meets that is neither x, a function nor pi: these are
// the parameters. The values only matter for the trial evaluation that forces the parse.
struct Namensablage {
    std::map<std::string, std::unique_ptr<double>> werte;
};

mu::value_type* Neuer_Name(const mu::char_type* name, void* ablage)
{
    auto& namen = static_cast<Namensablage*>(ablage)->werte;
    auto& platz = namen[name];
    if (!platz)
        platz = std::make_unique<double>(1.0);
    return platz.get();
}

} // namespace

Formel Formel::Lesen(std::string_view text)
{
    Zeichen_Pruefen(text);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        throw EFormel(Uebersetzt("Formel", "Die Formel ist leer."), 0);

    Formelparser parser;
    double x = 1.0;
    Namensablage ablage;
    parser.DefineVar("x", &x);
    parser.SetVarFactory(Neuer_Name, &ablage);
    try {
        parser.SetExpr(std::string(text));
        (void)parser.Eval();
    } catch (const mu::ParserError& fehler) {
        Parserfehler_Melden(text, fehler);
    }

    Formel formel;
    formel.m_text = std::string(text);
    const auto benutzt = parser.GetUsedVar();
    for (const auto& stelle : Namensstellen(text)) {
        const std::string name(text.substr(stelle.anfang, stelle.laenge));
        if (name == "x") {
            formel.m_mit_x = true;
            continue;
        }
        if (benutzt.count(name) != 0 &&
            std::find(formel.m_parameter.begin(), formel.m_parameter.end(), name) == formel.m_parameter.end())
            formel.m_parameter.push_back(name);
    }
    return formel;
}

std::vector<Namensstelle> Namensstellen(std::string_view text)
{
    std::vector<Namensstelle> stellen;
    for (std::size_t i = 0; i < text.size();) {
        if (!Namenszeichen(text[i])) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && Namenszeichen(text[ende]))
            ++ende;
        const bool zahl = (text[i] >= '0' && text[i] <= '9') || (i > 0 && text[i - 1] == '.');
        if (!zahl)
            stellen.push_back({i, ende - i});
        i = ende;
    }
    return stellen;
}

} // namespace fitwerk
