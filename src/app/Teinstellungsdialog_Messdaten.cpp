#include "app/Teinstellungsdialog_Messdaten.h"

#include "app/Hilfe.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fitwerk {

namespace {

QLineEdit* Eingabefeld(const char* name, const QString& text, const QString& hinweis, QWidget* eltern)
{
    auto* feld = new QLineEdit(text, eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setToolTip(hinweis);
    return feld;
}

} // namespace

Teinstellungsdialog_Messdaten::Teinstellungsdialog_Messdaten(Tanwendungsfenster& haupt)
    : QDialog(&haupt, Qt::Tool),
      Dimension_X(Eingabefeld("Dimension_X", QStringLiteral("[cm]"),
                              QStringLiteral("physikalische Dimension des X-Bereiches"), this)),
      Dimension_Y(Eingabefeld("Dimension_Y", QStringLiteral("[m/s]"),
                              QStringLiteral("physikalische Dimension des Y-Bereiches"), this)),
      Ueberschrift(Eingabefeld("Ueberschrift", QStringLiteral("Messreihe"), QStringLiteral("Titel dieser Gerade"), this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)), helpbut(new QPushButton(QStringLiteral("&Hilfe"), this)),
      Haupt(haupt)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Messdaten"));
    setWindowTitle(QStringLiteral("Einstellungen Meßdaten"));
    setToolTip(QStringLiteral("Einstellungen zum Programm"));
    setModal(false);

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    helpbut->setObjectName(QStringLiteral("helpbut"));
    helpbut->setToolTip(QStringLiteral("Verlaufsfarbe 2"));
    helpbut->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Haupt.Befehl([this] { Okbuttonclick(); }); });
    connect(helpbut, &QPushButton::clicked, this, &Teinstellungsdialog_Messdaten::Helpbutclick);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Größe X Werte"), Dimension_X);
    formular->addRow(QStringLiteral("Größe Y Werte"), Dimension_Y);
    formular->addRow(QStringLiteral("Überschrift / Titel:"), Ueberschrift);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(BitBtn1, QDialogButtonBox::AcceptRole);
    knoepfe->addButton(helpbut, QDialogButtonBox::HelpRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(knoepfe);
}

void Teinstellungsdialog_Messdaten::Okbuttonclick()
{
    TDaten& daten = Haupt.DatenObjekt();
    const std::string x = Dimension_X->text().toStdString();
    const std::string y = Dimension_Y->text().toStdString();
    const std::string titel = Ueberschrift->text().toStdString();
    // New dimensions or a new title are a change of the document.
    if (daten.DimensionX != x || daten.DimensionY != y || daten.Titel != titel)
        Haupt.Setze_Offen(true);
    daten.DimensionX = x;
    daten.DimensionY = y;
    daten.Titel = titel;
    if (Teingabeformular* gitter = Haupt.Eingabeformular())
        gitter->Update();
    accept();
}

void Teinstellungsdialog_Messdaten::Helpbutclick()
{
    Hilfe_Zeigen(this, Hilfe_Messdaten);
}

} // namespace fitwerk
