#include "settings/Einstellungsspeicher.h"

#include "base/Datei.h"
#include "data/IniBild.h"
#include "settings/Optionsgruppe.h"
#include "settings/Pfadeingabe.h"
#include "support/Einstellungsordner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

std::string Datei(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

IniBild Einstellungen()
{
    return IniBild::Laden(Datei(Einstellungsspeicher::Inidatei()));
}

std::string Sicherung()
{
    QString pfad = Einstellungsspeicher::Inidatei();
    pfad.replace(QStringLiteral(".ini"), QStringLiteral(".bak"));
    return Datei(pfad);
}

template <class T, class... Args>
T* Neu(QWidget* eltern, const char* name, Args&&... args)
{
    auto* w = new T(std::forward<Args>(args)..., eltern);
    w->setObjectName(QLatin1String(name));
    eltern->layout()->addWidget(w);
    return w;
}

// One control of every kind the store knows, some that it leaves alone, and a nested box.
class Testdialog final : public QDialog {
public:
    Testdialog()
    {
        setObjectName(QStringLiteral("Testdialog_Eins"));
        new QVBoxLayout(this);
        ganz = Neu<QSpinBox>(this, "Ganz");
        zahl = Neu<QDoubleSpinBox>(this, "Zahl");
        zeile = Neu<QLineEdit>(this, "Zeile");
        pfad = Neu<Pfadeingabe>(this, "Pfad");
        auswahl = Neu<QComboBox>(this, "Auswahl");
        auswahl->addItems({QStringLiteral("rot"), QStringLiteral("grün"), QStringLiteral("blau")});
        Neu<QLabel>(this, "Beschriftung", QStringLiteral("nicht gespeichert"));
        Neu<QLineEdit>(this, ""); // without a name: not stored
        auto* kasten = Neu<QGroupBox>(this, "Kasten", QStringLiteral("innen"));
        new QVBoxLayout(kasten);
        haken = Neu<QCheckBox>(kasten, "Haken", QStringLiteral("an"));
        gruppe = Neu<Optionsgruppe>(kasten, "Gruppe", QStringLiteral("Wahl"),
                                    QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        liste = Neu<QListWidget>(this, "Liste");
        liste->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        aktion = new QAction(QStringLiteral("Menüpunkt"), this);
        aktion->setObjectName(QStringLiteral("Aktion"));
        aktion->setCheckable(true);
        datum = Neu<QDateTimeEdit>(this, "Datum");
        regler = Neu<QSlider>(this, "Regler");
        regler->setRange(0, 100);
        notiz = Neu<QPlainTextEdit>(this, "Notiz");
    }

    void Werte_Setzen()
    {
        ganz->setValue(7);
        zahl->setValue(2.5);
        zeile->setText(QStringLiteral("Größe Ω"));
        pfad->SetPfad(QStringLiteral("/tmp/mess werte.csv"));
        auswahl->setCurrentIndex(2);
        haken->setChecked(true);
        gruppe->SetItemIndex(1);
        liste->setCurrentRow(2);
        aktion->setChecked(true);
        datum->setDateTime(QDateTime(QDate(2023, 2, 14), QTime(12, 0)));
        regler->setValue(42);
        notiz->setPlainText(QStringLiteral("bleibt draußen"));
    }

    QSpinBox* ganz;
    QDoubleSpinBox* zahl;
    QLineEdit* zeile;
    Pfadeingabe* pfad;
    QComboBox* auswahl;
    QCheckBox* haken;
    Optionsgruppe* gruppe;
    QListWidget* liste;
    QAction* aktion;
    QDateTimeEdit* datum;
    QSlider* regler;
    QPlainTextEdit* notiz;
};

class Einstellungsspeicher_Test : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
    test::Einstellungsordner Ordner;
};

TEST_F(Einstellungsspeicher_Test, PfadeImOrdnerDesProgramms)
{
    EXPECT_EQ(Einstellungsspeicher::Einstellungsordner(), Ordner.Pfad() + QStringLiteral("/Veldrin/fitwerk/"));
    EXPECT_EQ(Einstellungsspeicher::Inidatei(), Ordner.Pfad() + QStringLiteral("/Veldrin/fitwerk/fitwerk.ini"));
    EXPECT_TRUE(QDir(Einstellungsspeicher::Einstellungsordner()).exists());
}

TEST_F(Einstellungsspeicher_Test, SpeichernSchreibtJedesSteuerelementInErstellungsreihenfolge)
{
    Testdialog dialog;
    dialog.Werte_Setzen();
    Formwerte_Speichern(&dialog);

    const IniBild bild = Einstellungen();
    EXPECT_EQ(bild.Lesen("Check", "WroteSuccesful", ""), "1");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"SektionVorhanden", "1"}, {"Ganz", "7"},   {"Zahl", "2,5"},    {"Zeile", "Größe Ω"},
        {"Pfad", "/tmp/mess werte.csv"}, {"Auswahl", "blau"}, {"AuswahlI", "2"}, {"Haken", "1"},
        {"Gruppe", "1"},           {"Liste", "2"},  {"Aktion", "1"},    {"Datum", "44971,5"},
        {"Regler", "42"},
    };
    std::vector<std::pair<std::string, std::string>> gelesen;
    for (const IniBild::Eintrag& e : bild.Eintraege("Testdialog"))
        gelesen.emplace_back(e.Name, e.Wert);
    EXPECT_EQ(gelesen, erwartet);
}

TEST_F(Einstellungsspeicher_Test, LadenStelltDieWerteWiederHer)
{
    Testdialog vorher;
    vorher.Werte_Setzen();
    Formwerte_Speichern(&vorher);

    Testdialog dialog;
    EXPECT_TRUE(Formwerte_Laden(&dialog));
    EXPECT_EQ(dialog.ganz->value(), 7);
    EXPECT_EQ(dialog.zahl->value(), 2.5);
    EXPECT_EQ(dialog.zeile->text(), QStringLiteral("Größe Ω"));
    EXPECT_EQ(dialog.pfad->Pfad(), QStringLiteral("/tmp/mess werte.csv"));
    EXPECT_EQ(dialog.auswahl->currentIndex(), 2);
    EXPECT_TRUE(dialog.haken->isChecked());
    EXPECT_EQ(dialog.gruppe->ItemIndex(), 1);
    EXPECT_EQ(dialog.liste->currentRow(), 2);
    EXPECT_TRUE(dialog.aktion->isChecked());
    EXPECT_EQ(dialog.datum->dateTime(), QDateTime(QDate(2023, 2, 14), QTime(12, 0)));
    EXPECT_EQ(dialog.regler->value(), 42);
    EXPECT_TRUE(dialog.notiz->toPlainText().isEmpty());
}

TEST_F(Einstellungsspeicher_Test, OhneAbschnittBleibtAllesWieEsIst)
{
    Testdialog dialog;
    dialog.Werte_Setzen();
    EXPECT_FALSE(Formwerte_Laden(&dialog)); // no file, no backup
    EXPECT_EQ(dialog.ganz->value(), 7);
    EXPECT_EQ(dialog.auswahl->currentIndex(), 2);
}

// Values that do not fit their control leave it as it was; a missing key too.
TEST_F(Einstellungsspeicher_Test, UnpassendeWerteLassenDasSteuerelement)
{
    IniBild bild;
    bild.Schreiben("Check", "WroteSuccesful", "1");
    bild.Schreiben("Testdialog", "SektionVorhanden", "1");
    for (const auto& [name, wert] : std::vector<std::pair<const char*, const char*>>{
             {"Ganz", "abc"}, {"Zahl", ""}, {"AuswahlI", "17"}, {"Auswahl", "lila"}, {"Liste", "9"},
             {"Haken", "ja"}, {"Datum", "NAN"}, {"Gruppe", "x"}})
        bild.Schreiben("Testdialog", name, wert);
    bild.Speichern(Datei(Einstellungsspeicher::Inidatei()));

    Testdialog dialog;
    dialog.Werte_Setzen();
    EXPECT_TRUE(Formwerte_Laden(&dialog));
    EXPECT_EQ(dialog.ganz->value(), 7);
    EXPECT_EQ(dialog.zahl->value(), 2.5);
    EXPECT_EQ(dialog.auswahl->currentIndex(), 2);
    EXPECT_EQ(dialog.liste->currentRow(), 2);
    EXPECT_TRUE(dialog.haken->isChecked());
    EXPECT_EQ(dialog.datum->date(), QDate(2023, 2, 14));
    EXPECT_EQ(dialog.gruppe->ItemIndex(), 1);
    EXPECT_EQ(dialog.regler->value(), 42);
}

TEST_F(Einstellungsspeicher_Test, DatumUndZeitAlsTageSeit1899)
{
    const std::vector<std::pair<QDateTime, std::string>> faelle{
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "0"},
        {QDateTime(QDate(1900, 1, 1), QTime(18, 0)), "2,75"},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), "-1,25"}, // days back, the time forward
    };
    for (const auto& [zeitpunkt, text] : faelle) {
        Testdialog dialog;
        dialog.datum->setMinimumDate(QDate(1800, 1, 1));
        dialog.datum->setDateTime(zeitpunkt);
        Formwerte_Speichern(&dialog);
        EXPECT_EQ(Einstellungen().Lesen("Testdialog", "Datum", ""), text);
        Testdialog neu;
        neu.datum->setMinimumDate(QDate(1800, 1, 1));
        Formwerte_Laden(&neu);
        EXPECT_EQ(neu.datum->dateTime(), zeitpunkt) << text;
    }
}

TEST_F(Einstellungsspeicher_Test, AbschnittIstDerNameBisZumErstenStrich)
{
    const std::vector<std::pair<QString, std::string>> faelle{
        {QStringLiteral("Einstellungsdialog_Ausgabe"), "Einstellungsdialog"},
        {QStringLiteral("grafik_einstellungen"), "grafik"},
        {QStringLiteral("CSVImport"), "CSVImport"},
        {QStringLiteral("a_b_c"), "a"},
    };
    for (const auto& [name, abschnitt] : faelle) {
        QWidget form;
        form.setObjectName(name);
        auto* haken = new QCheckBox(&form);
        haken->setObjectName(QStringLiteral("Haken"));
        Formwerte_Speichern(&form);
        EXPECT_EQ(Einstellungen().Lesen(abschnitt, "SektionVorhanden", ""), "1") << abschnitt;
        EXPECT_TRUE(Einstellungen().Wert_Vorhanden(abschnitt, "Haken")) << abschnitt;
    }
}

// A file cut short (no check flag) is replaced by the backup that the last healthy
// restore left, before anything is read.
TEST_F(Einstellungsspeicher_Test, DateiOhneKennungKommtAusDerSicherung)
{
    Testdialog dialog;
    dialog.Werte_Setzen();
    Formwerte_Speichern(&dialog);
    ASSERT_TRUE(Formwerte_Laden(&dialog)); // healthy: copied to the backup
    ASSERT_TRUE(Datei_Existiert(Sicherung()));
    EXPECT_EQ(Datei_Lesen(Sicherung()), Datei_Lesen(Datei(Einstellungsspeicher::Inidatei())));

    dialog.ganz->setValue(99);
    dialog.auswahl->setCurrentIndex(0);
    Formwerte_Speichern(&dialog);
    IniBild kaputt = Einstellungen();
    kaputt.Wert_Loeschen("Check", "WroteSuccesful");
    kaputt.Speichern(Datei(Einstellungsspeicher::Inidatei()));

    Testdialog neu;
    EXPECT_TRUE(Formwerte_Laden(&neu));
    EXPECT_EQ(neu.ganz->value(), 7);
    EXPECT_EQ(neu.auswahl->currentIndex(), 2);
    EXPECT_EQ(Einstellungen().Lesen("Check", "WroteSuccesful", ""), "1");
}

class Fensterlage_Test : public Einstellungsspeicher_Test {
protected:
    static QRect Flaeche() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QRect Laden_Mit(int breite, int hoehe, int links, int oben)
    {
        IniBild bild;
        bild.Schreiben_Ganzzahl("Chartform", "Width", breite);
        bild.Schreiben_Ganzzahl("Chartform", "Height", hoehe);
        bild.Schreiben_Ganzzahl("Chartform", "Left", links);
        bild.Schreiben_Ganzzahl("Chartform", "Top", oben);
        bild.Speichern(Datei(Einstellungsspeicher::Inidatei()));
        QWidget form;
        form.setObjectName(QStringLiteral("Chartform"));
        Formpos_Laden(&form);
        return QRect(form.x(), form.y(), form.width(), form.height());
    }
};

TEST_F(Fensterlage_Test, LageBleibtAufDemBildschirm)
{
    const int w = Flaeche().width();
    const int h = Flaeche().height();
    ASSERT_EQ(Flaeche().topLeft(), QPoint(0, 0));
    struct Fall {
        QRect gespeichert;
        QRect erwartet;
    };
    const std::vector<Fall> faelle{
        {{10, 20, 300, 200}, {10, 20, 300, 200}},
        {{-50, -7, 5000, 5000}, {0, 0, w - 32, h - 32}},
        {{99999, 99999, 10, 5}, {w - 32, h - 32, 32, 32}},
    };
    for (const Fall& f : faelle) {
        const QRect g = f.gespeichert;
        EXPECT_EQ(Laden_Mit(g.width(), g.height(), g.x(), g.y()), f.erwartet) << g.x() << "," << g.width();
    }
}

TEST_F(Fensterlage_Test, LageHinUndZurueck)
{
    QWidget form;
    form.setObjectName(QStringLiteral("Chartform"));
    form.setGeometry(40, 50, 320, 240);
    form.move(40, 50);
    Formpos_Speichern(&form);
    const IniBild bild = Einstellungen();
    EXPECT_EQ(bild.Lesen_Ganzzahl("Chartform", "Width", 0), 320);
    EXPECT_EQ(bild.Lesen_Ganzzahl("Chartform", "Left", 0), 40);
    EXPECT_FALSE(bild.Abschnitt_Vorhanden("Check"));

    QWidget neu;
    neu.setObjectName(QStringLiteral("Chartform"));
    Formpos_Laden(&neu);
    EXPECT_EQ(QRect(neu.x(), neu.y(), neu.width(), neu.height()), QRect(40, 50, 320, 240));
}

TEST(Optionsgruppe, ItemIndexWieEineRadioGroup)
{
    Optionsgruppe gruppe(QStringLiteral("Wahl"), {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(gruppe.ItemIndex(), -1);
    const std::vector<std::pair<int, int>> faelle{{1, 1}, {0, 0}, {7, 1}, {-1, -1}, {-5, -1}};
    for (const auto& [setzen, erwartet] : faelle) {
        gruppe.SetItemIndex(setzen);
        EXPECT_EQ(gruppe.ItemIndex(), erwartet) << setzen;
    }
}

} // namespace
} // namespace fitwerk
