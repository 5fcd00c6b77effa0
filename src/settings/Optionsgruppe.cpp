#include "settings/Optionsgruppe.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fitwerk {

Optionsgruppe::Optionsgruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern)
    : QGroupBox(titel, eltern), Gruppe(new QButtonGroup(this))
{
    auto* anordnung = new QVBoxLayout(this);
    for (const QString& text : eintraege) {
        auto* knopf = new QRadioButton(text, this);
        Gruppe->addButton(knopf, Gruppe->buttons().size());
        anordnung->addWidget(knopf);
    }
    connect(Gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an)
            emit Geaendert(id);
    });
}

int Optionsgruppe::ItemIndex() const
{
    return Gruppe->checkedId();
}

void Optionsgruppe::SetItemIndex(int index)
{
    index = std::min(index, Anzahl() - 1);
    if (index >= 0) {
        Gruppe->button(index)->setChecked(true);
        return;
    }
    // An exclusive group will not uncheck its last button otherwise.
    if (QAbstractButton* an = Gruppe->checkedButton()) {
        Gruppe->setExclusive(false);
        an->setChecked(false);
        Gruppe->setExclusive(true);
        emit Geaendert(-1);
    }
}

int Optionsgruppe::Anzahl() const
{
    return static_cast<int>(Gruppe->buttons().size());
}

QRadioButton* Optionsgruppe::Knopf(int index) const
{
    return qobject_cast<QRadioButton*>(Gruppe->button(index));
}

} // namespace fitwerk
