#pragma once

#include "chart/Diagrammschicht.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QChart;
class QChartView;
class QMenu;
class QMenuBar;
class QValueAxis;

namespace fitwerk {

class Bedienung;
class Dokument;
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
    QChartView* Ansicht() const { return FAnsicht; }
    QValueAxis* AchseX() const { return FAchseX; }
    QValueAxis* AchseY() const { return FAchseY; }
    // An entry of the pop-up menu or the menu bar by its name ("Grid1", "Gitter1", ...).
    QAction* Eintrag(const char* name) const;
    QMenu* PopupMenu1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;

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
    // Before the pop-up opens: entries for series the chart does not hold are hidden.
    void PopupMenu1Popup();
    // The chart as a PNG file, as large as the chart control; written atomically.
    void Save(const QString& dateiname);
    // The chart drawn into an image the size of the chart control.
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
    QAction* Befehl(QMenu* menue, const char* name, const QString& text, void (Tchartform::*befehl)());
    QAction* Befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> befehl);
    // A size prompt: the whole number typed, or nothing (cancelled, no number, below 1).
    std::optional<int> Groesse_Erfragen(const QString& titel, const QString& aufforderung, int vorgabe);
    void Raum_Setzen(bool an);
    void Raum_Anpassen();
    // After every menu command: the 3D box and the drawn layers follow the chart's layout.
    void Nachziehen();
    void Dialog_Bestaetigt();
    void Zeichnen(QPainter& maler, const QRectF& ziel);
    QByteArray Vektorbild(bool pdf);
    void Neu_Zeichnen();

    // A shown chart follows the document.
    void Dokument_Geaendert();

    Dokument& Dok;
    Bedienung& Bed;
    Tgrafik_Einstellungen& Plotdialog;
    Teinstellungsdialog_Ausgabe& Ausgabe;
    QChart* FChart = nullptr;
    QChartView* FAnsicht = nullptr;
    QValueAxis* FAchseX = nullptr;
    QValueAxis* FAchseY = nullptr;
    Raumzustand Raum;
    bool Teilung_Laeuft = false;
    bool Raum_Laeuft = false;
    bool Flaeche_Fest = false;
};

} // namespace fitwerk
