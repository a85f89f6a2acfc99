// The semicolon-separated load-profile export record.
#pragma once

namespace vako::dll {
void LpExportSchreiben();
}  // namespace vako::dll
