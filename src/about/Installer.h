#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class QByteArray;
class QUrl;

namespace fitwerk {

// The user's language group: 0 German, 1 English, 2 any other.
int Sprache_Ermitteln();
int Sprache_Ermitteln(QLocale::Language sprache);
// Puts a language in place of the system's (tests, screenshots); nothing gives the system's back.
void Sprache_Vorgeben(std::optional<QLocale::Language> sprache);

// The parts of a version text "major.minor.release.build"; missing or unreadable parts
// make the whole read as 1.0.0.0, as a version resource without its fixed part does.
struct Versionsteile {
    int Major = 1;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    static Versionsteile Aus_Text(const QString& text);
};

// Version of the running program, as compiled in. False when the build supplied none.
bool Versionstext_Lesen(QString& text);
bool Versionsnummer_Lesen(double& wert);
// The same from a given version text (empty: no version information).
bool Versionstext_Lesen(const QString& version, QString& text);
bool Versionsnummer_Lesen(const QString& version, double& wert);

// The server's version: the leading run of digits and "," of the version file, read
// with "," as decimal separator whatever the user's locale. False when that is no number.
bool Serverversion_Lesen(const QByteArray& inhalt, double& wert);

// The path with its last extension replaced, or the extension added when it has none.
QString Endung_Ersetzen(const QString& pfad, const QString& endung);

// Addresses the update check may fetch from: https, or http on this computer only.
bool Adresse_Erlaubt(const QUrl& adresse);

// Hands a web page, mail address or file to the desktop. Tests put a recorder in place
// so nothing is opened; the previous opener comes back.
bool Url_Oeffnen(const QUrl& adresse);
using Urloeffner = std::function<bool(const QUrl&)>;
Urloeffner Url_Oeffner_Setzen(Urloeffner neu);

} // namespace fitwerk
