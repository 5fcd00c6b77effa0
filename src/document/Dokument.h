#pragma once

#include "base/Datei.h"
#include "base/Fortschritt.h"
#include "data/Lesebericht.h"
#include "data/Speicherpruefung.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>


namespace fitwerk {

// The document: the data set, the regression object fitted to it, the file name and the
// changed flag. It is the only way to change them; every change is one step of the undo
// history, refits at once and raises Geaendert, on which every view refreshes itself.
class Dokument final : public QObject {
    Q_OBJECT

public:
    explicit Dokument(QObject* eltern = nullptr);
    ~Dokument() override;

    [[nodiscard]] const TDaten& Daten() const { return FDaten; }
    [[nodiscard]] const TRegression& Regression() const { return FRegression; }
    [[nodiscard]] const QString& Dateiname() const { return FDateiname; }
    // The mode as the user chose it: the search stays the search while the regression
    // object fits the model it found.
    [[nodiscard]] int Gewaehlter_Modus() const { return FGewaehlt; }
    // Changed since it was loaded or saved last.
    [[nodiscard]] bool Offen() const;
    // The fault the fit raised on the data ("Ungültige Gleitkommaoperation"), empty when it went through.
    [[nodiscard]] const QString& Anpassungsfehler() const { return FAnpassungsfehler; }
    // The model's own message when it refuses the data, empty otherwise.
    [[nodiscard]] const QString& Modellmeldung() const { return FModellmeldung; }
    [[nodiscard]] QUndoStack& Verlauf() const { return *FVerlauf; }
    // Counts the changes of the points; a view that shows them in its own order refills
    // itself only when this moved.
    [[nodiscard]] unsigned Stand() const { return FStand; }

    // Takes over a changed data set (points, marks, texts), as one step named `was`. A data
    // set equal to the present one records nothing; the views are told all the same.
    void Aendern(const QString& was, TDaten neu);
    // The data of a CSV import: an untitled document, as one step.
    void Importieren(TDaten neu);
    // Fits the mode (the degree first, for the polynomial). When the model refuses the data,
    // its message comes back and the document stays as it was.
    QString Modus_Setzen(int art, std::uint8_t polynomgrad);
    // The same with everything a kind asks for before its fit (degree, formula).
    QString Modus_Setzen(int art, const Modellvorgaben& vorgaben);

    // An empty, untitled document; the mode stays. The history starts afresh.
    void Neu();
    // Reads a measurement file and fits its stored mode. A file that cannot be read raises
    // and leaves the document untouched; a fit that raises keeps the file's data and
    // returns the fault's text. The history starts afresh. `fortschritt` hears of the
    // reading; stopped there, EAbgebrochen is raised and nothing changes. `bericht`
    // receives what the reading noticed (values that are no numbers, missing points).
    QString Laden(const QString& name, const Fortschritt& fortschritt = {}, Lesebericht* bericht = nullptr);
    // Writes data set and mode in one write; afterwards the document carries that name and
    // is unchanged. A failed write leaves the file, the name and the changed flag as they were.
    void Speichern(const QString& name);

    // Whether another program changed or replaced the document's file since it was read
    // or saved here (size or modification time differ). A file that is gone counts as not changed.
    [[nodiscard]] bool Fremd_Geaendert() const;
    // The texts that would lose characters when saved into `name` (in that file's encoding).
    [[nodiscard]] std::vector<Unkodierbar> Unkodierbar_In(const QString& name) const;

    // The texts of an empty data set, as the measurement settings propose them.
    static TDaten Leere_Daten();

signals:
    void Geaendert();

private:
    friend class Datenaenderung;
    friend class Modusaenderung;

    // The steps of the history change the document through these.
    void Punkte_Ersetzen(std::size_t anfang, std::size_t laenge, const Wertefeld& neu);
    void Texte_Setzen(const std::string& x, const std::string& y, const std::string& titel);
    void Name_Setzen(const QString& name);
    void Modus_Anwenden(int art, const Modellvorgaben& vorgaben);
    // Refit in the current mode; faults and messages are kept, never raised.
    void Anpassen();
    void Berechnen(int art);
    void Melden();

    TDaten FDaten;
    TRegression FRegression;
    QString FDateiname;
    QString FAnpassungsfehler;
    QString FModellmeldung;
    Dateistand FDateistand; // of the file when it was read or saved here
    int FGewaehlt = Keine;
    unsigned FStand = 0;
    QUndoStack* FVerlauf;
};

} // namespace fitwerk
