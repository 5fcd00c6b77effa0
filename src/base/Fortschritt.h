#pragma once

#include "base/Uebersetzung.h"

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace fitwerk {

// Told how much of a long task is done, in units of its choosing; returns false when the
// user wants the task stopped.
using Fortschritt = std::function<bool(std::size_t erledigt, std::size_t gesamt)>;

// A long task the user stopped: it changed nothing, and there is nothing to report.
class EAbgebrochen final : public std::runtime_error {
public:
    EAbgebrochen() : std::runtime_error(Uebersetzt("Fortschritt", "Abgebrochen.")) {}
};

} // namespace fitwerk
