// The water-values report.
#pragma once

namespace vako::dll {
void WasserSchreiben();
}  // namespace vako::dll
