#include "report/Teinstellungsdialog_Ausgabe.h"

#include "uikit/Hilfe.h"
#include "uikit/Bedienung.h"
#include "report/Zahlenstil.h"
#include "settings/Einstellungsspeicher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <tuple>

namespace fitwerk {

namespace {

// Captions of the number styles, in the order of Zahlenstil.
QStringList Stilnamen()
{
    return {Teinstellungsdialog_Ausgabe::tr("Allgmein"), Teinstellungsdialog_Ausgabe::tr("Exponential"),
            Teinstellungsdialog_Ausgabe::tr("Festkomma"), Teinstellungsdialog_Ausgabe::tr("Zahl"),
            Teinstellungsdialog_Ausgabe::tr("Währung")};
}

QSpinBox* Zahlfeld(QWidget* eltern, const char* name, int von, int bis, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setRange(von, bis);
    feld->setValue(wert);
    feld->setAlignment(Qt::AlignRight);
    return feld;
}

QComboBox* Stilliste(QWidget* eltern, const char* name, int stil)
{
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(QLatin1String(name));
    liste->setEditable(false);
    liste->addItems(Stilnamen());
    liste->setCurrentIndex(stil);
    return liste;
}

QCheckBox* Haken(QWidget* eltern, const char* name, const QString& text)
{
    auto* haken = new QCheckBox(text, eltern);
    haken->setObjectName(QLatin1String(name));
    haken->setChecked(true);
    return haken;
}

} // namespace

Teinstellungsdialog_Ausgabe::Teinstellungsdialog_Ausgabe(Bedienung& bedienung)
    : QDialog(bedienung.Rahmen()), Bed(bedienung)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Ausgabe"));
    setWindowTitle(tr("Einstellungen Ausgabe"));
    Hilfetaste(this, Hilfe_Ausgabe);
    setWindowFlag(Qt::Tool);

    const Ausgabeformate start = Ausgabeformate::Startwerte();
    auto* formate = new QGroupBox(tr("Formatierung der Ausgabewerte"), this);
    auto* raster = new QGridLayout(formate);
    Statistiktext = new QLabel(tr("Nachkommastellen stat"), formate);
    digitsstat = Zahlfeld(formate, "digitsstat", 0, 99, start.DigitsStat);
    formatstat = Stilliste(formate, "formatstat", start.FormatStat);
    Format_X = Zahlfeld(formate, "Format_X", 0, 99, start.DigitsX);
    stylex = Stilliste(formate, "stylex", start.FormatX);
    Format_Y = Zahlfeld(formate, "Format_Y", 0, 99, start.DigitsY);
    styley = Stilliste(formate, "styley", start.FormatY);
    const std::array<std::tuple<QWidget*, QSpinBox*, QComboBox*>, 3> zeilen{{
        {Statistiktext, digitsstat, formatstat},
        {new QLabel(tr("Nachkommastellen X"), formate), Format_X, stylex},
        {new QLabel(tr("Nachkommastellen Y"), formate), Format_Y, styley},
    }};
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const auto& [text, stellen, stil] = zeilen[static_cast<std::size_t>(i)];
        raster->addWidget(text, i, 0);
        raster->addWidget(stellen, i, 1);
        raster->addWidget(stil, i, 2);
    }

    auto* schalter = new QGroupBox(this);
    schalter->setObjectName(QStringLiteral("Schalter"));
    schalter->setToolTip(tr("Wichtige Einstellungen"));
    auto* schalterraster = new QGridLayout(schalter);
    gitternetz = Haken(schalter, "gitternetz", tr("Gitternetz einzeichnen"));
    band = Haken(schalter, "band", tr("Vertrauensband einzeichnen"));
    Sigma = Zahlfeld(schalter, "Sigma", 1, 3, 3);
    schalterraster->addWidget(gitternetz, 0, 0, 1, 2);
    schalterraster->addWidget(band, 1, 0, 1, 2);
    schalterraster->addWidget(new QLabel(tr("Sigma für Vertrauensband"), schalter), 2, 0);
    schalterraster->addWidget(Sigma, 2, 1);
    kalibrierung = Haken(schalter, "kalibrierung", tr("Kalibrierung nach DIN 32645 im Bericht"));
    kalibrierung->setChecked(false);
    schalterraster->addWidget(kalibrierung, 3, 0, 1, 2);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* hilfe = new QPushButton(tr("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("helpbut"));
    connect(ok, &QPushButton::clicked, this, &Teinstellungsdialog_Ausgabe::Bitbtn1Click);
    connect(hilfe, &QPushButton::clicked, this, [this] { Hilfe_Zeigen(this, Hilfe_Ausgabe); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(formate);
    anordnung->addWidget(schalter);
    anordnung->addLayout(knoepfe);

    FormCreate();
}

void Teinstellungsdialog_Ausgabe::FormCreate()
{
    Statistiktext->setText(tr("Nachkommastellen\nStatistische Werte:"));
    Formwerte_Laden(this);
    Formate_Uebernehmen();
}

void Teinstellungsdialog_Ausgabe::Bitbtn1Click()
{
    Formate_Uebernehmen();
    accept();
    // Open windows show the new settings at once, not only when they next rebuild.
    emit Format_Geaendert();
}

// Every way of closing (OK, close box, Escape) ends here and keeps the controls.
void Teinstellungsdialog_Ausgabe::done(int ergebnis)
{
    Bed.Befehl([this] { Formwerte_Speichern(this); });
    QDialog::done(ergebnis);
}

void Teinstellungsdialog_Ausgabe::Formate_Uebernehmen()
{
    Ausgabeformate& formate = Zahlformate();
    formate.DigitsX = Format_X->value();
    formate.DigitsY = Format_Y->value();
    formate.DigitsStat = digitsstat->value();
    formate.FormatX = stylex->currentIndex();
    formate.FormatY = styley->currentIndex();
    formate.FormatStat = formatstat->currentIndex();
    formate.Kalibrierung = kalibrierung->isChecked();
}

} // namespace fitwerk
