#pragma once

#include "settings/Einstellungsspeicher.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk::test {

// A settings folder of its own for one test; the program's folder comes back afterwards.
class Einstellungsordner final {
public:
    Einstellungsordner()
    {
        EXPECT_TRUE(Basis.isValid());
        Einstellungsspeicher::Initialisieren(Basis.path(), QStringLiteral("fitwerk"));
    }
    ~Einstellungsordner()
    {
        Einstellungsspeicher::Initialisieren(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                             QStringLiteral("fitwerk"));
    }
    Einstellungsordner(const Einstellungsordner&) = delete;
    Einstellungsordner& operator=(const Einstellungsordner&) = delete;

    QString Pfad() const { return Basis.path(); }

private:
    QTemporaryDir Basis;
};

} // namespace fitwerk::test
