// The semicolon-separated load-profile export record, appended to the export file
// that the caller names. Used by AuswertungInfoExcelLpEx.
#pragma once

#include <string>

namespace vako::dll {

class LastprofilTag;

// Appends the export record of the current reading to ExportDatei, whole or not at
// all; sets the error on failure.
void LpExportSchreiben();

// The head of the record, from the first day.
void LpExportKopfSchreiben(std::string& satz, const LastprofilTag& ersterTag);
// The value and status fields of one day.
void LpExportWerteSchreiben(std::string& satz, const LastprofilTag& tag);

}  // namespace vako::dll
