// Generated measurement files read by the section reader and by look-ups in the general
// image must give the same data set; and an image must write back the same bytes whether
// or not its sections were ever looked into.
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"
#include "base/Zahlformat.h"
#include "base/Zeichen.h"
#include "data/IniBild.h"
#include "data/Messdatei.h"
#include "data/TDaten.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fitwerk {
namespace {

struct Ergebnis {
    bool abgelehnt = false;
    Wertefeld werte;
    std::string texte; // DimensionX, DimensionY and Titel
};

// The reading rules spelt out with one look-up per entry in the general image.
Ergebnis Nachschlagen(const IniBild& bild, int vorher)
{
    Ergebnis e;
    if (!bild.Abschnitt_Vorhanden("Daten")) {
        e.abgelehnt = true;
        return e;
    }
    const int anzahl = bild.Lesen_Ganzzahl("Daten", "Anzahl", vorher);
    if (anzahl < 0 || anzahl > Maximalanzahl) {
        e.abgelehnt = true;
        return e;
    }
    // Values that are no finite number keep the default.
    const auto zahl = [&](const std::string& name) {
        const double wert = bild.Lesen_Zahl("Daten", name, 0.0);
        return std::isfinite(wert) ? wert : 0.0;
    };
    for (int i = 0; i < anzahl; ++i) {
        const std::string index = std::to_string(i);
        e.werte.push_back({zahl("x" + index), zahl("y" + index), bild.Lesen_Bool("Daten", "a" + index, false)});
    }
    e.texte = bild.Lesen("Einstellungen", "DimensionX", "") + "|" + bild.Lesen("Einstellungen", "Dimensiony", "") +
              "|" + bild.Lesen("Einstellungen", "Titel", "");
    return e;
}

template <class Lesen>
Ergebnis Abschnittsleser(int vorher, Lesen&& lesen)
{
    TDaten daten;
    daten.SetAnzahl(vorher);
    Ergebnis e;
    try {
        lesen(daten);
    } catch (const EDateifehler&) {
        e.abgelehnt = true;
    }
    e.werte = daten.Feld();
    e.texte = daten.DimensionX + "|" + daten.DimensionY + "|" + daten.Titel;
    return e;
}

void Gleich(const Ergebnis& gelesen, const Ergebnis& erwartet, const std::string& fall)
{
    ASSERT_EQ(gelesen.abgelehnt, erwartet.abgelehnt) << fall;
    if (erwartet.abgelehnt)
        return;
    ASSERT_EQ(gelesen.werte.size(), erwartet.werte.size()) << fall;
    for (std::size_t i = 0; i < erwartet.werte.size(); ++i) {
        EXPECT_NAHE_TOL(gelesen.werte[i].X, erwartet.werte[i].X, 0, 0) << fall << ", x" << i;
        EXPECT_NAHE_TOL(gelesen.werte[i].Y, erwartet.werte[i].Y, 0, 0) << fall << ", y" << i;
        EXPECT_EQ(gelesen.werte[i].Ausschluss, erwartet.werte[i].Ausschluss) << fall << ", a" << i;
    }
    EXPECT_EQ(gelesen.texte, erwartet.texte) << fall;
}

void Andere_Abschnitte_Gleich(const IniBild& gelesen, const IniBild& ganz, const std::string& fall)
{
    for (const std::string& abschnitt : ganz.Abschnitte()) {
        if (Gleich_Ohne_Fall(abschnitt, "Daten"))
            continue;
        const auto& erwartet = ganz.Eintraege(abschnitt);
        const auto& eintraege = gelesen.Eintraege(abschnitt);
        ASSERT_EQ(eintraege.size(), erwartet.size()) << fall << ", [" << abschnitt << "]";
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(eintraege[i].Name, erwartet[i].Name) << fall << ", [" << abschnitt << "]";
            EXPECT_EQ(eintraege[i].Wert, erwartet[i].Wert) << fall << ", [" << abschnitt << "]";
        }
    }
    EXPECT_EQ(gelesen.Lesen_Ganzzahl("Regression", "Art", -7), ganz.Lesen_Ganzzahl("Regression", "Art", -7)) << fall;
    EXPECT_EQ(gelesen.Kodierung, ganz.Kodierung) << fall;
}

// A random measurement file in one of the encodings, written as people and other
// programs write them: any order, any letter case, blanks, doubles, gaps, both separators.
class Dateierzeuger {
public:
    explicit Dateierzeuger(unsigned saat, int hoechstens = 25) : zufall(saat), Hoechstens(hoechstens) {}

    std::string Datei()
    {
        const int n = Zahl(0, Hoechstens);
        std::vector<std::string> eintraege;
        if (Wahr(0.9))
            eintraege.push_back(Zeile(Fall("Anzahl"), Anzahltext(n)));
        if (Wahr(0.2))
            eintraege.push_back(Zeile(Fall("anzahl"), std::to_string(Zahl(0, 30))));
        for (int i = 0; i < n + 3; ++i)
            for (const char* feld : {"x", "y", "a"})
                for (int mal = Wahr(0.1) ? 2 : 1; mal > 0; --mal)
                    if (Wahr(0.85))
                        eintraege.push_back(Zeile(Fall(feld) + Index(i), *feld == 'a' ? Marke() : Zahltext()));
        for (int i = Zahl(0, 4); i > 0; --i)
            eintraege.push_back(Muell());
        std::shuffle(eintraege.begin(), eintraege.end(), zufall);

        // The section in up to three pieces, with other sections and stray lines between.
        std::string text = Wahr(0.3) ? "Vorspann=1" + Ende() : "";
        const std::size_t teile = static_cast<std::size_t>(Zahl(1, 3));
        for (std::size_t t = 0; t < teile; ++t) {
            text += Waehle({"[Daten]", "[daten]", "  [ DATEN ]  ", "[DaTeN]"}) + Ende();
            for (std::size_t k = t * eintraege.size() / teile; k < (t + 1) * eintraege.size() / teile; ++k)
                text += eintraege[k] + Ende();
            if (Wahr(0.5))
                text += Waehle({"[Einstellungen]", "[Regression]", "[Fremd]"}) + Ende() + "Titel=Größe " +
                        std::to_string(t) + Ende() + "Art=1" + Ende() + "x0=99" + Ende();
        }
        const Textkodierung kodierungen[] = {Textkodierung::Windows1252, Textkodierung::Utf8Bom,
                                             Textkodierung::Utf16LeBom, Textkodierung::Utf16BeBom};
        return Text_Kodieren(text, kodierungen[Zahl(0, 3)]);
    }

    int Vorher() { return Zahl(0, 6); }

private:
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    bool Wahr(double p) { return std::bernoulli_distribution(p)(zufall); }
    std::string Waehle(std::initializer_list<const char*> auswahl)
    {
        return *(auswahl.begin() + Zahl(0, static_cast<int>(auswahl.size()) - 1));
    }
    std::string Ende() { return Waehle({"\r\n", "\r\n", "\n", "\r"}); }
    std::string Leer() { return Waehle({"", "", " ", "\t", "  "}); }

    std::string Fall(std::string name)
    {
        for (char& c : name)
            if (Wahr(0.3))
                c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c - 'A' + 'a');
        return name;
    }

    std::string Index(int i) { return (Wahr(0.03) ? "0" : "") + std::to_string(i); }

    std::string Zeile(const std::string& name, const std::string& wert)
    {
        if (Wahr(0.02))
            return Leer() + name + Leer(); // no "=": an entry without value
        return Leer() + name + Leer() + "=" + Leer() + wert + Leer();
    }

    std::string Anzahltext(int n)
    {
        if (Wahr(0.05))
            return Waehle({"-1", "drei", "", "0x10", "$7", "99999999999"});
        return std::to_string(n + Zahl(-2, 2) < 0 ? 0 : n + Zahl(-2, 2));
    }

    std::string Marke() { return Waehle({"0", "1", "0", "1", "7", "-1", "ja", "", "0x0", "$1", "1.0", " 1"}); }

    std::string Zahltext()
    {
        if (Wahr(0.1))
            return Waehle({"NAN", "nan", "INF", "-inf", "+INF", "1e400", "-1e-400", "abc", "", "1,2,3", "1.5.",
                           ".5", "5.", "+4", "-0", "1E5", "2,5e-3", "1 000", "0x10", "µ", "3,5\xC2\xA0"});
        std::uniform_real_distribution<double> verteilung(-1e6, 1e6);
        const double wert = verteilung(zufall) * std::pow(10.0, Zahl(-12, 12));
        std::string text = Ini_Zahl(wert, Gebietsschema::Deutsch());
        if (Wahr(0.5))
            std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }

    std::string Muell()
    {
        return Waehle({"; x0=5", ";Anzahl=99", "", "   ", "x", "x-1=4", "x 1=4", "xx1=2", "b0=1", "=5", "x1a=3",
                       "Anzahl2=3", "y99999999999=1", "x5=[3]", "[Daten", "; [Regression]", "Titel=[a] b",
                       " ] [", "[Einstellungen]x"});
    }

    std::mt19937 zufall;
    int Hoechstens;
};

std::string Testdatei()
{
    return (std::filesystem::temp_directory_path() / ("fitwerk-eigenschaften-" + std::to_string(::getpid()) + ".tab"))
        .string();
}

TEST(Messdatei_Eigenschaften, AbschnittsleserGleichtDenNachschlagenImBild)
{
    const std::string datei = Testdatei();
    for (unsigned saat = 1; saat <= 400; ++saat) {
        Dateierzeuger erzeuger(saat);
        const std::string bytes = erzeuger.Datei();
        const int vorher = erzeuger.Vorher();
        const Ergebnis erwartet = Nachschlagen(IniBild::Aus_Text(bytes), vorher);
        const std::string fall = "Saat " + std::to_string(saat);
        Gleich(Abschnittsleser(vorher, [&](TDaten& d) { Messdatei_Daten_Lesen(IniBild::Aus_Text(bytes), d, "f.tab"); }),
               erwartet, fall + ", aus dem Bild");
        // From the file in pieces of every size, lines and marks cut anywhere.
        Datei_Schreiben(datei, bytes);
        const std::size_t stueck = 1 + saat % 40;
        IniBild andere;
        Gleich(Abschnittsleser(vorher, [&](TDaten& d) { andere = Messdatei_Lesen(datei, d, stueck); }), erwartet,
               fall + ", aus der Datei in Stücken von " + std::to_string(stueck));
        // Every other section reads from the image returned beside the points, or from the
        // file with the points passed over, as from the whole file's image.
        if (!erwartet.abgelehnt)
            Andere_Abschnitte_Gleich(andere, IniBild::Aus_Text(bytes), fall + ", neben den Punkten");
        Andere_Abschnitte_Gleich(Messdatei_Abschnitte_Lesen(datei, stueck), IniBild::Aus_Text(bytes),
                                 fall + ", ohne die Punkte");
    }
    std::filesystem::remove(datei);
}

// Files large enough that two threads read the points, sections and doubled entries
// anywhere: the same data set as one look-up per entry gives.
TEST(Messdatei_Eigenschaften, ZweiFaedenLesenWieEiner)
{
    const std::string datei = Testdatei();
    for (unsigned saat = 1; saat <= 6; ++saat) {
        Dateierzeuger erzeuger(saat, 40000);
        const std::string bytes = erzeuger.Datei();
        const int vorher = erzeuger.Vorher();
        Datei_Schreiben(datei, bytes);
        const std::size_t stueck = saat % 2 == 0 ? Lesestueck : 300000 + saat;
        Gleich(Abschnittsleser(vorher, [&](TDaten& d) { Messdatei_Lesen(datei, d, stueck); }),
               Nachschlagen(IniBild::Aus_Text(bytes), vorher), "Saat " + std::to_string(saat));
    }
    std::filesystem::remove(datei);
}

// The section names in order of first appearance, found line by line.
std::vector<std::string> Abschnitte_Zeilenweise(const std::string& utf8)
{
    std::vector<std::string> namen;
    IniZeile::Zeilen(utf8, [&namen](std::string_view zeile) {
        const IniZeile z = IniZeile::Zerlegen(zeile);
        if (z.Zeilenart == IniZeile::Art::Abschnitt &&
            std::none_of(namen.begin(), namen.end(), [&](const std::string& n) { return Gleich_Ohne_Fall(n, z.Name); }))
            namen.emplace_back(z.Name);
        return true;
    });
    return namen;
}

TEST(Messdatei_Eigenschaften, BildSchreibtGleichObAbschnitteGelesenOderNicht)
{
    const std::string datei = Testdatei();
    for (unsigned saat = 1; saat <= 200; ++saat) {
        const std::string bytes = Dateierzeuger(saat).Datei();
        const IniBild unberuehrt = IniBild::Aus_Text(bytes);
        Textkodierung kodierung{};
        ASSERT_EQ(unberuehrt.Abschnitte(), Abschnitte_Zeilenweise(Text_Dekodieren(bytes, kodierung))) << "Saat " << saat;
        const IniBild gelesen = IniBild::Aus_Text(bytes);
        for (const std::string& abschnitt : gelesen.Abschnitte())
            (void)gelesen.Eintraege(abschnitt);
        ASSERT_EQ(unberuehrt.Als_Text(), gelesen.Als_Text()) << "Saat " << saat;

        // Saved as the data set saves: the file holds the bytes of the text, in any encoding.
        IniBild neu = IniBild::Aus_Text(bytes);
        TDaten daten;
        daten.SetX(saat % 5, 1.5);
        daten.Titel = saat % 2 == 0 ? "Größe" : "Groesse";
        Messdatei_Daten_Schreiben(neu, daten);
        neu.Speichern(datei);
        ASSERT_EQ(Datei_Lesen(datei), neu.Als_Text()) << "Saat " << saat;
    }
    std::filesystem::remove(datei);
}

TEST(Messdatei_Eigenschaften, GrosseBehauptungOhneInhalt)
{
    // Twenty-six bytes that claim the largest count a file may hold: every point (0, 0).
    TDaten daten;
    Messdatei_Daten_Lesen(IniBild::Aus_Text("[Daten]\r\nAnzahl=10000000\r\n"), daten, "f.tab");
    ASSERT_EQ(daten.Anzahl(), Maximalanzahl);
    EXPECT_EQ(std::count_if(daten.Feld().begin(), daten.Feld().end(),
                            [](const Werttyp& w) { return w.X != 0 || w.Y != 0 || w.Ausschluss; }),
              0);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// The data section written entry by entry through the general image.
IniBild Eintragsweise(const TDaten& daten, const Gebietsschema& format)
{
    IniBild bild;
    bild.Schreiben_Ganzzahl("Daten", "Anzahl", daten.Anzahl());
    for (int i = 0; i < daten.Anzahl(); ++i) {
        const std::string index = std::to_string(i);
        bild.Schreiben_Zahl("Daten", "x" + index, daten.GetX(i), format);
        bild.Schreiben_Zahl("Daten", "y" + index, daten.GetY(i), format);
        bild.Schreiben_Bool("Daten", "a" + index, daten.GetAusschluss(i));
    }
    bild.Schreiben("Einstellungen", "DimensionX", daten.DimensionX);
    bild.Schreiben("Einstellungen", "Dimensiony", daten.DimensionY);
    bild.Schreiben("Einstellungen", "Titel", daten.Titel);
    return bild;
}

TEST(Messdatei_Eigenschaften, PufferSchreibtDieBytesDerEintraege)
{
    std::mt19937 zufall(7);
    const double besondere[] = {0.0, -0.0, 1e-4, 9.99999999999999e-5, 1e15, 999999999999999.4, 0.1 + 0.2,
                                1.0 / 3.0, std::numeric_limits<double>::min(),
                                -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(), 2.5, 1e20, -123456.78901234567};
    Gebietsschema punkt = Gebietsschema::Englisch();
    Gebietsschema breit = Gebietsschema::Deutsch();
    breit.Dezimaltrenner = "\xD9\xAB"; // the Arabic decimal separator, two bytes
    for (const Gebietsschema& format : {Gebietsschema::Deutsch(), punkt, breit}) {
        Systemformat_Setzen(format);
        TDaten daten;
        daten.Titel = "Größe";
        for (int i = 0; i < 3000; ++i) {
            const double exponent = std::uniform_real_distribution<double>(-30, 30)(zufall);
            const double wert = std::uniform_real_distribution<double>(-1, 1)(zufall) * std::pow(10.0, exponent);
            daten.SetX(i, i < 15 ? besondere[i] : wert);
            daten.SetY(i, std::round(wert * 1e6) / 1e6);
            daten.SetAusschluss(i, i % 7 == 0);
        }
        IniBild gepuffert;
        Messdatei_Daten_Schreiben(gepuffert, daten);
        EXPECT_EQ(gepuffert.Als_Text(), Eintragsweise(daten, format).Als_Text());
    }
    Systemformat_Setzen(Gebietsschema::Deutsch());
}

} // namespace
} // namespace fitwerk
