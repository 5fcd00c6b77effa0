#include "settings/Pfadeingabe.h"

#include "uikit/Rueckfragen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace fitwerk {

Pfadeingabe::Pfadeingabe(QWidget* eltern)
    : QWidget(eltern), Feld(new QLineEdit(this)), Durchsuchen(new QToolButton(this))
{
    Durchsuchen->setText(QStringLiteral("…"));
    auto* anordnung = new QHBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(2);
    anordnung->addWidget(Feld, 1);
    anordnung->addWidget(Durchsuchen);
    setFocusProxy(Feld);
    connect(Feld, &QLineEdit::textChanged, this, &Pfadeingabe::Geaendert);
    connect(Durchsuchen, &QToolButton::clicked, this, &Pfadeingabe::Waehlen);
}

QString Pfadeingabe::Pfad() const
{
    return Feld->text();
}

void Pfadeingabe::SetPfad(const QString& pfad)
{
    Feld->setText(pfad);
}

void Pfadeingabe::Waehlen()
{
    Rueckfragen::Dateiwahl wahl{Titel, Filter, 1, Pfad(), QString()};
    wahl.Nur_Filternamen = Nur_Filternamen;
    if (const std::optional<QString> datei = Dialoge().Oeffnen(this, wahl))
        SetPfad(*datei);
}

} // namespace fitwerk
