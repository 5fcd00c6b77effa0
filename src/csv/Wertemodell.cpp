#include "csv/Wertemodell.h"

#include "base/Zahlformat.h"

namespace fitwerk {

Wertemodell::Wertemodell(QObject* eltern) : QAbstractListModel(eltern) {}

void Wertemodell::Setzen(const std::vector<double>* werte)
{
    beginResetModel();
    Werte = werte;
    endResetModel();
}

int Wertemodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() || Werte == nullptr ? 0 : static_cast<int>(Werte->size());
}

QVariant Wertemodell::data(const QModelIndex& index, int rolle) const
{
    if (rolle != Qt::DisplayRole || Werte == nullptr || index.row() < 0 ||
        index.row() >= static_cast<int>(Werte->size()))
        return {};
    // The general form with the locale's separator.
    return QString::fromStdString(Ini_Zahl((*Werte)[static_cast<std::size_t>(index.row())]));
}

} // namespace fitwerk
