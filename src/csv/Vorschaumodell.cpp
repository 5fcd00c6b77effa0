#include "csv/Vorschaumodell.h"

#include "csv/CsvLesen.h"

#include <QColor>
#include <QPalette>

#include <algorithm>

namespace fitwerk {

Vorschaumodell::Vorschaumodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Vorschaumodell::Setzen(const CsvInhalt* inhalt, const CsvFormat& format)
{
    beginResetModel();
    Inhalt = inhalt;
    if (inhalt != nullptr)
        Spalten = std::max(Spalten, static_cast<int>(std::min<std::size_t>(inhalt->Spaltenzahl, 100000)));
    Format = format;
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
        const std::string_view feld = Textmarker_Entfernen(Feld(zeile, Format.Feldtrenner, static_cast<std::size_t>(index.column())),
                                                          Format.Textmarker);
        return QString::fromUtf8(feld.data(), static_cast<qsizetype>(feld.size()));
    }
    const std::size_t nummer = Inhalt->Zeilennummer(static_cast<std::size_t>(index.row()));
    if (rolle == Qt::ForegroundRole && nummer < static_cast<std::size_t>(std::max(Format.Startzeile, 1)))
        return QPalette().color(QPalette::Disabled, QPalette::Text);
    // The lines the import leaves out for want of a number stand out.
    if (rolle == Qt::BackgroundRole && std::binary_search(Inhalt->Ohne_Zahl.begin(), Inhalt->Ohne_Zahl.end(), nummer))
        return QColor(255, 215, 215);
    return {};
}

QVariant Vorschaumodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Vertical)
        return Inhalt != nullptr && abschnitt >= 0 && abschnitt < rowCount()
                   ? QString::number(Inhalt->Zeilennummer(static_cast<std::size_t>(abschnitt)))
                   : QString::number(abschnitt + 1);
    QString text = QString::number(abschnitt + 1);
    if (abschnitt + 1 == Format.SpalteX)
        text += QStringLiteral(" (X)");
    if (abschnitt + 1 == Format.SpalteY)
        text += QStringLiteral(" (Y)");
    if (abschnitt + 1 == Format.SpalteAusschluss)
        text += tr(" (Ausschluss)");
    if (abschnitt + 1 == Format.SpalteU)
        text += QStringLiteral(" (u)");
    return text;
}

} // namespace fitwerk
