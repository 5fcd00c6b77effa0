#pragma once

#include <QAbstractTableModel>

namespace fitwerk {

struct CsvInhalt;

// The preview of a CSV reading: one row per line of the file, one column per field. Cells
// are split from the line only when the view shows them, so a long file needs no item
// per cell. The columns only grow while the dialog lives, as in the original grid.
class Vorschaumodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Vorschaumodell(QObject* eltern = nullptr);

    // The reading shown, split with the separator and marker it was read with; the
    // content must outlive the model or the next call. Lines before the start line are
    // greyed, the X and Y columns named in the header (numbers from 1).
    void Setzen(const CsvInhalt* inhalt, char trenner, char marker, int startzeile, int spalte_x, int spalte_y);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    const CsvInhalt* Inhalt = nullptr;
    int Spalten = 0;
    char Trenner = ';';
    char Marker = '"';
    int Startzeile = 1;
    int SpalteX = 0;
    int SpalteY = 0;
};

} // namespace fitwerk
