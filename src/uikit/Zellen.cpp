#include "uikit/Zellen.h"

#include "base/Zahlformat.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QAbstractItemView>

#include <array>
#include <string_view>

namespace fitwerk {

bool Zelltext_Lesen(const QString& text, double& wert)
{
    // Typed numbers are short ASCII texts: they skip the detour through a QByteArray.
    std::array<char, 64> puffer{};
    if (text.size() < static_cast<qsizetype>(puffer.size())) {
        std::size_t n = 0;
        for (QChar c : text) {
            if (c.unicode() >= 0x80)
                break;
            puffer[n++] = static_cast<char>(c.unicode());
        }
        if (n == static_cast<std::size_t>(text.size()))
            return Text2Zahl(std::string_view(puffer.data(), n), wert);
    }
    const QByteArray utf8 = text.toUtf8();
    return Text2Zahl(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), wert);
}

QColor Fehlerfarbe()
{
    return {255, 200, 200};
}

QString Keine_Zahl(int zeile, const QString& text)
{
    return QCoreApplication::translate("Zellen", "Zeile %1: „%2“ ist keine Zahl.").arg(zeile).arg(text);
}

QString Keine_Messunsicherheit(int zeile, const QString& text)
{
    return QCoreApplication::translate("Zellen", "Zeile %1: Die Messunsicherheit „%2“ ist keine positive Zahl.").arg(zeile).arg(text);
}

QWidget* Offener_Editor(const QAbstractItemView& ansicht)
{
    // In-place editors are the only widgets on the viewport; a closed one is hidden first.
    for (QObject* kind : ansicht.viewport()->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (w && !w->isHidden())
            return w;
    }
    return nullptr;
}

void Editor_Uebernehmen(QAbstractItemView& ansicht)
{
    if (QWidget* editor = Offener_Editor(ansicht)) {
        QAbstractItemDelegate* delegat = ansicht.itemDelegate();
        emit delegat->commitData(editor);
        emit delegat->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace fitwerk
