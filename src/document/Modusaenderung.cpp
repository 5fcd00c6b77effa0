#include "document/Modusaenderung.h"

#include "document/Dokument.h"

#include <QCoreApplication>

namespace fitwerk {

Modusaenderung::Modusaenderung(Dokument& dokument, Wahl alt, Wahl neu)
    // A change of the weighting alone is named as such in the history.
    : QUndoCommand(alt.Art == neu.Art && (alt.Vorgaben.Gewichte != neu.Vorgaben.Gewichte ||
                                          alt.Vorgaben.Absolut != neu.Vorgaben.Absolut)
                       ? QCoreApplication::translate("Modusaenderung", "Gewichtung wählen")
                       : QCoreApplication::translate("Modusaenderung", "Regression wählen")),
      Dok(dokument), Alt(alt), Neu(neu)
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
