// The load-profile printout of Vako_Dll: blocks of up to seven days side by side, one
// row per measuring period. Written by AuswertungLast for load-profile read-outs.
#pragma once

namespace vako::dll {

// The printout of the whole LastprofilListe into Ziel, or Fehler and its message.
void LastSchreiben();
// Period rows on one page for N periods a day.
int LastprofilZeilenProSeite(int mpProTag);

}  // namespace vako::dll
