#include "app/Tanwendungsfenster.h"

#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "report/TAusgabeFormular.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Dateienliste.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace fitwerk {

Tanwendungsfenster::Tanwendungsfenster(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("Anwendungsfenster"));
    setWindowTitle(QStringLiteral("Fitwerk"));
    Arbeitsflaeche = new QMdiArea(this);
    setCentralWidget(Arbeitsflaeche);
    Datei1 = menuBar()->addMenu(QStringLiteral("Datei"));
    Fenster_Anlegen();
}

Tanwendungsfenster::~Tanwendungsfenster() = default;

void Tanwendungsfenster::Fenster_Anlegen()
{
    FEingabeformular = new Teingabeformular(*this);
    Gitterfenster = Arbeitsflaeche->addSubWindow(FEingabeformular);
    Gitterfenster->showMaximized();
    FEinstellungsdialog_Messdaten = new Teinstellungsdialog_Messdaten(*this);
    FEinstellungsdialog_Ausgabe = new Teinstellungsdialog_Ausgabe(*this);
    FAusgabeFormular = new TAusgabeFormular(this);
    FDateienliste = new Dateienliste(Datei1, this);
}

void Tanwendungsfenster::Setze_Offen(bool offen) { FOffen = offen; }
void Tanwendungsfenster::Check_Werte() {}
void Tanwendungsfenster::Update_Format() {}
void Tanwendungsfenster::Status_Setzen(const QString& text) { statusBar()->showMessage(text); }
void Tanwendungsfenster::Befehl(const std::function<void()>& befehl) { befehl(); }
void Tanwendungsfenster::Datei_Oeffnen(const QString&) {}
QAction* Tanwendungsfenster::Aktion(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
void Tanwendungsfenster::closeEvent(QCloseEvent* ereignis) { ereignis->accept(); }

} // namespace fitwerk
