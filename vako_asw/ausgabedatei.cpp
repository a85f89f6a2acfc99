// The output file of the Vako_Asw printouts and tables: one whole write of the text, and the
// room an output text is given ahead.
// Used by the spreadsheet tables and the printouts.
#include "ausgabedatei.h"

#include <algorithm>
#include <cstdint>

#include "auftrag.h"
#include "dateischreiben.h"
#include "meldungen.h"
#include "telegrammdaten.h"

namespace vako::asw {

bool ZielSchreiben(std::string_view inhalt) {
    const bool gut = DateiGanzSchreiben(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel), inhalt);
    if (!gut && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
    return gut;
}

std::size_t Ausgabevorrat(std::size_t jeMesswert) {
    constexpr std::uint64_t Hoechstens = std::uint64_t{64} << 20;
    const std::uint64_t tage = static_cast<std::uint64_t>(std::clamp(gTelegramm.AnzahlTage, 0, 1 << 20));
    const std::uint64_t perioden = static_cast<std::uint64_t>(std::clamp(gTelegramm.MpProTag, 0, 1440));
    const std::uint64_t vorrat = 65536 + tage * perioden * std::min<std::uint64_t>(jeMesswert, 4096);
    return static_cast<std::size_t>(std::min(vorrat, Hoechstens));
}

}  // namespace vako::asw
