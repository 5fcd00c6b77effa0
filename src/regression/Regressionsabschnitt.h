#pragma once

namespace fitwerk {

class IniBild;
class TRegression;

// Puts the regression's section of a measurement file into an image, so data and mode go
// into the file in one write.
void Regressionsabschnitt_Schreiben(IniBild& bild, const TRegression& regression);

} // namespace fitwerk
