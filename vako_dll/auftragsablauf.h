// The job sequence of Vako_Dll: take-over, reading of the telegram, freeing, and the
// road of every evaluation export. Called by the thin export functions.
#pragma once

#include "auftrag.h"

namespace vako::dll {

// Shared take-over steps plus the per-job reset of the zone table.
void AuftragUebernehmen(const Auftrag* satz);
// Opens Quelle, chooses the reader by the first byte and finishes the reading; without
// `mitWerten` the days keep no period values (for the roads that print none of them).
void QuelleLesen(bool mitWerten = true);
// Frees both day lists.
void EinlesungEntfernen();
// The library keeps no log.
void LogSchreiben(const char* text);

// The roads of the exports; each works on gAuftrag, which the caller has parsed.
void InfoAblauf();
void ExcelAblauf();
void InfoExcelAblauf();
void InfoExcelLpExAblauf(Auftrag* satz, const ExportZusatz* zusatz);
void MonatAblauf();
void LastAblauf();
void IndexAddAblauf();
void AddXmlIndexAblauf();
void IndexNewAblauf();

}  // namespace vako::dll
