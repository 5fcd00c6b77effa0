#include "desktop/Tverknuepfungsform.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "desktop/Verknuepfung.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QStyle>

#include <exception>

namespace fitwerk {

namespace {

QPushButton* Knopf(const char* name, const QString& text, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace

Tverknuepfungsform::Tverknuepfungsform(QWidget* eltern)
    : QDialog(eltern), Desktopbut(Knopf("Desktopbut", tr("Desktop Icon"), this)),
      Programmmenu(Knopf("Programmmenu", tr("Programm Menü"), this)),
      Button1(Knopf("Button1", tr("&Ok"), this)), Button2(Knopf("Button2", tr("&Hilfe"), this))
{
    setObjectName(QStringLiteral("verknuepfungsform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Verknüpfungen anlegen"));
    Hilfetaste(this, Hilfe_Verknuepfungen);

    Desktopbut->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    Desktopbut->setToolTip(tr("Legt einen Starter für Fitwerk auf dem Schreibtisch ab"));
    Programmmenu->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    Programmmenu->setToolTip(tr("Trägt Fitwerk in das Anwendungsmenü ein"));
    for (QPushButton* ort : {Desktopbut, Programmmenu}) {
        ort->setIconSize(QSize(32, 32));
        ort->setMinimumHeight(56);
    }
    Button1->setDefault(true);
    Button1->setAutoDefault(true);

    connect(Desktopbut, &QPushButton::clicked, this, &Tverknuepfungsform::DesktopbutClick);
    connect(Programmmenu, &QPushButton::clicked, this, &Tverknuepfungsform::ProgrammmenuClick);
    connect(Button1, &QPushButton::clicked, this, &Tverknuepfungsform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tverknuepfungsform::Button2Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Desktopbut, 0, 0);
    layout->addWidget(Programmmenu, 0, 1);
    layout->setRowMinimumHeight(1, 8);
    layout->addWidget(Button1, 2, 0);
    layout->addWidget(Button2, 2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tverknuepfungsform::DesktopbutClick()
{
    Anlegen(Verknuepfungsort::Desktop);
}

void Tverknuepfungsform::ProgrammmenuClick()
{
    Anlegen(Verknuepfungsort::Programmmenue);
}

void Tverknuepfungsform::Button1Click()
{
    close();
}

void Tverknuepfungsform::Button2Click()
{
    Hilfe_Zeigen(this, Hilfe_Verknuepfungen);
}

void Tverknuepfungsform::Anlegen(Verknuepfungsort ort)
{
    try {
        Verknuepfung_Anlegen(QCoreApplication::applicationFilePath(), ort, QApplication::applicationDisplayName(), {},
                             Programmsymbol_Bereitstellen());
    } catch (const std::exception&) {
        Dialoge().Fehler(this, tr("Sie haben keine Berechtigung Applikationen zu verknüpfen!"));
        close();
    }
}

} // namespace fitwerk
