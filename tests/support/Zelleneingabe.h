#pragma once

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace fitwerk::test {

// Clicks a cell of the grid and types into it with real keys: the first key opens the
// in-place editor, the rest goes into it. Without Return the editor stays open.
inline QLineEdit* Zelle_Tippen(QTableView& gitter, const QModelIndex& zelle, const QString& text, bool eingabetaste = true)
{
    QTest::mouseClick(gitter.viewport(), Qt::LeftButton, {}, gitter.visualRect(zelle).center());
    QTest::keyClicks(&gitter, text.left(1));
    QLineEdit* editor = nullptr;
    for (QLineEdit* kind : gitter.viewport()->findChildren<QLineEdit*>())
        if (!kind->isHidden())
            editor = kind;
    if (editor == nullptr) {
        ADD_FAILURE() << "no cell editor opened";
        return nullptr;
    }
    QTest::keyClicks(editor, text.mid(1));
    if (eingabetaste) {
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(0); // the editor commits on the next turn of the event loop
    }
    return editor;
}

} // namespace fitwerk::test
