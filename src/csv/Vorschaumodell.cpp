#include "csv/Vorschaumodell.h"

#include "csv/CsvLesen.h"

#include <QColor>
#include <QPalette>

#include <algorithm>

namespace fitwerk {

Vorschaumodell::Vorschaumodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Vorschaumodell::Setzen(const CsvInhalt* inhalt, char trenner, char marker, int startzeile, int spalte_x,
                            int spalte_y)
{
    beginResetModel();
    Inhalt = inhalt;
    if (inhalt != nullptr)
        Spalten = std::max(Spalten, static_cast<int>(std::min<std::size_t>(inhalt->Spaltenzahl, 100000)));
    Trenner = trenner;
    Marker = marker;
    Startzeile = startzeile;
    SpalteX = spalte_x;
    SpalteY = spalte_y;
    endResetModel();
}

int Vorschaumodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() || Inhalt == nullptr ? 0 : static_cast<int>(Inhalt->Zeilenzahl());
}

int Vorschaumodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Vorschaumodell::data(const QModelIndex& index, int rolle) const
{
    if (Inhalt == nullptr || !index.isValid() || index.row() >= rowCount())
        return {};
    if (rolle == Qt::DisplayRole) {
        const std::string_view zeile = Inhalt->Zeile(static_cast<std::size_t>(index.row()));
        const std::string_view feld = Textmarker_Entfernen(Feld(zeile, Trenner, static_cast<std::size_t>(index.column())), Marker);
        return QString::fromUtf8(feld.data(), static_cast<qsizetype>(feld.size()));
    }
    if (rolle == Qt::ForegroundRole && index.row() + 1 < Startzeile)
        return QPalette().color(QPalette::Disabled, QPalette::Text);
    return {};
}

QVariant Vorschaumodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    QString text = QString::number(abschnitt + 1);
    if (richtung == Qt::Horizontal) {
        if (abschnitt + 1 == SpalteX)
            text += QStringLiteral(" (X)");
        if (abschnitt + 1 == SpalteY)
            text += QStringLiteral(" (Y)");
    }
    return text;
}

} // namespace fitwerk
