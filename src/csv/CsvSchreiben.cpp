#include "csv/CsvSchreiben.h"

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "csv/CsvLesen.h"
#include "data/TDaten.h"

#include <algorithm>
#include <stdexcept>

namespace fitwerk {

CsvExportformat CsvExportformat::Aus_Indizes(int feldtrenner, int textmarker, int dezimaltrenner)
{
    CsvExportformat format;
    format.Feldtrenner = Feldtrenner_Zeichen(feldtrenner);
    format.Textmarker = textmarker == 1 ? "'" : textmarker == 2 ? "\"" : "";
    if (dezimaltrenner == 0)
        format.Dezimaltrenner = ".";
    else if (dezimaltrenner == 1)
        format.Dezimaltrenner = ",";
    else
        format.Dezimaltrenner = Systemformat().Dezimaltrenner;
    return format;
}

std::string CsvExportformat::Fehler() const
{
    if (Dezimaltrenner.find(Feldtrenner) == std::string::npos)
        return {};
    return Uebersetzt("CsvSchreiben",
                      "Das Komma kann nicht zugleich Feldtrenner und Dezimalzeichen sein: die Werte wären in der "
                      "Datei nicht mehr zu trennen. Bitte für eines von beiden etwas anderes wählen.");
}

namespace {

std::string Kopffeld(std::string text, const CsvExportformat& format)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::string marker = format.Textmarker;
    if (marker.empty() && text.find_first_of(std::string{format.Feldtrenner, '"'}) != std::string::npos)
        marker = "\"";
    if (marker.empty())
        return text;
    std::string feld = marker;
    for (const char c : text) {
        feld += c;
        if (c == marker[0])
            feld += c;
    }
    return feld + marker;
}

} // namespace

std::string Csv_Text(const TDaten& daten, const CsvExportformat& format)
{
    if (const std::string fehler = format.Fehler(); !fehler.empty())
        throw std::invalid_argument(fehler);
    Gebietsschema zahlen = Systemformat();
    zahlen.Dezimaltrenner = format.Dezimaltrenner;
    const char s = format.Feldtrenner;

    std::string text;
    text.reserve(64 + daten.Feld().size() * 32);
    // The column of uncertainties only when there is one: other exports stay as they were.
    const bool unsicherheiten = std::any_of(daten.Feld().begin(), daten.Feld().end(), [](const Werttyp& w) { return w.Hat_U(); });
    text += Kopffeld(daten.DimensionX, format) + s + Kopffeld(daten.DimensionY, format) + s +
            Kopffeld("Ausschluss", format);
    if (unsicherheiten)
        text += s + Kopffeld(Unsicherheitskopf(daten.DimensionY), format);
    text += "\r\n";
    for (const Werttyp& punkt : daten.Feld()) {
        text += Ini_Zahl(punkt.X, zahlen);
        text += s;
        text += Ini_Zahl(punkt.Y, zahlen);
        text += s;
        text += punkt.Ausschluss ? '1' : '0';
        if (unsicherheiten) {
            text += s;
            if (punkt.Hat_U()) // a point without one leaves its field empty
                text += Ini_Zahl(punkt.U, zahlen);
        }
        text += "\r\n";
    }
    return text;
}

void Csv_Schreiben(const std::string& pfad, const TDaten& daten, const CsvExportformat& format)
{
    Datei_Schreiben(pfad, Text_Kodieren(Csv_Text(daten, format), Textkodierung::Windows1252));
}

std::string Unsicherheitskopf(const std::string& dimension_y)
{
    return "u(" + dimension_y + ")";
}

std::string Csv_Dateiname(const std::string& name)
{
    const auto schraeg = name.find_last_of('/');
    const auto punkt = name.find_last_of('.');
    if (punkt != std::string::npos && (schraeg == std::string::npos || punkt > schraeg))
        return name.substr(0, punkt) + ".csv";
    return name + ".csv";
}

} // namespace fitwerk
