#pragma once

#include <cstdint>
#include <vector>

namespace fitwerk {

// Decides which error bars a drawing can leave out. A bar covers a run of device pixels in
// one column (its stem) and the pixel at each end (its caps); a bar that adds no pixel to
// those of the bars drawn before looks the same left out. Each column remembers one run it
// has covered, so that a long bar is never lost behind a short one in the same pixel, and
// the cap pixels are remembered one by one. 10^6 bars then draw as fast as the pixels they
// cover.
class Balkensieb final {
public:
    // A raster of `spalten` x `zeilen` device pixels; rows count downwards.
    Balkensieb(int spalten, int zeilen);

    // Whether the bar in that column from row `oben` to row `unten` (oben <= unten, both
    // within the raster) adds a pixel; if so it counts as drawn.
    bool Zeichnen(int spalte, int oben, int unten);

private:
    bool Kappe_Setzen(int spalte, int zeile);

    int Spalten;
    std::vector<int> Von;
    std::vector<int> Bis;
    std::vector<std::uint64_t> Kappen;
};

} // namespace fitwerk
