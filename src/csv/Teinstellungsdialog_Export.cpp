#include "csv/Teinstellungsdialog_Export.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Speicherziel.h"
#include "csv/Csvgruppen.h"
#include "csv/CsvSchreiben.h"
#include "settings/Optionsgruppe.h"

#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fitwerk {

namespace {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace

Teinstellungsdialog_Export::Teinstellungsdialog_Export(Dokument& dokument, Bedienung& bedienung)
    : QDialog(bedienung.Rahmen(), Qt::Tool), Dok(dokument), Bed(bedienung)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Export"));
    setWindowTitle(tr("Einstellungen Export"));
    Hilfetaste(this, Hilfe_Export);
    setModal(false);

    Texttrenner = Textmarker_Gruppe(this);
    Feldtrenner = Feldtrenner_Gruppe(this);
    Dezimaltrenner = Dezimal_Gruppe(this, false);
    OkButton = Knopf(this, "OkButton", tr("&Ok"));
    OkButton->setDefault(true);
    Closebutton = Knopf(this, "Closebutton", tr("&Abbruch"));
    Helpbutton = Knopf(this, "Helpbutton", tr("&Hilfe"));
    connect(OkButton, &QPushButton::clicked, this, &Teinstellungsdialog_Export::OkButtonClick);
    connect(Closebutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Helpbutton, &QPushButton::clicked, this, &Teinstellungsdialog_Export::Helpbutclick);

    auto* gruppen = new QGridLayout;
    gruppen->addWidget(Texttrenner, 0, 0, 2, 1, Qt::AlignTop);
    gruppen->addWidget(Feldtrenner, 0, 1, 2, 1, Qt::AlignTop);
    gruppen->addWidget(Dezimaltrenner, 0, 2, Qt::AlignTop);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(OkButton);
    knoepfe->addWidget(Closebutton);
    knoepfe->addWidget(Helpbutton);
    knoepfe->addStretch(1);
    gruppen->addLayout(knoepfe, 1, 2);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(gruppen);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
    Beim_Zeigen = {Texttrenner->ItemIndex(), Feldtrenner->ItemIndex(), Dezimaltrenner->ItemIndex()};
}

CsvExportformat Teinstellungsdialog_Export::Format() const
{
    return CsvExportformat::Aus_Indizes(Feldtrenner->ItemIndex(), Texttrenner->ItemIndex(), Dezimaltrenner->ItemIndex());
}

// A choice that would write a file no reader can split is refused at once; the dialog
// stays open to change it.
bool Teinstellungsdialog_Export::Format_Abgelehnt(QWidget* eltern) const
{
    const std::string fehler = Format().Fehler();
    if (!fehler.empty())
        Dialoge().Fehler(eltern, QString::fromStdString(fehler));
    return !fehler.empty();
}

void Teinstellungsdialog_Export::OkButtonClick()
{
    if (!Format_Abgelehnt(this))
        accept();
}

void Teinstellungsdialog_Export::Export1Click()
{
    if (Format_Abgelehnt(Bed.Rahmen()))
        return;
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = tr("Werte speichern");
    wahl.Filter = tr("Wertetabellen (*.tab);;Texte (*.txt);;HTML (*.htm *.html);;Bilder (*.bmp *.gif);;"
                                 "Rich Text (*.rtf);;Kommaseperariert (*.csv);;Alle Dateien (*)");
    wahl.Filterindex = 6;
    // The document's own name as a CSV file; an untitled one gets the last export's.
    wahl.Dateiname = Dok.Dateiname().isEmpty() ? Letzter_Name : Endung_Erzwingen(Dok.Dateiname(), QStringLiteral("csv"));
    const std::optional<QString> name = Speicherziel_Waehlen(Bed.Rahmen(), wahl, QStringLiteral("csv"));
    if (!name)
        return;
    Letzter_Name = *name;
    Csv_Schreiben(Csv_Dateiname(QFile::encodeName(*name).toStdString()), Dok.Daten(), Format());
}

void Teinstellungsdialog_Export::Helpbutclick()
{
    Hilfe_Zeigen(this, Hilfe_Export);
}

void Teinstellungsdialog_Export::showEvent(QShowEvent* ereignis)
{
    Beim_Zeigen = {Texttrenner->ItemIndex(), Feldtrenner->ItemIndex(), Dezimaltrenner->ItemIndex()};
    QDialog::showEvent(ereignis);
}

void Teinstellungsdialog_Export::reject()
{
    Texttrenner->SetItemIndex(Beim_Zeigen[0]);
    Feldtrenner->SetItemIndex(Beim_Zeigen[1]);
    Dezimaltrenner->SetItemIndex(Beim_Zeigen[2]);
    QDialog::reject();
}

} // namespace fitwerk
