// The load-profile printout of Vako_Asw.
// Called by AswLast for a load-profile job.
#include "lastschreiben.h"

namespace vako::asw {

void AswLastSchreiben() {}

}  // namespace vako::asw
