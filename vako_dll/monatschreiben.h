// The month printout of Vako_Dll.
#pragma once

namespace vako::dll {
void MonatSchreiben();
}  // namespace vako::dll
