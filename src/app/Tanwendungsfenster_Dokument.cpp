// The document commands of the main window: New, Open, Save, Save As, the save
// question, the CSV import's way in and closing.
#include "app/Tanwendungsfenster.h"

#include "app/Teingabeformular.h"
#include "csv/TCSVImport.h"
#include "settings/Dateienliste.h"
#include "settings/Einstellungsspeicher.h"
#include "uikit/Fortschrittsfenster.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Sanduhr.h"
#include "uikit/Speicherziel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QStringList>

namespace fitwerk {

void Tanwendungsfenster::Titel_Setzen()
{
    const QString& name = FDokument->Dateiname();
    if (name.isEmpty())
        setWindowTitle(QStringLiteral("Fitwerk[*]"));
    else
        setWindowTitle(QString::fromStdString(FDokument->Daten().Titel) + QStringLiteral(" [") + name +
                       QStringLiteral("][*]"));
}

// Asks whether to save unsaved data first. False when the user's Yes led to a save
// that was cancelled or failed: then the data must not be discarded.
bool Tanwendungsfenster::Sichern_Abfragen(bool mit_abbrechen)
{
    if (!FDokument->Offen() || FDokument->Daten().Anzahl() == 0)
        return true;
    const auto antwort = Dialoge().Frage(
        this, tr("Daten (%1) vorher sichern ?").arg(FDokument->Dateiname()), mit_abbrechen);
    if (antwort == Rueckfragen::Antwort::Abbrechen)
        return false;
    if (antwort == Rueckfragen::Antwort::Ja)
        return Speichern1Click();
    return true;
}

void Tanwendungsfenster::Neu1Click()
{
    if (Sichern_Abfragen(false))
        FDokument->Neu();
}

void Tanwendungsfenster::Offnenclick()
{
    if (!Sichern_Abfragen(false))
        return;
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = tr("Wertetabellen einladen");
    wahl.Filter = tr("Wertetabellen (*.tab);;Alles (*);;Texte, Kommaseparierte Daten (*.txt *.csv)");
    wahl.Filterindex = 1;
    wahl.Dateiname = FDokument->Dateiname();
    if (const auto name = Dialoge().Oeffnen(this, wahl))
        Datei_Oeffnen(*name);
}

void Tanwendungsfenster::Datei_Oeffnen(const QString& name)
{
    QString dateiname = name;
    if (dateiname.endsWith(QLatin1Char('.')))
        dateiname += QStringLiteral("tab");
    QString fehler;
    Lesebericht bericht;
    try {
        Sanduhr sanduhr;
        // A large file shows how far the reading has come and may be stopped.
        const QFileInfo datei(dateiname);
        Fortschrittsfenster fortschritt(this, tr("Öffnen"), tr("Die Datei „%1“ wird gelesen …").arg(datei.fileName()),
                                        datei.size());
        // Loaded completely before it replaces anything: a file that cannot be read, is no
        // measurement file, or whose reading is stopped, leaves the document as it was.
        fehler = FDokument->Laden(dateiname, fortschritt.Melder(), &bericht);
    } catch (const EAbgebrochen&) {
        return;
    }
    FDateienliste->Hinzufuegen(dateiname);
    // What the reading passed over is told before the user works with the data.
    if (!bericht.Leer()) {
        QStringList hinweise;
        for (const std::string& hinweis : bericht.Hinweise(dateiname.toStdString()))
            hinweise << QString::fromStdString(hinweis);
        Dialoge().Information(this, hinweise.join(QStringLiteral("\r\n\r\n")));
    }
    if (!fehler.isEmpty())
        Dialoge().Fehler(this, fehler);
}

void Tanwendungsfenster::Datei_Annehmen(const QString& name)
{
    if (QFileInfo(name).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        if (Sichern_Abfragen(false)) {
            FCSVImport->Datei_Vorgeben(QFileInfo(name).absoluteFilePath());
            FCSVImport->Import1Click();
        }
        return;
    }
    if (Sichern_Abfragen(false))
        Datei_Oeffnen(QFileInfo(name).absoluteFilePath());
}

void Tanwendungsfenster::Importieren()
{
    if (Sichern_Abfragen(false))
        FCSVImport->Import1Click();
}

bool Tanwendungsfenster::Speichern1Click()
{
    if (!Gitter_Speicherbar())
        return false;
    if (FDokument->Dateiname().isEmpty())
        return Speichernunter1Click();
    return Speichern_Nach(FDokument->Dateiname());
}

bool Tanwendungsfenster::Speichernunter1Click()
{
    if (!Gitter_Speicherbar())
        return false;
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = tr("Werte speichern");
    wahl.Filter = tr("Wertetabellen (*.tab);;Texte (*.txt);;HTML (*.htm *.html);;Bilder (*.bmp *.gif);;"
                     "Rich Text (*.rtf);;Kommaseperariert (*.csv)");
    wahl.Filterindex = 1;
    wahl.Dateiname = FDokument->Dateiname();
    const auto name = Speicherziel_Waehlen(this, wahl, QStringLiteral("tab"));
    return name && Speichern_Nach(*name);
}

bool Tanwendungsfenster::Gitter_Speicherbar()
{
    // Written back, the rows would lose a cell that holds no number or stands alone: the
    // save is refused instead, and the file and the changed mark stay as they are.
    const QString hindernis = FEingabeformular->Speicherhindernis();
    if (hindernis.isEmpty())
        return true;
    Dialoge().Fehler(
        this, tr("Die Daten wurden nicht gespeichert.\r\n%1\r\nBitte berichtigen Sie die Zelle oder löschen Sie die Zeile.")
                  .arg(hindernis));
    return false;
}

bool Tanwendungsfenster::Speichern_Nach(const QString& name)
{
    if (name == FDokument->Dateiname() && FDokument->Fremd_Geaendert()) {
        const QString frage =
            tr("Die Datei „%1“ wurde inzwischen von einem anderen Programm geändert. Wenn Sie jetzt "
               "speichern, gehen diese Änderungen verloren.\r\n\r\nTrotzdem speichern?")
                .arg(name);
        if (Dialoge().Frage(this, frage, false) != Rueckfragen::Antwort::Ja)
            return false;
    }
    const std::vector<Unkodierbar> verlust = FDokument->Unkodierbar_In(name);
    if (!verlust.empty()) {
        QString frage = tr("Die Messdatei „%1“ wird in Windows-1252 gespeichert. Diese Zeichen kann sie "
                           "nicht aufnehmen; sie würden als „?“ gespeichert:")
                            .arg(name);
        for (const Unkodierbar& u : verlust)
            frage += tr("\r\n%1 „%2“: %3")
                         .arg(QString::fromStdString(u.Name), QString::fromStdString(u.Text),
                              QString::fromStdString(u.Zeichen));
        frage += tr("\r\n\r\nTrotzdem speichern? Mit „Nein“ wird nicht gespeichert; die Texte ändern "
                    "Sie unter Einstellungen › Messdaten.");
        if (Dialoge().Frage(this, frage, false) != Rueckfragen::Antwort::Ja)
            return false;
    }
    {
        Sanduhr sanduhr;
        FDokument->Speichern(name);
    }
    FDateienliste->Hinzufuegen(name);
    return true;
}

void Tanwendungsfenster::closeEvent(QCloseEvent* ereignis)
{
    bool schliessen = false;
    Befehl([&] { schliessen = Sichern_Abfragen(true); });
    if (!schliessen) {
        ereignis->ignore();
        return;
    }
    Befehl([this] {
        FDateienliste->Speichern();
        Formpos_Speichern(this);
    });
    QApplication::closeAllWindows();
    ereignis->accept();
}

} // namespace fitwerk
