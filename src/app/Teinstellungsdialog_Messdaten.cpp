#include "app/Teinstellungsdialog_Messdaten.h"

#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Hilfe.h"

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
    // Wide enough for the units and titles of real files, not only for the defaults.
    feld->setMinimumWidth(240);
    return feld;
}

} // namespace

Teinstellungsdialog_Messdaten::Teinstellungsdialog_Messdaten(Dokument& dokument, Bedienung& bedienung)
    : QDialog(bedienung.Rahmen(), Qt::Tool),
      Dimension_X(Eingabefeld("Dimension_X", QStringLiteral("[cm]"),
                              tr("physikalische Dimension des X-Bereiches"), this)),
      Dimension_Y(Eingabefeld("Dimension_Y", QStringLiteral("[m/s]"),
                              tr("physikalische Dimension des Y-Bereiches"), this)),
      Ueberschrift(Eingabefeld("Ueberschrift", QStringLiteral("Messreihe"), tr("Titel dieser Gerade"), this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)), helpbut(new QPushButton(tr("&Hilfe"), this)),
      Dok(dokument), Bed(bedienung)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Messdaten"));
    setWindowTitle(tr("Einstellungen Meßdaten"));
    Hilfetaste(this, Hilfe_Messdaten);
    setToolTip(tr("Einstellungen zum Programm"));
    setModal(false);

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    helpbut->setObjectName(QStringLiteral("helpbut"));
    helpbut->setToolTip(tr("Verlaufsfarbe 2"));
    helpbut->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Bed.Befehl([this] { Okbuttonclick(); }); });
    connect(helpbut, &QPushButton::clicked, this, &Teinstellungsdialog_Messdaten::Helpbutclick);

    auto* formular = new QFormLayout;
    formular->addRow(tr("Größe X Werte"), Dimension_X);
    formular->addRow(tr("Größe Y Werte"), Dimension_Y);
    formular->addRow(tr("Überschrift / Titel:"), Ueberschrift);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(BitBtn1, QDialogButtonBox::AcceptRole);
    knoepfe->addButton(helpbut, QDialogButtonBox::HelpRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(knoepfe);
    connect(&Dok, &Dokument::Geaendert, this, &Teinstellungsdialog_Messdaten::Fuellen);
    Fuellen();
}

void Teinstellungsdialog_Messdaten::Fuellen()
{
    const TDaten& daten = Dok.Daten();
    const std::array<std::string, 3> texte{daten.DimensionX, daten.DimensionY, daten.Titel};
    // What the user is typing stays until the document's texts themselves change.
    if (texte == Gezeigt)
        return;
    Gezeigt = texte;
    Dimension_X->setText(QString::fromStdString(texte[0]));
    Dimension_Y->setText(QString::fromStdString(texte[1]));
    Ueberschrift->setText(QString::fromStdString(texte[2]));
}

void Teinstellungsdialog_Messdaten::Okbuttonclick()
{
    TDaten daten = Dok.Daten();
    daten.DimensionX = Dimension_X->text().toStdString();
    daten.DimensionY = Dimension_Y->text().toStdString();
    daten.Titel = Ueberschrift->text().toStdString();
    Dok.Aendern(tr("Messdaten"), std::move(daten));
    accept();
}

void Teinstellungsdialog_Messdaten::Helpbutclick()
{
    Hilfe_Zeigen(this, Hilfe_Messdaten);
}

} // namespace fitwerk
