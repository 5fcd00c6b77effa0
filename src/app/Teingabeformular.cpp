/*
 * Lets the user edit the document's points in a table and keeps both sides in step. An edit runs
 * from the model's Bearbeitet signal, or straight from a key or menu handler, into Form2Daten,
 * which rebuilds the data set and hands it to the document. The document's Geaendert signal comes
 * back to Dokument_Geaendert, which refreshes only headings and deviations for the grid's own
 * edits and refills the rows through Daten2Form for others. Schreibt and Stand tell these cases
 * apart, while Gesperrt keeps cell changes made by the program from being taken for the user's.
 */
#include "app/Teingabeformular.h"

#include "app/Gittermodell.h"
#include "document/Dokument.h"
#include "report/Zahlenstil.h"
#include "uikit/Bedienung.h"
#include "uikit/Zellen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QFontMetrics>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

using Zeile = Gittermodell::Zeile;

} // namespace

Teingabeformular::Teingabeformular(Dokument& dokument, Bedienung& bedienung, QWidget* eltern)
    : QWidget(eltern), Dok(dokument), Bed(bedienung), gitter(new QTableView(this)), modell(new Gittermodell(this)),
      popup(new QMenu(this))
{
    setObjectName(QStringLiteral("Eingabeformular"));
    setWindowTitle(tr("Eingabeformular"));
    gitter->setObjectName(QStringLiteral("gitter"));

    modell->Zeilenzahl_Setzen(2);
    modell->Kopf_Setzen(Gittermodell::SpalteAusschluss, tr("Ausgeschlossen"));
    modell->Kopf_Setzen(Gittermodell::SpalteX, QStringLiteral("X:"));
    modell->Kopf_Setzen(Gittermodell::SpalteY, QStringLiteral("Y:"));
    modell->Kopf_Setzen(Gittermodell::SpalteU, tr("Messunsicherheit u(Y)"));
    modell->Kopf_Setzen(Gittermodell::SpalteF, QStringLiteral("F(x)"));
    modell->Kopf_Setzen(Gittermodell::SpalteAbweichung, tr("Abweichung"));
    modell->Kopf_Setzen(Gittermodell::SpalteObereBandgrenze, tr("Unsicherheit"));
    // The model has to be set before the column widths, the hidden column and the selection
    // connection below: setModel creates the columns in the header and installs a new selection
    // model.
    gitter->setModel(modell);

    // Fixed row heights keep the view fast with many rows.
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setMinimumHeight(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int spalte : {Gittermodell::SpalteF, Gittermodell::SpalteAbweichung, Gittermodell::SpalteAusschluss,
                       Gittermodell::SpalteObereBandgrenze})
        gitter->setColumnWidth(spalte, 100);
    gitter->setColumnHidden(Gittermodell::SpalteU, true);
    gitter->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    gitter->setTabKeyNavigation(true);
    gitter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gitter->setSelectionBehavior(QAbstractItemView::SelectItems);
    gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees keys before the view does. Otherwise a key typed in the exclusion column
    // would open an editor through AnyKeyPressed instead of setting the mark.
    gitter->installEventFilter(this);

    ZeilenLoeschen = popup->addAction(tr("Zeile &Löschen"));
    ZeilenLoeschen->setObjectName(QStringLiteral("ZeilenLoeschen"));
    connect(ZeilenLoeschen, &QAction::triggered, this, [this] { Bed.Befehl([this] { Zeilendelclick(); }); });
    connect(gitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& stelle) { popup->popup(gitter->viewport()->mapToGlobal(stelle)); });

    connect(gitter->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell, const QModelIndex&) {
                // Qt counts cells from 0, Gitterselectcell from 1, so the top left cell arrives as
                // column 1, row 1. An invalid index is dropped and FIndex keeps the last row.
                if (aktuell.isValid())
                    Gitterselectcell(aktuell.column() + 1, aktuell.row() + 1);
            });
    // Enter in the in-place editor commits and, as in a spreadsheet, moves one row down.
    connect(gitter->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hinweis) {
                // Only Enter closes the editor with this hint. Tab brings its own move to the next
                // cell, and Escape reverts, so neither may also step down.
                if (hinweis == QAbstractItemDelegate::SubmitModelCache)
                    Nach_Unten();
            });
    connect(modell, &Gittermodell::Bearbeitet, this, [this] { Form2Daten(); });
    connect(&Dok, &Dokument::Geaendert, this, &Teingabeformular::Dokument_Geaendert);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gitter);

    int breite = gitter->verticalHeader()->sizeHint().width();
    for (int spalte = 0; spalte < Gittermodell::Spaltenzahl; ++spalte)
        breite += gitter->isColumnHidden(spalte) ? 0 : gitter->columnWidth(spalte);
    resize(breite + 32, height());
}

Teingabeformular::~Teingabeformular() = default;

void Teingabeformular::Dokument_Geaendert()
{
    // The grid's own edits, and changes of anything but the points (mode, texts), leave
    // its rows, their order and their texts as they are.
    if (Schreibt || Stand == Dok.Stand()) {
        // After the grid's own write the new value must be remembered. If the write takes
        // Dok.Stand() from 4 to 5, a later signal that still finds 5 only refreshes the headings
        // and deviations, while one that finds another value refills the rows.
        Stand = Dok.Stand();
        Update();
        Abweichung_Ausgeben();
    } else {
        Daten2Form();
    }
}

// Builds a complete new data set, so titles and dimensions have to be carried over from the old
// one. Rows that do not form a point are skipped but stay in the grid. They are counted first
// because the size is set before the points are filled in: of a complete, an empty and a complete
// row, two points result, at 0 and 1.
void Teingabeformular::Form2Daten(const QString& was)
{
    TDaten daten;
    daten.DimensionX = Dok.Daten().DimensionX;
    daten.DimensionY = Dok.Daten().DimensionY;
    daten.Titel = Dok.Daten().Titel;
    int anzahl = 0;
    for (int r = 0; r < modell->Zeilenzahl(); ++r)
        anzahl += modell->Zeilenwert(r).Punkt() ? 1 : 0;
    daten.SetAnzahl(anzahl);
    int i = 0;
    bool sortiert = true;
    // Starting at minus infinity, the first row can never count as out of order.
    double vorher = -std::numeric_limits<double>::infinity();
    for (int r = 0; r < modell->Zeilenzahl(); ++r) {
        const Zeile& z = modell->Zeilenwert(r);
        if (!z.Punkt())
            continue;
        daten.SetPunkt(i, z.Als_Punkt());
        // X values 1, 3, 2 fail at the third row, while equal neighbours such as 1, 1 pass. NaN
        // needs its own test, since every comparison with it is false and it would otherwise pass
        // as sorted.
        sortiert = sortiert && !(z.X.Wert < vorher) && !std::isnan(z.X.Wert);
        vorher = z.X.Wert;
        ++i;
    }
    // Typing mostly leaves the rows in order; sorting them again would only cost time.
    if (!sortiert)
        daten.Sort(true);
    // Must be set before Aendern, so that a Geaendert signal sent during the call finds it and
    // leaves the rows alone. Without it, typing would reorder the grid and drop incomplete rows.
    // The old value returns when the function is left, also by an exception.
    QScopedValueRollback sperre(Schreibt, true);
    Dok.Aendern(was, std::move(daten));
}

void Teingabeformular::Uebernehmen()
{
    Editor_Uebernehmen(*gitter);
}

QString Teingabeformular::Keine_Zahl() const
{
    return modell->Keine_Zahl();
}

QString Teingabeformular::Speicherhindernis() const
{
    return modell->Speicherhindernis();
}

void Teingabeformular::Zeilen_Setzen(std::vector<Gittermodell::Zeile> zeilen, int zeile, int spalte)
{
    // Putting the cell back fires currentChanged. Unlocked, Gitterselectcell would append a row
    // whenever the cell lands in the last one.
    QScopedValueRollback sperre(Gesperrt, true);
    modell->Zeilen_Ersetzen(std::move(zeilen));
    // The reset forgets the current cell; the user stays where he was.
    if (zeile >= 0 && spalte >= 0 && modell->Zeilenzahl() > 0)
        gitter->setCurrentIndex(modell->index(std::min(zeile, modell->Zeilenzahl() - 1), spalte));
}

void Teingabeformular::Cleardata()
{
    // Read before the rows are replaced, as the reset clears it. Without a current cell, row and
    // column are -1 and none is set afterwards. A cell further down ends up in the second of the
    // two blank rows.
    const QModelIndex stelle = gitter->currentIndex();
    Zeilen_Setzen(std::vector<Zeile>(2), stelle.row(), stelle.column());
}

void Teingabeformular::Unsicherheiten_Zeigen(bool zeigen)
{
    // The signal is sent only on a real change, so a listener that answers by setting the same
    // state again causes no loop.
    if (zeigen == Unsicherheiten_Sichtbar())
        return;
    gitter->setColumnHidden(Gittermodell::SpalteU, !zeigen);
    emit Unsicherheiten_Umgeschaltet(zeigen);
}

bool Teingabeformular::Unsicherheiten_Sichtbar() const
{
    return !gitter->isColumnHidden(Gittermodell::SpalteU);
}

void Teingabeformular::Daten2Form()
{
    const QModelIndex stelle = gitter->currentIndex();
    const Wertefeld& punkte = Dok.Daten().Feld();
    // Two blank rows follow the points for further typing: three points give five rows, the last
    // two empty.
    std::vector<Zeile> zeilen(punkte.size() + 2);
    for (std::size_t i = 0; i < punkte.size(); ++i)
        zeilen[i] = Zeile::Aus_Punkt(punkte[i]);
    // The rows must be in the model before it is asked for uncertainties below, or the answer
    // would describe the old rows.
    Zeilen_Setzen(std::move(zeilen), stelle.row(), stelle.column());
    // Uncertainties that arrive are shown. A document that starts afresh (new, opened: its
    // history is empty) without any hides the column again; otherwise it stays as the user
    // left it, so that undoing the first u typed does not take the column away.
    if (modell->Hat_Unsicherheiten())
        Unsicherheiten_Zeigen(true);
    else if (Dok.Verlauf().count() == 0)
        Unsicherheiten_Zeigen(false);
    Stand = Dok.Stand();
    Update();
    Abweichung_Ausgeben();
}

void Teingabeformular::Update()
{
    const TDaten& daten = Dok.Daten();
    modell->Kopf_Setzen(Gittermodell::SpalteX, QString::fromStdString(daten.DimensionX));
    modell->Kopf_Setzen(Gittermodell::SpalteY, QString::fromStdString(daten.DimensionY));
    modell->Kopf_Setzen(Gittermodell::SpalteF, QString::fromStdString(Dok.Regression().Funcstr()));
    setWindowTitle(QString::fromStdString(daten.Titel));
    // A column is at least as wide as its heading, so dimensions are not cut off.
    const QFontMetrics schrift(gitter->horizontalHeader()->font());
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        const QString kopf = modell->headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
        const int noetig = schrift.horizontalAdvance(kopf) + 24;
        // Columns are only widened here, so a greater width chosen by the user stays: a heading
        // that needs 114 pixels widens a column of 100 but leaves one of 150. A hidden column
        // reports width 0 and so gets the width it will have when shown.
        if (gitter->columnWidth(spalte) < noetig)
            gitter->setColumnWidth(spalte, noetig);
    }
}

void Teingabeformular::Abweichung_Ausgeben()
{
    modell->Anpassung_Setzen(&Dok.Regression(), Zahlformate().FormatY, Zahlformate().DigitsY);
}

// Counts rows from 1. Reaching the last row appends another, so there is a blank row below to go
// on typing: with five rows, entering row 5 makes six. While Gesperrt is set, neither FIndex nor
// the number of rows changes.
void Teingabeformular::Gitterselectcell(int, int zeile)
{
    if (Gesperrt)
        return;
    FIndex = zeile;
    if (zeile == modell->Zeilenzahl()) {
        QScopedValueRollback sperre(Gesperrt, true);
        modell->Zeilenzahl_Setzen(zeile + 1);
    }
}

void Teingabeformular::Zeilendelclick()
{
    // FIndex is 0 until a cell has been entered and may exceed the row count after the grid has
    // been refilled with fewer rows. With five rows, 1 to 5 are accepted.
    if (FIndex > 0 && FIndex < modell->Zeilenzahl() + 1) {
        {
            // Removing a row can move the current cell. The lock keeps FIndex on its number, so
            // deleting again takes the row that moved up. Zeilen_Setzen locks once more and
            // restores this lock, not an open state.
            QScopedValueRollback sperre(Gesperrt, true);
            if (modell->Zeilenzahl() > 1)
                modell->Zeile_Entfernen(FIndex - 1);
            else // the grid keeps one row to type into
                Zeilen_Setzen(std::vector<Zeile>(1), 0, gitter->currentIndex().column());
        }
        Form2Daten(tr("Zeile löschen"));
    }
    Fenster_Anpassen();
}

void Teingabeformular::Fenster_Anpassen()
{
    // Inside an MDI area the frame must be resized, not the form within it.
    auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* fenster = unterfenster ? static_cast<QWidget*>(unterfenster) : this;
    // A maximised (or minimised) window keeps the size its frame gives it.
    if (fenster->isMaximized() || fenster->isMinimized())
        return;
    // One row more than the model has, for the header: five rows need 24 * 6 = 144 pixels.
    const int hoehe = Zeilenhoehe * (modell->Zeilenzahl() + 1);
    const QScreen* bildschirm = fenster->screen();
    // Without a known screen the needed height stands in for it, so the limit below does not
    // apply.
    const int bildschirmhoehe = bildschirm ? bildschirm->geometry().height() : hoehe;
    // The frame's height less the form's own is the decoration, which has to be kept. With a frame
    // of 330, a form of 300 and five rows the result is 330 - 300 + 144 + 32 = 206. Without a
    // frame both heights are the same and cancel out.
    if (bildschirmhoehe < hoehe)
        fenster->resize(fenster->width(), bildschirmhoehe);
    else
        fenster->resize(fenster->width(), fenster->height() - height() + hoehe + 32);
}

bool Teingabeformular::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // While a cell editor is open, its keys belong to it: Copy or Delete then act on the text
    // being typed, not on the cells.
    if (objekt == gitter && Offener_Editor(*gitter) == nullptr) {
        if (ereignis->type() == QEvent::KeyPress)
            return Taste(static_cast<QKeyEvent*>(ereignis));
        // The grid's clipboard keys win over shortcuts of the menus.
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->matches(QKeySequence::Copy) || taste->matches(QKeySequence::Paste) ||
                taste->key() == Qt::Key_Delete) {
                // Accepting the override makes Qt deliver the key as an ordinary key press instead
                // of triggering a shortcut. That press then comes through this filter again and
                // reaches Taste.
                ereignis->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool Teingabeformular::Taste(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Copy)) {
        Kopieren();
        return true;
    }
    if (ereignis->matches(QKeySequence::Paste)) {
        Einfuegen();
        return true;
    }
    const QModelIndex aktuell = gitter->currentIndex();
    // Enter on the number pad carries the keypad modifier. It is masked out so that this key
    // counts as unmodified and moves down like Return.
    const Qt::KeyboardModifiers umschalter = ereignis->modifiers() & ~Qt::KeypadModifier;
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (umschalter != Qt::NoModifier)
            return false;
        Nach_Unten();
        return true;
    case Qt::Key_Delete:
        Auswahl_Loeschen();
        return true;
    default: break;
    }
    // Column 5: every key sets the mark or, when it types nothing visible, clears it.
    if (!aktuell.isValid() || aktuell.column() != Gittermodell::SpalteAusschluss)
        return false;
    // Backspace is handled before the text test, which would reject its control character as not
    // printable.
    if (ereignis->key() == Qt::Key_Backspace) {
        Markieren(aktuell, false);
        return true;
    }
    const QString text = ereignis->text();
    // Arrow keys, Tab and key combinations go on to the view, which needs them for navigation and
    // its own handling.
    if (text.isEmpty() || !text[0].isPrint() || (umschalter & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    Markieren(aktuell, !Gittermodell::Leer(text));
    return true;
}

void Teingabeformular::Markieren(const QModelIndex& zelle, bool ausgeschlossen)
{
    modell->Text_Setzen(zelle.row(), Gittermodell::SpalteAusschluss, ausgeschlossen ? QStringLiteral("x") : QString());
    Form2Daten(tr("Ausschluss"));
}

// Entering the last row appends another through Gitterselectcell, so repeated Enter does not run
// into the end of the grid.
void Teingabeformular::Nach_Unten()
{
    const QModelIndex aktuell = gitter->currentIndex();
    if (aktuell.isValid() && aktuell.row() + 1 < modell->Zeilenzahl())
        gitter->setCurrentIndex(aktuell.siblingAtRow(aktuell.row() + 1));
}

// Clears all selected cells first and writes back once, so the whole deletion is one step of the
// history. Without a selection the current cell is taken.
void Teingabeformular::Auswahl_Loeschen()
{
    QModelIndexList zellen = gitter->selectionModel()->selectedIndexes();
    if (zellen.isEmpty() && gitter->currentIndex().isValid())
        zellen.append(gitter->currentIndex());
    if (zellen.isEmpty())
        return;
    // The range starts out empty, with the top below the bottom. If unten is still -1 after the
    // loop, only hidden or calculated cells were selected and no step is recorded.
    int oben = modell->Zeilenzahl();
    int unten = -1;
    for (const QModelIndex& zelle : zellen) {
        if (gitter->isColumnHidden(zelle.column())) // what is not shown is not deleted
            continue;
        Zeile& z = modell->Zeilenwert(zelle.row());
        switch (zelle.column()) {
        case Gittermodell::SpalteX: z.X.Setzen(QString()); break;
        case Gittermodell::SpalteY: z.Y.Setzen(QString()); break;
        case Gittermodell::SpalteU: z.U.Setzen(QString()); break;
        case Gittermodell::SpalteAusschluss: z.Ausgeschlossen = false; break;
        // Continues the loop over the cells, not just the switch, so calculated columns do not
        // extend the range of changed rows.
        default: continue;
        }
        oben = std::min(oben, zelle.row());
        unten = std::max(unten, zelle.row());
    }
    if (unten < 0)
        return;
    // The rows were changed directly in the model's storage, so the view has to be told. One
    // signal covers the span: cells cleared in rows 2 and 7 announce rows 2 to 7.
    emit modell->dataChanged(modell->index(oben, Gittermodell::SpalteX),
                             modell->index(unten, Gittermodell::SpalteAusschluss));
    Form2Daten(tr("Löschen"));
}

} // namespace fitwerk
