#include "csv/TCSVImport.h"

#include "uikit/Hilfe.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Fortschrittsfenster.h"
#include "uikit/Rueckfragen.h"
#include "csv/CsvRaten.h"
#include "uikit/Sanduhr.h"
#include "csv/Csvgruppen.h"
#include "csv/Vorschaumodell.h"
#include "csv/Wertemodell.h"
#include "settings/Einstellungsspeicher.h"
#include "settings/Optionsgruppe.h"
#include "settings/Pfadeingabe.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace fitwerk {

namespace {

QSpinBox* Zahlfeld(QWidget* eltern, const char* name, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setRange(1, 999999999);
    feld->setValue(wert);
    feld->setAlignment(Qt::AlignRight);
    // Typed digits count when the field is left or Enter is pressed, so a long file is
    // not read again for every digit.
    feld->setKeyboardTracking(false);
    return feld;
}

QListView* Liste(QWidget* eltern, const char* name, Wertemodell* modell)
{
    auto* liste = new QListView(eltern);
    liste->setObjectName(QLatin1String(name));
    liste->setModel(modell);
    liste->setUniformItemSizes(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setMinimumWidth(130);
    return liste;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* feld)
{
    auto* label = new QLabel(text, eltern);
    label->setBuddy(feld);
    return label;
}

} // namespace

TCSVImport::TCSVImport(Dokument& dokument, Bedienung& bedienung)
    : QDialog(bedienung.Rahmen()), Dok(dokument), Bed(bedienung)
{
    setObjectName(QStringLiteral("CSVImport"));
    setWindowTitle(tr("CSV Import"));
    Hilfetaste(this, Hilfe_Import);

    // Created in this order so that restoring the settings sets the reading choices
    // first, then the file (which reads it once), then the lists' positions.
    startzeile = Zahlfeld(this, "startzeile", 1);
    Spalte1 = Zahlfeld(this, "Spalte1", 2);
    Spalte2 = Zahlfeld(this, "Spalte2", 3);
    // 0 for none: a file may carry exclusion flags beside its values, as the export writes them.
    SpalteAusschluss = Zahlfeld(this, "SpalteAusschluss", 0);
    SpalteAusschluss->setMinimum(0);
    SpalteAusschluss->setValue(0);
    SpalteAusschluss->setSpecialValueText(tr("keine"));
    // The standard uncertainties of Y, when the file has them; none unless chosen.
    SpalteU = Zahlfeld(this, "SpalteU", 0);
    SpalteU->setMinimum(0);
    SpalteU->setValue(0);
    SpalteU->setSpecialValueText(tr("keine"));
    Texttrenner = Textmarker_Gruppe(this);
    Feldtrenner = Feldtrenner_Gruppe(this);
    Dezimaltrenner = Dezimal_Gruppe(this, true);
    Dateiname = new Pfadeingabe(this);
    Dateiname->setObjectName(QStringLiteral("Dateiname"));
    Dateiname->Titel = tr("CSV Datei wählen");
    // Each entry is the name the dialog shows, then the patterns it stands for.
    Dateiname->Filter = tr("CSV-Dateien (*.csv] (*.csv);;Alle Dateien (*) (*)");
    Dateiname->Nur_Filternamen = true;
    XModell = new Wertemodell(this);
    YModell = new Wertemodell(this);
    XWerte = Liste(this, "XWerte", XModell);
    YWerte = Liste(this, "YWerte", YModell);
    Hinweis = new QLabel(this);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->setTextFormat(Qt::PlainText);
    Hinweis->setWordWrap(true);

    Vorschauinhalt = new Vorschaumodell(this);
    Vorschau = new QTableView(this);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->setModel(Vorschauinhalt);
    Vorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Vorschau->setWordWrap(false);
    // Fixed row heights keep a million lines as cheap as a hundred.
    Vorschau->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Vorschau->verticalHeader()->setDefaultSectionSize(Vorschau->fontMetrics().height() + 6);
    Vorschau->horizontalHeader()->setDefaultSectionSize(110);

    OkButton = new QPushButton(tr("&Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    Closebutton = new QPushButton(tr("&Abbruch"), this);
    Closebutton->setObjectName(QStringLiteral("Closebutton"));
    Closebutton->setAutoDefault(false);

    auto* zahlen = new QFormLayout;
    zahlen->addRow(Beschriftung(this, tr("Ab Zeile:"), startzeile), startzeile);
    zahlen->addRow(Beschriftung(this, tr("Spalte X-Werte:"), Spalte1), Spalte1);
    zahlen->addRow(Beschriftung(this, tr("Spalte Y-Werte:"), Spalte2), Spalte2);
    zahlen->addRow(Beschriftung(this, tr("Spalte Ausschluss:"), SpalteAusschluss), SpalteAusschluss);
    zahlen->addRow(Beschriftung(this, tr("Spalte u(Y):"), SpalteU), SpalteU);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(OkButton);
    knoepfe->addWidget(Closebutton);
    knoepfe->addStretch(1);
    auto* links = new QVBoxLayout;
    links->addLayout(zahlen);
    links->addStretch(1);

    auto* mitte = new QGridLayout;
    mitte->addLayout(links, 0, 0, 2, 1);
    mitte->addWidget(Texttrenner, 0, 1, 2, 1, Qt::AlignTop);
    mitte->addWidget(Feldtrenner, 0, 2, 2, 1, Qt::AlignTop);
    mitte->addWidget(Dezimaltrenner, 0, 3, 2, 1, Qt::AlignTop);
    mitte->addWidget(Beschriftung(this, tr("X-Werte:"), XWerte), 0, 4);
    mitte->addWidget(XWerte, 1, 4);
    mitte->addWidget(Beschriftung(this, tr("Y-Werte:"), YWerte), 0, 5);
    mitte->addWidget(YWerte, 1, 5);
    mitte->addWidget(Hinweis, 2, 4, 1, 2);
    mitte->addLayout(knoepfe, 0, 6, 2, 1);
    mitte->setColumnStretch(4, 1);
    mitte->setColumnStretch(5, 1);

    auto* datei = new QHBoxLayout;
    datei->addWidget(Beschriftung(this, tr("Dateiname:"), Dateiname));
    datei->addWidget(Dateiname, 1);

    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(datei);
    anordnung->addLayout(mitte);
    anordnung->addWidget(Vorschau, 1);
    // A fixed dialog border, as the original has, wide enough for every caption.
    anordnung->activate();
    setFixedSize(std::max(anordnung->minimumSize().width(), 1000), 660);

    for (QSpinBox* feld : {startzeile, Spalte1, Spalte2, SpalteAusschluss, SpalteU})
        connect(feld, &QSpinBox::valueChanged, this, &TCSVImport::DateinameChange);
    for (Optionsgruppe* gruppe : {Texttrenner, Feldtrenner, Dezimaltrenner})
        connect(gruppe, &Optionsgruppe::Geaendert, this, &TCSVImport::DateinameChange);
    connect(Dateiname, &Pfadeingabe::Geaendert, this, &TCSVImport::DateinameChange);
    connect(OkButton, &QPushButton::clicked, this, &TCSVImport::OkButtonClick);
    connect(Closebutton, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    // The file restored with the settings is read as they say; a file chosen from now on
    // is looked at first.
    Raten = true;
}

// Hiding the dialog on its way out takes over what is still typed into a number field; the
// reading that change would start must not reach members already gone.
TCSVImport::~TCSVImport()
{
    for (QSpinBox* feld : {startzeile, Spalte1, Spalte2, SpalteAusschluss, SpalteU})
        feld->disconnect(this);
}

void TCSVImport::FormCreate()
{
    Formwerte_Laden(this);
}

CsvFormat TCSVImport::Format() const
{
    CsvFormat format;
    format.Startzeile = startzeile->value();
    format.SpalteX = Spalte1->value();
    format.SpalteY = Spalte2->value();
    format.SpalteAusschluss = SpalteAusschluss->value();
    format.SpalteU = SpalteU->value();
    format.Feldtrenner = Feldtrenner_Zeichen(Feldtrenner->ItemIndex());
    format.Textmarker = Textmarker_Zeichen(Texttrenner->ItemIndex());
    format.Dezimal = Dezimalmodus_von(Dezimaltrenner->ItemIndex());
    return format;
}

void TCSVImport::DateinameChange()
{
    Bed.Befehl([this] { Vorschau_Lesen(); });
}

void TCSVImport::Vorschau_Lesen()
{
    // The progress window lets events through; a change meanwhile waits for the next one.
    if (Liest)
        return;
    const QString pfad = Dateiname->Pfad();
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isFile())
        return;
    QScopedValueRollback sperre(Liest, true);
    if (Raten && pfad != Geraten_Fuer)
        Format_Raten(pfad);
    Geraten_Fuer = pfad;

    Fortschrittsfenster fortschritt(this, windowTitle(), tr("Die Datei wird gelesen …"), info.size());

    // Preview and lists are emptied first: a file that cannot be read leaves them so.
    Anzeigen(false);
    Inhalt = CsvInhalt{};
    Gelesen = Format();
    Inhalt = Csv_Datei_Lesen(QFile::encodeName(pfad).toStdString(), Gelesen,
                             fortschritt.Melder());
    Anzeigen(true);
}

// Preselects what the first lines of a new file tell; every choice stays the user's to change.
void TCSVImport::Format_Raten(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray anfang = datei.read(static_cast<qint64>(Csv_Probegroesse));
    const CsvFormat geraten = Csv_Anfang_Raten(std::string_view(anfang.constData(), static_cast<std::size_t>(anfang.size())),
                                               datei.atEnd(), Format());
    const QSignalBlocker s0(startzeile), s1(Spalte1), s2(Spalte2), s3(SpalteAusschluss), s4(Feldtrenner),
        s5(Dezimaltrenner), s6(SpalteU);
    startzeile->setValue(geraten.Startzeile);
    Spalte1->setValue(geraten.SpalteX);
    Spalte2->setValue(geraten.SpalteY);
    SpalteAusschluss->setValue(geraten.SpalteAusschluss);
    SpalteU->setValue(geraten.SpalteU);
    Feldtrenner->SetItemIndex(Feldtrenner_Index(geraten.Feldtrenner));
    Dezimaltrenner->SetItemIndex(Dezimalmodus_Index(geraten.Dezimal));
}

void TCSVImport::Anzeigen(bool gelesen)
{
    const CsvInhalt* inhalt = gelesen ? &Inhalt : nullptr;
    Vorschauinhalt->Setzen(inhalt, Gelesen);
    XModell->Setzen(gelesen ? &Inhalt.X : nullptr);
    YModell->Setzen(gelesen ? &Inhalt.Y : nullptr);
    Hinweis->setText(gelesen ? QString::fromStdString(Csv_Hinweis(Inhalt)) : QString());
}

void TCSVImport::Import1Click()
{
    Bed.Einstellungen_Zeigen(this, true);
}

void TCSVImport::Datei_Vorgeben(const QString& pfad)
{
    Dateiname->SetPfad(pfad);
}

void TCSVImport::OkButtonClick()
{
    bool gefragt = false;
    if (!Uebernahme_Bestaetigt(gefragt))
        return;
    accept();
    Bed.Befehl([this, gefragt] {
        Uebernehmen();
        // The lines left out are named once: in the question, or here; the refused
        // uncertainties, which the question does not name, here.
        const std::string hinweis = gefragt ? Csv_Hinweis_Unsicherheiten(Inhalt) : Csv_Hinweis(Inhalt);
        if (!hinweis.empty())
            Dialoge().Information(Bed.Rahmen(), QString::fromStdString(hinweis));
    });
}

// A reading cut short, or choices that leave out most lines for want of a number, are
// imported only when the user says so; No leaves the dialog open to choose again.
bool TCSVImport::Uebernahme_Bestaetigt(bool& gefragt)
{
    const auto ja = [this](const QString& frage) {
        return Dialoge().Frage(this, frage, false) == Rueckfragen::Antwort::Ja;
    };
    if (!Inhalt.Vollstaendig &&
        !ja(tr("Das Lesen wurde abgebrochen: nur die ersten %1 Zeilen der Datei sind gelesen. "
                           "Nur diese übernehmen?")
                .arg(static_cast<qulonglong>(Inhalt.Gelesene_Zeilen))))
        return false;
    const auto ohne = static_cast<qulonglong>(Inhalt.Ohne_Zahl.size());
    const auto zeilen = static_cast<qulonglong>(Inhalt.X.size()) + ohne;
    if (2 * ohne <= zeilen)
        return true;
    gefragt = true;
    return ja(tr("Von %1 Zeilen haben %2 keine Zahl und werden übersprungen: %3. Trotzdem übernehmen?")
                  .arg(zeilen)
                  .arg(ohne)
                  .arg(QString::fromStdString(Zeilennummern_Text(Inhalt.Ohne_Zahl))));
}

// The imported values make an untitled document in the regression mode in force; Save
// asks for a name, so the file opened before is never overwritten with them.
void TCSVImport::Uebernehmen()
{
    const Sanduhr sanduhr;
    TDaten daten = Dokument::Leere_Daten();
    Csv_Uebernehmen(Inhalt, daten);
    Dok.Importieren(std::move(daten));
}

void TCSVImport::done(int ergebnis)
{
    Bed.Befehl([this] { Formwerte_Speichern(this); });
    QDialog::done(ergebnis);
}

void TCSVImport::mousePressEvent(QMouseEvent* ereignis)
{
    QDialog::mousePressEvent(ereignis);
    DateinameChange();
}

} // namespace fitwerk
