#pragma once

#include <QUndoCommand>

#include <cstdint>

namespace fitwerk {

class Dokument;

// The choice of another regression mode (with the polynomial's degree).
class Modusaenderung final : public QUndoCommand {
public:
    struct Wahl {
        int Art = 0;
        std::uint8_t Grad = 0;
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
