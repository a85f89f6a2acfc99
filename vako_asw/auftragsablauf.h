// The job sequence of Vako_Asw: take-over, the reading frame around the telegram reader,
// freeing, and the road of every export. Called by the thin export functions.
#pragma once

#include <string_view>

#include "auftrag.h"

namespace vako::asw {

// AswExcel's own wording of an empty reading (the table writers word theirs otherwise).
inline constexpr std::string_view KeineMesswerteAsw = "Keine Messwerte vorhanden";

// Shared take-over steps, IndexModus 0 and empty measurement data.
void AuftragUebernehmen(const Auftrag* satz);
// Opens Quelle, runs the reader and finishes an error-free reading. With nurTage the days
// get no lines and no logbook entries: for the jobs that print nothing of them.
void QuelleLesen(bool nurTage = false);
// Channel set-up of type 3, the device stamp, first and last day.
void EinlesungAbschliessen();
// Frees the day list.
void EinlesungEntfernen();

// The roads of the exports; each works on gAuftrag, which the caller has parsed.
// IndexAdd and AddXmlIndex are one road in this library.
void InfoAblauf();
void ExcelAblauf();
void MonatAblauf();
void LastAblauf();
void IndexAddAblauf();
void IndexNewAblauf();

}  // namespace vako::asw
