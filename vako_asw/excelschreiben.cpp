// The spreadsheet tables of Vako_Asw: the load-profile table and the logbook table.
// Called by AswExcel.
#include "excelschreiben.h"

namespace vako::asw {

void ExcelLastprofilSchreiben() {}
void ExcelLogbuchSchreiben() {}

}  // namespace vako::asw
