#pragma once

#include "data/Werttyp.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <array>
#include <limits>
#include <vector>

namespace fitwerk {

class TRegression;

// Cell contents of the data entry grid. The model's columns are the grid's columns 1 to
// 7 (the uncertainty's column is hidden while it is not wanted); the row numbers (column 0) and the headers (row 0) are the view's headers, so model
// row i is grid row i + 1.
//
// X and Y cells keep the number they stand for beside the text, read once when typed; a
// cell filled from the data set keeps only the number and makes its text when shown. The
// computed columns are computed when a cell is shown, from the fit in force: only the
// rows on screen cost anything, however long the series is.
class Gittermodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte : int {
        SpalteX,
        SpalteY,
        SpalteU, // "Messunsicherheit u(Y)": the point's standard uncertainty, empty for none
        SpalteF,
        SpalteAbweichung,
        SpalteAusschluss,
        SpalteObereBandgrenze, // "Unsicherheit": the upper edge of the 99 % prediction band
        Spaltenzahl
    };

    struct Zelle {
        QString Text; // as typed (trimmed); null while the cell shows Wert as the data set has it
        double Wert = std::numeric_limits<double>::quiet_NaN();
        bool Belegt = false; // holds more than blanks
        bool Zahl = false;   // Wert is a number, read from the text or taken from the data set

        void Setzen(const QString& text);
        void Setzen(double wert);
        [[nodiscard]] QString Anzeige() const;
        // A text that is no number: the cell is marked and named.
        [[nodiscard]] bool Fehlerhaft() const { return Belegt && !Zahl; }
        // As an uncertainty only a positive finite number counts.
        [[nodiscard]] bool Keine_Unsicherheit() const
        {
            return Belegt && !(Zahl && Wert > 0 && Wert <= std::numeric_limits<double>::max());
        }
    };

    struct Zeile {
        Zelle X;
        Zelle Y;
        Zelle U; // empty: no uncertainty known
        bool Ausgeschlossen = false; // column 5 shows "x"

        // A point of the data set: both cells hold something.
        [[nodiscard]] bool Punkt() const { return X.Belegt && Y.Belegt; }
        // The row as a point of the data set and back: every field of the point goes
        // through these two, so that a field added to the point is not lost on the way.
        [[nodiscard]] Werttyp Als_Punkt() const;
        static Zeile Aus_Punkt(const Werttyp& punkt);
    };

    explicit Gittermodell(QObject* eltern = nullptr);

    // Background of an excluded point's mark.
    static QColor Ausschlussfarbe() { return {238, 238, 128}; }
    // The text without leading and trailing blanks and control characters.
    static QString Beschneiden(const QString& text);
    // True when nothing but blanks and control characters is left.
    static bool Leer(const QString& text);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    // Typing into a cell; announces the edit with Bearbeitet.
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    // The text a cell shows.
    QString Text(int zeile, int spalte) const;
    // Sets one cell as typing it would (column 5 becomes "x" or empty), without announcing it.
    void Text_Setzen(int zeile, int spalte, const QString& text);
    void Kopf_Setzen(int spalte, const QString& text);

    // "Zeile 3: „abc“ ist keine Zahl." for the first cell of a point that holds no number
    // (or, for the uncertainty, no positive number); empty when every point is made of numbers.
    QString Keine_Zahl() const;
    // What keeps the rows from being saved as they stand: the first cell, by row and column,
    // that holds no number (no positive one for the uncertainty) or is empty beside a filled
    // one. Empty when nothing does.
    QString Speicherhindernis() const;

    // Direct access for the grid's whole-column passes; they report their changes
    // once with Spalten_Geaendert instead of cell by cell.
    [[nodiscard]] int Zeilenzahl() const { return static_cast<int>(Zeilen.size()); }
    Zeile& Zeilenwert(int zeile) { return Zeilen[static_cast<std::size_t>(zeile)]; }
    const Zeile& Zeilenwert(int zeile) const { return Zeilen[static_cast<std::size_t>(zeile)]; }
    void Spalten_Geaendert(int von, int bis);

    // The fit the computed columns show, and the number style of columns 3 and 6 (the
    // deviation has its own). Announces the computed columns as changed.
    void Anpassung_Setzen(const TRegression* regression, int stil, int stellen);

    // Grows with empty rows or drops rows at the end.
    void Zeilenzahl_Setzen(int anzahl);
    void Zeile_Entfernen(int zeile);
    // Replaces all rows at once.
    void Zeilen_Ersetzen(std::vector<Zeile> neu);
    // True when a row holds anything in the uncertainty's column.
    [[nodiscard]] bool Hat_Unsicherheiten() const;

signals:
    // The user changed the cells of these rows.
    void Bearbeitet();

private:
    QVariant Berechnet(const Zeile& z, int spalte) const;
    // The cell of X, Y or u in the row, or nothing for the other columns; whether it is refused.
    static const Zelle* Eingabezelle(const Zeile& z, int spalte);
    static bool Abgelehnt(const Zelle& zelle, int spalte);
    // The message of a refused cell, rows counted from 1.
    static QString Ablehnung(int zeile, const Zelle& zelle, int spalte);

    std::vector<Zeile> Zeilen;
    std::array<QString, Spaltenzahl> Kopf;
    const TRegression* Regression = nullptr;
    int Stil = 0;
    int Stellen = 0;
};

} // namespace fitwerk
