#include "app/Teingabeformular.h"

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"

#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace fitwerk {

Teingabeformular::Teingabeformular(Tanwendungsfenster& haupt, QWidget* eltern)
    : QWidget(eltern), Haupt(haupt), gitter(new QTableView(this)), modell(new Gittermodell(this)), popup(new QMenu(this))
{
    setObjectName(QStringLiteral("Eingabeformular"));
    setWindowTitle(QStringLiteral("Eingabeformular"));
    gitter->setModel(modell);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gitter);
}

void Teingabeformular::Form2Daten() {}
void Teingabeformular::Daten2Form() {}
void Teingabeformular::Cleardata() {}
void Teingabeformular::Update() {}
void Teingabeformular::Abweichung_Ausgeben() {}
void Teingabeformular::Zeilendelclick() {}

} // namespace fitwerk
