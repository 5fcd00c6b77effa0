#pragma once

#include <QApplication>

namespace fitwerk {

// The wait cursor for the length of a scope, restored however the command ends.
class Sanduhr final {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace fitwerk
