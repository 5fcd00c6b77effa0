#pragma once

#include <QAbstractTableModel>

namespace fitwerk {

// Cell texts of the data entry grid (columns 1 to 6; the row numbers are the view's
// vertical header).
class Gittermodell final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Gittermodell(QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
};

} // namespace fitwerk
