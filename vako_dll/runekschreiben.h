// The one-page RUNEK printout of QEB devices: month-change readings with the peak-load
// maxima, the day totals of the load-profile memory, the current reading. Used by the exports.
#pragma once

namespace vako::dll {

// The printout into Ziel, or Fehler and its message.
void RunekSchreiben();

}  // namespace vako::dll
