// The output file of the Vako_Asw printouts and tables: each writer hands its output over
// here, whole or in pieces while it is made, so that a file is written whole or not at all.
// Used by the spreadsheet tables and the printouts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dateischreiben.h"

namespace vako::asw {

// Writes `inhalt` as the file named by the job's Ziel (created or emptied). When the
// file cannot be opened or not be written whole, no file is left, Fehler := 1 with
// "Ziel-Datei kann nicht geöffnet werden" (unless an error stands), and false returns.
bool ZielSchreiben(std::string_view inhalt);

// The room to reserve for an output text that takes about `jeMesswert` characters for each
// measuring period of the telegram's days, so that it does not grow step by step; never
// more than 64 MB, whatever the telegram's counts claim.
std::size_t Ausgabevorrat(std::size_t jeMesswert);

// The job's Ziel written in pieces while a long output is made, so that the text never needs
// room for all of it and its buffer stays in the cache: the file is opened when the first
// piece is full. The file and the job's error end as with ZielSchreiben of the whole text.
class Zielstuecke {
public:
    // The room a writer's text is given: a piece and what one step of the writer adds.
    static constexpr std::size_t Stueckgroesse = std::size_t{1} << 18;
    // The room for a writer's text whose length is not known ahead: a piece and a block.
    static constexpr std::size_t Stueckvorrat = Stueckgroesse + (std::size_t{1} << 16);
    // Ausgabevorrat for a text handed over in pieces: never more than Stueckvorrat.
    static std::size_t Vorrat(std::size_t jeMesswert);
    // Hands `text` to the file and empties it once it holds a whole piece.
    void Weitergeben(std::string& text) {
        if (text.size() >= Stueckgroesse) Schreiben(text);
    }
    // Writes `rest` behind the pieces; false (with the error set) as for ZielSchreiben.
    bool Abschliessen(std::string_view rest);

private:
    void Schreiben(std::string& text);
    Zieldatei datei_;
    bool begonnen_ = false;  // a piece was handed over: the file was opened, or tried
};

}  // namespace vako::asw
