#pragma once

#include "app/Tanwendungsfenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace fitwerk::test {

// A window that destroys itself when closed: hidden at once, gone once the deferred
// deletions have run.
template <class Fenster>
void Erwarte_Selbst_Geloescht(const QPointer<Fenster>& fenster)
{
    Fenster* noch = fenster.data();
    ASSERT_NE(noch, nullptr);
    EXPECT_FALSE(noch->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

// Each use of the command creates a window of its own; closing one leaves the other.
template <class Fenster>
void Erwarte_Neues_Fenster_Je_Befehl(Tanwendungsfenster& haupt, const char* aktion,
                                     const std::function<void(Fenster&)>& pruefen = {})
{
    haupt.Aktion(aktion)->trigger();
    haupt.Aktion(aktion)->trigger();
    const QList<Fenster*> fenster = haupt.findChildren<Fenster*>();
    ASSERT_EQ(fenster.size(), 2);
    for (Fenster* f : fenster) {
        EXPECT_TRUE(f->isVisible());
        if (pruefen)
            pruefen(*f);
    }
    const QPointer<Fenster> erstes = fenster.front();
    fenster.front()->close();
    Erwarte_Selbst_Geloescht(erstes);
    EXPECT_TRUE(fenster.back()->isVisible());
}

} // namespace fitwerk::test
