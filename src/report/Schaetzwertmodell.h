#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

namespace fitwerk {

// Cells of the estimates grid, counted as the grid shows them: column 0 the row numbers,
// column 1 the typed values, column 2 the estimates, row 0 the headers. The view shows
// column 0 and row 0 as its headers, so model row i is grid row i + 1 and model column j
// grid column j + 1.
class Schaetzwertmodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Schaetzwertmodell(QObject* eltern = nullptr);

    // Rows of the grid, the header row included.
    [[nodiscard]] int Zeilen() const { return static_cast<int>(Zellen.size()); }
    // Grows with empty rows (numbered) or drops rows at the end; at least the header row stays.
    void Zeilen_Setzen(int anzahl);
    [[nodiscard]] const QString& Zelle(int spalte, int zeile) const;
    void Zelle_Setzen(int spalte, int zeile, const QString& text);
    // Column 0 of rows 1 to the last := 1, 2, 3, ...
    void Nummerieren();
    // Whether the typed value of a row reads as a finite number, with "," or "." as decimal
    // separator like the data grid.
    [[nodiscard]] bool Zahl(int zeile, double* wert = nullptr) const;
    // A typed value that is no number: its cell is marked.
    [[nodiscard]] bool Fehlerhaft(int zeile) const;

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

signals:
    // The user committed a text into column 1 of that grid row.
    void Eingegeben(int zeile);

private:
    std::vector<std::array<QString, 3>> Zellen;
};

} // namespace fitwerk
