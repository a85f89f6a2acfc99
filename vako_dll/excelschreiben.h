// The tab-separated table of Vako_Dll for spreadsheet use.
#pragma once

namespace vako::dll {
void ExcelSchreiben();
}  // namespace vako::dll
