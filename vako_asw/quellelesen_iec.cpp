// The IEC-form reader of Vako_Asw: identification, configuration lookup, firmware check,
// the code table and the dispatch of every line to its handler. Called by QuelleLesen.
#include "quellelesen_iec.h"

#include <algorithm>

#include "auftrag.h"
#include "feldleser_asw.h"
#include "geraetekonfig.h"
#include "iec_leser.h"
#include "iec_rahmen.h"
#include "kanaltag.h"
#include "meldungen.h"
#include "telegrammdaten.h"

namespace vako::asw {

IecLeser gIecLeser;

namespace {

constexpr std::string_view Kennung = "/QJX";
constexpr const char* DatenblockStandard = "Par";
constexpr const char* FehlerKeinDatenblock = "Keinen auswertbaren Datenblock gefunden.";

constexpr std::size_t TypAbstand = 5;  // behind the flag and the baud-rate character
constexpr std::size_t TypBreite = 3;
// An identification of exactly this many characters carries the identification number
// in its last two.
constexpr std::size_t KennungBreite = 12;

void TelegrammVorbelegen() {
    Telegrammdaten& t = gTelegramm;
    gIecLeser.GelesenMaske = 0;
    // The list of an earlier job is freed at its end; never lose one that was not.
    delete KanalTagListe;
    KanalTagListe = nullptr;
    t.AnzahlKanaele = 0;
    t.AnzahlTage = 0;
    t.AnzahlKanalMonate = 0;
    t.Tageswechsel = 0;
    t.FwDatumFix = 0;
    t.AsNr = -1;
    t.battkap = "?? % ";
    t.battx = "--------";
    t.fcode.clear();
    t.FabNr.clear();
    t.geraetetyp.clear();
    t.firmware.clear();
    t.KuNr.clear();
    t.ZltNr.clear();
    t.geraetename.clear();
}

// Entry 0 takes the job's data-block code; false (with the message) when there is none
// outside an index job.
bool DatenblockWaehlen() {
    const std::string_view code = TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr);
    if (!code.empty()) {
        KennzifferTabelle[0].Muster = std::string(code.substr(0, MusterBreite));
        return true;
    }
    if (gTelegramm.IndexModus != 0) return true;
    FehlerSetzen(FehlerKeinDatenblock);
    return false;
}

void LesungPruefen() {
    if ((gIecLeser.GelesenMaske & PflichtMaske) != PflichtMaske) FehlerSetzen(meldung::QuelleUnvollstaendig);
}

void LeserSchliessen() {
    if (gIecLeser.Quelldatei) std::fclose(gIecLeser.Quelldatei);
    gIecLeser.Zeiger = Lesezeiger();
    gIecLeser.Block = Zeilenblock();
    gIecLeser.Quelldatei = nullptr;
    gIecLeser.NurTage = false;
}

}  // namespace

// In test order: the value codes first, so that "7.24." never reaches "7.2.?(".
std::array<Kennziffer, KennzifferAnzahl> KennzifferTabelle = {{
    {DatenblockStandard, WertekopfLesen, 0x100},
    {"7.6.", Maximas76Lesen, 0x10000},
    {"7.7.", Maximas77Lesen, 0x10000},
    {"7.8.", Zst78Lesen, 0x10001},
    {"7.9.", Zst79Lesen, 0x10001},
    {"7.24.", Mengen724Lesen, 0x10000},
    {"0.0.(", NameLesen, 0x10},
    {"0.1.(", KuNrLesen, 0},
    {"0.2.(", VersionLesen, 0},
    {"0.4.(", ZltNrLesen, 0},
    {"7.1.(", AsNrLesen, 0x8},
    {"7.2.?(", KanalInfoLesen, 0},
    {"27.(", ZeitzoneLesen, 0},
    {"28.(", ZeitLesen, 0x20},
    {"29.(", DatumLesen, 0x40},
    {"30.(", DatumZeitLesen, 0x60},
    {"34.(", BatterieLesen, 0},
    {"94.(", TgwLesen, 0x80},
    {"\x02" "F(", FCodeLesen, 0},
}};

void KennzifferTabelleZuruecksetzen() { KennzifferTabelle[0].Muster = DatenblockStandard; }

int TelegrammzeileLesen(int max) { return gIecLeser.ZeileHolen(max); }

std::size_t TelegrammstueckLesen(std::size_t grenze) { return gIecLeser.StueckHolen(grenze); }

void TelegrammZurueckspulen() {
    if (!gIecLeser.Quelldatei) return;
    Zeilenblock& block = gIecLeser.TelegrammBlock();
    // The first rewind makes the block keep the file, so that the scans and the pass after
    // them read it from memory.
    if (block.Behalten) Zurueckspulen(block);
    else BehaltendZurueckspulen(block);
}

void ZeileAuswerten(std::string_view zeile) {
    const bool indexJob = gTelegramm.IndexModus != 0;
    for (const Kennziffer& eintrag : KennzifferTabelle) {
        if (indexJob && (eintrag.Bit & IndexSprungMaske) != 0) continue;
        const auto hinter = MusterPruefen(zeile, eintrag.Muster);
        if (!hinter) continue;
        gIecLeser.Zeiger = Lesezeiger(zeile, *hinter);
        gIecLeser.GelesenMaske |= eintrag.Bit & GelesenBits;
        eintrag.Handler();
        return;
    }
}

void GeraeteKennungLesen() {
    Telegrammdaten& t = gTelegramm;
    const std::string_view zeile = BisNul(gIecLeser.Zeiger.zeile);
    const std::size_t ab = gIecLeser.Zeiger.pos + TypAbstand;
    // Whatever the three characters are; only the end of the text pads them.
    t.geraetetyp = ab < zeile.size() ? std::string(zeile.substr(ab, TypBreite)) : std::string();
    t.geraetetyp.resize(TypBreite, ' ');

    Lesezeiger z(zeile, ab);
    std::string kennung;
    if (asw::FeldLesen(z, kennung, '\r') == Gelesen && kennung.size() == KennungBreite)
        t.Kennungsnummer = GanzzahlLesen(std::string_view(kennung).substr(KennungBreite - 2));
}

void QuelleLesenIEC(std::FILE* quelldatei, bool nurTage) {
    gIecLeser.Quelldatei = quelldatei;
    gIecLeser.NurTage = nurTage;
    gIecLeser.Block = Zeilenblock(quelldatei);
    TelegrammVorbelegen();
    if (gIecLeser.KennungSuchen(Kennung, DatenzeileMax)) {
        GeraeteKennungLesen();
        GeraeteKonfigLesen();
        FirmwarePruefen();
    }
    if (!DatenblockWaehlen()) {
        LeserSchliessen();
        return;
    }
    // No scan reads the telegram after the dispatch pass.
    LetzterDurchgang(gIecLeser.TelegrammBlock());
    while (TelegrammzeileLesen(DatenzeileMax) > 0) {
        ZeileAuswerten(gIecLeser.Zeiger.zeile);
        if (gAuftrag.Fehler != 0) {
            LeserSchliessen();
            return;
        }
    }
    LeserSchliessen();
    LesungPruefen();
}

}  // namespace vako::asw
