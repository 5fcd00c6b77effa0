#include "app/Gittermodell.h"

#include "report/Zahlenstil.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace fitwerk {

namespace {

// Blanks and control characters, as the grid trims them.
bool Rand(QChar c)
{
    return c.unicode() <= 0x20;
}

QString Zahltext(double wert, int stil, int stellen)
{
    return QString::fromStdString(Zahl2Text(wert, stil, stellen));
}

} // namespace

void Gittermodell::Zeile::Ausgabe_Loeschen()
{
    Hat_F = Hat_Abweichung = Hat_U = false;
    if (!Unsicherheit.isNull())
        Unsicherheit = QString();
}

Gittermodell::Gittermodell(QObject* eltern) : QAbstractTableModel(eltern) {}

QString Gittermodell::Beschneiden(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && Rand(text[anfang]))
        ++anfang;
    while (ende > anfang && Rand(text[ende - 1]))
        --ende;
    if (anfang == 0 && ende == text.size())
        return text;
    return text.mid(anfang, ende - anfang);
}

bool Gittermodell::Leer(const QString& text)
{
    for (QChar c : text)
        if (!Rand(c))
            return false;
    return true;
}

int Gittermodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Zeilenzahl();
}

int Gittermodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Spaltenzahl;
}

QString Gittermodell::Text(int zeile, int spalte) const
{
    const Zeile& z = Zeilenwert(zeile);
    switch (spalte) {
    case SpalteX: return z.X;
    case SpalteY: return z.Y;
    case SpalteF: return z.Hat_F ? Zahltext(z.F, Stil, Stellen) : QString();
    case SpalteAbweichung:
        return z.Hat_Abweichung ? Zahltext(z.Abweichung, Festkomma, 1) + QLatin1Char('%') : QString();
    case SpalteAusschluss: return z.Ausgeschlossen ? QStringLiteral("x") : QString();
    case SpalteUnsicherheit: return z.Hat_U ? Zahltext(z.U, Stil, Stellen) : z.Unsicherheit;
    default: return {};
    }
}

QVariant Gittermodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= Zeilenzahl())
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::EditRole)
        return Text(index.row(), index.column());
    if (rolle == Qt::BackgroundRole && index.column() == SpalteAusschluss && Zeilenwert(index.row()).Ausgeschlossen)
        return Ausschlussfarbe();
    // The output columns are disabled only to keep the cursor out; their numbers are
    // meant to be read, not greyed out.
    if (rolle == Qt::ForegroundRole && (index.column() == SpalteF || index.column() == SpalteAbweichung))
        return QGuiApplication::palette().text();
    return {};
}

void Gittermodell::Text_Setzen(int zeile, int spalte, const QString& text)
{
    Zeile& z = Zeilenwert(zeile);
    switch (spalte) {
    case SpalteX: z.X = text; break;
    case SpalteY: z.Y = text; break;
    case SpalteAusschluss: z.Ausgeschlossen = !Leer(text); break;
    case SpalteUnsicherheit:
        z.Unsicherheit = text;
        z.Hat_U = false;
        break;
    default: return; // the fitted value and the deviation are output only
    }
    const QModelIndex zelle = index(zeile, spalte);
    emit dataChanged(zelle, zelle);
}

bool Gittermodell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= Zeilenzahl())
        return false;
    if (index.column() == SpalteF || index.column() == SpalteAbweichung)
        return false;
    Text_Setzen(index.row(), index.column(), wert.toString());
    return true;
}

Qt::ItemFlags Gittermodell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.column()) {
    case SpalteF:
    case SpalteAbweichung:
        // Neither selectable nor enabled: the view's keyboard navigation steps over them.
        return Qt::NoItemFlags;
    case SpalteAusschluss:
        // Keys set or clear the mark directly; no in-place editor.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    default:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
}

QVariant Gittermodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return {};
    if (richtung == Qt::Vertical)
        return abschnitt + 1;
    if (abschnitt < 0 || abschnitt >= Spaltenzahl)
        return {};
    return Kopf[static_cast<std::size_t>(abschnitt)];
}

void Gittermodell::Kopf_Setzen(int spalte, const QString& text)
{
    QString& kopf = Kopf[static_cast<std::size_t>(spalte)];
    if (kopf == text)
        return;
    kopf = text;
    emit headerDataChanged(Qt::Horizontal, spalte, spalte);
}

void Gittermodell::Spalten_Geaendert(int von, int bis)
{
    if (Zeilen.empty())
        return;
    emit dataChanged(index(0, von), index(Zeilenzahl() - 1, bis));
}

void Gittermodell::Ausgabestil_Setzen(int stil, int stellen)
{
    Stil = stil;
    Stellen = stellen;
}

void Gittermodell::Zeilenzahl_Setzen(int anzahl)
{
    anzahl = std::max(anzahl, 0);
    const int bisher = Zeilenzahl();
    if (anzahl > bisher) {
        beginInsertRows(QModelIndex(), bisher, anzahl - 1);
        Zeilen.resize(static_cast<std::size_t>(anzahl));
        endInsertRows();
    } else if (anzahl < bisher) {
        beginRemoveRows(QModelIndex(), anzahl, bisher - 1);
        Zeilen.resize(static_cast<std::size_t>(anzahl));
        endRemoveRows();
    }
}

void Gittermodell::Zeile_Entfernen(int zeile)
{
    if (zeile < 0 || zeile >= Zeilenzahl())
        return;
    beginRemoveRows(QModelIndex(), zeile, zeile);
    Zeilen.erase(Zeilen.begin() + zeile);
    endRemoveRows();
}

void Gittermodell::Zeilen_Ersetzen(std::vector<Zeile> neu)
{
    beginResetModel();
    Zeilen = std::move(neu);
    endResetModel();
}

} // namespace fitwerk
