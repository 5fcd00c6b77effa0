#include "calibration/TKalibrierformular.h"

#include "uikit/Klartext.h"
#include "uikit/Hilfe.h"
#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibriertexte.h"
#include "regression/TRegression.h"
#include "report/Zahlenstil.h"
#include "settings/Einstellungsspeicher.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace fitwerk {

namespace {

// The two levels a laboratory reports with, as the list offers them.
constexpr double Niveaus[] = {0.05, 0.01};

QString Statistik(double wert)
{
    const Ausgabeformate& f = Zahlformate();
    return QString::fromStdString(Zahl2Text(wert, f.FormatStat, f.DigitsStat));
}

QString Symbol(const char* symbol, const char* index)
{
    QString text = QString::fromUtf8(symbol);
    if (*index)
        text += QStringLiteral("<sub>%1</sub>").arg(QString::fromUtf8(index));
    return text;
}

QLabel* Text(QWidget* eltern, const QString& text)
{
    auto* feld = new QLabel(text, eltern);
    feld->setTextFormat(Qt::RichText);
    return feld;
}

} // namespace

TKalibrierformular::TKalibrierformular(QWidget* eltern, const TRegression& regression)
    : QWidget(eltern, Qt::Window), Regression(regression)
{
    setObjectName(QStringLiteral("Kalibrierformular"));
    setWindowTitle(tr("Kalibrierung (DIN 32645)"));

    auto* vorgaben = new QGroupBox(tr("Einstellungen"), this);
    auto* vraster = new QGridLayout(vorgaben);
    alpha = new QComboBox(vorgaben);
    alpha->setObjectName(QStringLiteral("alpha"));
    alpha->addItems({QLocale().toString(Niveaus[0]), QLocale().toString(Niveaus[1])});
    alpha->setCurrentIndex(1);
    k = new QDoubleSpinBox(vorgaben);
    k->setObjectName(QStringLiteral("k"));
    k->setRange(0.5, 100);
    k->setDecimals(1);
    k->setValue(3);
    m = new QSpinBox(vorgaben);
    m->setObjectName(QStringLiteral("m"));
    m->setRange(1, 1000);
    m->setValue(1);
    vraster->addWidget(new QLabel(tr("Signifikanzniveau α:"), vorgaben), 0, 0);
    vraster->addWidget(alpha, 0, 1);
    vraster->addWidget(new QLabel(tr("Kehrwert der relativen Ergebnisunsicherheit k:"), vorgaben), 1, 0);
    vraster->addWidget(k, 1, 1);
    vraster->addWidget(new QLabel(tr("Messungen der Analysenprobe m:"), vorgaben), 2, 0);
    vraster->addWidget(m, 2, 1);
    // The weights are the regression's (Regression › Gewichtung); shown here, set there.
    vraster->addWidget(new QLabel(tr("Gewichtung:"), vorgaben), 3, 0);
    Gewichtung_Text = Klartext(new QLabel(vorgaben));
    Gewichtung_Text->setObjectName(QStringLiteral("Gewichtung"));
    vraster->addWidget(Gewichtung_Text, 3, 1);

    auto* werte = new QGroupBox(tr("Kenngrößen"), this);
    Kenngroessen = new QGridLayout(werte);
    Kenngroessen->setColumnStretch(0, 1);
    Kenngroessen->addWidget(new QLabel(tr("Anzahl der Kalibrierpunkte"), werte), 0, 0);
    Kenngroessen->addWidget(Text(werte, QStringLiteral("n")), 0, 1);
    int zeile = 1;
    for (const Kalibrierzeile& z : Kalibriertabelle(FErgebnis)) {
        Kenngroessen->addWidget(new QLabel(QString::fromStdString(z.Name), werte), zeile, 0);
        Kenngroessen->addWidget(Text(werte, Symbol(z.Symbol, z.Index)), zeile++, 1);
    }
    Kenngroessen->addWidget(new QLabel(tr("Arbeitsbereich"), werte), zeile, 0);
    Bereich = Klartext(new QLabel(werte));
    Bereich->setObjectName(QStringLiteral("Bereich"));
    Kenngroessen->addWidget(Bereich, zeile + 1, 0, 1, 3);

    auto* tests = new QGroupBox(tr("Prüfungen (F-Test, 99 %)"), this);
    Pruefungen = new QGridLayout(tests);
    Pruefungen->setColumnStretch(3, 1);
    Pruefungen->addWidget(new QLabel(QString(), tests), 0, 0);
    for (const auto& [spalte, kopf] : {std::pair{1, "PW"}, {2, "F"}}) {
        auto* feld = new QLabel(QLatin1String(kopf), tests);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Pruefungen->addWidget(feld, 0, spalte);
    }
    zeile = 1;
    for (const Kalibrierpruefung& p : Kalibrierpruefungen(FErgebnis))
        Pruefungen->addWidget(new QLabel(QString::fromStdString(p.Name), tests), zeile++, 0);

    Meldung = Klartext(new QLabel(this));
    Meldung->setObjectName(QStringLiteral("Meldung"));
    Meldung->setWordWrap(true);
    Meldung->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* hilfe = new QPushButton(tr("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    auto* schliessen = new QPushButton(tr("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    connect(hilfe, &QPushButton::clicked, this, [this] { Hilfe_Zeigen(this, Hilfe_Kalibrierung); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes it as it closes every dialog.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(schliessen);

    // The figures scroll when the window is too small for them: wrapped verdicts need more
    // height as the window narrows, which a window's minimum size does not follow.
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(werte);
    spalte->addWidget(tests);
    spalte->addWidget(Meldung);
    spalte->addStretch(1);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("Rollbereich"));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidget(inhalt);

    // The settings stay in view (and among the window's own controls, which are stored).
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(vorgaben);
    anordnung->addWidget(rollen, 1);
    anordnung->addLayout(knoepfe);

    resize(620, vorgaben->sizeHint().height() + inhalt->sizeHint().height() + knoepfe->sizeHint().height() +
                    3 * anordnung->spacing() + anordnung->contentsMargins().top() +
                    anordnung->contentsMargins().bottom());
    Formwerte_Laden(this);
    Vorgaben_Uebernehmen();
    const auto geaendert = [this] {
        Vorgaben_Uebernehmen();
        Aktualisieren();
    };
    connect(alpha, &QComboBox::currentIndexChanged, this, geaendert);
    connect(k, &QDoubleSpinBox::valueChanged, this, geaendert);
    connect(m, &QSpinBox::valueChanged, this, geaendert);
}

void TKalibrierformular::Vorgaben_Uebernehmen()
{
    Kalibriereinstellungen& v = Kalibriervorgaben();
    v.Alpha = Niveaus[alpha->currentIndex() == 0 ? 0 : 1];
    v.K = k->value();
    v.M = m->value();
}

QLabel* TKalibrierformular::Wertfeld(QGridLayout* raster, int zeile, int spalte, const char* name)
{
    if (QLayoutItem* feld = raster->itemAtPosition(zeile, spalte))
        return qobject_cast<QLabel*>(feld->widget());
    auto* wert = Klartext(new QLabel(raster->parentWidget()));
    wert->setObjectName(QLatin1String(name));
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (spalte == 2 || raster == Pruefungen)
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raster->addWidget(wert, zeile, spalte);
    return wert;
}

void TKalibrierformular::Zeigen()
{
    Aktualisieren();
    show();
    raise();
    activateWindow();
}

void TKalibrierformular::Aktualisieren()
{
    FErgebnis = Kalibrieren(Regression);
    // Another model may have been fitted while the window was open.
    if (!Regression.Kalibrierbar()) {
        FErgebnis = Kalibrierung{};
        FErgebnis.Meldung = Kalibriertext::Gezeigt(Kalibriertext::Nur_Linear);
    }
    const Kalibrierung& e = FErgebnis;
    Gewichtung_Text->setText(QString::fromStdString(Gewichtungstext(Regression.Vorgaben().Gewichte)));
    Wertfeld(Kenngroessen, 0, 2, "n")->setText(QString::number(e.N));
    int zeile = 1;
    for (const Kalibrierzeile& z : Kalibriertabelle(e)) {
        const QByteArray name = QByteArray(z.Symbol) + z.Index;
        Wertfeld(Kenngroessen, zeile++, 2, name.constData())->setText(std::isnan(z.Wert) ? QString() : Statistik(z.Wert));
    }
    const Ausgabeformate& f = Zahlformate();
    const auto x_text = [&](double x) { return QString::fromStdString(Zahl2Text(x, f.FormatX, f.DigitsX)); };
    Wertfeld(Kenngroessen, zeile, 2, "Arbeitsbereich")
        ->setText(std::isnan(e.X_Min) ? QString() : x_text(e.X_Min) + QStringLiteral(" … ") + x_text(e.X_Max));
    const char* bereich = e.BG_im_Arbeitsbereich() ? Kalibriertext::BG_Innen : Kalibriertext::BG_Aussen;
    Bereich->setText(e.Ok ? QString::fromStdString(Kalibriertext::Gezeigt(bereich)) : QString());

    zeile = 1;
    for (const Kalibrierpruefung& p : Kalibrierpruefungen(e)) {
        const QByteArray name = zeile == 1 ? "Mandel" : "Varianz";
        const bool da = e.Ok && p.Ergebnis;
        Wertfeld(Pruefungen, zeile, 1, name + "_PW")->setText(da ? Statistik(p.Ergebnis->PW) : QString());
        Wertfeld(Pruefungen, zeile, 2, name + "_F")->setText(da ? Statistik(p.Ergebnis->F) : QString());
        QLabel* urteil = Wertfeld(Pruefungen, zeile++, 3, name + "_Urteil");
        urteil->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        urteil->setWordWrap(true);
        urteil->setText(e.Ok ? QString::fromStdString(p.Text) : QString());
    }
    Meldung->setText(QString::fromStdString(e.Meldung));
    Meldung->setVisible(!e.Ok);
}

// The data may have changed while another window was in front.
void TKalibrierformular::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        Aktualisieren();
    QWidget::changeEvent(ereignis);
}

void TKalibrierformular::closeEvent(QCloseEvent* ereignis)
{
    Formwerte_Speichern(this);
    QWidget::closeEvent(ereignis);
}

} // namespace fitwerk
