// The tab-separated table of Vako_Dll for spreadsheet use: head, month-change
// readings, period end times and one row per day. Used by the Excel exports.
#pragma once

#include <string>

namespace vako::dll {

class LastprofilTag;

// Writes the table of the current reading to Ziel; sets the error on failure.
void ExcelSchreiben();

// The row writers; each appends its rows, ended with CR LF, to the table text.
void ExcelKopfSchreiben(std::string& tabelle);
void ExcelAbschluesseSchreiben(std::string& tabelle, const LastprofilTag* ersterTag);
void ExcelZeitenSchreiben(std::string& tabelle);
void ExcelTagSchreiben(std::string& tabelle, const LastprofilTag& tag);

// The month-change entry that opens rows 3 to 5 for a list starting on `datum`;
// -1 when the rows hold no entry.
int ExcelAbschlussWaehlen(const std::string& datum);

}  // namespace vako::dll
