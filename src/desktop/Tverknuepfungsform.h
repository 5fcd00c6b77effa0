#pragma once

#include <QDialog>

class QPushButton;

namespace fitwerk {

enum class Verknuepfungsort;

// Puts launchers for the program on the desktop and into the application menu. Created
// by the command, destroys itself when closed.
class Tverknuepfungsform final : public QDialog {
    Q_OBJECT

public:
    explicit Tverknuepfungsform(QWidget* eltern);

    QPushButton* Desktopbut = nullptr;
    QPushButton* Programmmenu = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void DesktopbutClick();
    void ProgrammmenuClick();
    void Button1Click();
    void Button2Click();

private:
    // A launcher for the running program; any failure is reported and closes the dialog.
    void Anlegen(Verknuepfungsort ort);
};

} // namespace fitwerk
