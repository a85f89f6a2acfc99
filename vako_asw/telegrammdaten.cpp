// The global state of Vako_Asw in one place: the telegram data, the day list, and their
// reset. The readers fill them, the evaluation and the writers read them.
#include "telegrammdaten.h"

#include <algorithm>
#include <array>

#include "auftrag.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"

namespace vako::asw {

Telegrammdaten gTelegramm;
KanalTag* KanalTagListe = nullptr;

namespace {

// The values of MpProTag that stand for a measuring period (1440 / MpProTag minutes).
constexpr std::array<int, 13> MpCodes = {1, 24, 48, 72, 96, 120, 144, 240, 288, 360, 480, 720, 1440};

}  // namespace

int MessperiodeSetzen() {
    const bool gueltig = std::find(MpCodes.begin(), MpCodes.end(), gTelegramm.MpProTag) != MpCodes.end();
    return gueltig ? 0 : 255;
}

void MessdatenLoeschen() { gTelegramm = Telegrammdaten{}; }

void ZustandZuruecksetzen() {
    delete KanalTagListe;
    KanalTagListe = nullptr;
    MessdatenLoeschen();
    KennzifferTabelleZuruecksetzen();
    KanalMonate = {};
    gAuftrag = Auftrag{};
    gExportZusatz = ExportZusatz{};
    GewaehlteVariante = 1;
}

}  // namespace vako::asw
