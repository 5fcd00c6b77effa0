#pragma once

#include "base/Fortschritt.h"

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace fitwerk {

// The progress window of reading a file in the window thread: it appears when the reading
// takes longer than a moment, lets the windows repaint while it runs, blocks the rest of
// the program meanwhile, and its "Abbrechen" makes the reader's report return false. A
// file smaller than Ab_Dateigroesse (`groesse` in bytes) is read without one.
class Fortschrittsfenster final {
public:
    Fortschrittsfenster(QWidget* eltern, const QString& titel, const QString& text, long long groesse);
    ~Fortschrittsfenster();
    Fortschrittsfenster(const Fortschrittsfenster&) = delete;
    Fortschrittsfenster& operator=(const Fortschrittsfenster&) = delete;

    // What the reader reports to; empty without a window.
    Fortschritt Melder();

    // Milliseconds before the window appears; tests set 0.
    static int Verzoegerung;
    // Files from this size on are read with the window.
    static constexpr long long Ab_Dateigroesse = 1 << 20;

private:
    std::unique_ptr<QProgressDialog> Dialog;
};

} // namespace fitwerk
