#pragma once

#include <functional>

class QWidget;

namespace fitwerk {

// What a window needs of the program around it: a way to run a user command and a way to
// be shown. Prompts, help and the wait cursor are the free helpers beside this header.
class Bedienung {
public:
    virtual ~Bedienung() = default;

    // Runs one user command: the grid's pending input is taken over first, and a failure
    // shows its German message in an error box while the program goes on.
    virtual void Befehl(const std::function<void()>& befehl) = 0;
    // Shows a window and brings it to the front; modal ones block the rest of the program
    // without a nested event loop.
    virtual void Einstellungen_Zeigen(QWidget* fenster, bool modal = false) = 0;
    // The main window: parent of the windows and dialogs.
    virtual QWidget* Rahmen() = 0;
};

} // namespace fitwerk
