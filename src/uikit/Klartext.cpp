#include "uikit/Klartext.h"

#include <QLabel>

namespace fitwerk {

QLabel* Klartext(QLabel* feld)
{
    feld->setTextFormat(Qt::PlainText);
    return feld;
}

QString Tipptext(const QString& text)
{
    // Tooltips know no plain-text mode: the text goes escaped into rich text.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace fitwerk
