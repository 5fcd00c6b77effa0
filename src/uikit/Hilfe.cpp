#include "uikit/Hilfe.h"

#include "locale/Oberflaechensprache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

// The pages live in a static library; naming the resource keeps the linker from dropping it.
// The macro must stand outside any namespace.
static void Hilfeseiten_Einbinden()
{
    Q_INIT_RESOURCE(hilfe);
}

namespace fitwerk {

namespace {

const QString Startseite = QStringLiteral("haupt.html");

struct Thema {
    int Kontext;
    const char* Seite;
};
constexpr Thema Themen[] = {
    {Hilfe_Verknuepfungen, "verknuepfungen.html"}, {Hilfe_Aktualisierung, "aktualisierung.html"},
    {Hilfe_Ausschluss, "ausschluss.html"},         {Hilfe_Grafik, "grafik.html"},
    {Hilfe_Messdaten, "messdaten.html"},           {Hilfe_Export, "export.html"},
    {Hilfe_Ausgabe, "ausgabe.html"},               {Hilfe_Info, "info.html"},
    {Hilfe_Kalibrierung, "kalibrierung.html"},
    {Hilfe_Diagramm, "diagramm.html"},             {Hilfe_Import, "import.html"},
    {Hilfe_Bericht, "bericht.html"},               {Hilfe_Schaetzwerte, "schaetzwerte.html"},
};

// The main page, also for numbers without a page of their own.
QString Seite(int kontext)
{
    for (const Thema& t : Themen)
        if (t.Kontext == kontext)
            return QLatin1String(t.Seite);
    return Startseite;
}

// The English interface reads the English set of the pages, which bear the same names.
QUrl Adresse(const QString& seite)
{
    return QUrl((Oberflaeche_Englisch() ? QStringLiteral("qrc:/hilfe/en/") : QStringLiteral("qrc:/hilfe/")) + seite);
}

// The window the help window belongs to: the program's outermost one, or a modal window
// in front (the chart), which blocks every window but its own.
QWidget* Besitzer(QWidget* eltern)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* besitzer = eltern;
    while (besitzer != nullptr && besitzer->parentWidget() != nullptr)
        besitzer = besitzer->parentWidget();
    return besitzer;
}

QToolButton* Knopf(QWidget* eltern, const QString& text)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setText(text);
    knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return knopf;
}

// One help window, owned by the program's outermost window so that it goes with it.
QTextBrowser* Hilfetext(QWidget* eltern)
{
    static QPointer<QTextBrowser> text;
    if (text)
        return text;

    static const bool eingebunden = (Hilfeseiten_Einbinden(), true);
    Q_UNUSED(eingebunden);
    QWidget* besitzer = Besitzer(eltern);
    auto* fenster = new QWidget(besitzer, Qt::Window);
    fenster->setObjectName(QStringLiteral("Hilfefenster"));
    fenster->setWindowTitle(QCoreApplication::translate("Hilfe", "Fitwerk – Hilfe"));
    if (besitzer == nullptr)
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    text = new QTextBrowser(fenster);
    text->setObjectName(QStringLiteral("Hilfetext"));
    text->setOpenExternalLinks(true);

    QToolButton* zurueck = Knopf(fenster, QCoreApplication::translate("Hilfe", "&Zurück"));
    QToolButton* uebersicht = Knopf(fenster, QCoreApplication::translate("Hilfe", "&Übersicht"));
    zurueck->setEnabled(false);
    QObject::connect(zurueck, &QToolButton::clicked, text, &QTextBrowser::backward);
    QObject::connect(text, &QTextBrowser::backwardAvailable, zurueck, &QToolButton::setEnabled);
    QTextBrowser* browser = text;
    QObject::connect(uebersicht, &QToolButton::clicked, browser,
                     [browser] { browser->setSource(Adresse(Startseite)); });

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(zurueck);
    leiste->addWidget(uebersicht);
    leiste->addStretch(1);
    auto* anordnung = new QVBoxLayout(fenster);
    anordnung->setContentsMargins(4, 4, 4, 4);
    anordnung->addLayout(leiste);
    anordnung->addWidget(text);
    fenster->resize(640, 560);
    // Esc closes it as it closes every dialog.
    for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        auto* schliessen = new QShortcut(taste, fenster);
        QObject::connect(schliessen, &QShortcut::activated, fenster, &QWidget::close);
    }
    return text;
}

} // namespace

void Hilfe_Zeigen(QWidget* eltern, int kontext)
{
    QTextBrowser* text = Hilfetext(eltern);
    text->setSource(Adresse(Seite(kontext)));
    QWidget* fenster = text->window();
    // Asked for from a modal window, the help goes over to it, so that it can be read,
    // scrolled and closed while that window is open.
    QWidget* besitzer = Besitzer(eltern);
    if (besitzer != nullptr && besitzer != fenster && fenster->parentWidget() != besitzer) {
        const QRect lage = fenster->geometry();
        fenster->setParent(besitzer, Qt::Window);
        fenster->setGeometry(lage);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void Hilfetaste(QWidget* fenster, int kontext)
{
    auto* taste = new QShortcut(QKeySequence::HelpContents, fenster);
    taste->setObjectName(QStringLiteral("Hilfetaste"));
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, fenster, [fenster, kontext] { Hilfe_Zeigen(fenster, kontext); });
}

} // namespace fitwerk
