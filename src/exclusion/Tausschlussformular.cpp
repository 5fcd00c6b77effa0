#include "exclusion/Tausschlussformular.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "exclusion/Ausschluss.h"
#include "report/Zahlenstil.h"
#include "settings/Optionsgruppe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fitwerk {

namespace {

constexpr int Spaltenzahl = 4;
constexpr int Zeilenhoehe = 22;

// The window's cursor shows the hourglass while a rule runs, however it ends.
class Sanduhr final {
public:
    explicit Sanduhr(QWidget& fenster) : Fenster(fenster) { Fenster.setCursor(Qt::WaitCursor); }
    ~Sanduhr() { Fenster.unsetCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    QWidget& Fenster;
};

QLabel* Beschriftung(const char* name, const QString& text, const QString& hinweis, QWidget* eltern)
{
    auto* feld = new QLabel(text, eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setToolTip(hinweis);
    return feld;
}

} // namespace

Tausschlussformular::Tausschlussformular(Dokument& dokument, Bedienung& bedienung)
    : QDialog(bedienung.Rahmen()), Werte(new QTableWidget(0, Spaltenzahl, this)),
      Bandbreite(new Optionsgruppe(tr("Ausschluss"),
                                   {tr("95 %   Signifikanz"), tr("97.5 % Signifikanz"),
                                    tr("99 %   Signifikanz"), tr("Größten Ausreisser"),
                                    tr("Kein Wert")},
                                   this)),
      R1(Beschriftung("R1", tr("R alt"), tr("Korrelation vor Durchführung des Ausschlusses"), this)),
      R2(Beschriftung("R2", tr("R neu"), tr("Korrelation nach Durchführung des Ausschlusses"), this)),
      Anzahl(Beschriftung("Anzahl", QString(), QString(), this)), Okbut(new QPushButton(tr("&OK"), this)),
      Helpbut(new QPushButton(tr("&Hilfe"), this)), Dok(dokument), Bed(bedienung)
{
    setObjectName(QStringLiteral("ausschlussformular"));
    setWindowTitle(tr("Werte ausschliessen"));
    Hilfetaste(this, Hilfe_Ausschluss);
    connect(&Dok, &Dokument::Geaendert, this, &Tausschlussformular::Dokument_Geaendert);

    Werte->setObjectName(QStringLiteral("Werte"));
    Werte->setToolTip(tr("ausgeschlossene Werte"));
    Werte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Werte->verticalHeader()->hide();
    Werte->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Werte->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    Werte->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Werte->horizontalHeader()->setDefaultSectionSize(100);
    Werte->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Werte->setMinimumSize(325, 41);

    Bandbreite->setObjectName(QStringLiteral("Bandbreite"));
    Bandbreite->setToolTip(tr("Welche Werte sollen ausgeschlossen werden ?"));
    Bandbreite->SetItemIndex(0);
    // Close rows leave the list as much of the window's height as they can.
    Bandbreite->layout()->setSpacing(2);
    Bandbreite->layout()->setContentsMargins(9, 4, 9, 4);
    // Every click applies its rule, also a second click on the same entry: applying a band
    // rule again narrows the data against the fit the previous step left.
    for (int i = 0; i < Bandbreite->Anzahl(); ++i)
        connect(Bandbreite->Knopf(i), &QRadioButton::clicked, this, [this] { Bed.Befehl([this] { Bandbreiteclick(); }); });

    Okbut->setObjectName(QStringLiteral("Okbut"));
    Okbut->setDefault(true);
    Helpbut->setObjectName(QStringLiteral("Helpbut"));
    Helpbut->setAutoDefault(false);
    connect(Okbut, &QPushButton::clicked, this, &Tausschlussformular::Okbutclick);
    connect(Helpbut, &QPushButton::clicked, this, &Tausschlussformular::Helpbutclick);

    auto* werte = new QVBoxLayout;
    werte->addStretch();
    werte->addWidget(R1);
    werte->addWidget(R2);
    werte->addWidget(Anzahl);
    werte->addStretch();
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Okbut);
    knoepfe->addWidget(Helpbut);
    knoepfe->addStretch();
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(Bandbreite);
    leiste->addSpacing(12);
    leiste->addLayout(werte, 1);
    leiste->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Werte, 1);
    layout->addLayout(leiste);

    resize(560, Hoehe(0, 1000, 96));
}

int Tausschlussformular::Hoehe(int n, int bildschirmhoehe, int punkte_pro_zoll)
{
    return std::min(bildschirmhoehe - 100, 290 - punkte_pro_zoll + 23 * (n + 1));
}

void Tausschlussformular::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        Bed.Befehl([this] { FormShow(); });
}

void Tausschlussformular::FormShow()
{
    if (!Dok.Regression().Ok())
        Dialoge().Fehler(this, tr("Nicht genügend eindeutige Werte vorhanden !"));
    Koepfe_Setzen();
    Neuaufbau();
    // The document's fit is always that of its data: before and after are the same here.
    R_Zeigen(R1, tr("R (alt) = "));
    R_Zeigen(R2, tr("R (neu) = "));
}

void Tausschlussformular::Koepfe_Setzen()
{
    const TDaten& daten = Dok.Daten();
    setWindowTitle(tr("Ausschluss von Werten von %1").arg(QString::fromStdString(daten.Titel)));
    const QString dimension_x = QString::fromStdString(daten.DimensionX);
    const QString dimension_y = QString::fromStdString(daten.DimensionY);
    const QString kopf[Spaltenzahl] = {
        tr("Nummer"),
        tr("X-Wert (%1)").arg(dimension_x),
        tr("Y-Wert (%1)").arg(dimension_y),
        tr("Regressionskurve (%1)").arg(dimension_y),
    };
    Werte->setHorizontalHeaderLabels(QStringList(std::begin(kopf), std::end(kopf)));
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        Werte->setColumnWidth(spalte, static_cast<int>(1.2 * fontMetrics().horizontalAdvance(kopf[spalte])));
}

void Tausschlussformular::Dokument_Geaendert()
{
    if (!isVisible() || Wendet_An)
        return;
    Koepfe_Setzen();
    Neuaufbau();
    R_Zeigen(R2, tr("R (neu) = "));
}

void Tausschlussformular::R_Zeigen(QLabel* feld, const QString& name)
{
    feld->setText(name + QString::fromStdString(Zahl2Text(Dok.Regression().Regression(), Festkomma, 5)));
}

void Tausschlussformular::Neuaufbau()
{
    Neuaufbau(Dok.Daten());
}

void Tausschlussformular::Neuaufbau(const TDaten& daten)
{
    const std::vector<Ausschlusszeile> liste = Ausschluss_Liste(daten, Dok.Regression());
    N = static_cast<int>(liste.size());
    Werte->setRowCount(N);
    for (int zeile = 0; zeile < N; ++zeile) {
        const Ausschlusszeile& punkt = liste[static_cast<std::size_t>(zeile)];
        const QString texte[Spaltenzahl] = {QString::number(punkt.Nummer), QString::fromStdString(punkt.X),
                                            QString::fromStdString(punkt.Y), QString::fromStdString(punkt.F)};
        for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
            auto* zelle = new QTableWidgetItem(texte[spalte]);
            zelle->setTextAlignment(spalte == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            Werte->setItem(zeile, spalte, zelle);
        }
    }
    Anzahl->setText(tr("%n Werte ausgeschlossen", nullptr, N));

    const QScreen* bildschirm = screen();
    const int hoehe = bildschirm ? bildschirm->geometry().height() : 1000;
    const int dpi = bildschirm ? static_cast<int>(bildschirm->logicalDotsPerInchY()) : 96;
    resize(width(), Hoehe(N, hoehe, dpi));
}

void Tausschlussformular::Bandbreiteclick()
{
    Ausschluss_Ausfuehren();
}

void Tausschlussformular::Ausschluss_Ausfuehren()
{
    Sanduhr sanduhr(*this);
    R_Zeigen(R1, tr("R (alt) = "));
    TDaten daten = Dok.Daten();
    Ausschluss_Anwenden(daten, Dok.Regression(), Bandbreite->ItemIndex());
    // The list shows the curve the rule judged by; the refit comes after it.
    Neuaufbau(daten);
    {
        QScopedValueRollback sperre(Wendet_An, true);
        Dok.Aendern(tr("Ausschluss"), std::move(daten));
    }
    R_Zeigen(R2, tr("R (neu) = "));
}

void Tausschlussformular::Okbutclick()
{
    accept();
}

void Tausschlussformular::Helpbutclick()
{
    Hilfe_Zeigen(this, Hilfe_Ausschluss);
}

} // namespace fitwerk
