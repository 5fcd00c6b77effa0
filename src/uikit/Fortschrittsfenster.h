#pragma once

#include "base/Fortschritt.h"

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace fitwerk {

// The progress window of a long task run in the window thread: it appears when the task
// takes longer than a moment, lets the windows repaint while it runs, blocks the rest of
// the program meanwhile, and its "Abbrechen" makes the task's report return false.
class Fortschrittsfenster final {
public:
    Fortschrittsfenster(QWidget* eltern, const QString& titel, const QString& text);
    ~Fortschrittsfenster();
    Fortschrittsfenster(const Fortschrittsfenster&) = delete;
    Fortschrittsfenster& operator=(const Fortschrittsfenster&) = delete;

    // What the task reports to.
    Fortschritt Melder();

    // Milliseconds before the window appears; tests set 0.
    static int Verzoegerung;
    // Files from this size on are read with a progress window.
    static constexpr long long Ab_Dateigroesse = 1 << 20;

private:
    std::unique_ptr<QProgressDialog> Dialog;
};

} // namespace fitwerk
