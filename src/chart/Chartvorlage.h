#pragma once

class QChart;
class QString;

namespace fitwerk {

// A chart as this program draws it: white, square, without shadow, plot-area fill or
// animation, numbers in the user's locale, no margins. The caller owns it.
[[nodiscard]] QChart* Schlichter_Chart(const QString& name);

} // namespace fitwerk
