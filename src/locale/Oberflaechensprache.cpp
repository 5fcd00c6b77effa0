#include "locale/Oberflaechensprache.h"

#include "base/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace fitwerk {

namespace {

// Fitwerk's translation (English) and Qt's own for its standard dialogs and buttons.
struct Uebersetzungen {
    std::unique_ptr<QTranslator> Eigene;
    std::unique_ptr<QTranslator> Qt;
};

Uebersetzungen& Geladene()
{
    static Uebersetzungen u;
    return u;
}

// The core asks here. A text without translation (or an empty one) stays German.
std::string Kern_Uebersetzen(const char* kontext, const char* text)
{
    const QTranslator* t = Geladene().Eigene.get();
    if (t != nullptr) {
        const QString s = t->translate(kontext, text);
        if (!s.isEmpty())
            return s.toStdString();
    }
    return text;
}

void Entfernen(std::unique_ptr<QTranslator>& t)
{
    if (t && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

void Anmelden(std::unique_ptr<QTranslator>& t)
{
    if (t && QCoreApplication::instance() != nullptr)
        QCoreApplication::installTranslator(t.get());
}

} // namespace

std::string_view Sprachwahl_Schluessel(Sprachwahl wahl)
{
    switch (wahl) {
    case Sprachwahl::Deutsch:
        return "de";
    case Sprachwahl::Englisch:
        return "en";
    case Sprachwahl::System:
        break;
    }
    return "system";
}

Sprachwahl Sprachwahl_Aus_Schluessel(std::string_view schluessel)
{
    if (schluessel == "de")
        return Sprachwahl::Deutsch;
    if (schluessel == "en")
        return Sprachwahl::Englisch;
    return Sprachwahl::System;
}

QLocale Oberflaechengebietsschema(Sprachwahl wahl, const QLocale& system)
{
    QLocale::Language sprache = system.language() == QLocale::German ? QLocale::German : QLocale::English;
    if (wahl == Sprachwahl::Deutsch)
        sprache = QLocale::German;
    else if (wahl == Sprachwahl::Englisch)
        sprache = QLocale::English;
    if (system.language() == sprache)
        return system;
    return sprache == QLocale::German ? QLocale(QLocale::German, QLocale::Germany)
                                      : QLocale(QLocale::English, QLocale::UnitedStates);
}

bool Sprache_Einrichten(const QLocale& oberflaeche)
{
    Uebersetzungen& u = Geladene();
    Uebersetzer_Setzen(nullptr);
    Entfernen(u.Eigene);
    Entfernen(u.Qt);

    bool ok = true;
    if (oberflaeche.language() == QLocale::German) {
        // The sources are German; only Qt's own dialogs need a translation.
        u.Qt = std::make_unique<QTranslator>();
        if (!u.Qt->load(oberflaeche, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            u.Qt.reset();
    } else {
        u.Eigene = std::make_unique<QTranslator>();
        if (u.Eigene->load(QStringLiteral(":/i18n/fitwerk_en.qm"))) {
            Uebersetzer_Setzen(&Kern_Uebersetzen);
        } else {
            u.Eigene.reset();
            ok = false;
        }
    }
    Anmelden(u.Qt);
    Anmelden(u.Eigene);
    return ok;
}

bool Oberflaeche_Englisch()
{
    return Geladene().Eigene != nullptr;
}

} // namespace fitwerk
