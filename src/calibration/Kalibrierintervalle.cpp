#include "calibration/Kalibrierintervalle.h"

#include "uikit/Klartext.h"
#include "calibration/Kalibriertabelle.h"
#include "regression/TRegression.h"
#include "report/Zahlenstil.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fitwerk {

Kalibrierintervalle::Kalibrierintervalle(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Kalibrierintervalle"));
    titel = Klartext(new QLabel(this));
    titel->setWordWrap(true);
    tabelle = new QTableWidget(0, 5, this);
    tabelle->setObjectName(QStringLiteral("Intervalle"));
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("± ΔX"),
                                        tr("Unten"), tr("Oben")});
    tabelle->verticalHeader()->setVisible(false);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(4, 4, 4, 4);
    anordnung->addWidget(titel);
    anordnung->addWidget(tabelle);
    hide();
}

void Kalibrierintervalle::Zeigen(const TRegression& regression, const std::vector<double>& signale, bool x_bekannt)
{
    setVisible(!x_bekannt && regression.Kalibrierbar());
    if (isHidden())
        return;
    const Kalibrierung k = Kalibrieren(regression);
    tabelle->setVisible(k.Ok);
    if (!k.Ok) {
        titel->setText(QString::fromStdString(k.Meldung));
        return;
    }
    const Ausgabeformate& f = Zahlformate();
    const auto text = [&](double wert) {
        return QString::fromStdString(Zahl2Text(wert, f.FormatStat, f.DigitsStat));
    };
    titel->setText(tr("Vertrauensbereiche nach DIN 32645 (α = %1, m = %2):")
                       .arg(QString::fromStdString(Zahl2Text(k.Einstellungen.Alpha, Allgmein, 0)),
                            QString::number(k.Einstellungen.M)));
    tabelle->setRowCount(static_cast<int>(signale.size()));
    for (int zeile = 0; zeile < static_cast<int>(signale.size()); ++zeile) {
        const Analysenergebnis e = k.Ergebnis(signale[static_cast<std::size_t>(zeile)]);
        int spalte = 0;
        for (const double wert : {e.Y, e.X, e.Delta, e.Unten, e.Oben}) {
            auto* zelle = new QTableWidgetItem(text(wert));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle->setItem(zeile, spalte++, zelle);
        }
    }
}

} // namespace fitwerk
