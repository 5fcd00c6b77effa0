#pragma once

#include <QDialog>

namespace fitwerk {

// Puts launchers for the program on the desktop and into the application menu. Created
// by the command, destroys itself when closed.
class Tverknuepfungsform final : public QDialog {
    Q_OBJECT

public:
    explicit Tverknuepfungsform(QWidget* eltern);
};

} // namespace fitwerk
