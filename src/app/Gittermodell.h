#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace fitwerk {

// Cell contents of the data entry grid. The model's columns are the grid's columns 1 to
// 6; the row numbers (column 0) and the headers (row 0) are the view's headers, so model
// row i is grid row i + 1.
//
// The computed columns hold numbers, not texts: they are formatted only when a cell is
// shown, in the number style in force at the last computation. A grid of 100 000 rows
// would otherwise spend most of every refit writing texts nobody looks at.
class Gittermodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte : int {
        SpalteX,
        SpalteY,
        SpalteF,
        SpalteAbweichung,
        SpalteAusschluss,
        SpalteUnsicherheit,
        Spaltenzahl
    };

    struct Zeile {
        QString X;
        QString Y;
        bool Ausgeschlossen = false; // column 5 shows "x"
        QString Unsicherheit;        // typed into column 6, kept until the next computation
        double F = 0.0;
        double Abweichung = 0.0; // in %
        double U = 0.0;
        bool Hat_F = false;
        bool Hat_Abweichung = false;
        bool Hat_U = false;

        void Ausgabe_Loeschen();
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
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    // The text a cell shows.
    QString Text(int zeile, int spalte) const;
    // Sets one cell as typing it would (column 5 becomes "x" or empty).
    void Text_Setzen(int zeile, int spalte, const QString& text);
    void Kopf_Setzen(int spalte, const QString& text);

    // Direct access for the grid's whole-column passes; they report their changes
    // once with Spalten_Geaendert instead of cell by cell.
    [[nodiscard]] int Zeilenzahl() const { return static_cast<int>(Zeilen.size()); }
    Zeile& Zeilenwert(int zeile) { return Zeilen[static_cast<std::size_t>(zeile)]; }
    const Zeile& Zeilenwert(int zeile) const { return Zeilen[static_cast<std::size_t>(zeile)]; }
    void Spalten_Geaendert(int von, int bis);

    // Number style of the computed columns 3 and 6 (the deviation has its own).
    void Ausgabestil_Setzen(int stil, int stellen);

    // Grows with empty rows or drops rows at the end.
    void Zeilenzahl_Setzen(int anzahl);
    void Zeile_Entfernen(int zeile);
    // Replaces all rows at once.
    void Zeilen_Ersetzen(std::vector<Zeile> neu);

private:
    std::vector<Zeile> Zeilen;
    std::array<QString, Spaltenzahl> Kopf;
    int Stil = 0;
    int Stellen = 0;
};

} // namespace fitwerk
