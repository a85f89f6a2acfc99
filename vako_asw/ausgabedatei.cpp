// The output file of the Vako_Asw printouts and tables: one whole write of the text.
// Used by the spreadsheet tables and the printouts.
#include "ausgabedatei.h"

#include <cstdio>
#include <string>

#include "auftrag.h"
#include "meldungen.h"

namespace vako::asw {

bool ZielSchreiben(std::string_view inhalt) {
    const std::string pfad(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel));
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    bool gut = datei != nullptr;
    if (gut) {
        gut = inhalt.empty() || std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
        if (std::fflush(datei) != 0) gut = false;
        if (std::fclose(datei) != 0) gut = false;
        if (!gut) std::remove(pfad.c_str());
    }
    if (!gut && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
    return gut;
}

}  // namespace vako::asw
