#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

using Zeilenliste = std::vector<std::string>; // UTF-8 lines without line ends

// Where a report's lines go, one at a time and in order, as they are made: a line list
// for a page shown from memory, or the page file itself, so a report of any length
// need not be held whole.
class Berichtsziel {
public:
    Berichtsziel() = default;
    Berichtsziel(const Berichtsziel&) = delete;
    Berichtsziel& operator=(const Berichtsziel&) = delete;
    virtual ~Berichtsziel() = default;

    // One UTF-8 line without its line end.
    virtual void Zeile(std::string_view zeile) = 0;
};

} // namespace fitwerk
