// The one-page RUNEK printout of QEB devices.
#pragma once

namespace vako::dll {
void RunekSchreiben();
}  // namespace vako::dll
