// The month printout of Vako_Dll (one page per month of the load profile).
// Called by AuswertungMonat for read-outs with load-profile days, device class other than 2.
#pragma once

namespace vako::dll {
void MonatSchreiben();
}  // namespace vako::dll
