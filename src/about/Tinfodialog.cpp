#include "about/Tinfodialog.h"

#include "about/Installer.h"
#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Speicherziel.h"
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "settings/Einstellungsspeicher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QStatusBar>
#include <QSysInfo>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace fitwerk {

// The texts that follow the user's language.
struct Infotexte {
    QString Datum;
    QString Frage;
    QString Oeffnen_Fehler;
    QString Filter;
    QString Titel;
    QString Fortschritt;
    QString Nach_Download;
    QString Download_Fehler;
    QString Neue_Version;
    QString Homepage;
    QString Email;
    QString Spenden;
    QString Speichern_Titel;
    QString Adresse_Fehler;
    QString Weiterleitung_Fehler;
    QString Versions_Fehler;
};

namespace {

const Infotexte Deutsch{
    QStringLiteral("vom "),
    QStringLiteral("Version %1, auf dem Server ist %2.\nAktualisieren?"),
    QStringLiteral("ZIP Entpacker kann nicht geöffnet werden!"),
    QStringLiteral("Alles (*.*)"),
    QStringLiteral("Info über "),
    QStringLiteral("Heruntergeladen %1 von %2 Bytes"),
    QStringLiteral("Installierte Version %1\nVersion auf dem Server %2\nBitte beenden Sie nun zuerst dieses "
                   "Programm.\nDanach entpacken Sie nun die Dateien im Zip Archiv in ihr Programmverzeichnis"),
    QStringLiteral("Problem beim Verbinden mit dem Server"),
    QStringLiteral("&Neue Version"),
    QStringLiteral("&Homepage"),
    QStringLiteral("&Mail"),
    QStringLiteral("Spenden"),
    QStringLiteral("Speichern unter"),
    QStringLiteral("Das Downloadverzeichnis „%1“ ist keine https-Adresse."),
    QStringLiteral("Der Server leitet nach „%1“ weiter, das ist keine https-Adresse."),
    QStringLiteral("Die Versionsdatei enthält keine gültige Versionsnummer („%1“)."),
};

const Infotexte Englisch{
    QStringLiteral("from : "),
    QStringLiteral("Version %1, on the Server you find %2.\ndo you want to upgrade?"),
    QStringLiteral("ZIP Decompressor can not be started!"),
    QStringLiteral("Anything (*.*)"),
    QStringLiteral("Info about "),
    QStringLiteral("%1 of %2 Bytes downloaded"),
    QStringLiteral("Installed version %1\nVersion on the Server %2\nPlease close now this program.\nafter that "
                   "pleas unzip the files of the zip archive in the installation folder"),
    QStringLiteral("Error when connecting the server!"),
    QStringLiteral("&Get new Version"),
    QStringLiteral("&Homepage"),
    QStringLiteral("&Email"),
    QStringLiteral("&Donate"),
    QStringLiteral("Save as"),
    QStringLiteral("The download directory \"%1\" is no https address."),
    QStringLiteral("The server redirects to \"%1\", which is no https address."),
    QStringLiteral("The version file holds no valid version number (\"%1\")."),
};

// The maker's addresses; placeholders under a reserved example domain until a real
// server is named in the settings file.
const char* const Abschnitt = "Aktualisierung";
const QString Vorgabe_Download = QStringLiteral("https://fitwerk.example.org/download/");
const QString Vorgabe_Homepage = QStringLiteral("https://fitwerk.example.org/");
const QString Vorgabe_Mail = QStringLiteral("info@fitwerk.example.org");
const QString Vorgabe_Spenden = QStringLiteral("https://fitwerk.example.org/spenden");

// A transfer that delivers nothing for this long fails.
constexpr int Wartezeit_ms = 30000;

struct Spaeter_Loeschen {
    void operator()(QObject* objekt) const { objekt->deleteLater(); }
};

// Tool tips in two parts, title and text, as "Titel|Text".
void Hinweis(QWidget* element, const QString& titel_text)
{
    const qsizetype strich = titel_text.indexOf(QLatin1Char('|'));
    element->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(titel_text.left(strich).toHtmlEscaped(),
                                                                titel_text.mid(strich + 1).toHtmlEscaped()));
    element->setToolTipDuration(5000);
}

QLabel* Beschriftung(const char* name, const QString& text, const QString& hinweis, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Hinweis(label, hinweis);
    return label;
}

QPushButton* Knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAutoDefault(false);
    if (!hinweis.isEmpty())
        Hinweis(knopf, hinweis);
    return knopf;
}

QString Zwei_Stellen(double wert)
{
    return QString::fromStdString(Format_F(wert, 2));
}

} // namespace

Tinfodialog::Tinfodialog(QWidget* eltern)
    : QDialog(eltern),
      Versionlabel(Beschriftung("Versionlabel", QStringLiteral("version"),
                                tr("Version|Geben Sie diese Informationen bei Kontaktaufnahme an"), this)),
      Datumlabel(Beschriftung("Datumlabel", tr("Datum"),
                              tr("Erstelldatum|Speicherdatum dieser Version"), this)),
      Copyrightlabel(Beschriftung("Copyrightlabel", tr("© Die Entwickler von Fitwerk"),
                                  tr("Urheber|Der Programmierer dieses Programmes"), this)),
      Homepagelabel(Beschriftung("Homepagelabel", QStringLiteral("Homepage"),
                                 tr("Homepage|Die Homepage mit interessanten Themen"), this)),
      Okbut(Knopf("Okbut", QStringLiteral("&OK"), tr("Ok|Schließt diesen Dialog"), this)),
      Getnewversion(Knopf("Getnewversion", QStringLiteral("&Neue Version"),
                          tr("Download|Holt eine neue Version dieses Programmes über das Internet"), this)),
      Homepagebut(Knopf("Homepagebut", QStringLiteral("&Homepage"),
                        tr("Homepage|Ruft den Webbrowser mit der Homepage des Autors auf"), this)),
      Emailbut(Knopf("Emailbut", QStringLiteral("&Mail"),
                     tr("E-Mail|Startet ihr Mailprogramm zum schreiben einer Mail an den Autor"), this)),
      SpendenButton(Knopf("SpendenButton", QStringLiteral("Spenden"), {}, this)), Statusbar(new QStatusBar(this)),
      Http(new QNetworkAccessManager(this)), Texte(Sprache_Ermitteln() == 0 ? Deutsch : Englisch)
{
    setObjectName(QStringLiteral("Infodialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")));

    Okbut->setDefault(true);
    Okbut->setAutoDefault(true);
    Statusbar->setObjectName(QStringLiteral("Statusbar"));
    Statusbar->setSizeGripEnabled(false);
    Hinweis(Statusbar, tr("Status|Fortschritt des Downloads"));
    Http->setObjectName(QStringLiteral("Http"));

    connect(Okbut, &QPushButton::clicked, this, &Tinfodialog::Okbutclick);
    connect(Getnewversion, &QPushButton::clicked, this, &Tinfodialog::Getnewversionclick);
    connect(Homepagebut, &QPushButton::clicked, this, &Tinfodialog::Homepagebutclick);
    connect(Emailbut, &QPushButton::clicked, this, &Tinfodialog::Emailbutclick);
    connect(SpendenButton, &QPushButton::clicked, this, &Tinfodialog::SpendenButtonClick);
    Hilfetaste(this, Hilfe_Info);

    auto* symbol = new QLabel(this);
    symbol->setPixmap(windowIcon().pixmap(64, 64));
    symbol->setAlignment(Qt::AlignTop);
    auto* angaben = new QVBoxLayout;
    for (QLabel* label : {Versionlabel, Datumlabel, Copyrightlabel, Homepagelabel})
        angaben->addWidget(label);
    auto* oben = new QHBoxLayout;
    oben->setSpacing(16);
    oben->addWidget(symbol);
    oben->addLayout(angaben, 1);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {Okbut, Getnewversion, Homepagebut, Emailbut, SpendenButton})
        knoepfe->addWidget(knopf);
    auto* innen = new QVBoxLayout;
    innen->setContentsMargins(12, 12, 12, 6);
    innen->addLayout(oben);
    innen->addSpacing(8);
    innen->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(innen);
    layout->addWidget(Statusbar);
    // A fixed dialog at least as wide as it always was.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Statusbar->setMinimumWidth(434);

    FormCreate();
}

Tinfodialog::~Tinfodialog() = default;

void Tinfodialog::FormCreate()
{
    Zipname = Endung_Ersetzen(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower(),
                              QStringLiteral(".zip"));
    const IniBild einstellungen = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    const auto wert = [&](const char* name, const QString& vorgabe) {
        const QString text = QString::fromStdString(einstellungen.Lesen(Abschnitt, name, "")).trimmed();
        return text.isEmpty() ? vorgabe : text;
    };
    Downloadverzeichnis = wert("Downloadverzeichnis", Vorgabe_Download);
    Homepage = wert("Homepage", Vorgabe_Homepage);
    Mailadresse = wert("Mailadresse", Vorgabe_Mail);
    Spendenseite = wert("Spendenseite", Vorgabe_Spenden);

    Getnewversion->setText(Texte.Neue_Version);
    Homepagebut->setText(Texte.Homepage);
    Emailbut->setText(Texte.Email);
    SpendenButton->setText(Texte.Spenden);
    // Some room around the captions of either language.
    for (QPushButton* knopf : {Okbut, Getnewversion, Homepagebut, Emailbut, SpendenButton})
        knopf->setMinimumWidth(std::max(knopf->sizeHint().width() + 16, 88));
}

void Tinfodialog::FormShow()
{
    setWindowTitle(Texte.Titel + QApplication::applicationDisplayName());
    Versionstext_Lesen(Version);
    Versionlabel->setText(QStringLiteral("Version : %1 (%2 Bit)").arg(Version).arg(QSysInfo::WordSize));
    Homepagelabel->setText(QStringLiteral("Homepage: ") + Homepage);
    const QDateTime datum = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    // The user's short date with the full year, as everywhere in the program.
    const QString tag = QLocale().toString(datum.date(), QString::fromStdString(Systemformat().Datumsformat));
    Datumlabel->setText(Texte.Datum + tag + QLatin1Char(' ') + QLocale().toString(datum.time(), QLocale::ShortFormat));
}

void Tinfodialog::showEvent(QShowEvent* ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}

void Tinfodialog::closeEvent(QCloseEvent* ereignis)
{
    Schliessen_Vorbereiten();
    QDialog::closeEvent(ereignis);
}

void Tinfodialog::done(int ergebnis)
{
    Schliessen_Vorbereiten();
    QDialog::done(ergebnis);
}

void Tinfodialog::Schliessen_Vorbereiten()
{
    if (!Pruefung)
        return;
    // The running check still uses the dialog: it stops at once and deletes the dialog
    // when it has unwound.
    Geschlossen = true;
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (QNetworkReply* antwort = Laufend.data())
        antwort->abort();
}

void Tinfodialog::Okbutclick()
{
    close();
}

void Tinfodialog::Homepagebutclick()
{
    Url_Oeffnen(QUrl(Homepage));
}

void Tinfodialog::Emailbutclick()
{
    Url_Oeffnen(QUrl(QStringLiteral("mailto:") + Mailadresse));
}

void Tinfodialog::SpendenButtonClick()
{
    Url_Oeffnen(QUrl(Spendenseite));
}

void Tinfodialog::HttpWork(qint64 empfangen, qint64)
{
    // The total is what the HEAD request announced, -1 when the server named none.
    Statusbar->showMessage(Texte.Fortschritt.arg(empfangen).arg(Filelen));
}

Tinfodialog::Abruf Tinfodialog::Holen(const QUrl& adresse, bool nur_kopf)
{
    QNetworkRequest anfrage(adresse);
    // Every redirect must keep to the addresses the check may use.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quistel's Program"));
    anfrage.setRawHeader("Accept", "text/html, */*");
    anfrage.setTransferTimeout(Wartezeit_ms);

    const std::unique_ptr<QNetworkReply, Spaeter_Loeschen> antwort(nur_kopf ? Http->head(anfrage)
                                                                             : Http->get(anfrage));
    QNetworkReply* const a = antwort.get();
    connect(a, &QNetworkReply::redirected, a, [a](const QUrl& ziel) {
        if (Adresse_Erlaubt(ziel)) {
            emit a->redirectAllowed();
        } else {
            a->setProperty("abgelehnt", ziel);
            a->abort();
        }
    });
    if (!nur_kopf)
        connect(a, &QNetworkReply::downloadProgress, this, &Tinfodialog::HttpWork);
    Laufend = a;
    QEventLoop schleife;
    connect(a, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!a->isFinished())
        schleife.exec();
    Laufend = nullptr;
    if (!a->isFinished()) {
        // The program is ending and has stopped every event loop: the check ends quietly.
        Geschlossen = true;
        a->abort();
    }

    Abruf abruf;
    if (Geschlossen)
        return abruf;
    const QVariant laenge = a->header(QNetworkRequest::ContentLengthHeader);
    abruf.Laenge = laenge.isValid() ? laenge.toLongLong() : -1;
    if (a->error() != QNetworkReply::NoError) {
        const QUrl abgelehnt = a->property("abgelehnt").toUrl();
        abruf.Fehler = abgelehnt.isEmpty() ? a->errorString() : Texte.Weiterleitung_Fehler.arg(abgelehnt.toString());
        return abruf;
    }
    abruf.Daten = a->readAll();
    abruf.Ok = true;
    return abruf;
}

Tinfodialog::Abruf Tinfodialog::Laden(const QUrl& adresse)
{
    Abruf kopf = Holen(adresse, true);
    if (!kopf.Ok)
        return kopf;
    Filelen = kopf.Laenge;
    return Holen(adresse, false);
}

void Tinfodialog::Getnewversionclick()
{
    // One check at a time; the button stays off until it has ended.
    if (Pruefung)
        return;
    Pruefung = true;
    Getnewversion->setEnabled(false);
    Aktualisieren();
    Pruefung = false;
    if (Geschlossen) {
        deleteLater();
        return;
    }
    Getnewversion->setEnabled(true);
}

void Tinfodialog::Aktualisieren()
{
    QString verzeichnis = Downloadverzeichnis.trimmed();
    if (!verzeichnis.endsWith(QLatin1Char('/')))
        verzeichnis += QLatin1Char('/');
    const QUrl basis(verzeichnis);
    if (!Adresse_Erlaubt(basis)) {
        Dialoge().Fehler(this, Texte.Adresse_Fehler.arg(Downloadverzeichnis));
        return;
    }
    const auto datei = [&basis](const QString& name) {
        QUrl relativ;
        relativ.setPath(name);
        return basis.resolved(relativ);
    };

    const Abruf versionsdatei = Laden(datei(Endung_Ersetzen(Zipname, QStringLiteral(".ver"))));
    if (Geschlossen)
        return;
    if (!versionsdatei.Ok) {
        Dialoge().Fehler(this, versionsdatei.Fehler);
        return;
    }
    double server = 0;
    if (!Serverversion_Lesen(versionsdatei.Daten, server)) {
        Dialoge().Fehler(this, Texte.Versions_Fehler.arg(QString::fromUtf8(versionsdatei.Daten.left(40)).trimmed()));
        return;
    }
    double installiert = 0;
    if (!Versionsnummer_Lesen(installiert))
        return;
    // Asked whatever the order of the two versions: the user decides.
    if (Dialoge().Frage(this, Texte.Frage.arg(Zwei_Stellen(installiert), Zwei_Stellen(server)), false) !=
        Rueckfragen::Antwort::Ja)
        return;
    Archiv_Holen(datei(Zipname), installiert, server);
}

void Tinfodialog::Archiv_Holen(const QUrl& adresse, double installiert, double server)
{
    const Abruf archiv = Laden(adresse);
    if (Geschlossen)
        return;
    if (!archiv.Ok) {
        Dialoge().Information(this, Texte.Download_Fehler);
        return;
    }
    Rueckfragen::Dateiwahl wahl{Texte.Speichern_Titel, Texte.Filter, 1,
                                Endung_Ersetzen(QCoreApplication::applicationFilePath(), QStringLiteral(".zip")), QStringLiteral("zip")};
    const std::optional<QString> gewaehlt = Speicherziel_Waehlen(
        this, wahl, [](const QString& name, int) { return Endung_Ersetzen(name, QStringLiteral(".zip")); });
    if (!gewaehlt || Geschlossen)
        return;
    const QString& ziel = *gewaehlt;
    try {
        Datei_Schreiben(QFile::encodeName(ziel).toStdString(),
                        std::string_view(archiv.Daten.constData(), static_cast<std::size_t>(archiv.Daten.size())));
    } catch (const EDateifehler&) {
        Dialoge().Information(this, Texte.Download_Fehler);
        return;
    }
    // Only handed to the desktop, never run by the program itself.
    if (!Url_Oeffnen(QUrl::fromLocalFile(ziel)))
        Dialoge().Information(this, Texte.Oeffnen_Fehler);
    Dialoge().Information(this, Texte.Nach_Download.arg(Zwei_Stellen(installiert), Zwei_Stellen(server)));
}

} // namespace fitwerk
