// The XML index of telegram files: a new, empty index and one entry per telegram.
// Used by the exports IndexNew, IndexAdd and AddXmlIndex.
#pragma once

#include <string>

#include "xmlelemente.h"

namespace vako::dll {

// The index path is shared with Vako_Asw.
using vako::Telegrammindex;

// The fields of one entry, in the order of its element lines.
struct Indexeintrag {
    std::string datei;  // the telegram's path
    std::string geraetetyp, firmware, geraetename, kanal, datenblock;
    std::string von, bis, datum, zeit, fcode, battkap, battx;
};

// The entry of the telegram just read, from the job record and the telegram data.
Indexeintrag IndexeintragBilden();
// The fourteen lines of an entry, each ended with CR LF.
std::string IndexeintragText(const Indexeintrag& eintrag);

// Writes a new, empty index; sets the error when it cannot be created.
void IndexNeuSchreiben();
// Appends the entry of the telegram just read; sets the error (unless an earlier
// one stands) when the index cannot be opened, created or is not one of ours.
void IndexEintragSchreiben();

}  // namespace vako::dll
