#include "report/Berichtsexport.h"

#include "base/Datei.h"
#include "base/Textkodierung.h"
#include "report/Textbericht.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace fitwerk {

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
    // The page's ISO-8859-1 bytes are the first 256 code points, here in UTF-8.
    Textdatei_Schreiben(datei, [&seite](Textbericht& text) {
        constexpr std::size_t Stueck = std::size_t{1} << 16;
        std::string utf8;
        for (std::size_t anfang = 0; anfang < seite.size(); anfang += Stueck) {
            utf8.clear();
            for (const char c : std::string_view(seite).substr(anfang, Stueck)) {
                const auto b = static_cast<unsigned char>(c);
                if (b < 0x80) {
                    utf8 += c;
                } else {
                    utf8 += static_cast<char>(0xC0 | (b >> 6));
                    utf8 += static_cast<char>(0x80 | (b & 0x3F));
                }
            }
            text.Text(utf8);
        }
    });
}

} // namespace fitwerk
