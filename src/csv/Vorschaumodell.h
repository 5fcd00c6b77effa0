#pragma once

#include "csv/CsvLesen.h"

#include <QAbstractTableModel>

namespace fitwerk {

// The preview of a CSV reading: one row per line shown, headed by its number in the file,
// one column per field; the lines left out for want of a number are marked. Cells
// are split from the line only when the view shows them, so a long file needs no item
// per cell. The columns only grow while the dialog lives, as in the original grid.
class Vorschaumodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Vorschaumodell(QObject* eltern = nullptr);

    // The reading shown, split with the separator and marker it was read with; the
    // content must outlive the model or the next call. Lines before the start line are
    // greyed, the X, Y and exclusion columns named in the header (numbers from 1).
    void Setzen(const CsvInhalt* inhalt, const CsvFormat& format);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    const CsvInhalt* Inhalt = nullptr;
    int Spalten = 0;
    CsvFormat Format;
};

} // namespace fitwerk
