#pragma once

#include <QColor>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace fitwerk {

// A typed cell text as a number, with "," or "." as decimal separator like the measurement
// file: the data grid and the estimates read their cells so.
bool Zelltext_Lesen(const QString& text, double& wert);
// Background of a cell that holds no number, and what its tip says ("Zeile 3: „abc“ ist
// keine Zahl.", rows counted from 1).
QColor Fehlerfarbe();
QString Keine_Zahl(int zeile, const QString& text);
// The same for an uncertainty, which must be a positive number ("Zeile 3: Die
// Messunsicherheit „-1“ ist keine positive Zahl.").
QString Keine_Messunsicherheit(int zeile, const QString& text);

// The in-place editor open in the view, or nothing.
QWidget* Offener_Editor(const QAbstractItemView& ansicht);
// Commits and closes the view's open in-place editor, so that a command reads what was typed.
void Editor_Uebernehmen(QAbstractItemView& ansicht);

} // namespace fitwerk
