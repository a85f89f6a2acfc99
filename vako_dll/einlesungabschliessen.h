// Finishing the reading: gas-day move, trimming at the device time, first and last day.
#pragma once

namespace vako::dll {
void EinlesungAbschliessen();
}  // namespace vako::dll
