// The streaming text form of a report against the viewer's own reading of the page: the
// text the viewer's document gives, row by row, is the reference.
#include "report/Textbericht.h"

#include "base/Gebietsschema.h"
#include "regression/Genauigkeitspruefung.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "report/Berichtsexport.h"
#include "report/Genauigkeitsbericht.h"
#include "report/TDatenAusgabe.h"
#include "report/Zahlenstil.h"
#include "support/Datensatz.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

std::string Als_Text(const Zeilenliste& seite, bool in_stuecken)
{
    std::string text;
    Textbericht bericht([&text](std::string_view zeile) {
        text += zeile;
        text += "\r\n";
    });
    if (in_stuecken) {
        // Cut anywhere, inside tags and entities too.
        std::string ganz;
        for (const std::string& z : seite)
            ganz += z + "\r\n";
        for (std::size_t i = 0; i < ganz.size(); i += 7)
            bericht.Text(std::string_view(ganz).substr(i, 7));
    } else {
        for (const std::string& z : seite)
            bericht.Zeile(z);
    }
    bericht.Abschliessen();
    return text;
}

std::string Im_Dokument(const Zeilenliste& seite)
{
    QString html;
    for (const std::string& z : seite)
        html += QString::fromStdString(z) + QStringLiteral("\r\n");
    QTextDocument dokument;
    dokument.setHtml(html);
    return Bericht_Als_Text(dokument).toStdString();
}

TEST(Textbericht, GleichtDemTextDesBetrachtersFuerJedeSeite)
{
    Ausgabeformate formate = Ausgabeformate::Startwerte();
    const Gebietsschema deutsch = Gebietsschema::Deutsch();
    TDaten daten = test::Datensatz({{1, 2.1}, {2, 3.9}, {3, 6.4, true}, {4, 7.8}, {5, 10.3}, {6, 11.9}});
    daten.Titel = "Fahrt ä <1> & €";
    daten.DimensionX = "Zeit [s]";
    daten.DimensionY = "Weg \"m\"";
    for (const int modus : {Keine, L_Regression, Ln_Regression, E_Regression, P_Regression, I_Regression,
                            Q_Regression, Spline_Regression, NewtonInterpolynome, Suche_Regression}) {
        for (const bool kalibrierung : {false, true}) {
            TRegression regression;
            regression.Setdaten(daten.Feld());
            ASSERT_EQ(regression.Set_Regression(modus), "") << modus;
            formate.Kalibrierung = kalibrierung;
            TDatenAusgabe ausgabe;
            ausgabe.Daten = &daten;
            ausgabe.Regression = &regression;
            ausgabe.Formate = &formate;
            ausgabe.Format = &deutsch;
            const Zeilenliste seite = ausgabe.Seite();
            const std::string erwartet = Im_Dokument(seite);
            EXPECT_EQ(Als_Text(seite, false), erwartet) << modus << " " << kalibrierung;
            EXPECT_EQ(Als_Text(seite, true), erwartet) << modus << " " << kalibrierung;
        }
    }
    const Zeilenliste genauigkeit = Genauigkeit_Html(Genauigkeit_Pruefen());
    EXPECT_EQ(Als_Text(genauigkeit, false), Im_Dokument(genauigkeit));
}

// Text that is no well-formed entity stands as written; numeric references become their
// characters; preformatted lines keep their tabs.
TEST(Textbericht, EntitaetenUndVorformatiertes)
{
    const Zeilenliste seite{"<p>A &amp; B &#8364; &#x221a; &foo; & x &lt;1&gt;</p>", "<pre>X\tY", "2\t4</pre>",
                            "<p>  viel   Raum  </p>",
                            "<h3>&ouml;&szlig;&Alpha;&Omega;&alpha;&sigmaf;&omega;&deg;&yuml;&hellip;&bdquo;&ne;</h3>"};
    EXPECT_EQ(Als_Text(seite, false),
              "A & B € √ &foo; & x <1>\r\nX\tY\r\n2\t4\r\nviel Raum\r\nößΑΩαςω°ÿ…„≠\r\n");
    EXPECT_EQ(Als_Text(seite, false), Im_Dokument(seite));
}

} // namespace
} // namespace fitwerk
