#pragma once

#include "regression/Modell.h"

#include <QUndoCommand>

namespace fitwerk {

class Dokument;

// The choice of another regression mode (with what it asks for: degree, formula).
class Modusaenderung final : public QUndoCommand {
public:
    struct Wahl {
        int Art = 0;
        Modellvorgaben Vorgaben;
    };

    Modusaenderung(Dokument& dokument, Wahl alt, Wahl neu);

    void redo() override;
    void undo() override;

private:
    Dokument& Dok;
    Wahl Alt;
    Wahl Neu;
};

} // namespace fitwerk
