#include "desktop/Verknuepfung.h"

#include "app/Tanwendungsfenster.h"
#include "desktop/Tverknuepfungsform.h"
#include "support/Selbstloeschend.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(Verknuepfung, ExecWirdGequotetUndMaskiert)
{
    struct Fall {
        const char* Pfad;
        const char* Exec; // as it stands in the file
    };
    for (const Fall& f : {Fall{"/opt/fitwerk/fitwerk", R"(Exec="/opt/fitwerk/fitwerk" %f)"},
                          Fall{"/home/a b/Fit werk", R"(Exec="/home/a b/Fit werk" %f)"},
                          Fall{"/x/$HOME/`id`/100%", R"(Exec="/x/\\$HOME/\\`id\\`/100%%" %f)"},
                          Fall{R"(/x/"q"\y)", R"(Exec="/x/\\"q\\"\\\\y" %f)"}}) {
        SCOPED_TRACE(f.Pfad);
        const QStringList zeilen = Desktop_Eintrag(QString::fromUtf8(f.Pfad), QStringLiteral("Fitwerk"), {},
                                                   QStringLiteral("fitwerk"))
                                       .split(QLatin1Char('\n'));
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(f.Exec))) << zeilen.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Exec_Argument(QStringLiteral("/a/$b")), QStringLiteral(R"("/a/\$b")"));
    // The working folder is a plain string value: only the string escapes apply.
    const QString eintrag =
        Desktop_Eintrag(QStringLiteral("/p/prog"), QStringLiteral("Zeile 1\nZeile 2"), QStringLiteral("/w\\x"), {});
    EXPECT_TRUE(eintrag.contains(QStringLiteral("\nPath=/w\\\\x\n")));
    EXPECT_TRUE(eintrag.contains(QStringLiteral("\nComment=Zeile 1\\nZeile 2\n")));
    EXPECT_FALSE(eintrag.contains(QStringLiteral("Icon=")));
    EXPECT_TRUE(eintrag.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
}

// A home of its own with desktop and data folders where the launchers go.
class Verknuepfung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            if (qEnvironmentVariableIsSet(name))
                Umgebung[name] = qgetenv(name);
            else
                Umgebung[name] = std::nullopt;
        qputenv("HOME", Heim.path().toUtf8());
        qputenv("XDG_DATA_HOME", Pfad("daten").toUtf8());
        qputenv("XDG_CONFIG_HOME", Pfad("konfig").toUtf8());
        QDir(Heim.path()).mkpath(QStringLiteral("Desktop"));
    }
    void TearDown() override
    {
        delete Form.data();
        for (auto it = Umgebung.cbegin(); it != Umgebung.cend(); ++it)
            if (it.value())
                qputenv(it.key(), *it.value());
            else
                qunsetenv(it.key());
    }

    QString Pfad(const char* relativ) const { return Heim.filePath(QString::fromUtf8(relativ)); }
    static QString Eintragsname()
    {
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".desktop");
    }

    static QMap<QString, QString> Schluessel(const QString& pfad)
    {
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
        QMap<QString, QString> werte;
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(zeilen.value(0), QStringLiteral("[Desktop Entry]"));
        for (const QString& zeile : zeilen.mid(1))
            werte.insert(zeile.section(QLatin1Char('='), 0, 0), zeile.section(QLatin1Char('='), 1));
        return werte;
    }

    Tverknuepfungsform* Oeffnen()
    {
        Form = F = new Tverknuepfungsform(nullptr);
        F->show();
        return F;
    }

    QTemporaryDir Heim;
    QMap<const char*, std::optional<QByteArray>> Umgebung;
    test::Skript Skript;
    QPointer<Tverknuepfungsform> Form; // gone once the dialog has deleted itself
    Tverknuepfungsform* F = nullptr;    // the dialog of the running test
};

TEST_F(Verknuepfung_Test, DesktopUndProgrammmenue)
{
    Oeffnen();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Verknüpfungen anlegen"));
    EXPECT_EQ(F->Desktopbut->text(), QStringLiteral("Desktop Icon"));
    EXPECT_EQ(F->Programmmenu->text(), QStringLiteral("Programm Menü"));
    EXPECT_EQ(F->Button1->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(F->Button1->isDefault());
    EXPECT_EQ(F->Button2->text(), QStringLiteral("&Hilfe"));

    // Twice on the desktop still gives one launcher.
    F->Desktopbut->click();
    F->Desktopbut->click();
    F->Programmmenu->click();
    EXPECT_TRUE(Skript->Verlauf.empty());
    EXPECT_EQ(QDir(Pfad("Desktop")).entryList(QDir::Files | QDir::Hidden), QStringList{Eintragsname()});
    EXPECT_EQ(QDir(Pfad("daten/applications")).entryList(QDir::Files | QDir::Hidden), QStringList{Eintragsname()});

    const QString programm = QCoreApplication::applicationFilePath();
    const QString symbol = Pfad("daten/icons/hicolor/scalable/apps/fitwerk.svg");
    for (const QString& eintrag : {Pfad("Desktop/") + Eintragsname(), Pfad("daten/applications/") + Eintragsname()}) {
        SCOPED_TRACE(eintrag.toStdString());
        const QMap<QString, QString> werte = Schluessel(eintrag);
        EXPECT_EQ(werte.value(QStringLiteral("Type")), QStringLiteral("Application"));
        EXPECT_EQ(werte.value(QStringLiteral("Name")), QStringLiteral("Fitwerk"));
        EXPECT_EQ(werte.value(QStringLiteral("Comment")), QStringLiteral("Fitwerk"));
        EXPECT_EQ(werte.value(QStringLiteral("Exec")), QLatin1Char('"') + programm + QStringLiteral("\" %f"));
        EXPECT_EQ(werte.value(QStringLiteral("MimeType")), QStringLiteral("application/x-fitwerk-messdaten;text/csv;"));
        EXPECT_EQ(werte.value(QStringLiteral("Path")), QFileInfo(programm).absolutePath());
        EXPECT_EQ(werte.value(QStringLiteral("Icon")), symbol);
    }
    EXPECT_TRUE(QFileInfo(Pfad("Desktop/") + Eintragsname()).isExecutable());
    QFile bild(symbol), quelle(QStringLiteral(":/fitwerk/fitwerk.svg"));
    ASSERT_TRUE(bild.open(QIODevice::ReadOnly) && quelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(bild.readAll(), quelle.readAll());
    EXPECT_TRUE(F->isVisible());
}

TEST_F(Verknuepfung_Test, OrdnerDesDesktops)
{
    // The user's own name for the desktop folder counts.
    QDir(Heim.path()).mkpath(QStringLiteral("konfig"));
    QDir(Heim.path()).mkpath(QStringLiteral("Schreibtisch"));
    QFile dirs(Pfad("konfig/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    dirs.close();
    EXPECT_EQ(Verknuepfungsordner(Verknuepfungsort::Desktop), Pfad("Schreibtisch"));
    EXPECT_EQ(Verknuepfung_Anlegen(QStringLiteral("/opt/fw/fitwerk.bin"), Verknuepfungsort::Desktop,
                                   QStringLiteral("Fitwerk")),
              Pfad("Schreibtisch/fitwerk.desktop"));

    // A desktop folder that does not exist: nothing is written and nothing said.
    QDir(Pfad("Schreibtisch")).removeRecursively();
    Oeffnen()->Desktopbut->click();
    EXPECT_TRUE(Skript->Verlauf.empty());
    EXPECT_FALSE(QFileInfo::exists(Pfad("Schreibtisch")));
    EXPECT_TRUE(Form);
}

TEST_F(Verknuepfung_Test, NichtSchreibbarMeldetUndSchliesst)
{
    // A file where the applications folder belongs.
    QDir(Heim.path()).mkpath(QStringLiteral("daten"));
    QFile sperre(Pfad("daten/applications"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    Oeffnen()->Programmmenu->click();
    EXPECT_EQ(Skript->Texte(QStringLiteral("Fehler")),
              QStringList{QStringLiteral("Sie haben keine Berechtigung Applikationen zu verknüpfen!")});
    test::Erwarte_Selbst_Geloescht(Form);
}

TEST_F(Verknuepfung_Test, BefehlOeffnetJeweilsNeuenDialog)
{
    Tanwendungsfenster fenster;
    test::Erwarte_Neues_Fenster_Je_Befehl<Tverknuepfungsform>(fenster, "Verknpfungen1");
}

} // namespace
} // namespace fitwerk
