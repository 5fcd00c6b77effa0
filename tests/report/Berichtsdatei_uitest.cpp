#include "report/Berichtsdatei.h"

#include "base/Datei.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/TDatenAusgabe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fitwerk {
namespace {

std::string Pfad(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

mode_t Modus(const QString& pfad)
{
    struct stat info {};
    EXPECT_EQ(::lstat(Pfad(pfad).c_str(), &info), 0) << pfad.toStdString();
    return info.st_mode;
}

// Sets an environment variable for the lifetime of the object (unsets it for an empty value).
class Umgebung final {
public:
    Umgebung(const char* name, const QByteArray& wert) : Name(name), Alt(qgetenv(name)), Gesetzt(qEnvironmentVariableIsSet(name))
    {
        if (wert.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, wert);
    }
    ~Umgebung()
    {
        if (Gesetzt)
            qputenv(Name, Alt);
        else
            qunsetenv(Name);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* Name;
    QByteArray Alt;
    bool Gesetzt;
};

TEST(Berichtsdatei, LaufzeitordnerWennPrivat)
{
    QTemporaryDir laufzeit; // 0700 and ours
    Umgebung xdg("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    EXPECT_EQ(Temporaerordner(), laufzeit.path());
    EXPECT_EQ(Berichtsdatei(), laufzeit.path() + QStringLiteral("/x.html"));
}

// Without a usable runtime folder the program makes its own private folder in the temp path.
TEST(Berichtsdatei, SonstEigenerOrdnerMitModus0700)
{
    QTemporaryDir tmp;
    QTemporaryDir offen;
    ::chmod(Pfad(offen.path()).c_str(), 0755);
    const QString eigener = tmp.path() + QStringLiteral("/fitwerk-") + QString::number(::getuid());
    Umgebung tmpdir("TMPDIR", QFile::encodeName(tmp.path()));

    const std::vector<QByteArray> laufzeiten{{}, QFile::encodeName(offen.path()), "/gibt/es/nicht"};
    for (const QByteArray& laufzeit : laufzeiten) {
        Umgebung xdg("XDG_RUNTIME_DIR", laufzeit);
        EXPECT_EQ(Temporaerordner(), eigener) << laufzeit.toStdString();
        EXPECT_TRUE(S_ISDIR(Modus(eigener)));
        EXPECT_EQ(Modus(eigener) & 0777, 0700u);
    }

    // A folder of ours that others may enter is closed again.
    ::chmod(Pfad(eigener).c_str(), 0755);
    Umgebung xdg("XDG_RUNTIME_DIR", {});
    EXPECT_EQ(Temporaerordner(), eigener);
    EXPECT_EQ(Modus(eigener) & 0777, 0700u);
}

TEST(Berichtsdatei, VerweisStattOrdnerWirdErsetztNichtBenutzt)
{
    QTemporaryDir tmp;
    QTemporaryDir fremd;
    ::chmod(Pfad(fremd.path()).c_str(), 0755);
    const QString eigener = tmp.path() + QStringLiteral("/fitwerk-") + QString::number(::getuid());
    ASSERT_TRUE(QFile::link(fremd.path(), eigener));
    Umgebung tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    Umgebung xdg("XDG_RUNTIME_DIR", {});

    EXPECT_EQ(Temporaerordner(), eigener);
    EXPECT_FALSE(S_ISLNK(Modus(eigener)));
    EXPECT_TRUE(S_ISDIR(Modus(eigener)));
    EXPECT_EQ(Modus(fremd.path()) & 0777, 0755u); // the link's target is untouched
}

TEST(Berichtsdatei, FremderOrdnerWirdAbgelehnt)
{
    if (::getuid() == 0)
        GTEST_SKIP() << "als root gehört jeder Ordner uns";
    // "/" belongs to root: as the runtime folder it is refused, as the temp path's
    // sub-folder it cannot be made.
    QTemporaryDir tmp;
    ::chmod(Pfad(tmp.path()).c_str(), 0500);
    Umgebung tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    Umgebung xdg("XDG_RUNTIME_DIR", "/");
    EXPECT_THROW(Temporaerordner(), std::runtime_error);
    ::chmod(Pfad(tmp.path()).c_str(), 0700);
}

// The scratch page is written by renaming a new file over it, so a link planted in its
// place is replaced and its target keeps its content.
TEST(Berichtsdatei, SchreibenFolgtKeinemVerweis)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("ziel.txt"));
    const QString bericht = ordner.filePath(QStringLiteral("x.html"));
    Datei_Schreiben(Pfad(ziel), "alt");
    ASSERT_TRUE(QFile::link(ziel, bericht));

    Datei_Schreiben(Pfad(bericht), "<html></html>\r\n");
    EXPECT_EQ(Datei_Lesen(Pfad(ziel)), "alt");
    EXPECT_TRUE(S_ISREG(Modus(bericht)));
    EXPECT_EQ(Datei_Lesen(Pfad(bericht)), "<html></html>\r\n");
}

TEST(Berichtsdatei, SeiteWirdInDieBerichtsdateiGeschrieben)
{
    QTemporaryDir laufzeit;
    Umgebung xdg("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    TDaten daten;
    daten.Titel = "Größe";
    for (int i = 0; i < 3; ++i) {
        daten.SetX(i, i);
        daten.SetY(i, 2.0 * i + 1.0);
    }
    TRegression regression;
    regression.Setdaten(daten.Feld());
    ASSERT_EQ(regression.Set_Regression(L_Regression), "");
    TDatenAusgabe ausgabe;
    ausgabe.Daten = &daten;
    ausgabe.Regression = &regression;
    ausgabe.Jahr = 2020;
    ausgabe.Monat = 1;
    ausgabe.Tag = 2;

    const QString datei = Berichtsdatei_Schreiben(ausgabe);
    EXPECT_EQ(datei, Berichtsdatei());
    const std::string bytes = Datei_Lesen(Pfad(datei));
    EXPECT_EQ(bytes, Seite_Kodieren(ausgabe.Seite()));
    EXPECT_NE(bytes.find("<title>Gr\xF6\xDF" "e</title>\r\n"), std::string::npos);
}

} // namespace
} // namespace fitwerk
