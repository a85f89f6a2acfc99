// The XML index of telegram files: a new, empty index and one entry per telegram.
#pragma once

namespace vako::dll {
void IndexEintragSchreiben();
void IndexNeuSchreiben();
}  // namespace vako::dll
