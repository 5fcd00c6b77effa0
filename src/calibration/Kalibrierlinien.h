#pragma once

class QChart;
class QAbstractAxis;

namespace fitwerk {

class TRegression;

// Vertical lines at the detection limit x_NG and the determination limit x_BG across the
// chart's Y range, for a straight line whose calibration can be computed. Lines drawn
// before are taken away first; with `an` false none remain.
void Kalibrierlinien_Setzen(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const TRegression& regression, bool an);

} // namespace fitwerk
