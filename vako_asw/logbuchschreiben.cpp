// The logbook printout of Vako_Asw, headed as calibration-relevant or not.
// Called by AswMonat and AswLast for a logbook job.
#include "logbuchschreiben.h"

namespace vako::asw {

void LogbuchSchreiben() {}

}  // namespace vako::asw
