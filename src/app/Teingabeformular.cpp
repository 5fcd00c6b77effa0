#include "app/Teingabeformular.h"

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "base/Zahlformat.h"
#include "report/Zahlenstil.h"

#include <QApplication>
#include <QClipboard>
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
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>

namespace fitwerk {

namespace {

using Zeile = Gittermodell::Zeile;

constexpr double Keine_Zahl = std::numeric_limits<double>::quiet_NaN();

// A cell text as a number with the locale's decimal separator. Typed numbers are short
// ASCII texts: they skip the detour through a QByteArray.
bool Zahl_Lesen(const QString& text, double& wert)
{
    std::array<char, 64> puffer{};
    if (text.size() < static_cast<qsizetype>(puffer.size())) {
        std::size_t n = 0;
        for (QChar c : text) {
            if (c.unicode() >= 0x80)
                break;
            puffer[n++] = static_cast<char>(c.unicode());
        }
        if (n == static_cast<std::size_t>(text.size()))
            return Text2Zahl_Lokal(std::string_view(puffer.data(), n), wert);
    }
    const QByteArray utf8 = text.toUtf8();
    return Text2Zahl_Lokal(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), wert);
}

bool Gleich(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool Gleicher_Punkt(const Werttyp& a, const Werttyp& b)
{
    return Gleich(a.X, b.X) && Gleich(a.Y, b.Y) && a.Ausschluss == b.Ausschluss;
}

// Total order on points for comparing two sets of them; NaN sorts first.
bool Vor(const Werttyp& a, const Werttyp& b)
{
    const auto schluessel = [](const Werttyp& w) {
        return std::tuple(!std::isnan(w.X), std::isnan(w.X) ? 0.0 : w.X, !std::isnan(w.Y),
                          std::isnan(w.Y) ? 0.0 : w.Y, w.Ausschluss);
    };
    return schluessel(a) < schluessel(b);
}

// Whether a write-back changed the data. The sort does not keep the order of points with
// equal X, so a mere reordering of those does not count.
bool Gleiche_Punkte(const Wertefeld& a, const Wertefeld& b)
{
    if (a.size() != b.size())
        return false;
    if (std::equal(a.begin(), a.end(), b.begin(), Gleicher_Punkt))
        return true;
    Wertefeld x = a;
    Wertefeld y = b;
    std::sort(x.begin(), x.end(), Vor);
    std::sort(y.begin(), y.end(), Vor);
    return std::equal(x.begin(), x.end(), y.begin(), Gleicher_Punkt);
}

// A field of text copied from a spreadsheet: blanks and quotes around it removed.
QString Feldtext(const QString& feld)
{
    QString text = Gittermodell::Beschneiden(feld);
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}

} // namespace

Teingabeformular::Teingabeformular(Tanwendungsfenster& haupt, QWidget* eltern)
    : QWidget(eltern), Haupt(haupt), gitter(new QTableView(this)), modell(new Gittermodell(this)), popup(new QMenu(this))
{
    setObjectName(QStringLiteral("Eingabeformular"));
    setWindowTitle(QStringLiteral("Eingabeformular"));
    gitter->setObjectName(QStringLiteral("gitter"));

    modell->Zeilenzahl_Setzen(2);
    modell->Kopf_Setzen(Gittermodell::SpalteAusschluss, QStringLiteral("Ausgeschlossen"));
    modell->Kopf_Setzen(Gittermodell::SpalteX, QStringLiteral("X:"));
    modell->Kopf_Setzen(Gittermodell::SpalteY, QStringLiteral("Y:"));
    modell->Kopf_Setzen(Gittermodell::SpalteF, QStringLiteral("F(x)"));
    modell->Kopf_Setzen(Gittermodell::SpalteAbweichung, QStringLiteral("Abweichung"));
    modell->Kopf_Setzen(Gittermodell::SpalteUnsicherheit, QStringLiteral("Unsicherheit"));
    gitter->setModel(modell);

    // Fixed row heights keep the view fast with many rows.
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setMinimumHeight(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int spalte : {Gittermodell::SpalteF, Gittermodell::SpalteAbweichung, Gittermodell::SpalteAusschluss,
                       Gittermodell::SpalteUnsicherheit})
        gitter->setColumnWidth(spalte, 100);
    gitter->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    gitter->setTabKeyNavigation(true);
    gitter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gitter->setSelectionBehavior(QAbstractItemView::SelectItems);
    gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    gitter->installEventFilter(this);

    ZeilenLoeschen = popup->addAction(QStringLiteral("Zeile &Löschen"));
    ZeilenLoeschen->setObjectName(QStringLiteral("ZeilenLoeschen"));
    connect(ZeilenLoeschen, &QAction::triggered, this, [this] { Haupt.Befehl([this] { Zeilendelclick(); }); });
    connect(gitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& stelle) { popup->popup(gitter->viewport()->mapToGlobal(stelle)); });

    connect(gitter->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell, const QModelIndex&) {
                if (aktuell.isValid())
                    Gitterselectcell(aktuell.column() + 1, aktuell.row() + 1);
            });
    // Enter in the in-place editor commits and, as in a spreadsheet, moves one row down.
    connect(gitter->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hinweis) {
                if (hinweis == QAbstractItemDelegate::SubmitModelCache)
                    Nach_Unten();
            });
    // The focus moving from the grid (or its editor) to another widget of the program.
    // Focus lost to no widget at all is the window being deactivated, hidden or destroyed.
    Fokuswechsel = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        const auto im_gitter = [this](QWidget* w) { return w && (w == gitter || gitter->isAncestorOf(w)); };
        if (neu && im_gitter(alt) && !im_gitter(neu) && Haupt.isVisible())
            Gitterexit();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gitter);

    int breite = gitter->verticalHeader()->sizeHint().width();
    for (int spalte = 0; spalte < Gittermodell::Spaltenzahl; ++spalte)
        breite += gitter->columnWidth(spalte);
    resize(breite + 32, height());
}

Teingabeformular::~Teingabeformular()
{
    // Destroying the focused grid moves the focus; that must not reach a half-destroyed form.
    disconnect(Fokuswechsel);
}

void Teingabeformular::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (!ereignis->spontaneous())
        Haupt.Befehl([this] { Daten2Form(); });
}

double Teingabeformular::Zelle_Lesen(int spalte, int zeile)
{
    bool zahl = false;
    return Zelle_Lesen(spalte, zeile, zahl);
}

double Teingabeformular::Zelle_Lesen(int spalte, int zeile, bool& zahl)
{
    Zeile& z = modell->Zeilenwert(zeile - 1);
    QString& text = spalte == 1 ? z.X : z.Y;
    const QString beschnitten = Gittermodell::Beschneiden(text);
    if (beschnitten.size() != text.size()) {
        text = beschnitten;
        Beschnitten = true;
    }
    double wert = Keine_Zahl;
    zahl = Zahl_Lesen(text, wert);
    return zahl ? wert : Keine_Zahl;
}

void Teingabeformular::Form2Daten()
{
    Form2Daten(nullptr);
}

void Teingabeformular::Form2Daten(std::vector<Lesewert>* gelesen)
{
    TDaten& daten = Haupt.DatenObjekt();
    const Wertefeld vorher = daten.Feld();

    Wertefeld punkte;
    Beschnitten = false;
    if (gelesen)
        gelesen->assign(static_cast<std::size_t>(modell->Zeilenzahl()), Lesewert{});
    for (int r = 1; r <= modell->Zeilenzahl(); ++r) {
        const Zeile& z = modell->Zeilenwert(r - 1);
        if (Gittermodell::Leer(z.X) || Gittermodell::Leer(z.Y))
            continue;
        Werttyp punkt;
        punkt.Ausschluss = z.Ausgeschlossen;
        bool x_zahl = false;
        bool y_zahl = false;
        punkt.X = Zelle_Lesen(1, r, x_zahl);
        punkt.Y = Zelle_Lesen(2, r, y_zahl);
        punkte.push_back(punkt);
        if (gelesen)
            (*gelesen)[static_cast<std::size_t>(r - 1)] = {punkt.X, punkt.Y, x_zahl && y_zahl};
    }
    if (Beschnitten)
        modell->Spalten_Geaendert(Gittermodell::SpalteX, Gittermodell::SpalteY);

    daten.Clear();
    daten.SetAnzahl(static_cast<int>(punkte.size()));
    for (int i = 0; i < static_cast<int>(punkte.size()); ++i) {
        const Werttyp& punkt = punkte[static_cast<std::size_t>(i)];
        daten.SetX(i, punkt.X);
        daten.SetY(i, punkt.Y);
        daten.SetAusschluss(i, punkt.Ausschluss);
    }
    daten.Sort(true);
    if (!Gleiche_Punkte(vorher, daten.Feld()))
        Haupt.Setze_Offen(true);

    TRegression& regression = Haupt.RegressionObjekt();
    regression.Setdaten(daten.Feld());
    regression.Update();
}

void Teingabeformular::Zeilen_Setzen(std::vector<Gittermodell::Zeile> zeilen, int zeile, int spalte)
{
    QScopedValueRollback sperre(Gesperrt, true);
    modell->Zeilen_Ersetzen(std::move(zeilen));
    // The reset forgets the current cell; the user stays where he was.
    if (zeile >= 0 && spalte >= 0 && modell->Zeilenzahl() > 0)
        gitter->setCurrentIndex(modell->index(std::min(zeile, modell->Zeilenzahl() - 1), spalte));
}

void Teingabeformular::Cleardata()
{
    std::vector<Zeile> zeilen(2);
    for (std::size_t i = 0; i < zeilen.size() && i < static_cast<std::size_t>(modell->Zeilenzahl()); ++i) {
        // The output columns of the remaining rows stay until the next computation.
        zeilen[i] = modell->Zeilenwert(static_cast<int>(i));
        zeilen[i].X.clear();
        zeilen[i].Y.clear();
        zeilen[i].Ausgeschlossen = false;
    }
    const QModelIndex stelle = gitter->currentIndex();
    Zeilen_Setzen(std::move(zeilen), stelle.row(), stelle.column());
}

void Teingabeformular::Daten2Form()
{
    const QModelIndex stelle = gitter->currentIndex();
    Cleardata();

    const Wertefeld& punkte = Haupt.DatenObjekt().Feld();
    std::vector<Zeile> zeilen(punkte.size() + 2);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        zeilen[i].X = QString::fromStdString(Ini_Zahl(punkte[i].X));
        zeilen[i].Y = QString::fromStdString(Ini_Zahl(punkte[i].Y));
        zeilen[i].Ausgeschlossen = punkte[i].Ausschluss;
    }
    Zeilen_Setzen(std::move(zeilen), stelle.row(), stelle.column());

    Update();
    Abweichung_Ausgeben();
}

void Teingabeformular::Update()
{
    const TDaten& daten = Haupt.DatenObjekt();
    const TRegression& regression = Haupt.RegressionObjekt();
    modell->Kopf_Setzen(Gittermodell::SpalteX, QString::fromStdString(daten.DimensionX));
    modell->Kopf_Setzen(Gittermodell::SpalteY, QString::fromStdString(daten.DimensionY));
    modell->Kopf_Setzen(Gittermodell::SpalteF, QString::fromStdString(regression.Funcstr()));
    setWindowTitle(QString::fromStdString(daten.Titel));
    // A column is at least as wide as its heading, so dimensions are not cut off.
    const QFontMetrics schrift(gitter->horizontalHeader()->font());
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        const QString kopf = modell->headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
        const int noetig = schrift.horizontalAdvance(kopf) + 24;
        if (gitter->columnWidth(spalte) < noetig)
            gitter->setColumnWidth(spalte, noetig);
    }
    Haupt.Status_Setzen(
        QString::fromStdString(regression.Gleichung() + " (R=" + Format_F(regression.Regression(), 4) + ")"));
}

void Teingabeformular::Abweichung_Ausgeben()
{
    Abweichung_Ausgeben(nullptr);
}

void Teingabeformular::Abweichung_Ausgeben(const std::vector<Lesewert>* gelesen)
{
    const TRegression& regression = Haupt.RegressionObjekt();
    modell->Ausgabestil_Setzen(Zahlformate().FormatY, Zahlformate().DigitsY);
    try {
        for (int i = 0; i < modell->Zeilenzahl(); ++i) {
            Zeile& z = modell->Zeilenwert(i);
            z.Ausgabe_Loeschen();
            if (z.Ausgeschlossen)
                continue;
            double y = 0.0;
            double x = 0.0;
            if (gelesen) {
                const Lesewert& wert = (*gelesen)[static_cast<std::size_t>(i)];
                if (!wert.Zahlen)
                    continue;
                x = wert.X;
                y = wert.Y;
            } else if (!Zahl_Lesen(z.Y, y) || !Zahl_Lesen(z.X, x)) {
                continue;
            }
            z.F = regression.Funktion(x);
            z.Hat_F = true;
            // Spline and Newton polynomial have no band: their column stays empty.
            if (regression.Hat_Band()) {
                z.U = std::fabs(regression.Vertrauensband(x, 2));
                z.Hat_U = true;
            }
            if (y != 0) {
                z.Abweichung = (y - z.F) * 100 / y;
                z.Hat_Abweichung = true;
            }
        }
    } catch (...) {
        modell->Spalten_Geaendert(Gittermodell::SpalteF, Gittermodell::SpalteUnsicherheit);
        throw;
    }
    modell->Spalten_Geaendert(Gittermodell::SpalteF, Gittermodell::SpalteUnsicherheit);
}

void Teingabeformular::Gitterselectcell(int, int zeile)
{
    if (Gesperrt)
        return;
    FIndex = zeile;
    if (zeile == modell->Zeilenzahl()) {
        QScopedValueRollback sperre(Gesperrt, true);
        modell->Zeilenzahl_Setzen(zeile + 1);
    }
    Still_Zurueckschreiben();
}

void Teingabeformular::Gitterexit()
{
    if (!Gesperrt)
        Still_Zurueckschreiben();
}

void Teingabeformular::Still_Zurueckschreiben()
{
    try {
        // The computation reuses the numbers the write-back has just read: nothing can
        // change the grid in between, and reading is most of the work in a large grid.
        std::vector<Lesewert> gelesen;
        Form2Daten(&gelesen);
        if (Haupt.DatenObjekt().Anzahl() > 1)
            Abweichung_Ausgeben(&gelesen);
    } catch (const std::exception&) {
        // Moving between cells never interrupts the user; the next command reports it.
    }
}

void Teingabeformular::Zeilendelclick()
{
    if (FIndex > 0 && FIndex < modell->Zeilenzahl() + 1) {
        QScopedValueRollback sperre(Gesperrt, true);
        if (modell->Zeilenzahl() > 1)
            modell->Zeile_Entfernen(FIndex - 1);
        else // the grid keeps one row to type into
            Zeilen_Setzen(std::vector<Zeile>(1), 0, gitter->currentIndex().column());
    }
    Fenster_Anpassen();
}

void Teingabeformular::Fenster_Anpassen()
{
    auto* unterfenster = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* fenster = unterfenster ? static_cast<QWidget*>(unterfenster) : this;
    // A maximised (or minimised) window keeps the size its frame gives it.
    if (fenster->isMaximized() || fenster->isMinimized())
        return;
    const int hoehe = Zeilenhoehe * (modell->Zeilenzahl() + 1);
    const QScreen* bildschirm = fenster->screen();
    const int bildschirmhoehe = bildschirm ? bildschirm->geometry().height() : hoehe;
    if (bildschirmhoehe < hoehe)
        fenster->resize(fenster->width(), bildschirmhoehe);
    else
        fenster->resize(fenster->width(), fenster->height() - height() + hoehe + 32);
}

bool Teingabeformular::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == gitter && !Editor_Offen()) {
        if (ereignis->type() == QEvent::KeyPress)
            return Taste(static_cast<QKeyEvent*>(ereignis));
        // The grid's clipboard keys win over shortcuts of the menus.
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->matches(QKeySequence::Copy) || taste->matches(QKeySequence::Paste) ||
                taste->key() == Qt::Key_Delete) {
                ereignis->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool Teingabeformular::Editor_Offen() const
{
    // In-place editors are the only widgets on the viewport; a closed one is hidden first.
    const QObjectList kinder = gitter->viewport()->children();
    return std::any_of(kinder.begin(), kinder.end(), [](const QObject* kind) {
        const auto* w = qobject_cast<const QWidget*>(kind);
        return w && !w->isHidden();
    });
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
    if (ereignis->key() == Qt::Key_Backspace) {
        Markieren(aktuell, false);
        return true;
    }
    const QString text = ereignis->text();
    if (text.isEmpty() || !text[0].isPrint() || (umschalter & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    Markieren(aktuell, !Gittermodell::Leer(text));
    return true;
}

void Teingabeformular::Markieren(const QModelIndex& zelle, bool ausgeschlossen)
{
    modell->Text_Setzen(zelle.row(), Gittermodell::SpalteAusschluss, ausgeschlossen ? QStringLiteral("x") : QString());
}

void Teingabeformular::Nach_Unten()
{
    const QModelIndex aktuell = gitter->currentIndex();
    if (aktuell.isValid() && aktuell.row() + 1 < modell->Zeilenzahl())
        gitter->setCurrentIndex(aktuell.siblingAtRow(aktuell.row() + 1));
}

void Teingabeformular::Auswahl_Loeschen()
{
    QModelIndexList zellen = gitter->selectionModel()->selectedIndexes();
    if (zellen.isEmpty() && gitter->currentIndex().isValid())
        zellen.append(gitter->currentIndex());
    if (zellen.isEmpty())
        return;
    int oben = modell->Zeilenzahl();
    int unten = -1;
    for (const QModelIndex& zelle : zellen) {
        Zeile& z = modell->Zeilenwert(zelle.row());
        switch (zelle.column()) {
        case Gittermodell::SpalteX: z.X.clear(); break;
        case Gittermodell::SpalteY: z.Y.clear(); break;
        case Gittermodell::SpalteAusschluss: z.Ausgeschlossen = false; break;
        default: continue;
        }
        oben = std::min(oben, zelle.row());
        unten = std::max(unten, zelle.row());
    }
    if (unten < 0)
        return;
    emit modell->dataChanged(modell->index(oben, Gittermodell::SpalteX),
                             modell->index(unten, Gittermodell::SpalteAusschluss));
    Still_Zurueckschreiben();
}

void Teingabeformular::Kopieren() const
{
    // The rectangle spanned by the selection, rows by line breaks, cells by tabs.
    int oben = std::numeric_limits<int>::max();
    int unten = -1;
    int links = std::numeric_limits<int>::max();
    int rechts = -1;
    for (const QItemSelectionRange& bereich : gitter->selectionModel()->selection()) {
        oben = std::min(oben, bereich.top());
        unten = std::max(unten, bereich.bottom());
        links = std::min(links, bereich.left());
        rechts = std::max(rechts, bereich.right());
    }
    if (unten < 0) {
        const QModelIndex aktuell = gitter->currentIndex();
        if (!aktuell.isValid())
            return;
        oben = unten = aktuell.row();
        links = rechts = aktuell.column();
    }
    QString text;
    for (int r = oben; r <= unten; ++r) {
        if (r > oben)
            text += QLatin1Char('\n');
        for (int s = links; s <= rechts; ++s) {
            if (s > links)
                text += QLatin1Char('\t');
            text += modell->Text(r, s);
        }
    }
    QApplication::clipboard()->setText(text);
}

void Teingabeformular::Einfuegen()
{
    QString text = QApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    while (!zeilen.isEmpty() && Gittermodell::Leer(zeilen.back()))
        zeilen.removeLast();
    if (zeilen.isEmpty())
        return;
    const QChar trenner = text.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    std::vector<QStringList> felder;
    qsizetype breite = 0;
    for (const QString& zeile : zeilen) {
        felder.push_back(zeile.split(trenner));
        breite = std::max(breite, felder.back().size());
    }

    const QModelIndex aktuell = gitter->currentIndex();
    const int anfang = aktuell.isValid() ? aktuell.row() : 0;
    // One column goes into the current column; a block fills X, Y and, when it has a
    // third column, the exclusion marks.
    std::vector<int> spalten{Gittermodell::SpalteX, Gittermodell::SpalteY, Gittermodell::SpalteAusschluss};
    if (breite == 1) {
        const int spalte = aktuell.isValid() ? aktuell.column() : Gittermodell::SpalteX;
        if (std::find(spalten.begin(), spalten.end(), spalte) == spalten.end())
            return;
        spalten = {spalte};
    } else if (breite == 2) {
        spalten.pop_back();
    }

    const int benoetigt = anfang + static_cast<int>(zeilen.size()) + 1;
    if (modell->Zeilenzahl() < benoetigt) {
        QScopedValueRollback sperre(Gesperrt, true);
        modell->Zeilenzahl_Setzen(benoetigt);
    }
    for (std::size_t i = 0; i < felder.size(); ++i) {
        Zeile& z = modell->Zeilenwert(anfang + static_cast<int>(i));
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            const QString feld = k < static_cast<std::size_t>(felder[i].size())
                                     ? Feldtext(felder[i][static_cast<qsizetype>(k)])
                                     : QString();
            switch (spalten[k]) {
            case Gittermodell::SpalteX: z.X = feld; break;
            case Gittermodell::SpalteY: z.Y = feld; break;
            default: z.Ausgeschlossen = !feld.isEmpty(); break;
            }
        }
    }
    modell->Spalten_Geaendert(Gittermodell::SpalteX, Gittermodell::SpalteAusschluss);
    Still_Zurueckschreiben();
}

} // namespace fitwerk
