#include "uikit/QtRueckfragen.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace fitwerk {

namespace {

std::unique_ptr<Rueckfragen>& Aktuelle()
{
    static std::unique_ptr<Rueckfragen> rueckfragen = std::make_unique<QtRueckfragen>();
    return rueckfragen;
}

QString Filtereintrag(const QString& filter, int index)
{
    const QStringList eintraege = filter.split(QStringLiteral(";;"));
    return (index >= 1 && index <= eintraege.size()) ? eintraege.at(index - 1) : QString();
}

int Filterposition(const QString& filter, const QString& eintrag)
{
    return static_cast<int>(filter.split(QStringLiteral(";;")).indexOf(eintrag)) + 1;
}

std::optional<QString> Dateidialog(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(eltern, wahl.Titel, wahl.Dateiname, wahl.Filter);
    dialog.setAcceptMode(modus);
    dialog.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, QApplication::platformName() == QLatin1String("offscreen"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, wahl.Selbst_Ersetzen_Fragen);
    dialog.setOption(QFileDialog::HideNameFilterDetails, wahl.Nur_Filternamen);
    if (!wahl.Endung.isEmpty())
        dialog.setDefaultSuffix(wahl.Endung);
    const QString filter = Filtereintrag(wahl.Filter, wahl.Filterindex);
    if (!filter.isEmpty())
        dialog.selectNameFilter(filter);
    if (!wahl.Dateiname.isEmpty())
        dialog.selectFile(wahl.Dateiname);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    wahl.Filterindex = Filterposition(wahl.Filter, dialog.selectedNameFilter());
    return dialog.selectedFiles().constFirst();
}

} // namespace

Rueckfragen& Dialoge()
{
    return *Aktuelle();
}

std::unique_ptr<Rueckfragen> Dialoge_Setzen(std::unique_ptr<Rueckfragen> neu)
{
    std::unique_ptr<Rueckfragen> alt = std::move(Aktuelle());
    Aktuelle() = std::move(neu);
    return alt;
}

namespace {

// Messages name files, cells and titles as the user wrote them: shown literally.
QMessageBox::StandardButton Meldung(QWidget* eltern, QMessageBox::Icon art, const QString& text,
                                    QMessageBox::StandardButtons knoepfe)
{
    QMessageBox box(art, QApplication::applicationDisplayName(), text, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtRueckfragen::Fehler(QWidget* eltern, const QString& text)
{
    Meldung(eltern, QMessageBox::Critical, text, QMessageBox::Ok);
}

void QtRueckfragen::Information(QWidget* eltern, const QString& text)
{
    Meldung(eltern, QMessageBox::Information, text, QMessageBox::Ok);
}

Rueckfragen::Antwort QtRueckfragen::Frage(QWidget* eltern, const QString& text, bool mit_abbrechen)
{
    QMessageBox::StandardButtons knoepfe = QMessageBox::Yes | QMessageBox::No;
    if (mit_abbrechen)
        knoepfe |= QMessageBox::Cancel;
    switch (Meldung(eltern, QMessageBox::Question, text, knoepfe)) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return mit_abbrechen ? Antwort::Abbrechen : Antwort::Nein;
    }
}

std::optional<QString> QtRueckfragen::Oeffnen(QWidget* eltern, Dateiwahl& wahl)
{
    return Dateidialog(eltern, wahl, QFileDialog::AcceptOpen);
}

std::optional<QString> QtRueckfragen::Speichern(QWidget* eltern, Dateiwahl& wahl)
{
    return Dateidialog(eltern, wahl, QFileDialog::AcceptSave);
}

std::optional<QString> QtRueckfragen::Eingabe(QWidget* eltern, const QString& titel, const QString& aufforderung,
                                              const QString& vorgabe)
{
    bool ok = false;
    const QString text = QInputDialog::getText(eltern, titel, aufforderung, QLineEdit::Normal, vorgabe, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QColor> QtRueckfragen::Farbe(QWidget* eltern, const QColor& start)
{
    const QColor farbe = QColorDialog::getColor(start, eltern);
    if (!farbe.isValid())
        return std::nullopt;
    return farbe;
}

std::optional<QFont> QtRueckfragen::Schrift(QWidget* eltern, const QFont& start)
{
    bool ok = false;
    const QFont schrift = QFontDialog::getFont(&ok, start, eltern);
    if (!ok)
        return std::nullopt;
    return schrift;
}

bool QtRueckfragen::Drucken(QWidget* eltern, QPrinter& drucker)
{
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace fitwerk
