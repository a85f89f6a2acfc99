// Finishing the reading: gas-day move, trimming at the device time, first and last day.
// Called by QuelleLesen after a reading without error; read by every evaluation after it.
#pragma once

namespace vako::dll {

// Von, Bis, the time stamp of the current reading; the gas-day move when the job's
// GerTypNr is 0; the newest days trimmed to the periods ended at the device time.
void EinlesungAbschliessen();
// Moves the load-profile values from calendar days to gas days.
void TageswechselVerschieben();

}  // namespace vako::dll
