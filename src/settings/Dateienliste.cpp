#include "settings/Dateienliste.h"

#include "uikit/Klartext.h"
#include "data/IniBild.h"
#include "settings/Einstellungsspeicher.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace fitwerk {

namespace {
constexpr const char* Abschnitt = "MRU Items";
constexpr int Anzeigebreite = 200; // pixels of a path in the menu

std::string Schluessel(int i)
{
    return "F" + std::to_string(i);
}
} // namespace

Dateienliste::Dateienliste(QMenu* menue, QObject* eltern) : QObject(eltern), Menue(menue) {}

void Dateienliste::Laden(const QString& inidatei)
{
    Datei = inidatei;
    const IniBild bild = Einstellungsspeicher::Lesen(Datei);
    Liste.clear();
    for (int i = 0; i < Maximum; ++i) {
        const QString pfad = QString::fromStdString(bild.Lesen(Abschnitt, Schluessel(i), ""));
        if (!pfad.isEmpty() && !Liste.contains(pfad))
            Liste << pfad;
    }
    Menue_Aufbauen();
}

void Dateienliste::Speichern() const
{
    if (Datei.isEmpty())
        return;
    IniBild bild = IniBild::Laden(QFile::encodeName(Datei).toStdString());
    bild.Abschnitt_Loeschen(Abschnitt);
    for (int i = 0; i < Liste.size(); ++i)
        bild.Schreiben(Abschnitt, Schluessel(i), Liste.at(i).toStdString());
    Einstellungsspeicher::Schreiben(bild, Datei);
}

void Dateienliste::Hinzufuegen(const QString& pfad)
{
    Liste.removeAll(pfad);
    Liste.prepend(pfad);
    while (Liste.size() > Maximum)
        Liste.removeLast();
    Menue_Aufbauen();
}

void Dateienliste::Loeschen()
{
    Liste.clear();
    Menue_Aufbauen();
}

void Dateienliste::Obsolete_Entfernen()
{
    Liste.removeIf([](const QString& pfad) { return !QFileInfo::exists(pfad); });
    Menue_Aufbauen();
}

// The entries follow the menu's own actions: a separator, the numbered files, a separator
// and the two list commands. An empty list shows nothing.
void Dateienliste::Menue_Aufbauen()
{
    // An entry may be rebuilt from its own click, so the old actions go later.
    for (QAction* alt : std::as_const(Eintraege)) {
        Menue->removeAction(alt);
        alt->deleteLater();
    }
    Eintraege.clear();
    if (Liste.isEmpty())
        return;

    const auto neu = [this](const QString& text) {
        auto* aktion = new QAction(text, this);
        Menue->addAction(aktion);
        Eintraege << aktion;
        return aktion;
    };
    const auto trenner = [&] { neu(QString())->setSeparator(true); };

    trenner();
    const QFontMetrics metrik(Menue->font());
    for (int i = 0; i < Liste.size(); ++i) {
        const QString pfad = Liste.at(i);
        const QString kurz = metrik.elidedText(pfad, Qt::ElideMiddle, Anzeigebreite);
        QAction* eintrag = neu(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(kurz).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        eintrag->setData(pfad);
        eintrag->setStatusTip(pfad);
        eintrag->setToolTip(Tipptext(pfad));
        connect(eintrag, &QAction::triggered, this, [this, pfad] {
            Liste.removeAll(pfad);
            Menue_Aufbauen();
            emit Gewaehlt(pfad);
        });
    }
    trenner();
    connect(neu(tr("&Löschen Dateienliste")), &QAction::triggered, this, &Dateienliste::Loeschen);
    connect(neu(tr("&Lösche obsolte")), &QAction::triggered, this, &Dateienliste::Obsolete_Entfernen);
}

} // namespace fitwerk
