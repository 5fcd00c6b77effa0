#include "report/TAusgabeFormular.h"

#include "base/Datei.h"
#include "base/Textkodierung.h"
#include "report/Berichtsexport.h"
#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Sanduhr.h"
#include "uikit/Speicherziel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace fitwerk {

TAusgabeFormular::TAusgabeFormular(QWidget* eltern)
    : QWidget(eltern, Qt::Window), WebBrowser1(new QTextBrowser(this)), Menue(new QMenuBar(this))
{
    setObjectName(QStringLiteral("AusgabeFormular"));
    setWindowTitle(tr("Ausgabe"));
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);

    Menue->setObjectName(QStringLiteral("Ausgabemenue"));
    const auto eintrag = [this](QMenu* menue, const char* name, const QString& text, const QKeySequence& taste,
                                void (TAusgabeFormular::*befehl)()) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QLatin1String(name));
        aktion->setShortcut(taste);
        connect(aktion, &QAction::triggered, this, [this, befehl] { Ausfuehren([this, befehl] { (this->*befehl)(); }); });
    };
    QMenu* datei = Menue->addMenu(tr("&Datei"));
    eintrag(datei, "SpeichernUnter1", tr("&Speichern unter…"), QKeySequence::Save,
            &TAusgabeFormular::Speichern_Unter);
    eintrag(datei, "Drucken1", tr("&Drucken…"), QKeySequence::Print, &TAusgabeFormular::Drucken);
    QMenu* bearbeiten = Menue->addMenu(tr("&Bearbeiten"));
    eintrag(bearbeiten, "Kopieren1", tr("&Kopieren"), QKeySequence::Copy, &TAusgabeFormular::Kopieren);
    Hilfetaste(this, Hilfe_Bericht);

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(Menue);
    anordnung->addWidget(WebBrowser1);
    // Room for the value table and the statistics without scrolling sideways.
    resize(760, 560);
}

void TAusgabeFormular::Ausfuehren(const std::function<void()>& befehl)
{
    try {
        befehl();
    } catch (const std::exception& e) {
        Dialoge().Fehler(this, QString::fromUtf8(e.what()));
    }
}

namespace {

QString Latin1_Lesen(const QString& pfad)
{
    // The report page is written in ISO-8859-1 and says so; read it the same way.
    const std::string bytes = Datei_Lesen(QFile::encodeName(pfad).toStdString());
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

void TAusgabeFormular::Seite_Oeffnen(const QString& pfad, const QString& gezeigt)
{
    Seite_Setzen(pfad, gezeigt);
    Zeigen();
}

void TAusgabeFormular::Seite_Setzen(const QString& pfad, const QString& gezeigt)
{
    const int stelle = WebBrowser1->verticalScrollBar()->value();
    const bool ersetzt = Seite_Da();
    Anzeige = gezeigt.isEmpty() ? Latin1_Lesen(pfad) : gezeigt;
    Pfad = pfad;
    Fragmente.clear();
    WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(pfad));
    WebBrowser1->setHtml(Anzeige);
    if (ersetzt)
        WebBrowser1->verticalScrollBar()->setValue(stelle);
}

void TAusgabeFormular::Leeren(const QString& hinweis)
{
    Pfad.clear();
    Anzeige.clear();
    Fragmente.clear();
    setWindowTitle(tr("Ausgabe"));
    WebBrowser1->setPlainText(hinweis);
}

void TAusgabeFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
}

void TAusgabeFormular::Anhaengen(const QString& html)
{
    if (!Seite_Da() && Seitenquelle)
        Seitenquelle();
    Fragmente += html + QStringLiteral("\r\n");
    QTextCursor cursor(WebBrowser1->document());
    cursor.movePosition(QTextCursor::End);
    // A block of its own, so the fragment does not continue the page's last paragraph.
    if (!WebBrowser1->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(html);
    WebBrowser1->setTextCursor(cursor);
    WebBrowser1->ensureCursorVisible();
    Zeigen();
}

std::string TAusgabeFormular::Quelle() const
{
    // The page's own bytes, already ISO-8859-1: a page of a million rows is not decoded.
    // Without its file (none opened yet, or removed since) what is shown stands in.
    std::string seite = !Pfad.isEmpty() && QFileInfo::exists(Pfad) ? Datei_Lesen(QFile::encodeName(Pfad).toStdString())
                                                                 : Latin1_Html_Kodieren(Anzeige.toStdString());
    // Fragments go inside the page's body, where the viewer shows them.
    if (!Fragmente.isEmpty()) {
        const std::size_t ende = seite.rfind("</body>");
        seite.insert(ende == std::string::npos ? seite.size() : ende, Latin1_Html_Kodieren(Fragmente.toStdString()));
    }
    return seite;
}

namespace {

void Seite_Verlangen(bool da)
{
    if (!da)
        throw std::runtime_error(TAusgabeFormular::tr("Das Fenster zeigt keine Auswertung.").toStdString());
}

} // namespace

void TAusgabeFormular::Speichern_Unter()
{
    Seite_Verlangen(Seite_Da());
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = tr("Auswertung speichern");
    wahl.Filter = Filter_Html + QStringLiteral(";;") + Filter_Text();
    wahl.Endung = QStringLiteral("html");
    // The filter chosen decides the form; an HTML name may end in .htm as well.
    bool html = true;
    const auto ziel = Speicherziel_Waehlen(this, wahl, [&html](const QString& gewaehlt, int filter) {
        html = filter != 2;
        const QString endung = Endung_Von(gewaehlt);
        if (html && (endung == QLatin1String("htm") || endung == QLatin1String("html")))
            return gewaehlt;
        return Endung_Erzwingen(gewaehlt, html ? QStringLiteral("html") : QStringLiteral("txt"));
    });
    if (!ziel)
        return;
    const Sanduhr sanduhr;
    Bericht_Schreiben(*ziel, Quelle(), html);
}

void TAusgabeFormular::Drucken()
{
    Seite_Verlangen(Seite_Da());
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(WebBrowser1->documentTitle().isEmpty() ? windowTitle() : WebBrowser1->documentTitle());
    if (!Dialoge().Drucken(this, drucker))
        return;
    const Sanduhr sanduhr;
    WebBrowser1->document()->print(&drucker);
    if (drucker.printerState() == QPrinter::Error)
        throw std::runtime_error(tr("Die Auswertung konnte nicht gedruckt werden.").toStdString());
}

void TAusgabeFormular::Kopieren()
{
    if (WebBrowser1->textCursor().hasSelection()) {
        WebBrowser1->copy();
        return;
    }
    // The whole page, for word processors as formatted text and for the rest as plain text.
    auto* daten = new QMimeData;
    daten->setHtml(WebBrowser1->document()->toHtml());
    QString text = Bericht_Als_Text(*WebBrowser1->document());
    daten->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QApplication::clipboard()->setMimeData(daten);
}

} // namespace fitwerk
