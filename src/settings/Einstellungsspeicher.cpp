#include "settings/Einstellungsspeicher.h"

#include "base/Datei.h"
#include "data/IniBild.h"
#include "settings/Optionsgruppe.h"
#include "settings/Pfadeingabe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

namespace fitwerk {

namespace {

std::string Pfad(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

namespace Einstellungsspeicher {

namespace {
QString& Ordner()
{
    static QString ordner;
    return ordner;
}
QString& Datei()
{
    static QString datei;
    return datei;
}
} // namespace

void Initialisieren(const QString& basisordner, const QString& programmname)
{
    QString basis = basisordner;
    if (!basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('/');
    Ordner() = basis + QStringLiteral("Veldrin/") + programmname + QLatin1Char('/');
    QDir().mkpath(Ordner());
    Datei() = Ordner() + programmname + QStringLiteral(".ini");
}

QString Einstellungsordner()
{
    return Ordner();
}

QString Inidatei()
{
    return Datei();
}

IniBild Lesen(const QString& pfad)
{
    // Restoring must not stop the program: a file that cannot be read counts as missing.
    try {
        return IniBild::Laden(Pfad(pfad));
    } catch (const EDateifehler&) {
        return IniBild{};
    }
}

// UTF-8 with a byte-order mark, so that paths in any script survive; a file without a
// mark (written by hand or by the Windows program) still reads as Windows-1252.
void Schreiben(IniBild& bild, const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    bild.Kodierung = Textkodierung::Utf8Bom;
    bild.Speichern(Pfad(pfad));
}

} // namespace Einstellungsspeicher

namespace {

QString Sicherungsdatei()
{
    const QString ini = Einstellungsspeicher::Inidatei();
    const QFileInfo info(ini);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bak");
}

void Kopieren(const std::string& von, const std::string& nach)
{
    try {
        if (Datei_Existiert(von))
            Datei_Schreiben(nach, Datei_Lesen(von));
    } catch (const EDateifehler&) {
        // The backup is a precaution; a copy that fails leaves the files as they were.
    }
}

std::string Abschnitt(const QWidget* form)
{
    const QString name = form->objectName();
    const qsizetype strich = name.indexOf(QLatin1Char('_'));
    return Text(strich < 0 ? name : name.left(strich));
}

// The kinds of controls the store knows. Ohne: a control that is not stored and whose
// inner parts are not searched; Behaelter: anything else, whose children are searched.
enum class Art {
    Behaelter,
    Ohne,
    Pfad,
    Auswahl,
    Ganzzahlfeld,
    Zahlfeld,
    Datumzeit,
    Zeile,
    Haken,
    Optionen,
    Liste,
    Regler,
    Menuehaken,
};

template <class T>
bool Ist(const QObject* objekt)
{
    return qobject_cast<const T*>(objekt) != nullptr;
}

// The first kind that fits wins: a spin box for dates is no number field, a path field
// holds a line edit of its own.
struct Erkennung {
    bool (*Passt)(const QObject*);
    Art Typ;
};
constexpr Erkennung Erkennungen[] = {
    {Ist<Pfadeingabe>, Art::Pfad},       {Ist<QComboBox>, Art::Auswahl},    {Ist<QSpinBox>, Art::Ganzzahlfeld},
    {Ist<QDoubleSpinBox>, Art::Zahlfeld}, {Ist<QDateTimeEdit>, Art::Datumzeit}, {Ist<QLineEdit>, Art::Zeile},
    {Ist<QCheckBox>, Art::Haken},        {Ist<Optionsgruppe>, Art::Optionen}, {Ist<QListView>, Art::Liste},
    {Ist<QSlider>, Art::Regler},
    // Not stored, and their inner parts are no controls of the form either.
    {Ist<QPlainTextEdit>, Art::Ohne},    {Ist<QTextEdit>, Art::Ohne},       {Ist<QAbstractSpinBox>, Art::Ohne},
    {Ist<QAbstractItemView>, Art::Ohne}, {Ist<QAbstractButton>, Art::Ohne}, {Ist<QAbstractSlider>, Art::Ohne},
};

Art Art_von(const QObject* objekt)
{
    if (const auto* aktion = qobject_cast<const QAction*>(objekt))
        return aktion->isCheckable() ? Art::Menuehaken : Art::Ohne;
    for (const Erkennung& e : Erkennungen)
        if (e.Passt(objekt))
            return e.Typ;
    return Art::Behaelter;
}

// Every named control below the form in creation order, depth first. Qt's own inner
// widgets ("qt_...") and other windows owned by the form are left out.
void Durchlaufen(QObject* objekt, const std::function<void(QObject*, Art)>& besuch)
{
    for (QObject* kind : objekt->children()) {
        if (kind->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* w = qobject_cast<QWidget*>(kind); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        const Art art = Art_von(kind);
        if (art == Art::Behaelter)
            Durchlaufen(kind, besuch);
        else if (art != Art::Ohne && !kind->objectName().isEmpty())
            besuch(kind, art);
    }
}

// Dates count in days since 30 December 1899, the time as the fraction of a day; before
// that day the whole days are negative and the fraction still counts forward.
const QDate Nulltag(1899, 12, 30);
constexpr double Tag_ms = 86400000.0;

double Tage(const QDateTime& zeitpunkt)
{
    const double tage = static_cast<double>(Nulltag.daysTo(zeitpunkt.date()));
    const double anteil = zeitpunkt.time().msecsSinceStartOfDay() / Tag_ms;
    return tage < 0 ? tage - anteil : tage + anteil;
}

QDateTime Zeitpunkt(double tage)
{
    const double ganz = std::trunc(tage);
    const int ms = static_cast<int>(std::lround(std::fabs(tage - ganz) * Tag_ms));
    const QDateTime mitternacht(Nulltag.addDays(static_cast<qint64>(ganz)), QTime(0, 0));
    return mitternacht.addMSecs(ms);
}

void Wert_Schreiben(IniBild& bild, const std::string& abschnitt, QObject* objekt, Art art)
{
    const std::string name = Text(objekt->objectName());
    switch (art) {
    case Art::Pfad:
        bild.Schreiben(abschnitt, name, Text(static_cast<Pfadeingabe*>(objekt)->Pfad()));
        break;
    case Art::Auswahl: {
        const auto* auswahl = static_cast<QComboBox*>(objekt);
        bild.Schreiben(abschnitt, name, Text(auswahl->currentText()));
        bild.Schreiben_Ganzzahl(abschnitt, name + "I", auswahl->currentIndex());
        break;
    }
    case Art::Ganzzahlfeld:
        bild.Schreiben_Zahl(abschnitt, name, static_cast<QSpinBox*>(objekt)->value());
        break;
    case Art::Zahlfeld:
        bild.Schreiben_Zahl(abschnitt, name, static_cast<QDoubleSpinBox*>(objekt)->value());
        break;
    case Art::Datumzeit:
        bild.Schreiben_Zahl(abschnitt, name, Tage(static_cast<QDateTimeEdit*>(objekt)->dateTime()));
        break;
    case Art::Zeile:
        bild.Schreiben(abschnitt, name, Text(static_cast<QLineEdit*>(objekt)->text()));
        break;
    case Art::Haken:
        bild.Schreiben_Bool(abschnitt, name, static_cast<QCheckBox*>(objekt)->isChecked());
        break;
    case Art::Optionen:
        bild.Schreiben_Ganzzahl(abschnitt, name, static_cast<Optionsgruppe*>(objekt)->ItemIndex());
        break;
    case Art::Liste:
        bild.Schreiben_Ganzzahl(abschnitt, name, static_cast<QListView*>(objekt)->currentIndex().row());
        break;
    case Art::Regler:
        bild.Schreiben_Ganzzahl(abschnitt, name, static_cast<QSlider*>(objekt)->value());
        break;
    case Art::Menuehaken:
        bild.Schreiben_Bool(abschnitt, name, static_cast<QAction*>(objekt)->isChecked());
        break;
    case Art::Behaelter:
    case Art::Ohne:
        break;
    }
}

// A stored value that does not fit the control (unreadable, out of range) leaves it alone.
void Wert_Lesen(const IniBild& bild, const std::string& abschnitt, QObject* objekt, Art art)
{
    const std::string name = Text(objekt->objectName());
    switch (art) {
    case Art::Pfad: {
        auto* pfad = static_cast<Pfadeingabe*>(objekt);
        pfad->SetPfad(Text(bild.Lesen(abschnitt, name, Text(pfad->Pfad()))));
        break;
    }
    case Art::Auswahl: {
        auto* auswahl = static_cast<QComboBox*>(objekt);
        const int index = bild.Lesen_Ganzzahl(abschnitt, name + "I", auswahl->currentIndex());
        if (index >= -1 && index < auswahl->count())
            auswahl->setCurrentIndex(index);
        auswahl->setCurrentText(Text(bild.Lesen(abschnitt, name, Text(auswahl->currentText()))));
        break;
    }
    case Art::Ganzzahlfeld: {
        auto* feld = static_cast<QSpinBox*>(objekt);
        const double wert = bild.Lesen_Zahl(abschnitt, name, feld->value());
        if (std::isfinite(wert))
            feld->setValue(static_cast<int>(std::lround(std::clamp<double>(wert, feld->minimum(), feld->maximum()))));
        break;
    }
    case Art::Zahlfeld: {
        auto* feld = static_cast<QDoubleSpinBox*>(objekt);
        const double wert = bild.Lesen_Zahl(abschnitt, name, feld->value());
        if (std::isfinite(wert))
            feld->setValue(wert);
        break;
    }
    case Art::Datumzeit: {
        auto* feld = static_cast<QDateTimeEdit*>(objekt);
        const double wert = bild.Lesen_Zahl(abschnitt, name, Tage(feld->dateTime()));
        if (std::isfinite(wert) && std::fabs(wert) < 1e8)
            feld->setDateTime(Zeitpunkt(wert));
        break;
    }
    case Art::Zeile: {
        auto* zeile = static_cast<QLineEdit*>(objekt);
        zeile->setText(Text(bild.Lesen(abschnitt, name, Text(zeile->text()))));
        break;
    }
    case Art::Haken: {
        auto* haken = static_cast<QCheckBox*>(objekt);
        haken->setChecked(bild.Lesen_Bool(abschnitt, name, haken->isChecked()));
        break;
    }
    case Art::Optionen: {
        auto* gruppe = static_cast<Optionsgruppe*>(objekt);
        gruppe->SetItemIndex(bild.Lesen_Ganzzahl(abschnitt, name, gruppe->ItemIndex()));
        break;
    }
    case Art::Liste: {
        // List widgets and lists on models of their own alike.
        auto* liste = static_cast<QListView*>(objekt);
        const int zeile = bild.Lesen_Ganzzahl(abschnitt, name, liste->currentIndex().row());
        const int anzahl = liste->model() != nullptr ? liste->model()->rowCount(liste->rootIndex()) : 0;
        if (zeile >= -1 && zeile < anzahl)
            liste->setCurrentIndex(zeile < 0 ? QModelIndex() : liste->model()->index(zeile, 0, liste->rootIndex()));
        break;
    }
    case Art::Regler: {
        auto* regler = static_cast<QSlider*>(objekt);
        regler->setValue(bild.Lesen_Ganzzahl(abschnitt, name, regler->value()));
        break;
    }
    case Art::Menuehaken: {
        auto* aktion = static_cast<QAction*>(objekt);
        aktion->setChecked(bild.Lesen_Bool(abschnitt, name, aktion->isChecked()));
        break;
    }
    case Art::Behaelter:
    case Art::Ohne:
        break;
    }
}

} // namespace

void Formwerte_Speichern(QWidget* form)
{
    const std::string abschnitt = Abschnitt(form);
    IniBild bild = IniBild::Laden(Pfad(Einstellungsspeicher::Inidatei()));
    bild.Schreiben_Bool(abschnitt, "SektionVorhanden", true);
    bild.Schreiben_Ganzzahl("Check", "WroteSuccesful", 1);
    Durchlaufen(form, [&](QObject* objekt, Art art) { Wert_Schreiben(bild, abschnitt, objekt, art); });
    Einstellungsspeicher::Schreiben(bild, Einstellungsspeicher::Inidatei());
}

bool Formwerte_Laden(QWidget* form)
{
    const std::string abschnitt = Abschnitt(form);
    const std::string ini = Pfad(Einstellungsspeicher::Inidatei());
    const std::string sicherung = Pfad(Sicherungsdatei());
    IniBild bild = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    // A complete file ends with the flag; one without it was cut short and the backup wins.
    if (bild.Lesen_Ganzzahl("Check", "WroteSuccesful", 0) != 0) {
        Kopieren(ini, sicherung);
    } else {
        Kopieren(sicherung, ini);
        bild = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    }
    const bool vorhanden = bild.Lesen_Bool(abschnitt, "SektionVorhanden", false);
    if (vorhanden)
        Durchlaufen(form, [&](QObject* objekt, Art art) { Wert_Lesen(bild, abschnitt, objekt, art); });
    return vorhanden;
}

void Formpos_Speichern(QWidget* form)
{
    const std::string abschnitt = Text(form->objectName());
    IniBild bild = IniBild::Laden(Pfad(Einstellungsspeicher::Inidatei()));
    // A maximised window keeps the place it returns to, and comes back maximised.
    const bool maximiert = form->isMaximized();
    const QRect lage = maximiert ? form->normalGeometry() : form->geometry();
    const QPoint ecke = maximiert ? lage.topLeft() : form->pos();
    bild.Schreiben_Ganzzahl(abschnitt, "Width", lage.width());
    bild.Schreiben_Ganzzahl(abschnitt, "Height", lage.height());
    bild.Schreiben_Ganzzahl(abschnitt, "Left", ecke.x());
    bild.Schreiben_Ganzzahl(abschnitt, "Top", ecke.y());
    bild.Schreiben_Bool(abschnitt, "Maximized", maximiert);
    Einstellungsspeicher::Schreiben(bild, Einstellungsspeicher::Inidatei());
}

void Formpos_Laden(QWidget* form)
{
    const std::string abschnitt = Text(form->objectName());
    const IniBild bild = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    QScreen* schirm = form->screen() != nullptr ? form->screen() : QGuiApplication::primaryScreen();
    const QRect flaeche = schirm != nullptr ? schirm->availableGeometry() : QRect(0, 0, 640, 480);
    const int w = flaeche.width();
    const int h = flaeche.height();

    // The order of the bounds matters on screens smaller than 64 pixels: as they were.
    int breite = bild.Lesen_Ganzzahl(abschnitt, "Width", form->width());
    breite = std::max(std::min(breite, w - 32), 32);
    int hoehe = bild.Lesen_Ganzzahl(abschnitt, "Height", form->height());
    hoehe = std::min(std::max(hoehe, 32), h - 32);
    int links = bild.Lesen_Ganzzahl(abschnitt, "Left", form->x()) - flaeche.x();
    links = std::min(std::max(links, 0), w - 32);
    int oben = bild.Lesen_Ganzzahl(abschnitt, "Top", form->y()) - flaeche.y();
    oben = std::min(std::max(oben, 0), h - 32);

    form->resize(breite, hoehe);
    form->move(flaeche.x() + links, flaeche.y() + oben);
    if (bild.Lesen_Bool(abschnitt, "Maximized", false))
        form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

} // namespace fitwerk
