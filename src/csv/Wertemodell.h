#pragma once

#include <QAbstractListModel>

#include <vector>

namespace fitwerk {

// The values of one column of a CSV reading as a list: each value is turned into text
// only when the list shows it, so a million lines cost one double each.
class Wertemodell final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit Wertemodell(QObject* eltern = nullptr);

    // The values shown; the vector must outlive the model or the next call.
    void Setzen(const std::vector<double>* werte);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;

private:
    const std::vector<double>* Werte = nullptr;
};

} // namespace fitwerk
