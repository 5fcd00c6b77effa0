#pragma once

#include "data/Werttyp.h"

#include <QString>
#include <QUndoCommand>

#include <array>
#include <optional>
#include <string>

namespace fitwerk {

class Dokument;
class TDaten;

// One change of the data set: the points between the common beginning and end of the old
// and the new set, the texts and, for an import, the file name. Only what differs is kept,
// so typing into a large series does not copy it for every cell.
class Datenaenderung final : public QUndoCommand {
public:
    Datenaenderung(Dokument& dokument, const QString& was, const TDaten& alt, const TDaten& neu,
                   std::optional<QString> neuer_name);

    // Whether the change changes anything at all.
    [[nodiscard]] bool Leer() const;

    void redo() override;
    void undo() override;

private:
    using Texte = std::array<std::string, 3>;
    void Anwenden(const Wertefeld& punkte, std::size_t laenge, const Texte& texte, const std::optional<QString>& name);

    Dokument& Dok;
    std::size_t Anfang = 0;
    Wertefeld Alt;
    Wertefeld Neu;
    Texte Alte_Texte;
    Texte Neue_Texte;
    std::optional<QString> Alter_Name;
    std::optional<QString> Neuer_Name;
};

} // namespace fitwerk
