#include "uikit/QtRueckfragen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

struct Gesehen {
    QStringList Filter;
    bool Fragt_Vor_Ersetzen = true;
};

// Opens the real file dialog, notes what it shows and cancels it.
Gesehen Anschauen(bool speichern, Rueckfragen::Dateiwahl wahl)
{
    Gesehen gesehen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        const auto* typen = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; typen != nullptr && i < typen->count(); ++i)
            gesehen.Filter << typen->itemText(i);
        gesehen.Fragt_Vor_Ersetzen = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    QtRueckfragen dialoge;
    const auto gewaehlt = speichern ? dialoge.Speichern(nullptr, wahl) : dialoge.Oeffnen(nullptr, wahl);
    EXPECT_FALSE(gewaehlt.has_value());
    return gesehen;
}

TEST(QtRueckfragen, DateidialogZeigtJedesMusterEinmalUndFragtNurWennGewuenscht)
{
    Rueckfragen::Dateiwahl wahl{QStringLiteral("Wahl"), QStringLiteral("CSV-Dateien (*.csv] (*.csv);;Alle Dateien (*) (*)"),
                                1, QString(), QString()};
    // Names that carry their patterns are shown alone: no pattern twice.
    wahl.Nur_Filternamen = true;
    EXPECT_EQ(Anschauen(false, wahl).Filter, QStringList({"CSV-Dateien (*.csv]", "Alle Dateien (*)"}));

    // A caller that forces the extension asks about the file it writes itself.
    wahl.Endung = QStringLiteral("csv");
    EXPECT_TRUE(Anschauen(true, wahl).Fragt_Vor_Ersetzen);
    wahl.Selbst_Ersetzen_Fragen = true;
    EXPECT_FALSE(Anschauen(true, wahl).Fragt_Vor_Ersetzen);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// A message names files and cells as the user wrote them: shown literally, never as rich text.
TEST(QtRueckfragen, MeldungenZeigenTextWieGeschrieben)
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box";
            return;
        }
        format = box->textFormat();
        text = box->text();
        box->reject();
    });
    QtRueckfragen dialoge;
    dialoge.Fehler(nullptr, QStringLiteral("Zeile 1: „<b>Kraft</b>“ ist keine Zahl."));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, QStringLiteral("Zeile 1: „<b>Kraft</b>“ ist keine Zahl."));
}

} // namespace
} // namespace fitwerk
