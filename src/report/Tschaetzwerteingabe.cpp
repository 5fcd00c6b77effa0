#include "report/Tschaetzwerteingabe.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Speicherziel.h"
#include "uikit/Zellen.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "base/Datei.h"
#include "calibration/Kalibrierintervalle.h"
#include "base/Textkodierung.h"
#include "data/TDaten.h"
#include "report/Schaetzwerte.h"
#include "report/Schaetzwertmodell.h"
#include "report/TAusgabeFormular.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace fitwerk {

namespace {

// Hands the text of a cell to the window before the in-place editor shows it.
class Bearbeitung final : public QStyledItemDelegate {
public:
    Bearbeitung(std::function<void(QString&)> vorher, QObject* eltern)
        : QStyledItemDelegate(eltern), Vorher(std::move(vorher))
    {
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            QString text = zeile->text();
            Vorher(text);
            zeile->setText(text);
        }
    }

private:
    std::function<void(QString&)> Vorher;
};

std::string Pfad(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

Tschaetzwerteingabe::Tschaetzwerteingabe(Dokument& dokument, Bedienung& bedienung, TAusgabeFormular& ausgabe)
    : QWidget(bedienung.Rahmen(), Qt::Window), Dok(dokument), Bed(bedienung), Ausgabe(ausgabe), gitter(new QTableView(this)), modell(new Schaetzwertmodell(this)),
      popup(new QMenu(this))
{
    setObjectName(QStringLiteral("SchaetzwertEingabe"));
    // Estimates on screen follow every new fit (a hidden window catches up when shown); a
    // curve that faults shows the previous ones.
    connect(&Dok, &Dokument::Geaendert, this, [this] {
        if (!isVisible())
            return;
        try {
            Form2Daten();
        } catch (const std::exception&) {
        }
    });
    setWindowTitle(tr("Eingabe Schätzwerte"));
    Hilfetaste(this, Hilfe_Schaetzwerte);

    auto* menues = new QMenuBar(this);
    QMenu* datei = menues->addMenu(tr("&Datei"));
    Eintrag(datei, "Speichern1", tr("&Speichern"), &Tschaetzwerteingabe::Speichern1Click);
    Eintrag(datei, "Alshtmlspeichern1", tr("&Als HTML Speichern"), &Tschaetzwerteingabe::Alshtmlspeichern1Click);
    Eintrag(datei, "Anfiegen", tr("Zur &Ausgabe anfügen"), &Tschaetzwerteingabe::Anfiegenclick);
    datei->addSeparator();
    Eintrag(datei, "N1", tr("&Beenden"), &Tschaetzwerteingabe::N1Click);
    QMenu* bearbeiten = menues->addMenu(tr("&Bearbeiten"));
    Eintrag(bearbeiten, "Zeilendel", tr("&Zeile löschen"), &Tschaetzwerteingabe::Zeilendelclick);
    Eintrag(bearbeiten, "Lschen1", tr("&Alles löschen"), &Tschaetzwerteingabe::Lschen1Click);
    Eintrag(popup, "Zeilendel2", tr("Zeile &löschen"), &Tschaetzwerteingabe::Zeilendelclick);
    Eintrag(popup, "Lschen2", tr("Alles löschen"), &Tschaetzwerteingabe::Lschen1Click);

    gitter->setObjectName(QStringLiteral("Gitter"));
    modell->Zeilen_Setzen(3);
    gitter->setModel(modell);
    gitter->setItemDelegate(new Bearbeitung([this](QString& text) { Gittergetedittext(text); }, gitter));
    gitter->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    gitter->setTabKeyNavigation(true);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    gitter->horizontalHeader()->setDefaultSectionSize(150);
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setDefaultSectionSize(24);
    gitter->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    gitter->verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Nummer:")) + 16);
    gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& stelle) { popup->popup(gitter->viewport()->mapToGlobal(stelle)); });
    // The corner shows the header of the number column.
    if (auto* ecke = gitter->findChild<QAbstractButton*>())
        ecke->installEventFilter(this);

    connect(gitter->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& aktuell) {
        if (aktuell.isValid() && !Gitterselectcell(aktuell.column() + 1, aktuell.row() + 1))
            gitter->setCurrentIndex(aktuell.siblingAtColumn(0));
    });
    // A committed value gets its estimate at once.
    connect(modell, &Schaetzwertmodell::Eingegeben, this, [this] { Form2Daten(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menues);
    layout->addWidget(gitter, 3);
    Intervalle = new Kalibrierintervalle(this);
    layout->addWidget(Intervalle, 2);

    Beschriften();
    resize(gitter->verticalHeader()->minimumWidth() + 2 * 150 + 24, 420);
}

QAction* Tschaetzwerteingabe::Eintrag(QMenu* menue, const char* name, const QString& text,
                                      void (Tschaetzwerteingabe::*befehl)())
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromLatin1(name));
    // The value being typed counts: the open editor is committed first.
    connect(aktion, &QAction::triggered, this, [this, befehl] {
        Bed.Befehl([this, befehl] {
            Editor_Uebernehmen(*gitter);
            (this->*befehl)();
        });
    });
    return aktion;
}

bool Tschaetzwerteingabe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* ecke = qobject_cast<QAbstractButton*>(objekt);
    if (ecke && ereignis->type() == QEvent::Paint) {
        QPainter maler(ecke);
        QStyleOptionHeader option;
        option.initFrom(ecke);
        option.rect = ecke->rect();
        option.text = modell->Zelle(0, 0);
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        ecke->style()->drawControl(QStyle::CE_Header, &option, &maler, ecke);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Tschaetzwerteingabe::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (ereignis->spontaneous())
        return;
    try {
        Form2Daten();
    } catch (const std::exception&) {
        // The estimates keep their texts; the next command reports the fault.
    }
}

void Tschaetzwerteingabe::Zeigen(const QString& kopf, const QString& titel, bool x_bereich)
{
    modell->Zelle_Setzen(1, 0, kopf);
    setWindowTitle(titel);
    X_Bereich = x_bereich;
    // The intervals follow the typed values at the next refresh, as the estimates do.
    Intervalle->Zeigen(Dok.Regression(), {}, X_Bereich);
    show();
    raise();
    activateWindow();
}

void Tschaetzwerteingabe::Schaetzx()
{
    Zeigen(QString::fromStdString(Dok.Daten().DimensionX), tr("Schätzwerte bei bekanntem X"), true);
}

void Tschaetzwerteingabe::Schaetzy()
{
    Zeigen(QString::fromStdString(Dok.Daten().DimensionY), tr("Schätzwerte bei bekanntem Y"), false);
}

void Tschaetzwerteingabe::Beschriften()
{
    modell->Zelle_Setzen(0, 0, tr("Nummer:"));
    modell->Zelle_Setzen(1, 0, X_Bereich ? QStringLiteral("X:") : QStringLiteral("F(X)"));
    modell->Zelle_Setzen(2, 0, X_Bereich ? QStringLiteral("F(X)") : QStringLiteral("X:"));
    modell->Nummerieren();
    if (QWidget* ecke = gitter->findChild<QAbstractButton*>())
        ecke->update();
}

void Tschaetzwerteingabe::Form2Daten()
{
    const TRegression& regression = Dok.Regression();
    FWerte.assign(static_cast<std::size_t>(modell->Zeilen() - 1), 0.0);
    Gelesen = 0;
    for (int zeile = 1; zeile < modell->Zeilen(); ++zeile) {
        double wert = 0;
        // No estimate beside a value that is not (or no longer) a number.
        if (!modell->Zahl(zeile, &wert)) {
            modell->Zelle_Setzen(2, zeile, QString());
            continue;
        }
        FWerte[static_cast<std::size_t>(Gelesen++)] = wert;
        modell->Zelle_Setzen(2, zeile, QString::fromStdString(Schaetzwert_Text(regression, wert, X_Bereich)));
    }
    if (Gelesen > 0)
        FWerte.resize(static_cast<std::size_t>(Gelesen));
    Intervalle->Zeigen(regression, Gelesene(), X_Bereich);
}

std::vector<double> Tschaetzwerteingabe::Gelesene() const
{
    return {FWerte.begin(), FWerte.begin() + Gelesen};
}

bool Tschaetzwerteingabe::Gitterselectcell(int spalte, int zeile)
{
    FIndex = zeile;
    // There is always a free row below the one being entered.
    if (zeile == modell->Zeilen() - 1)
        modell->Zeilen_Setzen(modell->Zeilen() + 1);
    if (!modell->Zahl(zeile))
        return true;
    Beschriften();
    Form2Daten();
    return spalte == 1;
}

void Tschaetzwerteingabe::Gittergetedittext(QString& text)
{
    if (Systemformat().Dezimaltrenner == ",")
        text = QString::fromStdString(TDaten::Replacepoint2Komma(text.toStdString()));
    Beschriften();
    Form2Daten();
}

void Tschaetzwerteingabe::Zeilendelclick()
{
    const int zeilen = modell->Zeilen();
    if (FIndex <= 0 || FIndex >= zeilen)
        return;
    for (int zeile = FIndex; zeile + 1 < zeilen; ++zeile)
        modell->Zelle_Setzen(1, zeile, modell->Zelle(1, zeile + 1));
    modell->Nummerieren();
    // The grid keeps one row to type into.
    if (zeilen > 2)
        modell->Zeilen_Setzen(zeilen - 1);
    else
        modell->Zelle_Setzen(1, 1, QString());
}

void Tschaetzwerteingabe::Lschen1Click()
{
    for (int zeile = 1; zeile < modell->Zeilen(); ++zeile) {
        modell->Zelle_Setzen(1, zeile, QString());
        modell->Zelle_Setzen(2, zeile, QString());
    }
    modell->Zeilen_Setzen(3);
    modell->Nummerieren();
    Beschriften();
}

QString Tschaetzwerteingabe::Ueberschrift() const
{
    return QString::fromStdString(Dok.Daten().Titel);
}

std::optional<QString> Tschaetzwerteingabe::Dateiname(const QString& titel, const QString& filter, const QString& endung)
{
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = titel;
    wahl.Filter = filter;
    // A name without extension gets one; any other extension stays.
    return Speicherziel_Waehlen(this, wahl, [&endung](const QString& gewaehlt, int) {
        return QFileInfo(gewaehlt).suffix().isEmpty() ? gewaehlt + endung : gewaehlt;
    });
}

// The estimates as CSV with ";" between the fields and the locale's decimal separator.
void Tschaetzwerteingabe::Speichern1Click()
{
    Form2Daten();
    const auto name = Dateiname(tr("Schätzwerte speichern"),
                                tr("Kommaseparierte Daten (*.csv);;Alles (*)"), QStringLiteral(".csv"));
    if (!name)
        return;
    const std::string text = Schaetzwerte_Csv(Schaetzpaare(Dok.Regression(), Gelesene(), X_Bereich), ";");
    Datei_Schreiben(Pfad(*name), Text_Kodieren(text, Textkodierung::Windows1252));
}

void Tschaetzwerteingabe::Alshtmlspeichern1Click()
{
    Form2Daten();
    const auto name = Dateiname(tr("Schätzwerte als HTML speichern"), QStringLiteral("HTML (*.html *.htm)"),
                                QStringLiteral(".html"));
    if (!name)
        return;
    const TRegression& regression = Dok.Regression();
    const Zeilenliste seite =
        Schaetzwerte_Html(regression, Schaetzpaare(regression, Gelesene(), X_Bereich), X_Bereich, Ueberschrift().toStdString());
    Datei_Schreiben(Pfad(*name), Seite_Kodieren(seite));
}

void Tschaetzwerteingabe::Anfiegenclick()
{
    Form2Daten();
    const Zeilenliste block =
        Schaetzwerte_Block(Dok.Regression(), Gelesene(), X_Bereich, Ueberschrift().toStdString());
    FZeilen.insert(FZeilen.end(), block.begin(), block.end());
    QString text;
    for (const std::string& zeile : block)
        text += QString::fromStdString(zeile) + QLatin1Char('\n');
    Ausgabe.Anhaengen(QStringLiteral("<pre>") + text.toHtmlEscaped() + QStringLiteral("</pre>"));
}

void Tschaetzwerteingabe::N1Click()
{
    hide();
}

} // namespace fitwerk
