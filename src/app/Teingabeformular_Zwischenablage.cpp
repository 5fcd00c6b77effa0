#include "app/Teingabeformular.h"

#include "app/Gittermodell.h"
#include "uikit/Zellen.h"

#include <QApplication>
#include <QClipboard>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
#include <limits>
#include <vector>

namespace fitwerk {

namespace {

using Zeile = Gittermodell::Zeile;

// The columns a pasted column may go into.
bool Einfuegbar(int spalte)
{
    return spalte == Gittermodell::SpalteX || spalte == Gittermodell::SpalteY || spalte == Gittermodell::SpalteU ||
           spalte == Gittermodell::SpalteAusschluss;
}

// A field of text copied from a spreadsheet: blanks and quotes around it removed.
QString Feldtext(const QString& feld)
{
    QString text = Gittermodell::Beschneiden(feld);
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}

// What the fields of one pasted column can be: all empty, a positive number (u), or a
// mark ("x" as the grid copies them, 0 and 1 as the CSV export writes them, any text).
struct Spaltenbefund {
    bool Kann_U = true;
    bool Kann_Marke = true;
    bool Andere_Zahl = false; // a number other than 0 and 1
    bool Text = false;        // a field that is no number
};

Spaltenbefund Spalte_Pruefen(const std::vector<QStringList>& felder, qsizetype spalte)
{
    Spaltenbefund befund;
    for (const QStringList& zeile : felder) {
        if (zeile.size() <= spalte)
            continue;
        const QString feld = Feldtext(zeile[spalte]);
        if (feld.isEmpty())
            continue;
        double wert = 0;
        const bool zahl = Zelltext_Lesen(feld, wert);
        const bool null_oder_eins = feld == QLatin1String("0") || feld == QLatin1String("1");
        if (!zahl || !(wert > 0))
            befund.Kann_U = false;
        if (!zahl)
            befund.Text = true;
        if (zahl && !null_oder_eins) {
            befund.Kann_Marke = false;
            befund.Andere_Zahl = true;
        }
    }
    return befund;
}

// Where the columns of a pasted block go: X and Y, then the uncertainty and the exclusion
// marks. A third column was always the marks, and stays so when it holds anything else
// than numbers or only 0 and 1; a third column of other numbers is the uncertainty, as a
// spreadsheet of measurements has it. Of four columns, one is u and the other the marks:
// u after Y as in the grid, or the marks first as the CSV export writes them; where both
// readings fit (only 0, 1 and empty fields), the export's.
std::vector<int> Einfuegespalten(const std::vector<QStringList>& felder, qsizetype breite)
{
    using G = Gittermodell;
    if (breite == 2)
        return {G::SpalteX, G::SpalteY};
    const Spaltenbefund dritte = Spalte_Pruefen(felder, 2);
    if (breite > 3) {
        const Spaltenbefund vierte = Spalte_Pruefen(felder, 3);
        if (dritte.Kann_Marke && vierte.Kann_U)
            return {G::SpalteX, G::SpalteY, G::SpalteAusschluss, G::SpalteU};
        if (dritte.Kann_U && vierte.Kann_Marke)
            return {G::SpalteX, G::SpalteY, G::SpalteU, G::SpalteAusschluss};
    }
    if (dritte.Text || !dritte.Andere_Zahl)
        return {G::SpalteX, G::SpalteY, G::SpalteAusschluss};
    if (breite == 3)
        return {G::SpalteX, G::SpalteY, G::SpalteU};
    return {G::SpalteX, G::SpalteY, G::SpalteU, G::SpalteAusschluss};
}

} // namespace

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
        bool erste = true;
        for (int s = links; s <= rechts; ++s) {
            if (gitter->isColumnHidden(s)) // what is not shown is not copied
                continue;
            if (!erste)
                text += QLatin1Char('\t');
            erste = false;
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
    std::vector<int> spalten;
    if (breite == 1) {
        // One column goes into the current column.
        const int spalte = aktuell.isValid() ? aktuell.column() : Gittermodell::SpalteX;
        if (!Einfuegbar(spalte))
            return;
        spalten = {spalte};
    } else {
        spalten = Einfuegespalten(felder, breite);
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
            case Gittermodell::SpalteX: z.X.Setzen(feld); break;
            case Gittermodell::SpalteY: z.Y.Setzen(feld); break;
            case Gittermodell::SpalteU: z.U.Setzen(feld); break;
            // "0" is the CSV export's mark of a point that is not excluded.
            default: z.Ausgeschlossen = !feld.isEmpty() && feld != QLatin1String("0"); break;
            }
        }
    }
    if (std::find(spalten.begin(), spalten.end(), Gittermodell::SpalteU) != spalten.end() && modell->Hat_Unsicherheiten())
        Unsicherheiten_Zeigen(true);
    modell->Spalten_Geaendert(Gittermodell::SpalteX, Gittermodell::SpalteAusschluss);
    Form2Daten(tr("Einfügen"));
}

} // namespace fitwerk
