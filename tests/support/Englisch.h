#pragma once

#include "base/Gebietsschema.h"
#include "locale/Oberflaechensprache.h"
#include "locale/SystemGebietsschema.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace fitwerk::test {

// The English interface for the life of the object, as `LANG=en_US.UTF-8 fitwerk` starts it:
// translations, Qt's locale and the number format. Build the windows under test after it;
// the German interface comes back at the end.
class Englische_Oberflaeche final {
public:
    Englische_Oberflaeche()
    {
        const QLocale englisch(QLocale::English, QLocale::UnitedStates);
        QLocale::setDefault(englisch);
        Systemformat_Setzen(Gebietsschema_Aus(englisch));
        Geladen = Sprache_Einrichten(englisch);
    }
    ~Englische_Oberflaeche()
    {
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QLocale::setDefault(deutsch);
        Systemformat_Setzen(Gebietsschema::Deutsch());
        Sprache_Einrichten(deutsch);
    }
    Englische_Oberflaeche(const Englische_Oberflaeche&) = delete;
    Englische_Oberflaeche& operator=(const Englische_Oberflaeche&) = delete;

    bool Geladen = false;
};

// A text that still looks German: an umlaut or ß, or one of the words every German sentence
// or menu of the program is full of. Access keys are ignored, so "Bearbei&ten" is caught too.
inline bool Sieht_Deutsch_Aus(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    static const QRegularExpression muster(QStringLiteral(
        "[äöüÄÖÜß]|\\b(der|die|das|den|dem|des|und|oder|nicht|mit|für|von|ist|sind|wird|werden|ein|eine|"
        "keine|Datei|Bearbeiten|Ansicht|Einstellungen|Fenster|Hilfe|Werte|Meßwerte|Messwerte|Spalte|Zeile|"
        "Speichern|Neu|Beenden|Diagramm|Ausgabe|Kalibrierung|Gewichtung|Schätzwerte|Drucken|Einfügen|Kopieren|"
        "Löschen|Abbrechen|Schließen|Achse|Punkte|Fehler)\\b"));
    return muster.match(text).hasMatch();
}

} // namespace fitwerk::test
