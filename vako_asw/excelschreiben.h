// The spreadsheet tables of Vako_Asw: the load-profile table and the logbook table.
// Called by AswExcel.
#pragma once

namespace vako::asw {

void ExcelLastprofilSchreiben();
void ExcelLogbuchSchreiben();

}  // namespace vako::asw
