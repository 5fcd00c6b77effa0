#include "report/TAusgabeFormular.h"

#include "base/Datei.h"

#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace fitwerk {

TAusgabeFormular::TAusgabeFormular(QWidget* eltern) : QWidget(eltern, Qt::Window), WebBrowser1(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("AusgabeFormular"));
    setWindowTitle(QStringLiteral("Ausgabe"));
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(WebBrowser1);
    // Room for the value table and the statistics without scrolling sideways.
    resize(760, 560);
}

void TAusgabeFormular::Seite_Oeffnen(const QString& pfad)
{
    // The report page is written in ISO-8859-1 and says so; read it the same way.
    const std::string bytes = Datei_Lesen(QFile::encodeName(pfad).toStdString());
    WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(pfad));
    WebBrowser1->setHtml(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    show();
    raise();
    activateWindow();
}

void TAusgabeFormular::Anhaengen(const QString& html)
{
    QTextCursor ende(WebBrowser1->document());
    ende.movePosition(QTextCursor::End);
    // A block of its own, so the fragment does not continue the page's last paragraph.
    if (!WebBrowser1->document()->isEmpty())
        ende.insertBlock(QTextBlockFormat(), QTextCharFormat());
    ende.insertHtml(html);
    WebBrowser1->setTextCursor(ende);
    WebBrowser1->ensureCursorVisible();
    show();
    raise();
    activateWindow();
}

} // namespace fitwerk
