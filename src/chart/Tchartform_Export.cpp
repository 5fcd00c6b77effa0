// The chart as a picture: PNG, SVG and PDF files, the printer and the clipboard.
#include "chart/Tchartform.h"

#include "base/Datei.h"
#include "chart/Diagrammansicht.h"
#include "chart/Restgrafik.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Sanduhr.h"
#include "uikit/Speicherziel.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGraphicsLayout>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTextDocumentFragment>

namespace fitwerk {

namespace {

// Print margins in per cent of the page: left, top, right, bottom.
constexpr qreal Rand_Links = 0.15;
constexpr qreal Rand_Oben = 0.12;
constexpr qreal Rand_Rechts = 0.15;
constexpr qreal Rand_Unten = 0.12;

const QString Bildfilter = QStringLiteral(
    "Portable Network Graphics (*.png);;Scalable Vector Graphics (*.svg);;Portable Document Format (*.pdf)");

void Schreiben(const QString& dateiname, const QByteArray& inhalt)
{
    Datei_Schreiben(QFile::encodeName(dateiname).toStdString(),
                    std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
}

} // namespace

QSize Tchartform::Bildgroesse() const
{
    QSize groesse = FAnsicht->size();
    if (Residuen_Sichtbar())
        groesse.rheight() += FRest->Ansicht()->height();
    return groesse;
}

void Tchartform::Zeichnen(QPainter& maler, const QRectF& ziel)
{
    // The chart lays itself out when the event loop gets to it; an image taken right after
    // a change must not show the layout before. The ticks follow the plot area, and their
    // labels in turn change the plot area: two passes.
    const bool rest = Residuen_Sichtbar();
    if (FChart->size() != FAnsicht->viewport()->size())
        FChart->resize(FAnsicht->viewport()->size());
    if (rest && FRest->Chart()->size() != FRest->Ansicht()->viewport()->size())
        FRest->Chart()->resize(FRest->Ansicht()->viewport()->size());
    if (rest && FRest->Chart()->layout() != nullptr)
        FRest->Chart()->layout()->activate();
    for (int durchgang = 0; durchgang < 2 && FChart->layout() != nullptr; ++durchgang) {
        FChart->layout()->activate();
        Teilung_Anpassen();
    }
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // Chart and residual plot one above the other, together as large as fits the target.
    const QSizeF gesamt(Bildgroesse());
    const qreal mass = std::min(ziel.width() / gesamt.width(), ziel.height() / gesamt.height());
    const QRectF feld(ziel.center() - QPointF(gesamt.width(), gesamt.height()) * mass / 2, gesamt * mass);
    const QRectF oben(feld.topLeft(), QSizeF(feld.width(), FAnsicht->height() * mass));
    FAnsicht->scene()->render(&maler, oben, QRectF(FChart->pos(), FChart->size()), Qt::KeepAspectRatio);
    if (rest) {
        const QRectF unten(oben.bottomLeft(), QPointF(feld.right(), feld.bottom()));
        QChart* chart = FRest->Chart();
        FRest->Ansicht()->scene()->render(&maler, unten, QRectF(chart->pos(), chart->size()), Qt::KeepAspectRatio);
    }
}

QImage Tchartform::Bild()
{
    QImage bild(Bildgroesse(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Zeichnen(maler, QRectF(QPointF(0, 0), QSizeF(bild.size())));
    maler.end();
    return bild;
}

void Tchartform::Save(const QString& dateiname)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    if (!Bild().save(&puffer, "PNG"))
        throw EDateifehler(tr("Das Bild für \"%1\" konnte nicht erzeugt werden.").arg(dateiname).toStdString());
    puffer.close();
    Schreiben(dateiname, inhalt);
}

QString Tchartform::Klartitel() const
{
    // The chart shows its title as rich text, so it holds it escaped.
    return QTextDocumentFragment::fromHtml(FChart->title()).toPlainText();
}

QByteArray Tchartform::Vektorbild(bool pdf)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    const QSize groesse = Bildgroesse();
    QPainter maler;
    if (pdf) {
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QStringLiteral("Fitwerk"));
        schreiber.setTitle(Klartitel());
        // At the screen's resolution text keeps its size against the drawing; the page is
        // the chart.
        schreiber.setResolution(FAnsicht->logicalDpiX());
        schreiber.setPageSize(QPageSize(QSizeF(groesse) * 72.0 / FAnsicht->logicalDpiX(), QPageSize::Point));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        maler.begin(&schreiber);
        Zeichnen(maler, QRectF(0, 0, schreiber.width(), schreiber.height()));
        maler.end();
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&puffer);
        generator.setSize(groesse);
        generator.setResolution(FAnsicht->logicalDpiX());
        generator.setViewBox(QRect(QPoint(0, 0), groesse));
        generator.setTitle(Klartitel());
        generator.setDescription(QStringLiteral("Fitwerk"));
        maler.begin(&generator);
        Zeichnen(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
        maler.end();
    }
    puffer.close();
    return inhalt;
}

void Tchartform::Speichern1Click()
{
    // The extension typed decides the format; a name without one of them gets the format
    // of the filter picked, and its extension.
    static const QString endungen[] = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    Rueckfragen::Dateiwahl wahl{tr("Save Chart as an PNG Image"), Bildfilter, 1, QString(), QString()};
    std::size_t art = 0;
    const auto datei = Speicherziel_Waehlen(this, wahl, [&art](const QString& gewaehlt, int filter) {
        const auto getippt = std::find(std::begin(endungen), std::end(endungen), Endung_Von(gewaehlt));
        if (getippt != std::end(endungen)) {
            art = static_cast<std::size_t>(getippt - std::begin(endungen));
            return gewaehlt;
        }
        art = filter == 2 || filter == 3 ? static_cast<std::size_t>(filter - 1) : 0;
        return Endung_Erzwingen(gewaehlt, endungen[art]);
    });
    if (!datei)
        return;
    const Sanduhr sanduhr;
    if (art == 0)
        Save(*datei);
    else
        Schreiben(*datei, Vektorbild(art == 2));
}

void Tchartform::Drucken1Click()
{
    // Printed at the screen's resolution, so that text and lines keep the proportions of
    // the window; the output stays vector graphics.
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setDocName(Klartitel());
    drucker.setFullPage(true);
    const QSize groesse = Bildgroesse();
    drucker.setPageOrientation(groesse.width() >= groesse.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!Dialoge().Drucken(this, drucker))
        return;
    const Sanduhr sanduhr;
    QPainter maler;
    if (!maler.begin(&drucker))
        throw std::runtime_error(tr("Die Grafik konnte nicht gedruckt werden.").toStdString());
    const QRectF seite = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF ziel(seite.left() + seite.width() * Rand_Links, seite.top() + seite.height() * Rand_Oben,
                      seite.width() * (1 - Rand_Links - Rand_Rechts), seite.height() * (1 - Rand_Oben - Rand_Unten));
    Zeichnen(maler, ziel);
    if (!maler.end())
        throw std::runtime_error(tr("Die Grafik konnte nicht gedruckt werden.").toStdString());
}

void Tchartform::Kopieren1Click()
{
    QApplication::clipboard()->setImage(Bild());
}

} // namespace fitwerk
