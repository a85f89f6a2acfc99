// The spreadsheet tables of Vako_Asw: the load-profile table and the logbook table.
// Called by AswExcel.
#pragma once

#include <string>

namespace vako::asw {

// The whole table to the job's Ziel; failures in Fehler and FehlerText.
void ExcelLastprofilSchreiben();
void ExcelLogbuchSchreiben();

// The parts of the tables, each appended to `aus` with CR LF row ends.
// The measuring-point head; returns the month key: the stamp of the evaluated month's
// reading, empty when there is none.
std::string ExcelMessstelleSchreiben(std::string& aus);
// The month table of the channels, for the month of `monatsschluessel`.
void ExcelMonatSchreiben(std::string& aus, const std::string& monatsschluessel);
void ExcelLastKopfSchreiben(std::string& aus);
void ExcelLogbuchKopfSchreiben(std::string& aus);

}  // namespace vako::asw
