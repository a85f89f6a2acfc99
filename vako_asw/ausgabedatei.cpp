// The output file of the Vako_Asw printouts and tables: one whole write of the text or its
// pieces, and the room an output text is given ahead.
// Used by the spreadsheet tables and the printouts.
#include "ausgabedatei.h"

#include <algorithm>
#include <cstdint>

#include "auftrag.h"
#include "dateischreiben.h"
#include "meldungen.h"
#include "telegrammdaten.h"

namespace vako::asw {

static std::string_view Ziel() { return TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel); }

// The error of a Ziel not written whole, unless one stands.
static bool Geschrieben(bool gut) {
    if (!gut && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
    return gut;
}

bool ZielSchreiben(std::string_view inhalt) { return Geschrieben(DateiGanzSchreiben(Ziel(), inhalt)); }

void Zielstuecke::Schreiben(std::string& text) {
    // A file that cannot be opened takes no piece; the error is set at the end, as for a
    // whole text.
    if (!begonnen_) datei_.Oeffnen(Ziel());
    begonnen_ = true;
    datei_.Schreiben(text);
    text.clear();
}

std::size_t Zielstuecke::Vorrat(std::size_t jeMesswert) {
    return std::min(Ausgabevorrat(jeMesswert), Stueckvorrat);
}

bool Zielstuecke::Abschliessen(std::string_view rest) {
    if (!begonnen_) return ZielSchreiben(rest);
    datei_.Schreiben(rest);
    return Geschrieben(datei_.Abschliessen());
}

std::size_t Ausgabevorrat(std::size_t jeMesswert) {
    constexpr std::uint64_t Hoechstens = std::uint64_t{64} << 20;
    const std::uint64_t tage = static_cast<std::uint64_t>(std::clamp(gTelegramm.AnzahlTage, 0, 1 << 20));
    const std::uint64_t perioden = static_cast<std::uint64_t>(std::clamp(gTelegramm.MpProTag, 0, 1440));
    const std::uint64_t vorrat = 65536 + tage * perioden * std::min<std::uint64_t>(jeMesswert, 4096);
    return static_cast<std::size_t>(std::min(vorrat, Hoechstens));
}

}  // namespace vako::asw
