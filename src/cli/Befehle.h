#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fitwerk {

// The commands of fitwerk-cli (arguments without the program name). Returns the exit
// status: 0 success, 1 the model returned a message or a floating-point fault occurred,
// 2 usage errors and unreadable files. Messages go to err in German.
int Befehl_Ausfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err);

} // namespace fitwerk
