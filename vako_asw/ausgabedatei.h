// The output file of the Vako_Asw printouts and tables: each writer builds its whole
// output as text and hands it over here, so that a file is written whole or not at all.
// Used by the spreadsheet tables and the printouts.
#pragma once

#include <string_view>

namespace vako::asw {

// Writes `inhalt` as the file named by the job's Ziel (created or emptied). When the
// file cannot be opened or not be written whole, no file is left, Fehler := 1 with
// "Ziel-Datei kann nicht geöffnet werden" (unless an error stands), and false returns.
bool ZielSchreiben(std::string_view inhalt);

}  // namespace vako::asw
