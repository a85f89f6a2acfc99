// The K-form blocks that read further lines themselves: K15 load-profile days, K16
// water days and K43 month-change readings. Handlers of the K-form reader's code table.
#pragma once

namespace vako::dll {

// Day lines from the line in the buffer on (it must begin with "K15").
void LastprofilLesenK15();
// Water day lines from the line in the buffer on (it must begin with "K16").
void WasserwerteLesenK16();
// Entries 1 to 13 of the Abschlusstabelle from behind the K43 code on.
void MonatsZstLesenK43();

}  // namespace vako::dll
