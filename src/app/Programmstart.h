#pragma once

#include <QStringList>

class QApplication;

namespace fitwerk {

class Tanwendungsfenster;

// Start of the desktop program: locale, translations, settings folder, main window, and
// the file named on the command line.
int Programm_Ausfuehren(QApplication& anwendung);
// Everything before the first window: application names, the settings folder, and the
// interface language with its translations and number conventions.
void Programm_Vorbereiten(QApplication& anwendung);
// "fitwerk FILE", as the desktop's launcher and file manager start it: the file named
// after the program is opened (a CSV file goes to the import dialog).
void Befehlszeile_Oeffnen(Tanwendungsfenster& fenster, const QStringList& argumente);

} // namespace fitwerk
