// The load-profile printout of Vako_Dll.
#pragma once

namespace vako::dll {
void LastSchreiben();
}  // namespace vako::dll
