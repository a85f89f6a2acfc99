// The IEC-form reader of Vako_Dll: identification, configuration lookup, the code table
// and the dispatch of every line to its handler. Called by QuelleLesen.
#include "quellelesen_iec.h"

#include <algorithm>

#include "auftrag.h"
#include "geraetekonfig.h"
#include "iec_leser.h"
#include "iec_rahmen.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "telegrammdaten.h"

namespace vako::dll {

IecLeser gIecLeser;

namespace {

// Data lines are read in pieces of at most 201 characters.
constexpr int DatenzeileMax = 200;
constexpr std::string_view Kennung = "/QJX";
constexpr const char* DatenblockStandard = "Par";

constexpr std::size_t TypAbstand = 5;      // behind the flag and the baud-rate character
constexpr std::size_t TypBreite = 3;
constexpr std::size_t FirmwareAbstand = 9;  // the character before it is not part of it
constexpr std::size_t FirmwareBreite = 8;

bool IstZeilenende(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// The characters from `ab` up to the line end, at most `anzahl`, blank-padded to it.
std::string KennungsFeld(std::string_view zeile, std::size_t ab, std::size_t anzahl) {
    std::string feld;
    for (std::size_t i = ab; i < zeile.size() && feld.size() < anzahl && !IstZeilenende(zeile[i]); ++i)
        feld += zeile[i];
    feld.resize(anzahl, ' ');
    return feld;
}

void TelegrammkopfVorbelegen() {
    Telegrammdaten& t = gTelegramm;
    gIecLeser.GelesenMaske = 0;
    // The list of an earlier job is freed at its end; never lose one that was not.
    delete LastprofilListe;
    LastprofilListe = nullptr;
    t.AnzahlTage = 0;
    t.AnzahlAbschluesse = 1;
    AnzahlVormZst = 1;
    t.BattKap = "?? % ";
    t.BattWechsel = "--------";
    t.FCode.clear();
    t.Version.clear();
    t.Firmware.clear();
    t.Geraetename.clear();
    t.Geraetetyp.clear();
}

// The pattern of a code-table entry for the chosen variant. A pattern without ';' that fits
// an element is its own element for every variant: no copy (the usual entry).
std::string_view MusterWaehlen(const std::string& liste, std::string& element) {
    if (liste.size() <= ListenElementBreite && liste.find(';') == std::string::npos) return liste;
    element = ListenElement(liste, GewaehlteVariante);
    return element;
}

// False when the line cannot begin with the pattern by its first character, as MusterPruefen
// would find; a quick test before the whole one.
bool ErstesZeichenPasst(std::string_view zeile, std::string_view muster) {
    return muster[0] == '?' || (!zeile.empty() && zeile[0] == muster[0]);
}

// The required codes, then the month-change entries that both streams filled; without a
// current reading no entry counts.
void LesungPruefen() {
    Telegrammdaten& t = gTelegramm;
    if ((gIecLeser.GelesenMaske & PflichtMaske) != PflichtMaske) {
        FehlerSetzen(meldung::QuelleUnvollstaendig);
        return;
    }
    t.AnzahlAbschluesse = std::min(t.AnzahlAbschluesse, AnzahlVormZst);
    if ((gIecLeser.GelesenMaske & AktZstBit) == 0) t.AnzahlAbschluesse = 0;
}

}  // namespace

// In test order; "\?" keeps a run of "??(" from reading as a trigraph.
std::array<Kennziffer, KennzifferAnzahl> KennzifferTabelle = {{
    {DatenblockStandard, WertekopfLesen, 0x100},
    {"000(", NameLesen, 0x10},
    {"0.0.(", NameLesen, 0x10},
    {"0.2.(", VersionLesen, 0},
    {"200(", ZeitLesen, 0x20},
    {"28.(", ZeitLesen, 0x20},
    {"201(", DatumLesen, 0x40},
    {"27.(", ZeitzoneLesen, 0},
    {"29.(", DatumLesen, 0x40},
    {"30.(", DatumZeitLesen, 0x60},
    {"34.(", BatterieLesen, 0},
    {"94.(", TgwLesen, 0x80},
    {"180(", AktZstLesen, AktZstBit},
    {"280(", AktZstLesen, AktZstBit},
    {"7.8.1(", AktZstLesen, AktZstBit},
    {"7.9.1(", AktZstLesen, AktZstBit},
    {"7.8.3(", AktZstLesen, AktZstBit},
    {"7.12.(", AktZstLesen, AktZstBit},
    {"7.14.(", AktZstLesen, AktZstBit},
    {"1C0\?\?(", VormAsLesen, 0},
    {"180\?\?(", VormZstLesen, 0},
    {"2C0\?\?(", VormAsLesen, 0},
    {"280\?\?(", VormZstLesen, 0},
    {"7.8.1\?\?\?(", VormZstAsLesen, 0},
    {"7.9.1\?\?\?(", VormZstAsLesen, 0},
    {"7.8.3\?\?\?(", VormZstAsLesen, 0},
    {"7.12.\?\?\?(", VormZstAsLesen, 0},
    {"7.14.\?\?\?(", VormZstAsLesen, 0},
    {"7.6.\?\?\?(", VormMaxLesen, 0},
    {"7.7.\?\?\?(", VormMaxLesen, 0},
    {"7.8.\?\?\?(", VormMaxLesen, 0},
    {"7.11.\?\?\?(", VormMaxLesen, 0},
    {"7.13.\?\?\?(", VormMaxLesen, 0},
    {"\x02" "F(", FCodeLesen, 0},
    {"\x02" "FFF(", FCodeLesen, 0},
}};

void KennzifferTabelleZuruecksetzen() { KennzifferTabelle[0].Muster = DatenblockStandard; }

Zeilenblock& TelegrammBlock() { return gIecLeser.TelegrammBlock(); }

int TelegrammzeileLesen(int max) { return gIecLeser.ZeileHolen(max); }

Musterwahl::Musterwahl() {
    for (std::size_t i = 0; i < KennzifferTabelle.size(); ++i)
        muster_[i] = MusterWaehlen(KennzifferTabelle[i].Muster, elemente_[i]);
}

void ZeileAuswerten(std::string_view zeile) { ZeileAuswerten(zeile, Musterwahl()); }

void ZeileAuswerten(std::string_view zeile, const Musterwahl& gewaehlt) {
    for (std::size_t i = 0; i < KennzifferTabelle.size(); ++i) {
        const Kennziffer& eintrag = KennzifferTabelle[i];
        const std::string_view muster = gewaehlt[i];
        // An empty data-block code would take every line for a block head.
        if (muster.empty()) continue;
        if (!ErstesZeichenPasst(zeile, muster)) continue;
        const auto hinter = MusterPruefen(zeile, muster);
        if (!hinter) continue;
        gIecLeser.Zeiger = Lesezeiger(zeile, *hinter);
        gIecLeser.GelesenMaske |= eintrag.Bit;
        eintrag.Handler();
        return;
    }
}

void GeraeteKennungLesen() {
    Telegrammdaten& t = gTelegramm;
    const std::string_view zeile = BisNul(gIecLeser.Zeiger.zeile);
    const std::size_t p = gIecLeser.Zeiger.pos;
    t.Geraetetyp = KennungsFeld(zeile, p + TypAbstand, TypBreite);
    t.Geraeteklasse = t.Geraetetyp == "QEB" ? 2 : 0;
    t.Firmware = KennungsFeld(zeile, p + FirmwareAbstand, FirmwareBreite);
}

void QuelleLesenIEC(std::FILE* quelldatei) {
    gIecLeser.Quelldatei = quelldatei;
    gIecLeser.Block = Zeilenblock(quelldatei);
    gIecLeser.Block.VomAnfang = true;  // the file comes at its start
    // Kept from the start: the configuration lookup reads the telegram once more, and its
    // bytes are then read from the file only once.
    BehaltendZurueckspulen(gIecLeser.Block);
    TelegrammkopfVorbelegen();
    if (gIecLeser.KennungSuchen(Kennung, DatenzeileMax)) {
        GeraeteKennungLesen();
        GeraeteKonfigLesen();
    }
    const std::string_view liste = TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr);
    if (!liste.empty()) KennzifferTabelle[0].Muster = std::string(liste);

    const Musterwahl muster;
    while (TelegrammzeileLesen(DatenzeileMax) > 0) {
        ZeileAuswerten(gIecLeser.Zeiger.zeile, muster);
        if (gAuftrag.Fehler != 0) break;
    }
    if (gAuftrag.Fehler == 0) LesungPruefen();
    gIecLeser.Zeiger = Lesezeiger();
    gIecLeser.Block = Zeilenblock();
    gIecLeser.Quelldatei = nullptr;
}

}  // namespace vako::dll
