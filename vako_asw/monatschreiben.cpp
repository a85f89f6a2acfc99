// The month printout of Vako_Asw.
// Called by AswMonat for a load-profile job.
#include "monatschreiben.h"

namespace vako::asw {

void AswMonatSchreiben() {}

}  // namespace vako::asw
