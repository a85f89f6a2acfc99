// The load-profile printout of Vako_Asw.
// Called by AswLast for a load-profile job.
#pragma once

namespace vako::asw {

void AswLastSchreiben();

}  // namespace vako::asw
