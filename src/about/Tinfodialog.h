#pragma once

#include <QDialog>

namespace fitwerk {

// About dialog with version, build date and the update check. Created by the command,
// destroys itself when closed.
class Tinfodialog final : public QDialog {
    Q_OBJECT

public:
    explicit Tinfodialog(QWidget* eltern);

    // File name of the program archive in the download directory.
    QString Zipname;
};

} // namespace fitwerk
