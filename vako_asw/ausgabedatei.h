// The output file of the Vako_Asw printouts and tables: each writer builds its whole
// output as text and hands it over here, so that a file is written whole or not at all.
// Used by the spreadsheet tables and the printouts.
#pragma once

#include <cstddef>
#include <string_view>

namespace vako::asw {

// Writes `inhalt` as the file named by the job's Ziel (created or emptied). When the
// file cannot be opened or not be written whole, no file is left, Fehler := 1 with
// "Ziel-Datei kann nicht geöffnet werden" (unless an error stands), and false returns.
bool ZielSchreiben(std::string_view inhalt);

// The room to reserve for an output text that takes about `jeMesswert` characters for each
// measuring period of the telegram's days, so that it does not grow step by step; never
// more than 64 MB, whatever the telegram's counts claim.
std::size_t Ausgabevorrat(std::size_t jeMesswert);

}  // namespace vako::asw
