#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace fitwerk {

// The recent-files list at the end of the File menu, stored in the settings file
// (section "MRU Items", keys F0 ... F4, most recent first).
class Dateienliste final : public QObject {
    Q_OBJECT

public:
    static constexpr int Maximum = 5;

    // Entries go into menue after its last action.
    Dateienliste(QMenu* menue, QObject* eltern = nullptr);

    void Laden(const QString& inidatei);
    void Speichern() const;
    void Hinzufuegen(const QString& pfad);
    void Loeschen();
    void Obsolete_Entfernen();
    const QStringList& Dateien() const { return Liste; }

signals:
    // A click on an entry: the entry has been removed from the list already.
    void Gewaehlt(const QString& pfad);

private:
    void Menue_Aufbauen();

    QMenu* Menue;
    QList<QAction*> Eintraege;
    QStringList Liste;
    QString Datei;
};

} // namespace fitwerk
