#pragma once

#include "report/Berichtsziel.h"

namespace fitwerk {

// Appends the report's lines to a line list.
class Zeilenziel final : public Berichtsziel {
public:
    explicit Zeilenziel(Zeilenliste& liste) : Liste(liste) {}

    void Zeile(std::string_view zeile) override { Liste.emplace_back(zeile); }

private:
    Zeilenliste& Liste;
};

} // namespace fitwerk
