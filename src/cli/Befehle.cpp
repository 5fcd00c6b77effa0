/*
 * Runs one command line, writes results to one stream and messages to another, and returns the
 * exit status. Lesen() checks the arguments and packs them into an Auftrag; Ausfuehren() loads the
 * data, fits them and writes JSON, plain values or a report page. The command selbsttest goes past
 * both. Misuse travels as EAufruf up to Befehl_Ausfuehren(), which adds the usage text. Status 0
 * means success, 1 a calculation, band request or self-test that did not succeed, 2 a usage or
 * file error.
 */
#include "cli/Befehle.h"

#include "base/Datei.h"
#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibrierung.h"
#include "cli/Json.h"
#include "cli/Kalibrierung_Json.h"
#include "csv/CsvLesen.h"
#include "data/IniBild.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/Genauigkeitsbericht.h"
#include "report/Statustext.h"
#include "report/TDatenAusgabe.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace fitwerk {

namespace {

// Kept in the source language and translated only when Befehl_Ausfuehren() prints it, under the
// same context "Befehle". A change to the defaults of the CSV options or to the branches of
// Lesen() has to be carried over here by hand.
constexpr const char* Gebrauch = Markiert(
    "Befehle",
    "Aufruf:\n"
    "  fitwerk-cli fit DATEI [--mode M] [--degree D]\n"
    "  fitwerk-cli eval DATEI [--mode M] [--degree D] [--inverse | --band ENGE | --xpm SIGMA] WERT...\n"
    "  fitwerk-cli report DATEI [--mode M] [--degree D] [--kalibrierung [--alpha A] [--k K] [--m M]] [-o AUSGABE]\n"
    "  fitwerk-cli kalibrierung DATEI [--alpha A] [--k K] [--m M] [Y...]\n"
    "  fit|eval|report|kalibrierung DATEI ... [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]\n"
    "  fitwerk-cli fit|eval DATEI (--formel FORMEL | --modell NAME) [--start a=1,b=2] [--grenzen a=0:1,b=:5]\n"
    "                 [--fest a,b] [--inverse] [WERT...]\n"
    "  fitwerk-cli selbsttest\n"
    "M ist eine Zahl von 0 bis 12 oder ein Modusname (L_Regression, Poly_Regress, Formel_Regression, ...).\n"
    "NAME ist ein Modell des Katalogs: exp_abfall, exp2_abfall, michaelis_menten, hill, logistisch4,\n"
    "  logistisch5, gauss, lorentz, boltzmann, gompertz, potenz_offset.\n"
    "Eine DATEI auf .csv (oder eine der Optionen --csv-...) wird als CSV gelesen, ohne --mode linear:\n"
    "  --csv-x N (2)  --csv-y N (3)  --csv-start ZEILE (1)  --csv-sep tab|,|;|leer (;)\n"
    "  --csv-decimal point|comma|auto (auto)  --csv-ausschluss N (keine)  --csv-u N (keine)\n"
    "Zeilen ohne Zahl in den Spalten X und Y werden übersprungen (Hinweis auf stderr), leere Zeilen ohne Hinweis.\n");

constexpr const char* Meldung_Ohne_Band =
    Markiert("Befehle", "Kein Vertrauensband: Das gewählte Regressionsmodell hat keines.");

// A usage error: reported with the usage text and exit status 2.
class EAufruf final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A usage error in words with the interface language's pattern: %1 the option or argument.
EAufruf Aufruffehler(const char* muster, std::string_view wert)
{
    // The pattern is also the key for the translation, so callers pass it through Markiert() with
    // the context "Befehle" used here.
    return EAufruf(Eingesetzt(Uebersetzt("Befehle", muster), {wert}));
}

// All that one command line asks for; Lesen() fills it and the later steps only read it. Modus and
// Grad are optional because 0 is a valid entry for both: an empty one leaves the choice to the
// file, or to linear for a CSV.
struct Auftrag {
    std::string Befehl;
    std::string Datei;
    std::optional<int> Modus;
    std::optional<int> Grad;
    enum class Auswertung { Funktion, Umkehrung, Band, Xpm } Art = Auswertung::Funktion;
    // The whole number given with --band or --xpm, handed on by Auswerten(); it stays 0 and unread
    // for the other two kinds.
    int Stufe = 0;
    std::string Ausgabe;
    std::vector<double> Werte;
    // Set by each of the --csv- options, or at the end of Lesen() by the file's ending, so a CSV
    // under another name is read as one as soon as such an option appears.
    bool Csv = false;
    CsvFormat Csvformat; // the import dialog's initial choices
    Kalibriereinstellungen Kalibrierung_mit;
    bool Kalibrierabschnitt = false; // report: with the section on the calibration
    // Remembers that --alpha, --k or --m was given. Lesen() can judge this for report only at the
    // end, because --kalibrierung may follow later on the line.
    bool Kalibrieroptionen = false;
    Gewichtungsoption Gewichtungen;
};


// Tab and space have names because they are awkward to type in a shell; a written-out \t works
// too. Other separators must be exactly one byte: "," passes, while "", ";;" and a character of
// several bytes are refused.
char Csv_Trenner(const std::string& text)
{
    if (text == "tab" || text == "\\t" || text == "\t")
        return '\t';
    if (text == "leer" || text == "space")
        return ' ';
    if (text.size() != 1)
        throw Aufruffehler(Markiert("Befehle", "Ungültiger Feldtrenner: %1"), text);
    return text[0];
}

// Takes the English and the German word for each sign. The comparison is exact, so "Auto" is
// refused.
Dezimalmodus Csv_Dezimal(const std::string& text)
{
    if (text == "point" || text == "punkt")
        return Dezimalmodus::Punkt;
    if (text == "comma" || text == "komma")
        return Dezimalmodus::Komma;
    if (text == "auto")
        return Dezimalmodus::Automatisch;
    throw Aufruffehler(Markiert("Befehle", "Ungültiges Dezimalzeichen: %1"), text);
}

// Builds the error itself because its pattern has two places, option and text, while
// Aufruffehler() fills only one.
int Ganzzahl(const std::string& text, const char* option)
{
    int wert = 0;
    if (!Ganzzahl_Lesen(text, wert))
        throw EAufruf(Eingesetzt(Uebersetzt("Befehle", "Ungültige Zahl für %1: %2"), {option, text}));
    return wert;
}

// The caller passes only --alpha, --k or --m. --m is a whole number and returns early, so below
// that point an option other than --alpha is --k.
void Kalibrieroption(const std::string& option, const std::string& text, Kalibriereinstellungen& e)
{
    if (option == "--m") {
        e.M = Ganzzahl(text, "--m");
        if (e.M < 1)
            throw EAufruf(Uebersetzt("Befehle", "--m muss mindestens 1 sein."));
        return;
    }
    double zahl = 0;
    if (!Text2Zahl(text, zahl))
        throw EAufruf(Eingesetzt(Uebersetzt("Befehle", "Ungültige Zahl für %1: %2"), {option, text}));
    // Both ends are excluded: 0.05 passes, 0.5 does not. The negated form also refuses NaN, for
    // which both comparisons are false.
    if (option == "--alpha" && !(zahl > 0 && zahl < 0.5))
        throw EAufruf(Uebersetzt("Befehle", "--alpha muss zwischen 0 und 0,5 liegen."));
    // The upper bound keeps out infinity, which a plain test for a positive number would let
    // through.
    if (option == "--k" && !(zahl > 0 && zahl < 1e300))
        throw EAufruf(Uebersetzt("Befehle", "--k muss positiv sein."));
    (option == "--alpha" ? e.Alpha : e.K) = zahl;
}

// Goes through the arguments once from left to right and throws at the first error. Options are
// tried first; then the first argument not starting with "--" becomes the file, and later ones
// become values for eval and kalibrierung. "eval a.csv 3 -1.5" gives Datei = a.csv and Werte = {3,
// -1.5}. Rules that depend on the whole line are checked after the loop.
Auftrag Lesen(const std::vector<std::string>& a)
{
    if (a.empty())
        throw EAufruf(Uebersetzt("Befehle", "Es fehlt der Befehl."));
    Auftrag auftrag;
    auftrag.Befehl = a[0];
    const bool kalibrierung = auftrag.Befehl == "kalibrierung";
    if (auftrag.Befehl != "fit" && auftrag.Befehl != "eval" && auftrag.Befehl != "report" && !kalibrierung)
        throw Aufruffehler(Markiert("Befehle", "Unbekannter Befehl: %1"), auftrag.Befehl);
    bool auswertung_gesetzt = false;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::string& arg = a[i];
        // Fetches the value of the current option and moves i onto it, so the loop goes on behind
        // it. arg stays bound to the option, which the messages can therefore still name. The next
        // argument is taken whatever it looks like: "--mode --degree" reads "--degree" as the
        // mode.
        const auto wert = [&]() -> const std::string& {
            if (i + 1 >= a.size())
                throw Aufruffehler(Markiert("Befehle", "Zur Option %1 fehlt der Wert."), arg);
            return a[++i];
        };
        // Called by each of the three options before it reads its value. The flag also refuses the
        // same option twice, as in "--band 2 --band 3".
        const auto einmal = [&] {
            if (auswertung_gesetzt)
                throw EAufruf(Uebersetzt("Befehle", "Nur eine von --inverse, --band und --xpm ist erlaubt."));
            if (auftrag.Befehl != "eval")
                throw Aufruffehler(Markiert("Befehle", "Die Option %1 gilt nur für eval."), arg);
            auswertung_gesetzt = true;
        };
        std::string fehler;
        // The weighting options are parsed elsewhere and get the lambda to fetch their value. A
        // true result means that the argument was one of theirs, even if it was wrong; the fault
        // is then in fehler.
        if (auftrag.Gewichtungen.Lesen(arg, wert, fehler)) {
            if (!fehler.empty())
                throw EAufruf(fehler);
        } else if (arg == "--mode") {
            const std::string& text = wert();
            auftrag.Modus = Modus_Lesen(text);
            if (!auftrag.Modus)
                throw Aufruffehler(Markiert("Befehle", "Unbekannter Modus: %1"), text);
        } else if (arg == "--degree") {
            // The limit appears twice, as the constant and as the 100 in the message; both must
            // change together. It also lets Anpassen() narrow the degree to std::uint8_t without
            // loss.
            const int grad = Ganzzahl(wert(), "--degree");
            if (grad < 0 || grad > TPolynom::Maximalgrad)
                throw EAufruf(Uebersetzt("Befehle", "Der Grad muss zwischen 0 und 100 liegen."));
            auftrag.Grad = grad;
        } else if (arg == "--inverse") {
            einmal();
            auftrag.Art = Auftrag::Auswertung::Umkehrung;
        } else if (arg == "--band") {
            einmal();
            auftrag.Art = Auftrag::Auswertung::Band;
            auftrag.Stufe = Ganzzahl(wert(), "--band");
        } else if (arg == "--xpm") {
            einmal();
            auftrag.Art = Auftrag::Auswertung::Xpm;
            auftrag.Stufe = Ganzzahl(wert(), "--xpm");
        } else if (arg == "--csv-x") {
            auftrag.Csv = true;
            auftrag.Csvformat.SpalteX = Ganzzahl(wert(), "--csv-x");
        } else if (arg == "--csv-y") {
            auftrag.Csv = true;
            auftrag.Csvformat.SpalteY = Ganzzahl(wert(), "--csv-y");
        } else if (arg == "--csv-start") {
            auftrag.Csv = true;
            auftrag.Csvformat.Startzeile = Ganzzahl(wert(), "--csv-start");
        } else if (arg == "--csv-sep") {
            auftrag.Csv = true;
            auftrag.Csvformat.Feldtrenner = Csv_Trenner(wert());
        } else if (arg == "--csv-decimal") {
            auftrag.Csv = true;
            auftrag.Csvformat.Dezimal = Csv_Dezimal(wert());
        } else if (arg == "--csv-ausschluss") {
            auftrag.Csv = true;
            auftrag.Csvformat.SpalteAusschluss = Ganzzahl(wert(), "--csv-ausschluss");
        } else if (arg == "--csv-u") {
            auftrag.Csv = true;
            auftrag.Csvformat.SpalteU = Ganzzahl(wert(), "--csv-u");
        } else if (arg == "--kalibrierung" && auftrag.Befehl == "report") {
            // Tied to report. Under another command the same word runs on down the chain and ends
            // as an unknown argument or as text that is not a number.
            auftrag.Kalibrierabschnitt = true;
        } else if ((kalibrierung || auftrag.Befehl == "report") && (arg == "--alpha" || arg == "--k" || arg == "--m")) {
            Kalibrieroption(arg, wert(), auftrag.Kalibrierung_mit);
            auftrag.Kalibrieroptionen = true;
        } else if (arg == "-o" && auftrag.Befehl == "report") {
            auftrag.Ausgabe = wert();
        } else if (auftrag.Datei.empty() && !arg.starts_with("--")) {
            // A single dash does not keep an argument from being the file: "eval -2 a.csv" takes
            // "-2" as the file and then fails on "a.csv" as a number. Negative values therefore
            // belong behind the file.
            auftrag.Datei = arg;
        } else if (auftrag.Befehl == "eval" || kalibrierung) {
            double zahl = 0;
            if (!Text2Zahl(arg, zahl))
                throw Aufruffehler(Markiert("Befehle", "Kein Zahlenwert: %1"), arg);
            auftrag.Werte.push_back(zahl);
        } else {
            throw Aufruffehler(Markiert("Befehle", "Unbekanntes Argument: %1"), arg);
        }
    }
    if (auftrag.Datei.empty())
        throw EAufruf(Uebersetzt("Befehle", "Es fehlt die Messdatei."));
    if (auftrag.Befehl == "report" && auftrag.Kalibrieroptionen && !auftrag.Kalibrierabschnitt)
        throw EAufruf(Uebersetzt("Befehle", "Die Optionen --alpha, --k und --m gelten für report nur mit --kalibrierung."));
    // Waits until here because the file may stand behind the options.
    auftrag.Csv = auftrag.Csv || Csv_Endung(auftrag.Datei);
    // Only eval needs values; for kalibrierung the list may stay empty.
    if (auftrag.Befehl == "eval" && auftrag.Werte.empty())
        throw EAufruf(Uebersetzt("Befehle", "Es fehlen die Werte."));
    return auftrag;
}

// Writes the result of a fit as one JSON object, also after a failed fit, when meldung holds the
// reason. A model with JSON of its own replaces the general object.
void Json_Schreiben(std::ostream& out, const TRegression& r, const std::string& meldung)
{
    // A refused fit leaves the model before in place: only the mode's own model speaks.
    if (r.Aktuelles_Modell().Modus() == r.Mode()) {
        // The model's text goes out unchanged and ends the method: meldung is not part of it, and
        // no line end is added.
        if (const std::string eigenes = r.Aktuelles_Modell().Eigenes_Json(); !eigenes.empty()) {
            out << eigenes;
            return;
        }
    }
    const Modell& modell = r.Aktuelles_Modell();
    const Koeffizientenliste k = modell.Json_Koeffizienten();
    out << "{\"Mode\":" << r.Mode() << ",\"Art\":" << Json_Text(r.Art()) << ",\"Funcstr\":" << Json_Text(r.Funcstr())
        << ",\"Gleichung\":" << Json_Text(r.Gleichung()) << ",\"A\":" << Json_Zahl(r.A())
        << ",\"B\":" << Json_Zahl(r.B()) << ",\"C\":" << Json_Zahl(r.C())
        << ",\"Regression\":" << Json_Zahl(r.Regression()) << ",\"R2\":" << Json_Zahl(r.R2())
        << ",\"R2_Y\":" << Json_Zahl(r.R2_Y())
        << ",\"Nullstelle\":" << Json_Zahl(r.Nullstelle()) << ",\"Korrelation\":" << Json_Zahl(r.Korrelation())
        << ",\"Varianz\":" << Json_Zahl(r.Varianz()) << ",\"Standard_X\":" << Json_Zahl(r.Standard_X())
        << ",\"Standard_Y\":" << Json_Zahl(r.Standard_Y()) << ",\"N2\":" << r.N2()
        << ",\"Ausgeschlossen\":" << r.Ausgeschlossen() << ",\"Paralellbestimmungen\":" << r.Paralellbestimmungen()
        << ",\"Anzahl\":" << r.Anzahl() << ",\"Ok\":" << (r.Ok() ? "true" : "false")
        << ",\"Meldung\":" << Json_Text(meldung) << ",\"Koeffizienten\":";
    Json_Liste_Schreiben(out, k.Werte);
    out << ",\"Standardfehler\":";
    // null instead of a list tells the reader that the model gives no standard errors.
    if (k.Mit_Standardfehlern)
        Json_Liste_Schreiben(out, k.Standardfehler);
    else
        out << "null";
    // Spline and Newton take no weights: the object names the scheme asked for and says so.
    out << Json_Gewichtung(r.Vorgaben().Gewichte, modell.Absolut(), modell.Chi2(), modell.Chi2_Freiheitsgrade(),
                           modell.Gewichtbar())
        << "}\n";
}

IniBild Daten_Lesen(const Auftrag& auftrag, TDaten& daten, std::ostream& err)
{
    return Messdaten_Lesen(auftrag.Datei, auftrag.Csv, auftrag.Csvformat, daten, err);
}

// The file's weighting (also under --mode: it belongs to the points), with --gewichtung
// and --absolut in its place.
void Gewichtung_Setzen(const Auftrag& auftrag, const IniBild& abschnitte, TRegression& regression)
{
    // Changes a copy and puts it back whole, so the other settings survive. The file comes first
    // and the options second; the other way round, the file would override the command line.
    Modellvorgaben vorgaben = regression.Vorgaben();
    TRegression::Gewichtung_Aus_Bild(abschnitte, vorgaben);
    auftrag.Gewichtungen.Anwenden(vorgaben.Gewichte, vorgaben.Absolut);
    regression.Vorgaben_Setzen(vorgaben);
}

// Fits the data in the mode of --mode, or in the mode the file stores (linear for a CSV
// file, which stores none); --degree sets the polynomial degree, before the one the file keeps.
std::string Anpassen(const Auftrag& auftrag, TDaten& daten, TRegression& regression, std::ostream& err)
{
    const IniBild abschnitte = Daten_Lesen(auftrag, daten, err);
    regression.Setdaten(daten.Feld());
    // The degree has to be in place before Set_Regression() runs the fit.
    if (auftrag.Grad)
        regression.SetPolynomgrad(static_cast<std::uint8_t>(*auftrag.Grad));
    // With --mode or a CSV, Vorgaben_Lesen() is left out, so of the file's settings only the
    // weighting counts. A CSV without --mode is fitted as L_Regression.
    if (auftrag.Modus || auftrag.Csv) {
        Gewichtung_Setzen(auftrag, abschnitte, regression);
        return regression.Set_Regression(auftrag.Modus.value_or(L_Regression));
    }
    // The file's keys (its polynomial degree, its weighting) give way to the options.
    const int art = regression.Vorgaben_Lesen(abschnitte);
    // Set a second time because Vorgaben_Lesen() may just have replaced the degree set above.
    if (auftrag.Grad)
        regression.SetPolynomgrad(static_cast<std::uint8_t>(*auftrag.Grad));
    Gewichtung_Setzen(auftrag, abschnitte, regression);
    // Ausfuehren() takes an empty text as success and anything else as the reason for the failure.
    return regression.Set_Regression(art);
}

// Picks the calculation for one value; with --inverse, wert is a Y value and the result an X
// value. The switch has no default, so compilers can warn about a new enumerator without a case.
double Auswerten(const Auftrag& auftrag, const TRegression& r, double wert)
{
    switch (auftrag.Art) {
    case Auftrag::Auswertung::Umkehrung:
        return r.Umkehrfunktion(wert);
    case Auftrag::Auswertung::Band:
        return r.Vertrauensband(wert, auftrag.Stufe);
    case Auftrag::Auswertung::Xpm:
        return r.Xpm(wert, auftrag.Stufe);
    case Auftrag::Auswertung::Funktion:
        break;
    }
    return r.Funktion(wert);
}

int Ausfuehren(const Auftrag& auftrag, std::ostream& out, std::ostream& err)
{
    TDaten daten;
    if (auftrag.Befehl == "kalibrierung") {
        // The file's weighting and the options' travel with the regression's settings.
        TRegression einstellung;
        // Daten_Lesen() runs first, as an argument of the call, and fills daten on the way; the
        // regression here only carries settings and never receives the points.
        Gewichtung_Setzen(auftrag, Daten_Lesen(auftrag, daten, err), einstellung);
        Kalibriereinstellungen mit = auftrag.Kalibrierung_mit;
        mit.Gewichte = einstellung.Vorgaben().Gewichte;
        const Kalibrierung k = Kalibrieren(daten.Feld(), mit);
        // The JSON goes out before the result is checked, so a failed calibration still leaves its
        // object on out, with the message on err and status 1.
        out << Kalibrierung_Json(k, auftrag.Werte);
        if (k.Ok)
            return 0;
        err << k.Meldung << '\n';
        return 1;
    }
    TRegression regression;
    // A failed fit does not stop here: the command still writes its output, and the message and
    // status 1 follow at the end.
    const std::string meldung = Anpassen(auftrag, daten, regression, err);
    if (auftrag.Befehl == "fit") {
        Json_Schreiben(out, regression, meldung);
    } else if (auftrag.Befehl == "eval") {
        // Only asked after a successful fit, since otherwise the fit's own message is the better
        // explanation. It ends the command before the first value is printed and tells a lack of
        // degrees of freedom apart from a model without a band.
        const bool band = auftrag.Art == Auftrag::Auswertung::Band || auftrag.Art == Auftrag::Auswertung::Xpm;
        if (band && meldung.empty() && !regression.Hat_Band()) {
            err << (regression.Ohne_Freiheitsgrad() ? Uebersetzt("Statustext", Meldung_Ohne_Freiheitsgrad)
                                                 : Uebersetzt("Befehle", Meldung_Ohne_Band))
            << '\n';
            return 1;
        }
        for (const double wert : auftrag.Werte) {
            const double y = Auswerten(auftrag, regression, wert);
            out << Zahl_Kurz(y) << '\n';
        }
    } else {
        TDatenAusgabe ausgabe;
        Ausgabeformate formate = Ausgabeformate::Startwerte();
        formate.Kalibrierung = auftrag.Kalibrierabschnitt;
        // The calibration settings do not go through ausgabe, so they are set here, before the
        // page is made.
        Kalibriervorgaben() = auftrag.Kalibrierung_mit;
        // ausgabe gets only the addresses of local objects, so the page has to be finished before
        // this block ends, as both calls below do.
        ausgabe.Daten = &daten;
        ausgabe.Regression = &regression;
        ausgabe.Formate = &formate;
        // The page goes out as it is made: a report of millions of points is never held whole.
        if (auftrag.Ausgabe.empty())
            ausgabe.Seite_Kodiert([&out](std::string_view stueck) {
                out.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
            });
        else
            ausgabe.Seite_Schreiben(auftrag.Ausgabe);
    }
    // Shared end of fit, eval and report: results are already out, and the message follows on the
    // other stream.
    if (!meldung.empty()) {
        err << meldung << '\n';
        return 1;
    }
    return 0;
}


// Fits the reference data sets compiled into the program and prints how many digits of
// the certified coefficients each reaches; 1 when any falls short of its threshold.
int Selbsttest(const std::vector<std::string>& argumente, std::ostream& out)
{
    // The command takes no arguments, so the first extra one is named as unknown.
    if (argumente.size() > 1)
        throw Aufruffehler(Markiert("Befehle", "Unbekanntes Argument: %1"), argumente[1]);
    const std::vector<Pruefergebnis> ergebnisse = Genauigkeit_Pruefen();
    out << Genauigkeit_Text(ergebnisse);
    const bool alle = std::all_of(ergebnisse.begin(), ergebnisse.end(), [](const Pruefergebnis& e) { return e.Bestanden; });
    return alle ? 0 : 1;
}

} // namespace

// The list starts with the command, not with the program's name. selbsttest is caught first
// because Lesen() does not know it; an empty list goes to Lesen() and comes back as a usage error.
// Exceptions other than the three types below pass on to the caller.
int Befehl_Ausfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err)
{
    try {
        if (!argumente.empty() && argumente[0] == "selbsttest")
            return Selbsttest(argumente, out);
        return Ausfuehren(Lesen(argumente), out, err);
    } catch (const EAufruf& e) {
        err << e.what() << '\n' << Uebersetzt("Befehle", Gebrauch);
        return 2;
    } catch (const EDateifehler& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const EGleitkomma& e) {
        // Output already written stays: if the second of three eval values ends here, the first
        // one has been printed.
        err << e.what() << '\n';
        return 1;
    }
}

// Compares the last four bytes in lower case, so "Messung.CSV" counts as CSV. Names under four
// bytes leave early, because size() - 4 would wrap around. Only A to Z are converted, independent
// of the locale.
bool Csv_Endung(const std::string& datei)
{
    if (datei.size() < 4)
        return false;
    std::string endung = datei.substr(datei.size() - 4);
    for (char& c : endung)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return endung == ".csv";
}

// Fills daten from either kind of file and returns the file's sections, from which callers take
// mode and weighting. Remarks about the reading go to err and do not stop it.
IniBild Messdaten_Lesen(const std::string& datei, bool csv, const CsvFormat& format, TDaten& daten,
                        std::ostream& err)
{
    if (!csv) {
        Lesebericht bericht;
        IniBild bild = daten.LoadfromFile(datei, {}, &bericht);
        for (const std::string& hinweis : bericht.Hinweise(datei))
            err << Eingesetzt(Uebersetzt("Befehle", "Warnung: %1"), {hinweis}) << '\n';
        return bild;
    }
    // The file is first read in full into inhalt; if that throws, daten is still untouched.
    const CsvInhalt inhalt = Csv_Datei_Lesen(datei, format);
    if (const std::string hinweis = Csv_Hinweis(inhalt); !hinweis.empty())
        err << hinweis << '\n';
    Csv_Uebernehmen(inhalt, daten);
    // A CSV stores no settings, so its sections are empty and the options or defaults decide.
    return IniBild{};
}

} // namespace fitwerk
