#include "report/TAusgabeFormular.h"

#include "base/Datei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(TAusgabeFormular, ZeigtDieLetzteSeiteInIso8859_1)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("x.html"));
    const std::string datei = QFile::encodeName(pfad).toStdString();
    TAusgabeFormular formular;
    EXPECT_EQ(formular.windowTitle(), QStringLiteral("Ausgabe"));
    EXPECT_FALSE(formular.isVisible());

    Datei_Schreiben(datei, "<html><body><p>Erste Seite</p></body></html>\r\n");
    formular.Seite_Oeffnen(pfad);
    EXPECT_TRUE(formular.isVisible());
    EXPECT_TRUE(formular.WebBrowser1->toPlainText().contains(QStringLiteral("Erste Seite")));

    // "Größe" in ISO-8859-1: one byte per letter.
    Datei_Schreiben(datei, "<html><head><meta charset=\"ISO-8859-1\"></head><body><p>Gr\xf6\xdf"
                           "e</p></body></html>\r\n");
    formular.Seite_Oeffnen(pfad);
    EXPECT_EQ(formular.WebBrowser1->toPlainText().trimmed(), QStringLiteral("Größe"));
}

TEST(TAusgabeFormular, FehlendeSeiteIstEinFehlerUndZeigtNichts)
{
    TAusgabeFormular formular;
    EXPECT_THROW(formular.Seite_Oeffnen(QStringLiteral("/gibt/es/nicht/x.html")), EDateifehler);
    EXPECT_FALSE(formular.isVisible());
}

} // namespace
} // namespace fitwerk
