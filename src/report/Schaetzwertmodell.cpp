#include "report/Schaetzwertmodell.h"

#include "uikit/Klartext.h"
#include "uikit/Zellen.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

Schaetzwertmodell::Schaetzwertmodell(QObject* eltern) : QAbstractTableModel(eltern), Zellen(1) {}

void Schaetzwertmodell::Zeilen_Setzen(int anzahl)
{
    anzahl = std::max(anzahl, 1);
    const int alt = Zeilen();
    if (anzahl > alt) {
        beginInsertRows({}, alt - 1, anzahl - 2);
        Zellen.resize(static_cast<std::size_t>(anzahl));
        for (int zeile = alt; zeile < anzahl; ++zeile)
            Zellen[static_cast<std::size_t>(zeile)][0] = QString::number(zeile);
        endInsertRows();
    } else if (anzahl < alt) {
        beginRemoveRows({}, anzahl - 1, alt - 2);
        Zellen.resize(static_cast<std::size_t>(anzahl));
        endRemoveRows();
    }
}

const QString& Schaetzwertmodell::Zelle(int spalte, int zeile) const
{
    return Zellen.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
}

void Schaetzwertmodell::Zelle_Setzen(int spalte, int zeile, const QString& text)
{
    QString& zelle = Zellen.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    if (zelle == text)
        return;
    zelle = text;
    if (zeile == 0 || spalte == 0) {
        const bool kopf = zeile == 0;
        emit headerDataChanged(kopf ? Qt::Horizontal : Qt::Vertical, kopf ? std::max(spalte - 1, 0) : zeile - 1,
                               kopf ? std::max(spalte - 1, 0) : zeile - 1);
        return;
    }
    const QModelIndex stelle = index(zeile - 1, spalte - 1);
    emit dataChanged(stelle, stelle);
}

void Schaetzwertmodell::Nummerieren()
{
    for (int zeile = 1; zeile < Zeilen(); ++zeile)
        Zellen[static_cast<std::size_t>(zeile)][0] = QString::number(zeile);
    if (Zeilen() > 1)
        emit headerDataChanged(Qt::Vertical, 0, Zeilen() - 2);
}

bool Schaetzwertmodell::Zahl(int zeile, double* wert) const
{
    const QString& text = Zelle(1, zeile);
    if (text.isEmpty())
        return false;
    double gelesen = 0;
    if (!Zelltext_Lesen(text.trimmed(), gelesen) || !std::isfinite(gelesen))
        return false;
    if (wert)
        *wert = gelesen;
    return true;
}

bool Schaetzwertmodell::Fehlerhaft(int zeile) const
{
    return !Zelle(1, zeile).trimmed().isEmpty() && !Zahl(zeile);
}

int Schaetzwertmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Zeilen() - 1;
}

int Schaetzwertmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : 2;
}

QVariant Schaetzwertmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid())
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::EditRole)
        return Zelle(index.column() + 1, index.row() + 1);
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    const bool fehler = index.column() == 0 && Fehlerhaft(index.row() + 1);
    if (rolle == Qt::BackgroundRole && fehler)
        return Fehlerfarbe();
    if (rolle == Qt::ToolTipRole && fehler)
        return Tipptext(Keine_Zahl(index.row() + 1, Zelle(1, index.row() + 1)));
    return {};
}

bool Schaetzwertmodell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::EditRole)
        return false;
    Zelle_Setzen(index.column() + 1, index.row() + 1, wert.toString());
    if (index.column() == 0)
        emit Eingegeben(index.row() + 1);
    return true;
}

Qt::ItemFlags Schaetzwertmodell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // An estimate beside a typed number cannot be selected, so it cannot be overtyped.
    if (index.column() == 1 && Zahl(index.row() + 1))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant Schaetzwertmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Horizontal)
        return abschnitt >= 0 && abschnitt < 2 ? Zelle(abschnitt + 1, 0) : QString();
    return abschnitt >= 0 && abschnitt + 1 < Zeilen() ? Zelle(0, abschnitt + 1) : QString();
}

} // namespace fitwerk
