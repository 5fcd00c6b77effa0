#include "report/Berichtsexport.h"

#include "base/Datei.h"
#include "base/Textkodierung.h"
#include "report/Textbericht.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace fitwerk {

QString Filter_Text()
{
    return QCoreApplication::translate("Berichtsexport", "Texte (*.txt)");
}

namespace {

const QString Zeilenende = QStringLiteral("\r\n");

QString Zellentext(const QTextTableCell& zelle)
{
    QStringList teile;
    for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it)
        if (it.currentFrame() == nullptr && !it.currentBlock().text().trimmed().isEmpty())
            teile << it.currentBlock().text().trimmed();
    return teile.join(QLatin1Char(' '));
}

class Textsammler {
public:
    void Rahmen(const QTextFrame* rahmen)
    {
        for (QTextFrame::iterator it = rahmen->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* kind = it.currentFrame()) {
                if (const auto* tabelle = qobject_cast<const QTextTable*>(kind))
                    Tabelle(*tabelle);
                else
                    Rahmen(kind);
            } else {
                // Lines broken inside a paragraph (<br>, <pre>) stay lines of their own.
                for (const QString& teil : it.currentBlock().text().split(QChar::LineSeparator))
                    Zeile(teil.trimmed());
            }
        }
    }

    QString Ergebnis() const { return Text; }

private:
    void Tabelle(const QTextTable& tabelle)
    {
        for (int r = 0; r < tabelle.rows(); ++r) {
            QStringList zellen;
            for (int s = 0; s < tabelle.columns(); ++s) {
                const QTextTableCell zelle = tabelle.cellAt(r, s);
                // A cell spanning several columns gives its text once.
                zellen << (zelle.row() == r && zelle.column() == s ? Zellentext(zelle) : QString());
            }
            Zeile(zellen.join(QLatin1Char('\t')));
        }
    }

    // Runs of empty lines shrink to one, and none stands at the start.
    void Zeile(const QString& zeile)
    {
        const bool leer = zeile.trimmed().isEmpty();
        if (leer && (Text.isEmpty() || Leer))
            return;
        Leer = leer;
        Text += (leer ? QString() : zeile) + Zeilenende;
    }

    QString Text;
    bool Leer = false;
};

} // namespace

QString Bericht_Als_Text(const QTextDocument& dokument)
{
    Textsammler sammler;
    sammler.Rahmen(dokument.rootFrame());
    return sammler.Ergebnis();
}

void Bericht_Schreiben(const QString& ziel, const std::string& seite, bool html)
{
    const std::string datei = QFile::encodeName(ziel).toStdString();
    if (html) {
        Datei_Schreiben(datei, seite);
        return;
    }
    Textdatei_Schreiben(datei, [&seite](Textbericht& text) {
        constexpr std::size_t Stueck = std::size_t{1} << 16;
        for (std::size_t anfang = 0; anfang < seite.size(); anfang += Stueck)
            text.Text(Latin1_Als_Utf8(std::string_view(seite).substr(anfang, Stueck)));
    });
}

} // namespace fitwerk
