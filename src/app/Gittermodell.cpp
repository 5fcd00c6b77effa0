#include "app/Gittermodell.h"

#include "uikit/Klartext.h"
#include "base/Zahlformat.h"
#include "regression/TRegression.h"
#include "report/Zahlenstil.h"
#include "uikit/Zellen.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string_view>
#include <tuple>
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

Werttyp Gittermodell::Zeile::Als_Punkt() const
{
    Werttyp punkt;
    punkt.X = X.Wert;
    punkt.Y = Y.Wert;
    punkt.Ausschluss = Ausgeschlossen;
    // A refused uncertainty stays in its cell, marked, and the point has none meanwhile.
    punkt.U = U.Belegt && !U.Keine_Unsicherheit() ? U.Wert : 0.0;
    return punkt;
}

Gittermodell::Zeile Gittermodell::Zeile::Aus_Punkt(const Werttyp& punkt)
{
    Zeile z;
    z.X.Setzen(punkt.X);
    z.Y.Setzen(punkt.Y);
    if (punkt.Hat_U())
        z.U.Setzen(punkt.U);
    z.Ausgeschlossen = punkt.Ausschluss;
    return z;
}

void Gittermodell::Zelle::Setzen(const QString& text)
{
    Text = Beschneiden(text);
    if (Text.isNull())
        Text = QLatin1String("");
    Belegt = !Text.isEmpty();
    Wert = std::numeric_limits<double>::quiet_NaN();
    Zahl = Belegt && Zelltext_Lesen(Text, Wert);
    if (!Zahl)
        Wert = std::numeric_limits<double>::quiet_NaN();
}

void Gittermodell::Zelle::Setzen(double wert)
{
    Text = QString();
    Wert = wert;
    Belegt = true;
    // "NAN" from a file or an import is shown, and named, like text typed in its place.
    Zahl = !std::isnan(wert);
}

QString Gittermodell::Zelle::Anzeige() const
{
    if (!Text.isNull())
        return Text;
    return Belegt ? QString::fromStdString(Ini_Zahl(Wert)) : QString();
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
    return std::all_of(text.begin(), text.end(), Rand);
}

int Gittermodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Zeilenzahl();
}

int Gittermodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Spaltenzahl;
}

QVariant Gittermodell::Berechnet(const Zeile& z, int spalte) const
{
    if (Regression == nullptr || z.Ausgeschlossen || !z.X.Zahl || !z.Y.Zahl)
        return {};
    const double x = z.X.Wert;
    const double y = z.Y.Wert;
    try {
        if (spalte == SpalteObereBandgrenze) {
            // Spline and Newton polynomial have no band: their column stays empty.
            if (!Regression->Hat_Band())
                return {};
            return Zahltext(std::fabs(Regression->Vertrauensband(x, 2)), Stil, Stellen);
        }
        const double f = Regression->Funktion(x);
        if (spalte == SpalteF)
            return Zahltext(f, Stil, Stellen);
        if (y == 0)
            return {};
        return Zahltext((y - f) * 100 / y, Festkomma, 1) + QLatin1Char('%');
    } catch (const std::exception&) {
        // A curve without a value at this X shows nothing there.
        return {};
    }
}

QString Gittermodell::Text(int zeile, int spalte) const
{
    const Zeile& z = Zeilenwert(zeile);
    switch (spalte) {
    case SpalteX: return z.X.Anzeige();
    case SpalteY: return z.Y.Anzeige();
    case SpalteU: return z.U.Anzeige();
    case SpalteAusschluss: return z.Ausgeschlossen ? QStringLiteral("x") : QString();
    case SpalteF:
    case SpalteAbweichung:
    case SpalteObereBandgrenze: return Berechnet(z, spalte).toString();
    default: return {};
    }
}

QVariant Gittermodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= Zeilenzahl())
        return {};
    const Zeile& z = Zeilenwert(index.row());
    const Zelle* zelle = Eingabezelle(z, index.column());
    const bool abgelehnt = zelle != nullptr && Abgelehnt(*zelle, index.column());
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Text(index.row(), index.column());
    case Qt::BackgroundRole:
        if (index.column() == SpalteAusschluss && z.Ausgeschlossen)
            return Ausschlussfarbe();
        if (abgelehnt)
            return Fehlerfarbe();
        return {};
    case Qt::ToolTipRole:
        if (abgelehnt)
            return Tipptext(Ablehnung(index.row() + 1, *zelle, index.column()));
        return {};
    case Qt::ForegroundRole:
        // The output columns are disabled only to keep the cursor out; their numbers are
        // meant to be read, not greyed out.
        if (index.column() == SpalteF || index.column() == SpalteAbweichung)
            return QGuiApplication::palette().text();
        return {};
    default: return {};
    }
}

void Gittermodell::Text_Setzen(int zeile, int spalte, const QString& text)
{
    Zeile& z = Zeilenwert(zeile);
    switch (spalte) {
    case SpalteX: z.X.Setzen(text); break;
    case SpalteY: z.Y.Setzen(text); break;
    case SpalteU: z.U.Setzen(text); break;
    case SpalteAusschluss: z.Ausgeschlossen = !Leer(text); break;
    default: return; // the computed columns are output only
    }
    emit dataChanged(index(zeile, 0), index(zeile, Spaltenzahl - 1));
}

bool Gittermodell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= Zeilenzahl())
        return false;
    if (!(flags(index) & Qt::ItemIsEditable) && index.column() != SpalteAusschluss)
        return false;
    Text_Setzen(index.row(), index.column(), wert.toString());
    emit Bearbeitet();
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
    case SpalteObereBandgrenze:
        // Keys set or clear the mark directly; the band is output that can be selected.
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

const Gittermodell::Zelle* Gittermodell::Eingabezelle(const Zeile& z, int spalte)
{
    switch (spalte) {
    case SpalteX: return &z.X;
    case SpalteY: return &z.Y;
    case SpalteU: return &z.U;
    default: return nullptr;
    }
}

bool Gittermodell::Abgelehnt(const Zelle& zelle, int spalte)
{
    return spalte == SpalteU ? zelle.Keine_Unsicherheit() : zelle.Fehlerhaft();
}

QString Gittermodell::Ablehnung(int zeile, const Zelle& zelle, int spalte)
{
    return spalte == SpalteU ? Keine_Messunsicherheit(zeile, zelle.Anzeige()) : fitwerk::Keine_Zahl(zeile, zelle.Anzeige());
}

bool Gittermodell::Hat_Unsicherheiten() const
{
    return std::any_of(Zeilen.begin(), Zeilen.end(), [](const Zeile& z) { return z.U.Belegt; });
}

QString Gittermodell::Keine_Zahl() const
{
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Zeile& z = Zeilen[i];
        if (!z.Punkt())
            continue;
        for (const int spalte : {SpalteX, SpalteY, SpalteU})
            if (const Zelle& zelle = *Eingabezelle(z, spalte); Abgelehnt(zelle, spalte))
                return Ablehnung(static_cast<int>(i) + 1, zelle, spalte);
    }
    return {};
}

QString Gittermodell::Speicherhindernis() const
{
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Zeile& z = Zeilen[i];
        const int zeile = static_cast<int>(i) + 1;
        for (const auto& [zelle, andere, name] : {std::tuple{&z.X, &z.Y, "X"}, std::tuple{&z.Y, &z.X, "Y"}}) {
            const QString spalte = QString::fromLatin1(name);
            if (zelle->Fehlerhaft())
                return tr("Zeile %1, Spalte %2: „%3“ ist keine Zahl.")
                    .arg(QString::number(zeile), spalte, zelle->Anzeige());
            // An uncertainty alone would be lost as well as a lone X or Y.
            if (!zelle->Belegt && (andere->Belegt || z.U.Belegt))
                return tr("Zeile %1, Spalte %2: der Wert fehlt.").arg(zeile).arg(spalte);
        }
        if (z.U.Keine_Unsicherheit())
            return tr("Zeile %1, Spalte u(Y): „%2“ ist keine positive Zahl.").arg(zeile).arg(z.U.Anzeige());
    }
    return {};
}

void Gittermodell::Spalten_Geaendert(int von, int bis)
{
    if (Zeilen.empty())
        return;
    emit dataChanged(index(0, von), index(Zeilenzahl() - 1, bis));
}

void Gittermodell::Anpassung_Setzen(const TRegression* regression, int stil, int stellen)
{
    Regression = regression;
    Stil = stil;
    Stellen = stellen;
    Spalten_Geaendert(SpalteF, SpalteObereBandgrenze);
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
