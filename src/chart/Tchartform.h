#pragma once

#include "chart/Ausschnitt.h"
#include "chart/Diagrammschicht.h"
#include "chart/Diagrammstil.h"
#include "chart/Grafikaufbau.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractAxis;
class QAction;
class QChart;
class QChartView;
class QMenu;
class QLogValueAxis;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QValueAxis;

namespace fitwerk {

class Bedienung;
class Diagrammansicht;
class Dokument;
class Restgrafik;
class TDaten;
class TRegression;
class Teinstellungsdialog_Ausgabe;
class Tgrafik_Einstellungen;

// The chart window: shows the chart the composition fills and offers the commands to
// restyle and export it, from a pop-up menu on the chart (English captions) and from its
// own menu bar (German captions). Closing only hides it; the chart stays until the next
// composition.
class Tchartform final : public QWidget {
    Q_OBJECT

public:
    // The plot dialog leads to the chart; the output settings give grid, band and sigma.
    Tchartform(Dokument& dokument, Bedienung& bedienung, Tgrafik_Einstellungen& plotdialog,
               Teinstellungsdialog_Ausgabe& ausgabe);
    ~Tchartform() override;

    // The main window's chart command: plot dialog; on its OK the composition and the
    // modal chart window follow (Grafik_Anzeigen).
    void Grafik1Click();
    // Shows the chart window as it is, without blocking, and brings it to the front.
    void Grafikfenster1Click();
    // The part of the chart command after the plot dialog's OK: grid written back and
    // refitted, chart composed, window shown modally.
    void Grafik_Anzeigen();

    QChart* Chart() const { return FChart; }
    QChartView* Ansicht() const;
    QValueAxis* AchseX() const { return FAchseX; }
    QValueAxis* AchseY() const { return FAchseY; }
    // The axis the chart shows in that direction: the linear one or the logarithmic one.
    QAbstractAxis* Sichtachse(Qt::Orientation richtung) const;
    // Puts the linear or the logarithmic axis of each direction into the chart.
    void Achsen_Waehlen(bool log_x, bool log_y);
    // Resets the chart and fills it from the data set and the fit with these settings; its
    // ranges are the ones the view returns to, the residual plot is built from the same data.
    void Aufbauen(const TDaten& daten, const TRegression& regression, const Grafikvorgaben& v);
    // The part of the plane shown, and a new one (zoom, pan): curve and band are sampled
    // afresh across it, the residual plot follows in X. A part that cannot be shown is
    // ignored.
    Ausschnitt Sichtausschnitt() const;
    void Ausschnitt_Setzen(const Ausschnitt& a);
    // The calibration's limit lines, when ticked, across the Y range shown.
    void Kalibrierlinien_Nachziehen(const TRegression& regression);
    // Back to the ranges of the composition.
    void Ansicht_Zuruecksetzen();
    // Shows or hides the residual plot below the chart.
    void Residuen_Umschalten();
    bool Residuen_Sichtbar() const;
    // The residual plot shows the residuals times the square root of the point's weight,
    // when ticked and a weighting is set.
    void Gewichtete_Residuen_Umschalten();
    // Error bars +-u on the points with an uncertainty: ticked at the start, open when the
    // data have any u.
    void Fehlerbalken_Umschalten();
    bool Fehlerbalken_Sichtbar() const;
    Restgrafik* Residuenplot() const { return FRest; }
    QStatusBar* Statuszeile() const { return FStatus; }
    // The status line's read-out for the pointer at that place of the chart (chart
    // coordinates); nothing clears it.
    void Zeiger_Anzeigen(std::optional<QPointF> ort);
    // An entry of the pop-up menu or the menu bar by its name ("Grid1", "Gitter1", ...).
    QAction* Eintrag(const char* name) const;
    QMenu* PopupMenu1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    // The look the window starts with; the size commands change the chart, not this.
    static inline const Diagrammstil Stil{};
    // Depth of the 3D look in pixels: the back of the box lies this far up and to the right.
    static constexpr qreal Raumtiefe = 18.0;

    // Resets the chart before a composition: legend at the bottom, grid width 3, 3D off,
    // every series removed, legend hidden.
    void Setdefaults();
    // Major ticks to the size of the plot area, at round values within the fixed ranges.
    void Teilung_Anpassen();
    bool View3D() const { return Raum.An; }

    void Serieeinfaerben(int nummer);
    void Labelszeigen(QAction* sender, int nummer);
    // Before the pop-up opens: entries for series the chart does not hold are hidden, and
    // the error bars entry while the data have no uncertainty.
    void PopupMenu1Popup();
    // The chart as a PNG file, as large as the chart control; written atomically.
    void Save(const QString& dateiname);
    // The chart drawn into an image the size of the chart control, with the residual plot
    // below it when shown.
    QImage Bild();

    void Speichern1Click();
    void Drucken1Click();
    void Kopieren1Click();
    void Commonfontsize1Click();
    void Show3Dclick();
    void Hoehe_setzen();
    void Breite_setzen();
    void Hintergundfarbe1Click();
    void Labelfontsize();
    void Labelsizeleft1Click();
    void Bottomaxesizeclick();
    void Legendsize1Click();
    void Titelgroesseclick();
    void Legendeanzeigen1Click();
    void Legende_Ausrichten(Qt::Alignment seite);
    void Grid1Click();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Menues_Anlegen();
    // The check mark of every entry of a group (the same setting in both menus).
    void Haken_Setzen(const char* gruppe, bool an);
    bool Haken(const char* gruppe) const;
    void Kalibriergrenzen_Umschalten();
    // The settings of the plot dialog and the output settings.
    Grafikvorgaben Vorgaben() const;
    // A size prompt: the whole number typed, or nothing (cancelled, no number, below 1).
    std::optional<int> Groesse_Erfragen(const QString& titel, const QString& aufforderung, int vorgabe);
    void Raum_Setzen(bool an);
    void Raum_Anpassen();
    // After every menu command: the 3D box and the drawn layers follow the chart's layout.
    void Nachziehen();
    void Dialog_Bestaetigt();
    void Zeichnen(QPainter& maler, const QRectF& ziel);
    // The size of what images and prints show: chart and, when shown, residual plot.
    QSize Bildgroesse() const;
    void Residuen_Anpassen();
    void Fehlerbalken_Anpassen(const TDaten& daten);
    void Flaeche_Festhalten();
    void Flaeche_Freigeben();
    // Both axes of a direction, linear and logarithmic.
    QList<QAbstractAxis*> Achsen(Qt::Orientation richtung) const;
    QByteArray Vektorbild(bool pdf);
    // The title as the chart shows it, for the documents made of the chart.
    QString Klartitel() const;
    void Neu_Zeichnen();

    // A shown chart follows the document.
    void Dokument_Geaendert();

    Dokument& Dok;
    Bedienung& Bed;
    Tgrafik_Einstellungen& Plotdialog;
    Teinstellungsdialog_Ausgabe& Ausgabe;
    QChart* FChart = nullptr;
    Diagrammansicht* FAnsicht = nullptr;
    QValueAxis* FAchseX = nullptr;
    QValueAxis* FAchseY = nullptr;
    QLogValueAxis* FLogX = nullptr;
    QLogValueAxis* FLogY = nullptr;
    Restgrafik* FRest = nullptr;
    QSplitter* FTeiler = nullptr;
    QStatusBar* FStatus = nullptr;
    // The composition's ranges and settings: the view returns to them, curve and band are
    // sampled again with them.
    Ausschnitt FGrund;
    Grafikvorgaben FVorgaben;
    bool FGezoomt = false;
    Raumzustand Raum;
    bool Teilung_Laeuft = false;
    bool Raum_Laeuft = false;
    bool Flaeche_Fest = false;
};

} // namespace fitwerk
