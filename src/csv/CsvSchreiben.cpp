#include "csv/CsvSchreiben.h"

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"
#include "base/Zahlformat.h"
#include "csv/CsvLesen.h"
#include "data/TDaten.h"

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

std::string Csv_Text(const TDaten& daten, const CsvExportformat& format)
{
    Gebietsschema zahlen = Systemformat();
    zahlen.Dezimaltrenner = format.Dezimaltrenner;
    const char s = format.Feldtrenner;
    const std::string& m = format.Textmarker;

    std::string text;
    text.reserve(64 + daten.Feld().size() * 32);
    text += m + daten.DimensionX + m + s + m + daten.DimensionY + m + s + m + "Ausschluss" + m + "\r\n";
    for (const Werttyp& punkt : daten.Feld()) {
        text += Ini_Zahl(punkt.X, zahlen);
        text += s;
        text += Ini_Zahl(punkt.Y, zahlen);
        text += s;
        text += punkt.Ausschluss ? '1' : '0';
        text += "\r\n";
    }
    return text;
}

void Csv_Schreiben(const std::string& pfad, const TDaten& daten, const CsvExportformat& format)
{
    Datei_Schreiben(pfad, Text_Kodieren(Csv_Text(daten, format), Textkodierung::Windows1252));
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
