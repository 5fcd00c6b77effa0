#include "document/Modusaenderung.h"

#include "document/Dokument.h"

namespace fitwerk {

Modusaenderung::Modusaenderung(Dokument& dokument, Wahl alt, Wahl neu)
    : QUndoCommand(QStringLiteral("Regression wählen")), Dok(dokument), Alt(alt), Neu(neu)
{
}

void Modusaenderung::redo()
{
    Dok.Modus_Anwenden(Neu.Art, Neu.Vorgaben);
    Dok.Melden();
}

void Modusaenderung::undo()
{
    Dok.Modus_Anwenden(Alt.Art, Alt.Vorgaben);
    Dok.Melden();
}

} // namespace fitwerk
