#include "uikit/QtRueckfragen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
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
