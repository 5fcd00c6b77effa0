#pragma once

#include <QString>

class QLabel;

namespace fitwerk {

// Texts the user typed (titles, dimensions, file names, cell contents) are shown as they
// are: Qt would otherwise guess rich text from them and show "<b>Kraft</b>" bold.

// The label, set to show its text literally.
QLabel* Klartext(QLabel* feld);
// A tooltip that shows the text literally.
QString Tipptext(const QString& text);

} // namespace fitwerk
