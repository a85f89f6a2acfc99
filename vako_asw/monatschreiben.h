// The month printout of Vako_Asw.
// Called by AswMonat for a load-profile job.
#pragma once

namespace vako::asw {

void AswMonatSchreiben();

}  // namespace vako::asw
