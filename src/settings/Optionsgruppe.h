#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace fitwerk {

// A captioned group of radio buttons with one item index, like a radio group of the
// original dialogs. The settings store keeps it as its item index under the group's
// object name; the buttons themselves carry no names.
class Optionsgruppe final : public QGroupBox {
    Q_OBJECT

public:
    Optionsgruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern = nullptr);

    // The checked entry, -1 when none is checked.
    int ItemIndex() const;
    // Checks one entry; -1 (or less) unchecks all, an index past the end checks the last.
    void SetItemIndex(int index);
    int Anzahl() const;
    QRadioButton* Knopf(int index) const;

signals:
    // The checked entry changed, by the user or by SetItemIndex.
    void Geaendert(int index);

private:
    QButtonGroup* Gruppe;
};

} // namespace fitwerk
