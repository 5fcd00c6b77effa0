#pragma once

#include <QIcon>

namespace fitwerk {

// Small icons of the tool bar that the platform style has no counterpart for,
// drawn so they stay sharp at any size.
namespace Symbole {
QIcon Regression();
QIcon Ausschluss();
QIcon Bericht();
QIcon Grafik();
QIcon Eingabe();
QIcon Einstellungen();
QIcon Text();
QIcon Html();
} // namespace Symbole

} // namespace fitwerk
