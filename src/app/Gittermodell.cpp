#include "app/Gittermodell.h"

namespace fitwerk {

Gittermodell::Gittermodell(QObject* eltern) : QAbstractTableModel(eltern) {}
int Gittermodell::rowCount(const QModelIndex&) const { return 0; }
int Gittermodell::columnCount(const QModelIndex&) const { return 6; }
QVariant Gittermodell::data(const QModelIndex&, int) const { return {}; }

} // namespace fitwerk
