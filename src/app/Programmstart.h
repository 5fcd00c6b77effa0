#pragma once

class QApplication;

namespace fitwerk {

// Start of the desktop program: locale, translations, settings folder, main window, and
// the file named on the command line.
int Programm_Ausfuehren(QApplication& anwendung);
// Everything before the first window: number conventions from the system locale,
// German standard dialogs, application names, the settings folder.
void Programm_Vorbereiten(QApplication& anwendung);

} // namespace fitwerk
