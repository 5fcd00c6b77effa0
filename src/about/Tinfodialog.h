#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStatusBar;
class QUrl;

namespace fitwerk {

struct Infotexte;

// About dialog with version, build date and the update check. Created by the command,
// destroys itself when closed. The update check blocks the dialog's command while its
// requests run, but the windows keep working; closing the dialog aborts it.
class Tinfodialog final : public QDialog {
    Q_OBJECT

public:
    explicit Tinfodialog(QWidget* eltern);
    ~Tinfodialog() override;

    // Version text of the running program.
    QString Version;
    // File name of the program archive in the download directory.
    QString Zipname;
    // The maker's addresses: built in, each can be changed in the settings file.
    QString Homepage;
    QString Mailadresse;
    QString Spendenseite;
    // Base address of the version file and the archive.
    QString Downloadverzeichnis;

    QLabel* Versionlabel = nullptr;
    QLabel* Datumlabel = nullptr;
    QLabel* Copyrightlabel = nullptr;
    QLabel* Homepagelabel = nullptr;
    QPushButton* Okbut = nullptr;
    QPushButton* Getnewversion = nullptr;
    QPushButton* Homepagebut = nullptr;
    QPushButton* Emailbut = nullptr;
    QPushButton* SpendenButton = nullptr;
    QStatusBar* Statusbar = nullptr;
    QNetworkAccessManager* Http = nullptr;

    void Okbutclick();
    void Getnewversionclick();
    void Homepagebutclick();
    void Emailbutclick();
    void SpendenButtonClick();

    // Escape and the close box both end here; a running check is aborted first.
    void done(int ergebnis) override;

    // True while an update check runs.
    bool Pruefung_Laeuft() const { return Pruefung; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // Outcome of one request.
    struct Abruf {
        bool Ok = false;
        QByteArray Daten;
        qint64 Laenge = -1; // announced content length, -1 when none
        QString Fehler;
    };

    void FormCreate();
    void FormShow();
    void Schliessen_Vorbereiten();
    // The steps of the update check.
    void Aktualisieren();
    void HttpWork(qint64 empfangen, qint64 gesamt);
    // One request, waited for while the windows keep working. Closing the dialog meanwhile
    // aborts it.
    Abruf Holen(const QUrl& adresse, bool nur_kopf);
    // HEAD for the announced length into Filelen, then GET.
    Abruf Laden(const QUrl& adresse);
    // Steps after the question: fetch, save and open the archive.
    void Archiv_Holen(const QUrl& adresse, double installiert, double server);

    const Infotexte& Texte;
    qint64 Filelen = -1;
    bool Pruefung = false;
    bool Geschlossen = false;
    QPointer<QNetworkReply> Laufend;
};

} // namespace fitwerk
