#include "about/Tinfodialog.h"

#include "about/Installer.h"
#include "app/Tanwendungsfenster.h"
#include "base/Datei.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "settings/Einstellungsspeicher.h"
#include "support/Einstellungsordner.h"
#include "support/Selbstloeschend.h"
#include "support/SkriptRueckfragen.h"
#include "support/Testserver.h"
#include "support/Vergleich.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

using Antwort = Rueckfragen::Antwort;

TEST(Installer, Versionen)
{
    struct Fall {
        const char* Version;
        bool Ok;
        const char* Text;
        double Nummer;
    };
    for (const Fall& f : {Fall{"2.4.0.117", true, "2.4.0 Build: 117", 2.4}, Fall{"2.12", true, "2.12.0 Build: 0", 2.12},
                          Fall{"1.0.0", true, "1.0.0 Build: 0", 1.0},
                          // a version that cannot be read counts as 1.0.0.0
                          Fall{"2.x", true, "1.0.0 Build: 0", 1.0}, Fall{"", false, "unberührt", 0.0}}) {
        SCOPED_TRACE(f.Version);
        for (const Gebietsschema& format : {Gebietsschema::Deutsch(), Gebietsschema::Englisch()}) {
            Systemformat_Setzen(format);
            QString text = QStringLiteral("unberührt");
            double nummer = 0;
            EXPECT_EQ(Versionstext_Lesen(QString::fromLatin1(f.Version), text), f.Ok);
            EXPECT_EQ(Versionsnummer_Lesen(QString::fromLatin1(f.Version), nummer), f.Ok);
            EXPECT_EQ(text, QString::fromUtf8(f.Text));
            EXPECT_NAHE(nummer, f.Nummer);
        }
    }
    Systemformat_Setzen(Gebietsschema::Deutsch());
    // 2.12 reads as a smaller number than 2.4, as it always did.
    double neu = 0, alt = 0;
    ASSERT_TRUE(Versionsnummer_Lesen(QStringLiteral("2.12"), neu) && Versionsnummer_Lesen(QStringLiteral("2.4"), alt));
    EXPECT_LT(neu, alt);
    QString text;
    EXPECT_TRUE(Versionstext_Lesen(text));
    EXPECT_TRUE(text.contains(QStringLiteral(" Build: ")));
}

TEST(Installer, ServerversionSpracheAdressenEndung)
{
    struct Versionsfall {
        QByteArray Inhalt;
        bool Ok;
        double Wert;
    };
    for (const Gebietsschema& format : {Gebietsschema::Deutsch(), Gebietsschema::Englisch()}) {
        Systemformat_Setzen(format);
        for (const Versionsfall& f : {Versionsfall{"2,5\n", true, 2.5}, Versionsfall{"2.5", true, 2.0},
                                      Versionsfall{"10,25 beta", true, 10.25}, Versionsfall{"3", true, 3.0},
                                      Versionsfall{"", false, -1}, Versionsfall{"\n2,5", false, -1},
                                      Versionsfall{"2,5,1", false, -1}, Versionsfall{"<html>", false, -1}}) {
            SCOPED_TRACE(f.Inhalt.toStdString());
            double wert = -1;
            EXPECT_EQ(Serverversion_Lesen(f.Inhalt, wert), f.Ok);
            EXPECT_NAHE(wert, f.Wert);
        }
        EXPECT_EQ(Systemformat().Dezimaltrenner, format.Dezimaltrenner);
    }
    Systemformat_Setzen(Gebietsschema::Deutsch());

    EXPECT_EQ(Sprache_Ermitteln(QLocale::German), 0);
    EXPECT_EQ(Sprache_Ermitteln(QLocale::English), 1);
    EXPECT_EQ(Sprache_Ermitteln(QLocale::French), 2);
    Sprache_Vorgeben(QLocale::Italian);
    EXPECT_EQ(Sprache_Ermitteln(), 2);
    Sprache_Vorgeben(std::nullopt);

    for (const char* gut : {"https://fitwerk.example.org/download/", "http://127.0.0.1:8080/", "http://localhost/x/",
                            "http://[::1]:81/", "HTTPS://Example.org"})
        EXPECT_TRUE(Adresse_Erlaubt(QUrl(QString::fromLatin1(gut)))) << gut;
    for (const char* schlecht : {"http://fitwerk.example.org/", "ftp://127.0.0.1/", "file:///tmp/", "https:///pfad",
                                 "http://127.0.0.1.example.org/", "kein url"})
        EXPECT_FALSE(Adresse_Erlaubt(QUrl(QString::fromLatin1(schlecht)))) << schlecht;

    EXPECT_EQ(Endung_Ersetzen(QStringLiteral("/a.b/prog"), QStringLiteral(".zip")), QStringLiteral("/a.b/prog.zip"));
    EXPECT_EQ(Endung_Ersetzen(QStringLiteral("/a/prog.tar.gz"), QStringLiteral(".zip")),
              QStringLiteral("/a/prog.tar.zip"));
    EXPECT_EQ(Endung_Ersetzen(QStringLiteral("fitwerk.zip"), QStringLiteral(".ver")), QStringLiteral("fitwerk.ver"));
}

class Infodialog_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        Sprache_Vorgeben(QLocale::German);
        vorher = Url_Oeffner_Setzen([this](const QUrl& adresse) {
            Geoeffnet << adresse;
            return Oeffnen_Gelingt;
        });
        ASSERT_TRUE(Versionsnummer_Lesen(Installiert));
        Server.Seiten["/fitwerk.ver"] = test::Testserver::Datei("2,5\n");
        Server.Seiten["/fitwerk.zip"] = test::Testserver::Datei(Archivbytes());
    }
    void TearDown() override
    {
        delete Dialog.data();
        Url_Oeffner_Setzen(vorher);
        Sprache_Vorgeben(std::nullopt);
        Systemformat_Setzen(Gebietsschema::Deutsch());
    }

    // Bytes that survive only an unchanged copy: zeros, line ends, every byte value.
    static QByteArray Archivbytes()
    {
        QByteArray bytes("PK\x03\x04\r\n\n\r", 8);
        for (int i = 0; i < 600; ++i)
            bytes += static_cast<char>(i % 256);
        return bytes;
    }

    Tinfodialog* Oeffnen()
    {
        auto* dialog = new Tinfodialog(nullptr);
        dialog->Zipname = QStringLiteral("fitwerk.zip");
        dialog->Downloadverzeichnis = Server.Adresse();
        dialog->show();
        Dialog = D = dialog;
        return dialog;
    }

    // The update check with scripted answers to the question and the save dialog.
    void Pruefen(std::initializer_list<Antwort> antworten, std::initializer_list<std::optional<QString>> dateien = {})
    {
        if (!Dialog)
            Oeffnen();
        Skript->Antworten.assign(antworten);
        Skript->Dateien.assign(dateien);
        D->Getnewversion->click();
    }

    QString Zahl(double wert) const { return QString::fromStdString(Format_F(wert, 2)); }
    QString Frage(double server) const
    {
        return QStringLiteral("Version %1, auf dem Server ist %2.\nAktualisieren? [Ja/Nein]")
            .arg(Zahl(Installiert), Zahl(server));
    }
    QString Nach_Download() const
    {
        return QStringLiteral("Installierte Version %1\nVersion auf dem Server %2\nBitte beenden Sie nun zuerst "
                              "dieses Programm.\nDanach entpacken Sie nun die Dateien im Zip Archiv in ihr "
                              "Programmverzeichnis")
            .arg(Zahl(Installiert), Zahl(2.5));
    }
    QString Ziel(const char* name) const { return Ordner.filePath(QString::fromLatin1(name)); }
    QStringList Dateien() const { return QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden); }
    QString Status() const { return D->Statusbar->currentMessage(); }

    test::Einstellungsordner Einstellungen;
    test::Skript Skript;
    test::Testserver Server;
    QTemporaryDir Ordner;
    QPointer<Tinfodialog> Dialog; // gone once the dialog has deleted itself
    Tinfodialog* D = nullptr;     // the dialog of the running test
    QList<QUrl> Geoeffnet;
    bool Oeffnen_Gelingt = true;
    double Installiert = 0;
    Urloeffner vorher;
};

TEST_F(Infodialog_Test, AufbauDeutsch)
{
    // Addresses of the settings file replace the built-in ones.
    IniBild bild;
    bild.Schreiben("Aktualisierung", "Homepage", "https://beispiel.example.net/");
    bild.Schreiben("Aktualisierung", "Downloadverzeichnis", "https://beispiel.example.net/dl/");
    Einstellungsspeicher::Schreiben(bild, Einstellungsspeicher::Inidatei());

    Dialog = D = new Tinfodialog(nullptr);
    EXPECT_EQ(D->Zipname, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower() +
                                   QStringLiteral(".zip"));
    EXPECT_EQ(D->Homepage, QStringLiteral("https://beispiel.example.net/"));
    EXPECT_EQ(D->Downloadverzeichnis, QStringLiteral("https://beispiel.example.net/dl/"));
    EXPECT_EQ(D->Mailadresse, QStringLiteral("info@fitwerk.example.org"));
    EXPECT_EQ(D->Spendenseite, QStringLiteral("https://fitwerk.example.org/spenden"));
    D->show();

    EXPECT_EQ(D->windowTitle(), QStringLiteral("Info über Fitwerk"));
    QString version;
    ASSERT_TRUE(Versionstext_Lesen(version));
    EXPECT_EQ(D->Version, version);
    EXPECT_EQ(D->Versionlabel->text(), QStringLiteral("Version : %1 (%2 Bit)").arg(version).arg(QSysInfo::WordSize));
    EXPECT_EQ(D->Homepagelabel->text(), QStringLiteral("Homepage: https://beispiel.example.net/"));
    const QDateTime datum = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    EXPECT_EQ(D->Datumlabel->text(), QStringLiteral("vom ") + datum.toString(QStringLiteral("dd.MM.yyyy HH:mm")));

    QStringList knoepfe;
    for (QPushButton* k : {D->Okbut, D->Getnewversion, D->Homepagebut, D->Emailbut,
                           D->SpendenButton})
        knoepfe << k->text();
    EXPECT_EQ(knoepfe, (QStringList{"&OK", "&Neue Version", "&Homepage", "&Mail", "Spenden"}));
    EXPECT_TRUE(D->Okbut->isDefault());
    EXPECT_TRUE(D->Getnewversion->toolTip().contains(QStringLiteral("<b>Download</b>")));
    EXPECT_TRUE(D->Getnewversion->toolTip().contains(
        QStringLiteral("Holt eine neue Version dieses Programmes über das Internet")));
    EXPECT_EQ(D->Versionlabel->toolTipDuration(), 5000);
    EXPECT_GE(D->width(), 434);

    // The three web buttons hand their address to the desktop.
    D->Homepagebut->click();
    D->Emailbut->click();
    D->SpendenButton->click();
    EXPECT_EQ(Geoeffnet, (QList<QUrl>{QUrl(QStringLiteral("https://beispiel.example.net/")),
                                      QUrl(QStringLiteral("mailto:info@fitwerk.example.org")),
                                      QUrl(QStringLiteral("https://fitwerk.example.org/spenden"))}));
}

TEST_F(Infodialog_Test, EnglischFuerJedeAndereSprache)
{
    for (const QLocale::Language sprache : {QLocale::English, QLocale::French}) {
        Sprache_Vorgeben(sprache);
        Systemformat_Setzen(Gebietsschema::Englisch());
        Oeffnen();
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Info about Fitwerk"));
        EXPECT_TRUE(D->Datumlabel->text().startsWith(QStringLiteral("from : ")));
        EXPECT_EQ(D->Getnewversion->text(), QStringLiteral("&Get new Version"));
        EXPECT_EQ(D->Emailbut->text(), QStringLiteral("&Email"));
        EXPECT_EQ(D->SpendenButton->text(), QStringLiteral("&Donate"));
        EXPECT_EQ(D->Okbut->text(), QStringLiteral("&OK"));

        // The "," of the version file holds on an English system, and the user's point stays.
        Pruefen({Antwort::Nein});
        const QString installiert = QString::fromStdString(Format_F(Installiert, 2, Gebietsschema::Englisch()));
        EXPECT_EQ(Skript->Texte(QStringLiteral("Frage")),
                  QStringList{QStringLiteral("Version %1, on the Server you find 2.50.\ndo you want to upgrade? "
                                             "[Ja/Nein]")
                                  .arg(installiert)});
        EXPECT_EQ(Systemformat().Dezimaltrenner, ".");
        EXPECT_EQ(Status(), QStringLiteral("4 of 4 Bytes downloaded"));
        Skript->Verlauf.clear();
        delete Dialog.data();
    }
}

TEST_F(Infodialog_Test, FrageZeigtBeideVersionen)
{
    struct Fall {
        QByteArray Inhalt;
        double Server;
    };
    for (const Fall& f : {Fall{"2,5\n", 2.5}, Fall{"2.5", 2.0}, Fall{"0,1", 0.1}}) {
        SCOPED_TRACE(f.Inhalt.toStdString());
        Server.Seiten["/fitwerk.ver"] = test::Testserver::Datei(f.Inhalt);
        Server.Anfragen.clear();
        Skript->Verlauf.clear();
        Pruefen({Antwort::Nein});
        // Asked whatever the order of the versions; No ends the check.
        EXPECT_EQ(Skript->Texte(QStringLiteral("Frage")), QStringList{Frage(f.Server)});
        EXPECT_EQ(Skript->Verlauf.size(), 1U);
        EXPECT_EQ(Server.Protokoll(), (QStringList{"HEAD /fitwerk.ver", "GET /fitwerk.ver"}));
        EXPECT_TRUE(D->Getnewversion->isEnabled());
    }
    const QByteArray kopf = Server.Anfragen.back().Kopf;
    EXPECT_TRUE(kopf.contains("User-Agent: Quistel's Program")) << kopf.toStdString();
    EXPECT_TRUE(kopf.contains("Accept: text/html, */*")) << kopf.toStdString();
}

TEST_F(Infodialog_Test, FehlerDerVersionsdatei)
{
    struct Fall {
        const char* Name;
        std::function<void()> Vorbereiten;
        QString Meldung; // empty: any text of the network layer
    };
    const Fall faelle[] = {
        {"leer", [this] { Server.Seiten["/fitwerk.ver"] = test::Testserver::Datei(""); },
         QStringLiteral("Die Versionsdatei enthält keine gültige Versionsnummer („“).")},
        {"Text", [this] { Server.Seiten["/fitwerk.ver"] = test::Testserver::Datei("<html>Fehler</html>"); },
         QStringLiteral("Die Versionsdatei enthält keine gültige Versionsnummer („<html>Fehler</html>“).")},
        {"404", [this] { Server.Seiten.remove("/fitwerk.ver"); }, {}},
        {"500", [this] { Server.Seiten["/fitwerk.ver"] = test::Testserver::Fehler(500); }, {}},
        {"ohne https",
         [this] {
             Oeffnen()->Downloadverzeichnis = QStringLiteral("http://fitwerk.example.org/download");
         },
         QStringLiteral("Das Downloadverzeichnis „http://fitwerk.example.org/download“ ist keine https-Adresse.")},
        {"Weiterleitung ins Netz ohne https",
         [this] {
             Server.Seiten["/fitwerk.ver"] = test::Testserver::Weiterleitung("http://fitwerk.example.org/fitwerk.ver");
         },
         QStringLiteral("Der Server leitet nach „http://fitwerk.example.org/fitwerk.ver“ weiter, das ist keine "
                        "https-Adresse.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        delete Dialog.data();
        Server.Seiten["/fitwerk.ver"] = test::Testserver::Datei("2,5\n");
        f.Vorbereiten();
        Skript->Verlauf.clear();
        Pruefen({});
        const QStringList fehler = Skript->Texte(QStringLiteral("Fehler"));
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_EQ(Skript->Verlauf.size(), 1U);
        if (f.Meldung.isEmpty())
            EXPECT_FALSE(fehler.front().isEmpty());
        else
            EXPECT_EQ(fehler.front(), f.Meldung);
        EXPECT_TRUE(D->Getnewversion->isEnabled());
    }
}

TEST_F(Infodialog_Test, WeiterleitungWirdGefolgt)
{
    Server.Seiten["/fitwerk.ver"] = test::Testserver::Weiterleitung("/neu/fitwerk.ver");
    Server.Seiten["/neu/fitwerk.ver"] = test::Testserver::Datei("3,1");
    Pruefen({Antwort::Nein});
    EXPECT_EQ(Skript->Texte(QStringLiteral("Frage")), QStringList{Frage(3.1)});
}

TEST_F(Infodialog_Test, ArchivWirdUnveraendertGespeichertUndGeoeffnet)
{
    for (const bool mit_laenge : {true, false}) {
        SCOPED_TRACE(mit_laenge);
        for (const char* seite : {"/fitwerk.ver", "/fitwerk.zip"})
            Server.Seiten[seite].Mit_Laenge = mit_laenge;
        Skript->Verlauf.clear();
        Geoeffnet.clear();
        Pruefen({Antwort::Ja}, {Ziel("archiv.dat")});

        // The name is forced to ".zip"; the bytes are those of the server.
        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("archiv.zip")});
        QFile datei(Ziel("archiv.zip"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), Archivbytes());
        EXPECT_EQ(Geoeffnet, QList<QUrl>{QUrl::fromLocalFile(Ziel("archiv.zip"))});
        EXPECT_EQ(Skript->Texte(QStringLiteral("Information")), QStringList{Nach_Download()});
        const QString gesamt = mit_laenge ? QString::number(Archivbytes().size()) : QStringLiteral("-1");
        EXPECT_EQ(Status(), QStringLiteral("Heruntergeladen %1 von %2 Bytes").arg(Archivbytes().size()).arg(gesamt));

        EXPECT_EQ(Skript->LetzteWahl.Filter, QStringLiteral("Alles (*.*)"));
        EXPECT_EQ(Skript->LetzteWahl.Dateiname,
                  QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + QLatin1Char('/') +
                      QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".zip"));
        QFile::remove(Ziel("archiv.zip"));
    }
    EXPECT_EQ(Server.Protokoll().mid(Server.Protokoll().size() - 4),
              (QStringList{"HEAD /fitwerk.ver", "GET /fitwerk.ver", "HEAD /fitwerk.zip", "GET /fitwerk.zip"}))
        << Server.Protokoll().join(QLatin1Char('|')).toStdString();
}

TEST_F(Infodialog_Test, AbbruchUndFehlerNachDerFrage)
{
    // Cancelling the save dialog drops the download without a word.
    Pruefen({Antwort::Ja}, {std::nullopt});
    EXPECT_TRUE(Dateien().isEmpty());
    EXPECT_TRUE(Geoeffnet.isEmpty());
    EXPECT_EQ(Skript->Verlauf.size(), 2U); // the question and the save dialog

    const QString verbindung = QStringLiteral("Problem beim Verbinden mit dem Server");
    // The archive cannot be fetched, or the file cannot be written.
    Server.Seiten.remove("/fitwerk.zip");
    Skript->Verlauf.clear();
    Pruefen({Antwort::Ja});
    EXPECT_EQ(Skript->Texte(QStringLiteral("Information")), QStringList{verbindung});
    Server.Seiten["/fitwerk.zip"] = test::Testserver::Datei(Archivbytes());
    Skript->Verlauf.clear();
    Pruefen({Antwort::Ja}, {Ziel("fehlt/archiv.zip")});
    EXPECT_EQ(Skript->Texte(QStringLiteral("Information")), QStringList{verbindung});
    EXPECT_TRUE(Geoeffnet.isEmpty());

    // The desktop cannot open the archive: it is saved all the same.
    Oeffnen_Gelingt = false;
    Skript->Verlauf.clear();
    Pruefen({Antwort::Ja}, {Ziel("archiv")});
    EXPECT_EQ(Skript->Texte(QStringLiteral("Information")),
              (QStringList{QStringLiteral("ZIP Entpacker kann nicht geöffnet werden!"), Nach_Download()}));
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("archiv.zip")});
}

TEST_F(Infodialog_Test, SchliessenWaehrendDerUebertragungBrichtAb)
{
    Server.Seiten["/fitwerk.zip"].Anhalten = true;
    bool knopf_aus = false;
    Tinfodialog* dialog = Oeffnen();
    Server.Bei_Anfrage = [&](const test::Testserver::Anfrage& anfrage) {
        if (anfrage.Methode != "GET" || anfrage.Pfad != "/fitwerk.zip")
            return;
        knopf_aus = !dialog->Getnewversion->isEnabled();
        // A second check while one runs does nothing.
        dialog->Getnewversionclick();
        QTimer::singleShot(50, dialog, &QWidget::close);
    };
    Pruefen({Antwort::Ja}, {Ziel("archiv.zip")});
    EXPECT_TRUE(knopf_aus);
    EXPECT_EQ(Server.Protokoll(),
              (QStringList{"HEAD /fitwerk.ver", "GET /fitwerk.ver", "HEAD /fitwerk.zip", "GET /fitwerk.zip"}));
    // No save dialog, no message, no file; the dialog goes once the check has unwound.
    EXPECT_EQ(Skript->Verlauf.size(), 1U);
    EXPECT_TRUE(Dateien().isEmpty());
    test::Erwarte_Selbst_Geloescht(Dialog);
}

TEST_F(Infodialog_Test, InfoBefehlOeffnetJeweilsNeuenDialog)
{
    Tanwendungsfenster fenster;
    test::Erwarte_Neues_Fenster_Je_Befehl<Tinfodialog>(
        fenster, "Info1", [](Tinfodialog& d) { EXPECT_EQ(d.Zipname, QStringLiteral("fitwerk.zip")); });
}

} // namespace
} // namespace fitwerk
