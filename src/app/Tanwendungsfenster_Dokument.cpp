// The document commands of the main window: New, Open, Save, Save As, the save
// question and closing.
#include "app/Tanwendungsfenster.h"
#include "app/Sanduhr.h"

#include "about/Installer.h"
#include "app/Rueckfragen.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "settings/Dateienliste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>

namespace fitwerk {

void Tanwendungsfenster::Titel_Setzen()
{
    setWindowTitle(FEinstellungsdialog_Messdaten->Ueberschrift->text() + QStringLiteral(" [") + FDateiname +
                   QStringLiteral("][*]"));
}

// Asks whether to save unsaved data first. False when the user's Yes led to a save
// that was cancelled or failed: then the data must not be discarded.
bool Tanwendungsfenster::Sichern_Abfragen(bool mit_abbrechen)
{
    if (!FOffen || Daten.Anzahl() == 0)
        return true;
    const auto antwort = Dialoge().Frage(
        this, QStringLiteral("Daten (") + FDateiname + QStringLiteral(") vorher sichern ?"), mit_abbrechen);
    if (antwort == Rueckfragen::Antwort::Abbrechen)
        return false;
    if (antwort == Rueckfragen::Antwort::Ja)
        return Speichern1Click();
    return true;
}

void Tanwendungsfenster::Neu1Click()
{
    if (!Sichern_Abfragen(false))
        return;
    FDateiname.clear();
    Daten.Clear();
    FEingabeformular->Cleardata();
    Setze_Offen(false);
}

void Tanwendungsfenster::Offnenclick()
{
    if (!Sichern_Abfragen(false))
        return;
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = QStringLiteral("Wertetabellen einladen");
    wahl.Filter = QStringLiteral("Wertetabellen (*.tab);;Alles (*);;Texte, Kommaseparierte Daten (*.txt *.csv)");
    wahl.Filterindex = 1;
    wahl.Dateiname = FDateiname;
    if (const auto name = Dialoge().Oeffnen(this, wahl))
        Datei_Oeffnen(*name);
}

void Tanwendungsfenster::Datei_Oeffnen(const QString& name)
{
    QString dateiname = name;
    if (dateiname.endsWith(QLatin1Char('.')))
        dateiname += QStringLiteral("tab");
    {
        Sanduhr sanduhr;
        // The data set is read first: a file that cannot be read leaves the document
        // (and its name) as it was.
        TDaten neu;
        neu.LoadfromFile(dateiname.toStdString());
        Daten = std::move(neu);
        FDateiname = dateiname;
        Titel_Setzen();
        Regression.Setdaten(Daten.Feld());
        Regression.LoadfromFile(FDateiname.toStdString());
        FEingabeformular->Daten2Form();
        Check_Werte();
        Regressionshaken_Setzen();
    }
    Setze_Offen(false);
    Update_Format();
    FDateienliste->Hinzufuegen(FDateiname);
}

bool Tanwendungsfenster::Speichern1Click()
{
    FEingabeformular->Form2Daten();
    if (FDateiname.isEmpty())
        return Speichernunter1Click();
    {
        Sanduhr sanduhr;
        Daten.SaveToFile(FDateiname.toStdString());
        Regression.SaveToFile(FDateiname.toStdString());
    }
    Setze_Offen(false);
    FDateienliste->Hinzufuegen(FDateiname);
    return true;
}

bool Tanwendungsfenster::Speichernunter1Click()
{
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = QStringLiteral("Werte speichern");
    wahl.Filter = QStringLiteral("Wertetabellen (*.tab);;Texte (*.txt);;HTML (*.htm *.html);;Bilder (*.bmp *.gif);;"
                                 "Rich Text (*.rtf);;Kommaseperariert (*.csv)");
    wahl.Filterindex = 1;
    wahl.Dateiname = FDateiname;
    const auto name = Dialoge().Speichern(this, wahl);
    if (!name)
        return false;
    const QString dateiname = Endung_Ersetzen(*name, QStringLiteral(".tab"));
    {
        Sanduhr sanduhr;
        Daten.SaveToFile(dateiname.toStdString());
        Regression.SaveToFile(dateiname.toStdString());
    }
    FDateiname = dateiname;
    Titel_Setzen();
    Setze_Offen(false);
    FDateienliste->Hinzufuegen(FDateiname);
    return true;
}

void Tanwendungsfenster::closeEvent(QCloseEvent* ereignis)
{
    bool schliessen = false;
    Befehl([&] {
        FEingabeformular->Form2Daten();
        schliessen = Sichern_Abfragen(true);
    });
    if (!schliessen) {
        ereignis->ignore();
        return;
    }
    Befehl([this] { FDateienliste->Speichern(); });
    QApplication::closeAllWindows();
    ereignis->accept();
}

} // namespace fitwerk
