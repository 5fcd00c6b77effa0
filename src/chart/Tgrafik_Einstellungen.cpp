/*
 * Builds the plot settings form, proposes axis limits whenever the program opens it, and turns the
 * user's input into the Grafikvorgaben for the plot. An opening runs from showEvent() to
 * FormShow(), which writes range hints into the labels and proposed limits into the fields. The
 * start button runs Startbutclick(), which sorts the limits into Xu, Xo, Yu and Yo, checks the
 * logarithmic axes and accepts. Vorgaben() then joins those members with the current state of the
 * style fields, so it belongs after a confirmation. Opening, confirming and storing the fields run
 * through Bed.Befehl.
 */
#include "chart/Tgrafik_Einstellungen.h"

#include "uikit/Klartext.h"
#include "uikit/Hilfe.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "base/Zahlformat.h"
#include "chart/Farbwahl.h"
#include "chart/Grafikaufbau.h"
#include "chart/Plotdaten.h"
#include "chart/Zahlenfeld.h"
#include "data/Werttyp.h"
#include "settings/Einstellungsspeicher.h"

#include "uikit/Rueckfragen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace fitwerk {

namespace {

Zahlenfeld* Grenzfeld(QWidget* eltern, const char* name)
{
    auto* feld = new Zahlenfeld(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setValue(0.0);
    feld->setMinimumWidth(150);
    return feld;
}

// The range is set before the value because a QSpinBox clamps a value to the range in force, which
// starts as 0 to 99.
QSpinBox* Ganzzahlfeld(QWidget* eltern, const char* name, int von, int bis, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setRange(von, bis);
    feld->setValue(wert);
    feld->setAlignment(Qt::AlignRight);
    return feld;
}

// The buddy makes an ampersand in the text work: "kleinster &X Wert" lets Alt+X put the focus into
// the field.
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* feld)
{
    auto* beschriftung = new QLabel(text, eltern);
    beschriftung->setBuddy(feld);
    return beschriftung;
}

// The four labels start with the same text; it stays until FormShow() writes the range and unit.
QLabel* Infotext(QWidget* eltern, const char* name)
{
    // It names the dimension the user typed.
    auto* text = Klartext(new QLabel(QStringLiteral("Label2"), eltern));
    text->setObjectName(QLatin1String(name));
    text->setMinimumWidth(200);
    return text;
}

// "%f: %s": the number with two decimals in the user's notation, then the unit.
QString Info(double wert, const QString& einheit)
{
    return QString::fromStdString(Format_F(wert, 2)) + QStringLiteral(": ") + einheit;
}

QString Hinweiszahl(double wert)
{
    return QString::fromStdString(Festkomma_Text(wert, Genauigkeit, 4, false, Systemformat()));
}

} // namespace

// The widgets become children of the dialog or of the group box, so Qt deletes them and the raw
// member pointers need no delete. The document and the Bedienung are held by reference and must
// outlive the dialog.
Tgrafik_Einstellungen::Tgrafik_Einstellungen(Dokument& dokument, Bedienung& bedienung)
    : QDialog(bedienung.Rahmen()), Dok(dokument), Bed(bedienung)
{
    setObjectName(QStringLiteral("grafik_einstellungen"));
    setWindowTitle(tr("Grafik Einstellungen"));
    Hilfetaste(this, Hilfe_Grafik);
    setToolTip(tr("Stellen Sie den Wertebereich der Grafikausgabe ein !"));

    untergrenze_x = Grenzfeld(this, "untergrenze_x");
    obergrenze_x = Grenzfeld(this, "obergrenze_x");
    untergrenze_y = Grenzfeld(this, "untergrenze_y");
    obergrenze_y = Grenzfeld(this, "obergrenze_y");
    Label2 = Infotext(this, "Label2");
    Label4 = Infotext(this, "Label4");
    Label6 = Infotext(this, "Label6");
    Label8 = Infotext(this, "Label8");
    auto* bereiche = new QGridLayout;
    // One row for each limit: label, field, hint. Only the two lower limits have a shortcut; Tab
    // leads on to the upper ones, since Qt's tab order follows the order in which the fields were
    // created above.
    const std::array<std::tuple<QString, Zahlenfeld*, QLabel*>, 4> zeilen{{
        {tr("kleinster &X Wert"), untergrenze_x, Label2},
        {tr("größter X Wert"), obergrenze_x, Label4},
        {tr("kleinster &Y Wert"), untergrenze_y, Label6},
        {tr("größter Y Wert"), obergrenze_y, Label8},
    }};
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const auto& [text, feld, info] = zeilen[static_cast<std::size_t>(i)];
        bereiche->addWidget(Beschriftung(this, text, feld), i, 0);
        bereiche->addWidget(feld, i, 1);
        bereiche->addWidget(info, i, 2);
    }
    // A spin box has no signal for gaining focus, so the dialog watches the events of both Y
    // fields and eventFilter() picks out FocusIn.
    untergrenze_y->installEventFilter(this);
    obergrenze_y->installEventFilter(this);

    startbut = new QPushButton(tr("&Grafik anzeigen"), this);
    startbut->setObjectName(QStringLiteral("startbut"));
    const QString hinweis_knopf = tr("Mit diesen Grenzen Grafik erstellen");
    startbut->setToolTip(hinweis_knopf);
    startbut->setDefault(true);
    helpbut = new QPushButton(tr("&Hilfe"), this);
    helpbut->setObjectName(QStringLiteral("helpbut"));
    helpbut->setToolTip(hinweis_knopf);
    // Without this the help button would become the default button while it has the focus, and
    // Enter would open the help instead of confirming.
    helpbut->setAutoDefault(false);
    connect(startbut, &QPushButton::clicked, this, [this] { Bed.Befehl([this] { Startbutclick(); }); });
    connect(helpbut, &QPushButton::clicked, this, &Tgrafik_Einstellungen::Helpbutclick);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(startbut);
    knoepfe->addWidget(helpbut);
    knoepfe->addStretch(1);

    auto* stil = new QGroupBox(tr("Grafikeinstellungen"), this);
    stil->setObjectName(QStringLiteral("GroupBox1"));
    breiteband = Ganzzahlfeld(stil, "breiteband", 0, 50, 2);
    breite = Ganzzahlfeld(stil, "breite", 0, 50, 2);
    const QString hinweis_csv = tr("Für CSV Export");
    breite->setToolTip(hinweis_csv);
    breitekurve = Ganzzahlfeld(stil, "breitekurve", 0, 50, 3);
    breiteachse = Ganzzahlfeld(stil, "breiteachse", 0, 50, 2);
    ColorVertrauensband = new Farbwahl("ColorVertrauensband", QColor(234, 21, 21), stil);
    ColorKreuze = new Farbwahl("ColorKreuze", QColor(0, 0, 128), stil);
    ColorMesskurve = new Farbwahl("ColorMesskurve", QColor(11, 117, 11), stil);
    ColorAchse = new Farbwahl("ColorAchse", Achsenfarbe, stil);
    JvValidateEdit1 = Ganzzahlfeld(stil, "JvValidateEdit1", 1, 100, 10);
    JvValidateEdit1->setToolTip(hinweis_csv);
    auto* raster = new QGridLayout(stil);
    // Two settings share a row: the left pair goes into columns 0 and 1, the right pair into 3 and
    // 4. A setting added here as a fifth row would collide with the height of the crosses, which
    // is placed in row 4 by hand.
    const std::array<std::tuple<QString, QWidget*, QString, QWidget*>, 4> paare{{
        {tr("Breite Vertauensband:"), breiteband, tr("Breite Kreuze:"), breite},
        {tr("Breite Messkurve"), breitekurve, tr("Breite Achse"), breiteachse},
        {tr("Farbe Vertrauensband"), ColorVertrauensband, tr("Farbe Kreuze"), ColorKreuze},
        {tr("Farbe Messkurve"), ColorMesskurve, tr("Farbe Achse"), ColorAchse},
    }};
    for (int i = 0; i < static_cast<int>(paare.size()); ++i) {
        const auto& [links_text, links, rechts_text, rechts] = paare[static_cast<std::size_t>(i)];
        raster->addWidget(Beschriftung(stil, links_text, links), i, 0);
        raster->addWidget(links, i, 1);
        raster->addWidget(Beschriftung(stil, rechts_text, rechts), i, 3);
        raster->addWidget(rechts, i, 4);
    }
    raster->addWidget(Beschriftung(stil, tr("Höhe Kreuze"), JvValidateEdit1), 4, 0);
    raster->addWidget(JvValidateEdit1, 4, 1);
    LogX = new QCheckBox(tr("X logarithmisch"), stil);
    LogX->setObjectName(QStringLiteral("LogX"));
    LogY = new QCheckBox(tr("Y logarithmisch"), stil);
    LogY->setObjectName(QStringLiteral("LogY"));
    raster->addWidget(LogX, 5, 0, 1, 2);
    raster->addWidget(LogY, 5, 3, 1, 2);
    // Ticked by the user while the lower limit is 0 or below: a limit the axis can take.
    for (auto [haken, feld, x] : {std::tuple{LogX, untergrenze_x, true}, std::tuple{LogY, untergrenze_y, false}})
        connect(haken, &QCheckBox::clicked, this, [this, feld, x](bool an) {
            // The handler hangs on clicked, which setChecked() does not emit, so a tick set by
            // code leaves the limit alone. A limit of 2.5 stays as typed; 0 or -3 goes on to the
            // replacement below.
            if (!an || feld->value() > 0.0)
                return;
            // If no limit comes back, the field keeps its value, and Startbutclick() refuses the
            // range as long as the lower limit is not above 0.
            if (const auto grenze = Logarithmische_Untergrenze(Dok.Daten(), x))
                feld->setValue(*grenze);
        });
    // Column 2 holds no widget; it is the gap between the left and the right pairs.
    raster->setColumnMinimumWidth(2, 24);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(4, 1);

    auto* oben = new QHBoxLayout;
    oben->addLayout(bereiche, 1);
    oben->addSpacing(12);
    oben->addLayout(knoepfe);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(oben);
    anordnung->addWidget(stil);
    // Ties the window to its size hint: the user cannot resize it, and it grows by itself when
    // FormShow() writes longer hints.
    anordnung->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it is handed the whole dialog and the fields must exist by then. Limits
    // set here give way to the finite proposals of FormShow() on opening.
    Formwerte_Laden(this);
}

// Events from show() or exec() are not spontaneous, so reopening the same dialog object makes new
// proposals and replaces the limits typed before.
void Tgrafik_Einstellungen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // A window shown again after being minimised is no new opening.
    if (!ereignis->spontaneous())
        Bed.Befehl([this] { FormShow(); });
}

void Tgrafik_Einstellungen::FormShow()
{
    // Comes before the first setText() so that an error raised here leaves the form unchanged. The
    // Rand_ values of the result go to the labels only; Xmin to Ymax go to the fields.
    const Bereichsvorschlag v = Bereich_Vorschlagen(Dok.Daten(), Dok.Regression());
    const QString einheit_x = QString::fromStdString(Dok.Daten().DimensionX);
    const QString einheit_y = QString::fromStdString(Dok.Daten().DimensionY);
    Label2->setText(Info(v.Rand_Xmin, einheit_x));
    Label4->setText(Info(v.Rand_Xmax, einheit_x));
    Label6->setText(Info(v.Rand_Ymin, einheit_y));
    Label8->setText(Info(v.Rand_Ymax, einheit_y));
    // A field keeps its value where the data hold no finite number at all.
    const std::array<std::pair<Zahlenfeld*, double>, 4> felder{{
        {untergrenze_x, v.Xmin}, {untergrenze_y, v.Ymin}, {obergrenze_x, v.Xmax}, {obergrenze_y, v.Ymax}}};
    // Each limit is tested on its own: with a finite Xmin and a NaN Ymin, the X field is set and
    // the Y field is left alone.
    for (const auto& [feld, wert] : felder)
        if (std::isfinite(wert))
            feld->setValue(wert);
}

// The limits come from the members that Startbutclick() fills, not from the fields, and are all 0
// until it has run.
Grafikvorgaben Tgrafik_Einstellungen::Vorgaben() const
{
    Grafikvorgaben v;
    v.Xu = Xu;
    v.Xo = Xo;
    v.Yu = Yu;
    v.Yo = Yo;
    v.Breite_Kreuze = breite->value();
    v.Farbe_Kreuze = ColorKreuze->Farbe();
    v.Breite_Kurve = breitekurve->value();
    v.Farbe_Kurve = ColorMesskurve->Farbe();
    v.Breite_Band = breiteband->value();
    v.Farbe_Band = ColorVertrauensband->Farbe();
    v.Breite_Achse = breiteachse->value();
    v.Farbe_Achse = ColorAchse->Farbe();
    v.Hoehe_Kreuze = JvValidateEdit1->value();
    v.LogX = LogX->isChecked();
    v.LogY = LogY->isChecked();
    return v;
}

void Tgrafik_Einstellungen::Startbutclick()
{
    // Limits typed the wrong way round are swapped rather than refused: 10 and 2 give Xu = 2 and
    // Xo = 10. Equal limits pass and give a range of width 0.
    Xu = std::min(untergrenze_x->value(), obergrenze_x->value());
    Xo = std::max(untergrenze_x->value(), obergrenze_x->value());
    Yu = std::min(untergrenze_y->value(), obergrenze_y->value());
    Yo = std::max(untergrenze_y->value(), obergrenze_y->value());
    // A logarithmic axis has no place for 0 or negative values.
    const std::array<std::tuple<QCheckBox*, double, QString>, 2> achsen{{
        {LogX, Xu, QStringLiteral("X")}, {LogY, Yu, QStringLiteral("Y")}}};
    // Works on the sorted limits, so 5 and -1 are refused whichever field holds the -1. The
    // negated comparison would also catch a NaN. X is tested first, and the first refusal ends the
    // method with the dialog still open.
    for (const auto& [haken, unten, name] : achsen)
        if (haken->isChecked() && !(unten > 0.0)) {
            Dialoge().Fehler(this, tr("Die %1-Achse kann nicht logarithmisch geteilt werden: ihr Bereich "
                                      "enthält Werte kleiner oder gleich 0. Geben Sie einen kleinsten %1 "
                                      "Wert größer als 0 ein.")
                                       .arg(name));
            return;
        }
    accept();
}

// Reads the X fields directly because Xu and Xo are not set before the confirmation. Without a
// result both hints are emptied, so no values of earlier limits remain.
void Tgrafik_Einstellungen::Untergrenze_Yenter()
{
    const auto werte = Kurvenwerte_An_Grenzen(Dok.Regression(), untergrenze_x->value(), obergrenze_x->value());
    untergrenze_y->setToolTip(werte ? Hinweiszahl(werte->Unten) : QString());
    obergrenze_y->setToolTip(werte ? Hinweiszahl(werte->Oben) : QString());
}

void Tgrafik_Einstellungen::Helpbutclick()
{
    Hilfe_Zeigen(this, Hilfe_Grafik);
}

// Only looks on: the base class's result decides whether the event goes further, so the field
// still receives its focus.
bool Tgrafik_Einstellungen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn && (objekt == untergrenze_y || objekt == obergrenze_y))
        Untergrenze_Yenter();
    return QDialog::eventFilter(objekt, ereignis);
}

// Every way of closing (OK, close box, Escape) keeps the numeric fields for the next run.
void Tgrafik_Einstellungen::done(int ergebnis)
{
    // accept() and reject() both end in done(), so this one override is enough. The base call
    // follows the saving because it hides the dialog and reports the result.
    Bed.Befehl([this] { Formwerte_Speichern(this); });
    QDialog::done(ergebnis);
}

} // namespace fitwerk
