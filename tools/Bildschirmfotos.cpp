// Starts the desktop program's windows on a real display, drives them like a user
// would and saves a picture of each window, so the look can be checked by eye.
#include "formula/Modellkatalog.h"
#include "about/Installer.h"
#include "about/Tinfodialog.h"
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "data/TDaten.h"
#include "regression/Gewichtung.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "desktop/Tverknuepfungsform.h"
#include "chart/Tchartform.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "app/Teingabeformular.h"
#include "csv/TCSVImport.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "exclusion/Tausschlussformular.h"
#include "formeldialog/TFormeldialog.h"
#include "calibration/TKalibrierformular.h"
#include "report/Schaetzwertmodell.h"
#include "report/TAusgabeFormular.h"
#include "chart/Achsen.h"
#include "report/Tschaetzwerteingabe.h"
#include "settings/Optionsgruppe.h"
#include "settings/Pfadeingabe.h"
#include "report/Teinstellungsdialog_Ausgabe.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <utility>
#include <utility>

namespace {

QString Ziel;

void Warten(int ms = 300)
{
    for (int i = 0; i < ms / 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void Foto(QWidget* fenster, const QString& name)
{
    Warten();
    const QString pfad = Ziel + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!fenster->grab().save(pfad))
        std::fprintf(stderr, "Bild nicht gespeichert: %s\n", qPrintable(pfad));
    else
        std::printf("%s\n", qPrintable(pfad));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
    QApplication anwendung(argc, argv);
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() < 3) {
        std::fprintf(stderr, "Aufruf: fitwerk-bildschirmfotos BEISPIELORDNER ZIELORDNER\n");
        return 2;
    }
    const QString beispiele = argumente.at(1);
    Ziel = argumente.at(2);
    QDir().mkpath(Ziel);
    fitwerk::Programm_Vorbereiten(anwendung);

    fitwerk::Tanwendungsfenster haupt;
    haupt.resize(1100, 720);
    haupt.show();
    Foto(&haupt, QStringLiteral("01_start"));

    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/feder.tab")); });
    Foto(&haupt, QStringLiteral("02_feder_linear"));

    haupt.Aktion("BesteRegressionsuchen")->trigger();
    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/abkuehlung.tab")); });
    Foto(&haupt, QStringLiteral("03_abkuehlung_exponentiell"));

    haupt.Aktion("StatistischeWerte1")->trigger();
    Foto(haupt.AusgabeFormular(), QStringLiteral("04_bericht"));

    haupt.Aktion("Ausgabe2")->trigger();
    Foto(haupt.Einstellungsdialog_Ausgabe(), QStringLiteral("05_einstellungen_ausgabe"));
    haupt.Einstellungsdialog_Ausgabe()->hide();

    haupt.Aktion("Einstellungen2")->trigger();
    Foto(haupt.Einstellungsdialog_Messdaten(), QStringLiteral("06_einstellungen_messdaten"));
    haupt.Einstellungsdialog_Messdaten()->hide();

    // The formula dialog on the cooling curve: a catalogue model with the start values read
    // from the points, then a formula with a syntax error.
    {
        std::vector<double> x;
        std::vector<double> y;
        for (const fitwerk::Werttyp& p : haupt.DatenObjekt().Feld())
            if (!p.Ausschluss) {
                x.push_back(p.X);
                y.push_back(p.Y);
            }
        fitwerk::TFormeldialog formeldialog(fitwerk::Formeleinstellung{}, x, y, &haupt);
        formeldialog.show();
        formeldialog.Modellwahl->setCurrentIndex(1);
        emit formeldialog.Modellwahl->activated(1);
        Foto(&formeldialog, QStringLiteral("07_formel_katalog"));
        formeldialog.Formelfeld->setText(QStringLiteral("y0 + A*exp(-x/tau"));
        Foto(&formeldialog, QStringLiteral("08_formel_syntaxfehler"));
    }

    // A dose-response series with scatter, fitted with the 4-parameter logistic curve of the
    // catalogue through the menu entry: main window, chart with curve and band on a
    // logarithmic dose axis, and the report's formula section.
    {
        fitwerk::TDaten dosis;
        dosis.Titel = "Dosis-Wirkung";
        dosis.DimensionX = "Konzentration [µmol/l]";
        dosis.DimensionY = "Wirkung [%]";
        const double konzentrationen[] = {0.01, 0.03, 0.1, 0.3, 1, 3, 10, 30, 100};
        int zeile = 0;
        for (const double c : konzentrationen)
            for (int wiederholung = 0; wiederholung < 2; ++wiederholung) {
                const double streuung = 3.0 * std::sin(7.3 * zeile + 1.1);
                dosis.SetX(zeile, c);
                // Read off to two decimals, as a plate reader gives them.
                dosis.SetY(zeile, std::round(100.0 * (4.0 + (98.0 - 4.0) / (1.0 + std::pow(c / 1.8, 1.3)) + streuung)) / 100.0);
                ++zeile;
            }
        const QString datei = QDir(einstellungen.path()).filePath(QStringLiteral("dosis.tab"));
        dosis.SaveToFile(datei.toStdString());
        haupt.Befehl([&] { haupt.Datei_Oeffnen(datei); });
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<fitwerk::TFormeldialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // By the catalogue's key, so the shot works in every interface language.
            const auto& katalog = fitwerk::Modellkatalog();
            const auto logistisch = std::find_if(katalog.begin(), katalog.end(),
                                                 [](const auto& m) { return m.name == "logistisch4"; });
            const int index = dialog->Modellwahl->findText(QString::fromStdString(fitwerk::Katalogtitel(*logistisch)));
            dialog->Modellwahl->setCurrentIndex(index);
            emit dialog->Modellwahl->activated(index);
            Foto(dialog, QStringLiteral("09_formel_logistisch"));
            dialog->Okknopf->click();
        });
        haupt.Aktion("EigeneFormel1")->trigger();
        Foto(&haupt, QStringLiteral("10_formel_hauptfenster"));

        fitwerk::Tgrafik_Einstellungen& plotdialog = *haupt.Grafik_Einstellungen();
        fitwerk::Tchartform& chart = *haupt.Chartform();
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.LogX->click();
        plotdialog.startbut->click();
        Foto(&chart, QStringLiteral("11_formel_grafik"));
        chart.close();
        plotdialog.LogX->setChecked(false);

        haupt.Aktion("StatistischeWerte1")->trigger();
        fitwerk::TAusgabeFormular& bericht = *haupt.AusgabeFormular();
        Foto(&bericht, QStringLiteral("12_formel_bericht"));
        bericht.WebBrowser1->verticalScrollBar()->setValue(bericht.WebBrowser1->verticalScrollBar()->maximum());
        Foto(&bericht, QStringLiteral("13_formel_bericht_korrelationen"));
        bericht.hide();
        // The fit is not to be kept: no save question before the next file.
        haupt.Dok().Verlauf().setClean();
    }

    // The spring weighted by 1/y² (relative scatter): the report names the weighting and
    // gives χ² and the reduced χ².
    {
        haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/feder.tab")); });
        haupt.Aktion("Gewichtung_1/y2")->trigger();
        Foto(&haupt, QStringLiteral("14_gewichtet_hauptfenster"));
        haupt.Aktion("StatistischeWerte1")->trigger();
        Foto(haupt.AusgabeFormular(), QStringLiteral("15_gewichtet_bericht"));
        haupt.AusgabeFormular()->hide();
        haupt.Dok().Verlauf().setClean();
    }

    // Exclusion window after the 95 % rule on the example with one outlier.
    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/ausreisser.tab")); });
    haupt.Aktion("Werteausschlieen1")->trigger();
    haupt.Ausschlussformular()->Bandbreite->Knopf(0)->click();
    Foto(haupt.Ausschlussformular(), QStringLiteral("20_ausschluss"));
    haupt.Ausschlussformular()->Okbut->click();

    // Estimates window with three values, first for known X, then for known Y.
    fitwerk::Tschaetzwerteingabe& schaetz = *haupt.SchaetzwertEingabe();
    const auto schaetzen = [&](const char* befehl, const QStringList& werte, const QString& name) {
        haupt.Aktion(befehl)->trigger();
        fitwerk::Schaetzwertmodell& modell = *schaetz.Modell();
        modell.Zeilen_Setzen(static_cast<int>(werte.size()) + 2);
        for (int i = 0; i < werte.size(); ++i)
            modell.setData(modell.index(i, 0), werte[i]);
        // Moving to another row and back writes the headers of the mode and the estimates.
        schaetz.Gitter()->setCurrentIndex(modell.index(1, 0));
        schaetz.Gitter()->setCurrentIndex(modell.index(0, 0));
        Foto(&schaetz, name);
    };
    schaetzen("Schaetzwerte_X", {QStringLiteral("5"), QStringLiteral("13,5"), QStringLiteral("30")},
              QStringLiteral("21_schaetzwerte_x"));
    schaetzen("Schaetzwerte_Y", {QStringLiteral("0,25"), QStringLiteral("0,5"), QStringLiteral("1,2")},
              QStringLiteral("22_schaetzwerte_y"));
    schaetz.hide();

    // The calibration example: the window by DIN 32645 and the intervals of X from Y.
    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/kalibrierung.tab")); });
    haupt.Aktion("Kalibrierung1")->trigger();
    Foto(haupt.Kalibrierformular(), QStringLiteral("23_kalibrierung"));
    // Narrowed, the figures scroll instead of running into each other.
    const QSize kalibriergroesse = haupt.Kalibrierformular()->size();
    haupt.Kalibrierformular()->resize(300, 360);
    Foto(haupt.Kalibrierformular(), QStringLiteral("23_kalibrierung_schmal"));
    haupt.Kalibrierformular()->resize(kalibriergroesse);
    haupt.Kalibrierformular()->close();
    schaetzen("Schaetzwerte_Y", {QStringLiteral("0,05"), QStringLiteral("0,25"), QStringLiteral("0,45")},
              QStringLiteral("24_schaetzwerte_kalibrierung"));
    schaetz.hide();

    // A CSV file written into the settings folder, opened in the import dialog without a
    // save question before it.
    const auto import_oeffnen = [&](const QString& name, const QByteArray& text) -> fitwerk::TCSVImport& {
        QFile datei(QDir(einstellungen.path()).filePath(name));
        if (datei.open(QIODevice::WriteOnly))
            datei.write(text);
        datei.close();
        fitwerk::TCSVImport& import = *haupt.CSVImport();
        haupt.Dok().Verlauf().setClean();
        haupt.Aktion("Import1")->trigger();
        import.Dateiname->SetPfad(datei.fileName());
        return import;
    };

    // CSV import with a previewed file (title line, German decimals, Windows-1252, one
    // reading that is no number) read as the dialog preselects it, and the export settings.
    {
        QByteArray text = "Nr;\"Zeit [s]\";\"Temperatur [\xB0" "C]\";\"Bemerkung\"\r\n";
        for (int i = 0; i < 24; ++i)
            text += QByteArray::number(i + 1) + ';' + QByteArray::number(i * 30) + ';' +
                    (i == 9 ? QByteArray("defekt")
                            : QByteArray::number(20.0 + 60.0 * std::exp(-i * 0.08), 'f', 2).replace('.', ',')) +
                    (i == 5 ? ";\"nachgeheizt\"" : ";") + "\r\n";
        // The exclusion above is not to be kept: no save question before the import.
        fitwerk::TCSVImport& import = import_oeffnen(QStringLiteral("abkuehlung.csv"), text);
        Foto(&import, QStringLiteral("40_csv_import"));
        import.Closebutton->click();
        haupt.Aktion("Export2")->trigger();
        Foto(haupt.Einstellungsdialog_Export(), QStringLiteral("41_csv_export_einstellungen"));
        haupt.Einstellungsdialog_Export()->hide();
    }

    // A calibration with the standard uncertainty of each signal: its column chosen in the
    // import, then the grid with the column of uncertainties beside Y.
    {
        QByteArray text = "Konzentration [mg/l];Extinktion;u(Extinktion)\r\n";
        for (int i = 0; i < 10; ++i) {
            const double c = 0.5 * (i + 1);
            text += QByteArray::number(c, 'g', 6).replace('.', ',') + ';' +
                    QByteArray::number(0.012 + 0.1213 * c + 0.004 * std::sin(3.0 * i), 'f', 4).replace('.', ',') + ';' +
                    (i == 6 ? QByteArray() : QByteArray::number(0.002 + 0.01 * c, 'f', 4).replace('.', ',')) + "\r\n";
        }
        fitwerk::TCSVImport& import = import_oeffnen(QStringLiteral("kalibrierung_u.csv"), text);
        import.SpalteU->setValue(3);
        Foto(&import, QStringLiteral("42_csv_import_unsicherheit"));
        import.OkButton->click();
        Foto(&haupt, QStringLiteral("43_gitter_unsicherheiten"));
        haupt.Dok().Verlauf().setClean();
    }

    // Plot dialog and the chart of each example with its fitted model and band; the
    // legend shown, then the 3D look.
    {
        fitwerk::Tgrafik_Einstellungen& plotdialog = *haupt.Grafik_Einstellungen();
        fitwerk::Tchartform& chart = *haupt.Chartform();
        const std::pair<const char*, const char*> beispieldateien[] = {
            {"/feder.tab", "31_grafik_feder"},
            {"/abkuehlung.tab", "32_grafik_abkuehlung"},
            {"/ausreisser.tab", "33_grafik_ausreisser"},
        };
        for (const auto& [datei, name] : beispieldateien) {
            haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QLatin1String(datei)); });
            haupt.Aktion("Grafik1")->trigger();
            if (name == beispieldateien[0].second)
                Foto(&plotdialog, QStringLiteral("30_grafik_dialog"));
            plotdialog.startbut->click();
            Foto(&chart, QString::fromLatin1(name));
            if (name != beispieldateien[2].second)
                chart.close();
        }
        chart.Eintrag("ShowLegend1")->trigger();
        Foto(&chart, QStringLiteral("34_grafik_legende"));
        chart.Eintrag("Show3D1")->trigger();
        Foto(&chart, QStringLiteral("35_grafik_3d"));
        chart.close();
        // The outlier excluded: it shows as a circle, the fit and band without it.
        fitwerk::TDaten markiert = haupt.DatenObjekt();
        markiert.SetAusschluss(7, true);
        haupt.Dok().Aendern(QStringLiteral("Ausschluss"), std::move(markiert));
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.startbut->click();
        chart.Eintrag("ShowLegend1")->trigger();
        Foto(&chart, QStringLiteral("36_grafik_ausgeschlossen"));
        // The residual plot below, the pointer on the excluded point, then zoomed in.
        chart.Eintrag("Residuenzeigen1")->trigger();
        const fitwerk::Werttyp& ausreisser = haupt.DatenObjekt().Feld()[7];
        Warten();
        chart.Zeiger_Anzeigen(fitwerk::Abbildung(chart.Chart())(ausreisser.X, ausreisser.Y));
        Foto(&chart, QStringLiteral("37_grafik_residuen"));
        chart.Ausschnitt_Setzen(fitwerk::Zoomen(chart.Sichtausschnitt(), 0.35, 0.4, 0.4));
        Foto(&chart, QStringLiteral("38_grafik_vergroessert"));
        chart.Eintrag("Residuenzeigen1")->trigger();
        chart.close();
        // The cooling curve on a logarithmic Y axis: a straight line.
        haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QLatin1String("/abkuehlung.tab")); });
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.LogY->setChecked(true);
        plotdialog.startbut->click();
        Foto(&chart, QStringLiteral("39_grafik_logarithmisch"));
        // Both axes logarithmic with the residuals below: decades with their minor ticks.
        chart.close();
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.LogX->click(); // proposes a positive lower limit
        plotdialog.startbut->click();
        chart.Eintrag("Residuenzeigen1")->trigger();
        Foto(&chart, QStringLiteral("39_grafik_logarithmisch_xy"));
        chart.Eintrag("Residuenzeigen1")->trigger();
        plotdialog.LogX->setChecked(false);
        plotdialog.LogY->setChecked(false);
        chart.close();
        // The calibration example with its limit lines.
        haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/kalibrierung.tab")); });
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.startbut->click();
        chart.Eintrag("Kalibriergrenzen1")->trigger();
        if (!chart.Eintrag("ShowLegend1")->isChecked())
            chart.Eintrag("ShowLegend1")->trigger();
        Foto(&chart, QStringLiteral("37_grafik_kalibriergrenzen"));
        chart.close();
        // Measurements with their standard uncertainties, which grow with the signal: error
        // bars, the residual plot below, then the weighted residuals under 1/u² weighting.
        {
            const double werte[][3] = {{0.5, 1.41, 0.18}, {1, 2.37, 0.24},  {2, 4.52, 0.37}, {3, 6.60, 0.5},
                                       {5, 10.85, 0.75}, {7, 14.78, 1.0}, {10, 21.3, 1.4}};
            fitwerk::TDaten mit_u;
            for (int i = 0; i < 7; ++i)
                mit_u.SetPunkt(i, {werte[i][0], werte[i][1], false, werte[i][2]});
            mit_u.DimensionX = "Konzentration in mg/l";
            mit_u.DimensionY = "Signal";
            mit_u.Titel = "Kalibrierung mit Messunsicherheiten";
            haupt.Dok().Aendern(QStringLiteral("Unsicherheiten"), std::move(mit_u));
            haupt.Dok().Modus_Setzen(fitwerk::L_Regression, 0);
        }
        chart.Eintrag("Kalibriergrenzen1")->trigger();
        haupt.Aktion("Grafik1")->trigger();
        plotdialog.startbut->click();
        Foto(&chart, QStringLiteral("37_grafik_fehlerbalken"));
        chart.Eintrag("Residuenzeigen1")->trigger();
        {
            fitwerk::Modellvorgaben vorgaben = haupt.RegressionObjekt().Vorgaben();
            vorgaben.Gewichte = fitwerk::Gewichtung::U2;
            haupt.Dok().Modus_Setzen(fitwerk::L_Regression, vorgaben);
        }
        chart.Eintrag("GewichteteResiduen1")->trigger();
        Warten();
        Foto(&chart, QStringLiteral("37_grafik_gewichtete_residuen"));
        // The calibration of the same points, weighted by 1/u².
        haupt.Aktion("Kalibrierung1")->trigger();
        Foto(haupt.Kalibrierformular(), QStringLiteral("23_kalibrierung_gewichtet"));
        haupt.Kalibrierformular()->close();
        chart.Eintrag("GewichteteResiduen1")->trigger();
        chart.Eintrag("Residuenzeigen1")->trigger();
        chart.close();
    }

    // About dialog in German and English, the launcher dialog and the program's icon.
    for (const auto& [sprache, name] : {std::pair{QLocale::German, "50_info_deutsch"},
                                        std::pair{QLocale::English, "51_info_englisch"}}) {
        fitwerk::Sprache_Vorgeben(sprache);
        haupt.Aktion("Info1")->trigger();
        fitwerk::Tinfodialog* info = haupt.findChildren<fitwerk::Tinfodialog*>().constLast();
        Foto(info, QString::fromLatin1(name));
        info->close();
    }
    fitwerk::Sprache_Vorgeben(std::nullopt);
    haupt.Aktion("Verknpfungen1")->trigger();
    fitwerk::Tverknuepfungsform* verknuepfungen = haupt.findChildren<fitwerk::Tverknuepfungsform*>().constLast();
    Foto(verknuepfungen, QStringLiteral("52_verknuepfungen"));
    verknuepfungen->close();
    QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")).pixmap(256, 256).save(Ziel + QStringLiteral("/53_symbol.png"));
    return 0;
}
