// Definitions of the global state of Vako_Dll and its reset to the loaded state.
// The readers fill these records, the evaluation and the writers read them.
#include "telegrammdaten.h"

#include "auftrag.h"
#include "iec_leser.h"
#include "lastprofiltag.h"
#include "monatssatz.h"
#include "quellelesen_iec.h"
#include "quellelesen_k.h"
#include "seitenrahmen.h"
#include "wassertag.h"

namespace vako::dll {

Telegrammdaten gTelegramm;
std::array<AbschlussEintrag, AbschlussAnzahl> gAbschlusstabelle;
LastprofilTag* LastprofilListe = nullptr;
WasserTag* WasserListe = nullptr;
int AnzahlVormZst = 1;
bool WerteLesen = true;

void ZeitzonenTabelleLoeschen() {
    for (ZeitzonenEintrag& e : gTelegramm.Zeitzonen.Eintrag) {
        e.WechselDatum.clear();
        e.ZoneBisher = 0;
    }
}

void ZustandZuruecksetzen() {
    delete LastprofilListe;
    LastprofilListe = nullptr;
    delete WasserListe;
    WasserListe = nullptr;
    gTelegramm = Telegrammdaten{};
    gAbschlusstabelle = {};
    AnzahlVormZst = 1;
    WerteLesen = true;
    MonatsSaetze = {};
    gAuftrag = Auftrag{};
    gExportZusatz = ExportZusatz{};
    GewaehlteVariante = 1;
    gIecLeser = IecLeser{};
    gKLeser = KLeser{};
    Ausgabedatei.Schliessen();
    KennzifferTabelleZuruecksetzen();
}

}  // namespace vako::dll
