// The user's own formula as a model kind, used as a user would: the menu entry, the modal
// formula dialog with real keys, a fit the solver refuses, undo, saving and reopening.
#include "app/Tanwendungsfenster.h"
#include "data/IniBild.h"
#include "formeldialog/TFormeldialog.h"
#include "formula/Formelmodell.h"
#include "formula/Modellkatalog.h"
#include "regression/Modustyp.h"
#include "report/TAusgabeFormular.h"
#include "support/Datensatz.h"
#include "support/Hauptfenstertest.h"
#include "support/Zelleneingabe.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

// Puromycin, treated cells (Treloar 1974): substrate concentration in ppm, initial
// velocity in counts/min². The published least-squares optimum of Vm·x/(K + x) is
// Vm = 212,68, K = 0,06412.
const Wertefeld Puromycin = {{0.02, 76},  {0.02, 47},  {0.06, 97},  {0.06, 107}, {0.11, 123}, {0.11, 139},
                             {0.22, 159}, {0.22, 152}, {0.56, 191}, {0.56, 201}, {1.10, 207}, {1.10, 200}};

class EigeneFormel : public test::Hauptfenstertest {
protected:
    using Schritt = std::function<void(TFormeldialog&)>;

    EigeneFormel()
    {
        // Each formula dialog that comes up modally gets the next step; a dialog is
        // marked once answered, so that a dialog shown again counts as a new one.
        uhr.setInterval(5);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TFormeldialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->property("beantwortet").toBool() || schritte.empty())
                return;
            dialog->setProperty("beantwortet", true);
            Schritt schritt = std::move(schritte.front());
            schritte.pop_front();
            schritt(*dialog);
        });
        uhr.start();
    }

    // The menu entry, answered by the given steps, one per dialog shown.
    void Formel_Waehlen(std::initializer_list<Schritt> antworten)
    {
        schritte.assign(antworten.begin(), antworten.end());
        fenster.Aktion("EigeneFormel1")->trigger();
        EXPECT_TRUE(schritte.empty()) << "fewer formula dialogs than expected";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    QString Messdatei(const QString& name, const Wertefeld& punkte)
    {
        const QString pfad = ordner.filePath(name);
        test::Datensatz(punkte).SaveToFile(pfad.toStdString());
        return pfad;
    }

    // Picks a model of the catalogue in the dialog's list with the arrow keys.
    static void Katalog_Waehlen(TFormeldialog& d, const QString& titel)
    {
        d.Modellwahl->setFocus();
        for (int i = 0; i < d.Modellwahl->count() && d.Modellwahl->currentText() != titel; ++i)
            QTest::keyClick(d.Modellwahl, Qt::Key_Down);
        EXPECT_EQ(d.Modellwahl->currentText(), titel);
    }

    static void Formel_Tippen(TFormeldialog& d, const QString& formel)
    {
        d.Formelfeld->selectAll();
        QTest::keyClicks(d.Formelfeld, formel);
    }

    static void Start_Tippen(TFormeldialog& d, int zeile, const QString& wert)
    {
        test::Zelle_Tippen(*d.Parametertabelle, d.Parametertabelle->model()->index(zeile, TFormeldialog::Start_Spalte),
                           wert);
    }

    const ::fitwerk::Modell& Aktuell() { return fenster.RegressionObjekt().Aktuelles_Modell(); }

    // The fit of the current formula setting made directly on the included points.
    Formelmodell Direkt()
    {
        std::vector<double> x;
        std::vector<double> y;
        for (const Werttyp& p : fenster.DatenObjekt().Feld())
            if (!p.Ausschluss) {
                x.push_back(p.X);
                y.push_back(p.Y);
            }
        Formelmodell modell(fenster.RegressionObjekt().Vorgaben().Formel);
        EXPECT_EQ(modell.Anpassen(x, y), "");
        return modell;
    }

    static std::vector<double> Werte(const Formelmodell& modell)
    {
        std::vector<double> werte;
        for (const Parameterergebnis& p : modell.Parameter())
            werte.push_back(p.wert);
        return werte;
    }

    QTimer uhr;
    std::deque<Schritt> schritte;
};

// Typed points, Michaelis-Menten from the catalogue, OK: the least-squares optimum, shown
// in the status line and the report; undo brings back the model before, redo the formula.
TEST_F(EigeneFormel, KatalogmodellAnpassenUndRueckgaengig)
{
    int zeile = 0;
    for (const Werttyp& p : Puromycin) {
        Tastatur(zeile, Gittermodell::SpalteX, QString::number(p.X, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
        Tastatur(zeile, Gittermodell::SpalteY, QString::number(p.Y, 'g', 6));
        ++zeile;
    }
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 12);
    fenster.Aktion("Lineare")->trigger();
    const std::vector<double> werte_vorher = Aktuell().Parameterwerte();

    Formel_Waehlen({[](TFormeldialog& d) {
        Katalog_Waehlen(d, QStringLiteral("Michaelis-Menten"));
        EXPECT_EQ(d.Formelfeld->text(), QStringLiteral("Vmax*x/(Km + x)"));
        EXPECT_EQ(d.Parametertabelle->rowCount(), 2);
        QTest::mouseClick(d.Okknopf, Qt::LeftButton);
    }});
    EXPECT_TRUE(Texte("Fehler").isEmpty()) << Texte("Fehler").join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(fenster.RegressionObjekt().Mode(), Formel_Regression);
    EXPECT_TRUE(fenster.Aktion("EigeneFormel1")->isChecked());

    // The catalogue's start values reach the fit unchanged through the dialog's texts.
    std::vector<double> x;
    std::vector<double> y;
    for (const Werttyp& p : fenster.DatenObjekt().Feld()) {
        x.push_back(p.X);
        y.push_back(p.Y);
    }
    EXPECT_EQ(fenster.RegressionObjekt().Vorgaben().Formel,
              Katalogeinstellung(*Katalogmodell_Finden("michaelis_menten"), x, y));

    const Formelmodell direkt = Direkt();
    const std::vector<double> werte = Aktuell().Parameterwerte();
    EXPECT_EQ(werte, Werte(direkt));
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_NEAR(werte[0], 212.68, 0.01);
    EXPECT_NEAR(werte[1], 0.06412, 0.00001);

    const QString gleichung = QString::fromStdString(direkt.Gleichung());
    EXPECT_TRUE(fenster.Statuszeile().startsWith(gleichung))
        << fenster.Statuszeile().toStdString() << " / " << gleichung.toStdString();
    fenster.Aktion("StatistischeWerte1")->trigger();
    const QString bericht = fenster.AusgabeFormular()->WebBrowser1->toPlainText();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Vmax"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Km"))) << bericht.toStdString();
    fenster.AusgabeFormular()->hide();
    QApplication::setActiveWindow(&fenster);

    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), L_Regression);
    EXPECT_EQ(Aktuell().Parameterwerte(), werte_vorher);
    EXPECT_TRUE(fenster.Aktion("Lineare")->isChecked());
    EXPECT_FALSE(fenster.Aktion("EigeneFormel1")->isChecked());

    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), Formel_Regression);
    EXPECT_EQ(Aktuell().Parameterwerte(), werte);
    EXPECT_TRUE(fenster.Aktion("EigeneFormel1")->isChecked());
}

// A start value at which the formula overflows everywhere past the first points: the
// solver refuses, the message is shown, and the dialog comes back with what was typed.
// Cancelling it then keeps the model and fit from before.
TEST_F(EigeneFormel, AbgelehnteAnpassungBringtDialogZurueck)
{
    Wertefeld punkte;
    for (int i = 0; i <= 10; ++i)
        punkte.push_back({double(i), 2.0 * std::exp(0.3 * i) + (i % 2 == 0 ? 0.01 : -0.01)});
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("wachstum.tab"), punkte));
    fenster.Aktion("Quadratische")->trigger();
    ASSERT_EQ(fenster.RegressionObjekt().Mode(), Q_Regression);
    const std::vector<double> werte_vorher = Aktuell().Parameterwerte();
    const QString status_vorher = fenster.Statuszeile();

    QString wieder_formel;
    QString wieder_start;
    Formel_Waehlen({[](TFormeldialog& d) {
                        Formel_Tippen(d, QStringLiteral("a*exp(b*x)"));
                        ASSERT_EQ(d.Parametertabelle->rowCount(), 2);
                        Start_Tippen(d, 1, QStringLiteral("1000"));
                        QTest::mouseClick(d.Okknopf, Qt::LeftButton);
                    },
                    [&](TFormeldialog& d) {
                        wieder_formel = d.Formelfeld->text();
                        wieder_start = d.Parametertabelle->item(1, TFormeldialog::Start_Spalte)->text();
                        QTest::mouseClick(d.Abbrechenknopf, Qt::LeftButton);
                    }});
    ASSERT_EQ(Texte("Fehler").size(), 1);
    EXPECT_TRUE(Texte("Fehler").at(0).contains(QStringLiteral("Startwerten"))) << Texte("Fehler").at(0).toStdString();
    EXPECT_EQ(wieder_formel, QStringLiteral("a*exp(b*x)"));
    EXPECT_EQ(wieder_start, QStringLiteral("1000"));

    EXPECT_EQ(fenster.RegressionObjekt().Mode(), Q_Regression);
    EXPECT_EQ(Aktuell().Parameterwerte(), werte_vorher);
    EXPECT_EQ(fenster.Statuszeile(), status_vorher);
    EXPECT_TRUE(fenster.Aktion("Quadratische")->isChecked());
    EXPECT_FALSE(fenster.Aktion("EigeneFormel1")->isChecked());
}

// Saved and opened again through the file dialogs: the same formula, start values and fit.
TEST_F(EigeneFormel, SpeichernUndWiederOeffnen)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("enzym.tab"), Puromycin));
    Formel_Waehlen({[](TFormeldialog& d) {
        Formel_Tippen(d, QStringLiteral("Vm*x/(K + x)"));
        ASSERT_EQ(d.Parametertabelle->rowCount(), 2);
        Start_Tippen(d, 0, QStringLiteral("200"));
        Start_Tippen(d, 1, QStringLiteral("0,1"));
        QTest::mouseClick(d.Okknopf, Qt::LeftButton);
    }});
    ASSERT_EQ(fenster.RegressionObjekt().Mode(), Formel_Regression);
    const Formeleinstellung einstellung = fenster.RegressionObjekt().Vorgaben().Formel;
    ASSERT_EQ(einstellung.Parameter.size(), 2u);
    EXPECT_EQ(einstellung.Parameter[0].Vorgabe.start, 200.0);
    EXPECT_EQ(einstellung.Parameter[1].Vorgabe.start, 0.1);
    const std::vector<double> werte = Aktuell().Parameterwerte();
    EXPECT_EQ(werte, Werte(Direkt()));

    const QString pfad = ordner.filePath(QStringLiteral("gespeichert.tab"));
    skript_->Dateien.push_back(pfad);
    fenster.Aktion("Speichernunter1")->trigger();
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(IniBild::Laden(pfad.toStdString()).Lesen_Ganzzahl("Regression", "Art", -1), Formel_Regression);

    fenster.Aktion("Quadratische")->trigger();
    ASSERT_EQ(fenster.RegressionObjekt().Mode(), Q_Regression);
    skript_->Antworten.push_back(test::SkriptRueckfragen::Antwort::Nein);
    skript_->Dateien.push_back(pfad);
    fenster.Aktion("ffnen1")->trigger();
    EXPECT_EQ(Texte("Frage").size(), 1) << "the changed model is named in the save question";
    EXPECT_TRUE(Texte("Fehler").isEmpty()) << Texte("Fehler").join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fenster.Dateiname(), pfad);
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), Formel_Regression);
    EXPECT_EQ(fenster.RegressionObjekt().Vorgaben().Formel, einstellung);
    EXPECT_EQ(Aktuell().Parameterwerte(), werte);
    EXPECT_TRUE(fenster.Aktion("EigeneFormel1")->isChecked());
}

} // namespace
} // namespace fitwerk
