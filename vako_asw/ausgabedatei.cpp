// The output file of the Vako_Asw printouts and tables: one whole write of the text.
// Used by the spreadsheet tables and the printouts.
#include "ausgabedatei.h"

#include "auftrag.h"
#include "dateischreiben.h"
#include "meldungen.h"

namespace vako::asw {

bool ZielSchreiben(std::string_view inhalt) {
    const bool gut = DateiGanzSchreiben(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel), inhalt);
    if (!gut && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
    return gut;
}

}  // namespace vako::asw
