// The K-form reader: lines up to CR, the 12-character field grid, the code table and the
// single-field handlers. Called by QuelleLesen; the K15/K16/K43 blocks read on through it.
#include "quellelesen_k.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "auftrag.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "kform_bloecke.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "wassertag.h"
#include "wertformate.h"
#include "zahlformat.h"

namespace vako::dll {

KLeser gKLeser;

namespace {

struct KFeld {
    const char* code;
    void (*handler)();
    int bit;
};

// Test order: the first code that matches wins.
const std::array<KFeld, 13> KFeldTabelle = {{
    {"K01", NameLesenK01, 0x10},
    {"K41", Name2LesenK41, 0x20},
    {"K02", DatumLesenK02, 0x40},
    {"K42", ZeitLesenK42, 0x80},
    {"K09", BatterieLesenK09, 0},
    {"K11", TgwLesenK11, 0x100},
    {"K10", SkalierungLesenK10, 0x200},
    {"K18", HspOrgLesenK18, 0x400},
    {"K15", LastprofilLesenK15, 0x800},
    {"K16", WasserwerteLesenK16, 0x800},
    {"K03", AktZstLesenK03, 0x1},
    {"K43", MonatsZstLesenK43, 0},
    {"K85", KanalLesenK85, 0},
}};

// Units of K10 by index, blank-padded to four characters.
const std::array<const char*, 8> Einheitentabelle = {"m3  ", "kWh ", "MWh ", "Imp ", "m3b ", "m3n ", "bar ", "°C  "};

// 10 to the powers -3 .. 1 of K10 as the doubles nearest to them, the values a correctly
// rounded power function gives. A table, because the library functions of some systems
// compute the power with more precision than a double or as the caller's FPU is set.
constexpr int KleinsterExponent = -3;
constexpr int GroessterExponent = 1;
constexpr std::array<double, 5> K10Potenzen = {0.001, 0.01, 0.1, 1.0, 10.0};

}  // namespace

int32_t KZahl(std::string_view text) {
    const char* p = text.data();
    const char* const ende = p + text.size();
    // The usual field: up to nine digits from the first character on, which fit 32 bits.
    if (text.size() <= 9) {
        uint32_t kurz = 0;
        for (; p != ende; ++p) {
            const unsigned ziffer = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (ziffer > 9) break;
            kurz = kurz * 10 + ziffer;
        }
        if (p != text.data() || p == ende) return static_cast<int32_t>(kurz);
    }
    // Blanks, a sign or a longer field: the general reading, the same as atoi saturated.
    return GanzzahlLesen(text);
}

// ---- lines and fields ----

// Reads the next bytes into the block; false at the end of the file.
static bool BlockFuellen(KBlock& block) { return vako::BlockFuellen(block); }

// The `laenge` bytes at the block's position, their CR last, as the line; the LF behind
// the CR would be dropped by the next read and is taken here, which spares that read a pass.
static std::string_view ZeileNehmen(KBlock& block, std::size_t laenge) {
    const char* anfang = block.Bytes.get() + block.Pos;
    block.Pos += laenge;
    if (block.Pos < block.Ende && block.Bytes[block.Pos] == '\n') ++block.Pos;
    return std::string_view(anfang, laenge);
}

// The usual line: a CR within the piece, no LF before it, the whole line in the block.
// Shown there as the first pass of ZeileStueckweise shows it; false, with nothing
// changed, for any other line. The first `ohneZeilenende` bytes hold no CR or LF.
static bool ZeileImBlock(KBlock& block, std::size_t grenze, std::size_t ohneZeilenende, std::string_view& zeile) {
    if (block.Pos >= block.Ende) return false;
    const char* anfang = block.Bytes.get() + block.Pos;
    const std::size_t vorrat = std::min(block.Ende - block.Pos, grenze);
    const std::size_t ab = std::min(ohneZeilenende, vorrat);
    // A caller that knows the line up to its end leaves no scan to do.
    const char* cr = ab < vorrat && anfang[ab] == '\r'
                         ? anfang + ab
                         : static_cast<const char*>(std::memchr(anfang + ab, '\r', vorrat - ab));
    if (!cr) return false;
    const std::size_t bisCr = static_cast<std::size_t>(cr - anfang);
    if (bisCr > ab && std::memchr(anfang + ab, '\n', bisCr - ab)) return false;
    zeile = ZeileNehmen(block, bisCr + 1);
    return true;
}

// The line piece by piece from an empty `puffer` on, for any line.
static int ZeileStueckweise(KBlock& block, std::string& puffer, std::string_view& zeile, std::size_t grenze) {
    zeile = {};
    for (;;) {
        if (block.Pos >= block.Ende && !BlockFuellen(block)) {
            puffer.clear();
            return 0;
        }
        // At most the characters the piece still takes. Up to its first CR or LF, found by
        // two scans: an LF inside a telegram line is rare.
        const char* anfang = block.Bytes.get() + block.Pos;
        const std::size_t vorrat = std::min(block.Ende - block.Pos, grenze - puffer.size());
        const char* cr = static_cast<const char*>(std::memchr(anfang, '\r', vorrat));
        const std::size_t bisCr = cr ? static_cast<std::size_t>(cr - anfang) : vorrat;
        const char* lf = static_cast<const char*>(std::memchr(anfang, '\n', bisCr));
        if (lf) {
            // The characters before the LF belong to the line; the LF is dropped.
            puffer.append(anfang, static_cast<std::size_t>(lf - anfang));
            block.Pos += static_cast<std::size_t>(lf - anfang) + 1;
            continue;
        }
        if (!cr) {
            puffer.append(anfang, vorrat);
            block.Pos += vorrat;
            if (puffer.size() < grenze) continue;
            zeile = puffer;
            return static_cast<int>(puffer.size());
        }
        block.Pos += bisCr + 1;
        if (block.Pos < block.Ende && block.Bytes[block.Pos] == '\n') ++block.Pos;
        // A line that stands whole in the block: shown there, not copied.
        if (puffer.empty()) {
            zeile = std::string_view(anfang, bisCr + 1);
            return static_cast<int>(zeile.size());
        }
        puffer.append(anfang, bisCr + 1);
        zeile = puffer;
        return static_cast<int>(puffer.size());
    }
}

static std::size_t Grenze(int max) { return static_cast<std::size_t>(max < 0 ? 0 : max) + 1; }

int ZeileZeigen(KBlock& block, std::string& puffer, std::string_view& zeile, int max, std::size_t ohneZeilenende) {
    puffer.clear();
    if (ZeileImBlock(block, Grenze(max), ohneZeilenende, zeile)) return static_cast<int>(zeile.size());
    return ZeileStueckweise(block, puffer, zeile, Grenze(max));
}

int ZeileLesenCR(KBlock& block, std::string& puffer, int max) {
    std::string_view zeile;
    const int laenge = ZeileZeigen(block, puffer, zeile, max);
    if (puffer.empty()) puffer.assign(zeile);
    return laenge;
}

int ZeileLesenCR(std::FILE* datei, std::string& puffer, int max) {
    // A block of one byte: nothing behind the line is taken from the file.
    KBlock block;
    block.Datei = datei;
    block.Groesse = 1;
    return ZeileLesenCR(block, puffer, max);
}

// The line in work from the line or piece `zeile`, up to its first NUL: searched within the
// line alone, a line of no more than 176 characters.
static int Uebernehmen(KLeser& l, std::string_view zeile) {
    ++l.ZeilenGelesen;
    l.Sicht = BisNul(zeile);
    l.Zeiger = Lesezeiger(l.Sicht, 0);
    return static_cast<int>(zeile.size());
}

int KZeileSuchen(std::size_t ohneZeilenende) {
    KLeser& l = gKLeser;
    // Bytes read ahead from another file are none of this one.
    if (l.Block.Datei != l.Quelldatei) {
        l.Block = KBlock{};
        l.Block.Datei = l.Quelldatei;
    }
    std::string_view zeile;
    l.Zeilenpuffer.clear();
    if (!ZeileImBlock(l.Block, Grenze(KZeilenMax), ohneZeilenende, zeile))
        ZeileStueckweise(l.Block, l.Zeilenpuffer, zeile, Grenze(KZeilenMax));
    return Uebernehmen(l, zeile);
}


void KFeldAuswerten(std::size_t offset) {
    KLeser& l = gKLeser;
    std::string_view zeile = l.Zeile();
    if (offset >= zeile.size()) return;
    std::string_view feld = zeile.substr(offset);
    for (const KFeld& f : KFeldTabelle) {
        if (!MusterPruefen(feld, f.code)) continue;
        l.Zeiger = Lesezeiger(zeile, offset + 3);
        l.GelesenMaske |= f.bit;
        f.handler();
        return;
    }
}

void KZeileAuswerten() {
    KLeser& l = gKLeser;
    // A field is looked at only when 11 characters (its CR counted) stand from its start.
    const long n = static_cast<long>(l.Zeile().size()) - 10;
    const long zeilenStand = l.ZeilenGelesen;
    for (long offset = 0; offset < n; offset += static_cast<long>(KFeldBreite)) {
        if (MusterPruefen(l.Zeile().substr(static_cast<std::size_t>(offset)), "K23")) return;
        KFeldAuswerten(static_cast<std::size_t>(offset));
        // A block read on: what the buffer holds now is no longer this line.
        if (l.ZeilenGelesen != zeilenStand) return;
    }
}

// ---- single-field handlers ----

static void Ueberspringen(int anzahl) { gKLeser.Zeiger.pos += static_cast<std::size_t>(anzahl); }

// Reads `anzahl` characters at the cursor; false when the line ends before them.
static bool Lesen(std::string& text, int anzahl) {
    return ZeichenLesen(gKLeser.Zeiger, text, anzahl) == Gelesen;
}

void NameLesenK01() {
    std::string text;
    Ueberspringen(3);
    if (!Lesen(text, 6)) return FehlerSetzen("Fehler bei Name(K01)");
    gTelegramm.Geraetename = text;
}

void Name2LesenK41() {
    std::string text;
    Ueberspringen(3);
    if (!Lesen(text, 6)) return FehlerSetzen("Fehler bei Name(K41)");
    // The second part stands behind the first six characters; a name that ends
    // before them does not reach it and stays as it is.
    std::string& name = gTelegramm.Geraetename;
    if (name.size() < 6) return;
    name = name.substr(0, 6) + text + "  ";
}

void DatumLesenK02() {
    std::string text;
    Ueberspringen(3);
    if (!Lesen(text, 6)) return FehlerSetzen("Fehler bei akt.Datum(K02)");
    gTelegramm.GeraeteDatum = DatumAusTelegramm(text);
}

void ZeitLesenK42() {
    std::string text;
    Ueberspringen(3);
    if (!Lesen(text, 6)) return FehlerSetzen("Fehler bei akt.Zeit(K42)");
    gTelegramm.GeraeteZeit = text.substr(0, 2) + ":" + text.substr(2, 2) + ":" + text.substr(4, 2);
}

void BatterieLesenK09() {
    std::string text;
    if (!Lesen(text, 3)) return;
    RechtsAuffuellen(text, 5);
    text[3] = '%';
    gTelegramm.BattKap = text;
    if (!Lesen(text, 6)) return;
    gTelegramm.BattWechsel = DatumAusTelegramm(text);
}

void TgwLesenK11() {
    Lesezeiger& z = gKLeser.Zeiger;
    if (z.Zeichen() == ' ') {
        z.Holen();
        char schalter = z.Holen();
        if (schalter == ' ' || schalter == '0') gTelegramm.Tageswechsel = 0;
        else if (schalter == '1') gTelegramm.Tageswechsel = 6;
        else FehlerSetzen("Fehler bei TGW(K11)");
        return;
    }
    std::string text;
    if (!Lesen(text, 2)) return FehlerSetzen("Fehler bei TGW(K11)");
    int stunde = KZahl(text);
    if (stunde < 0 || stunde > 24) return FehlerSetzen("Fehler bei TGW");
    gTelegramm.Tageswechsel = stunde;
}

void SkalierungLesenK10() {
    static constexpr const char* meldung = "Fehler bei Skalierung(K10)";
    Telegrammdaten& t = gTelegramm;
    std::string text;
    if (!Lesen(text, 1)) return FehlerSetzen(meldung);
    int einheit = KZahl(text);
    if (einheit < 0 || einheit > 7) return FehlerSetzen(meldung);
    t.Einheit = Einheitentabelle[static_cast<std::size_t>(einheit)];
    Ueberspringen(1);
    if (!Lesen(text, 2)) return FehlerSetzen(meldung);
    int exponent = KZahl(text);
    if (exponent < KleinsterExponent || exponent > GroessterExponent) return FehlerSetzen(meldung);
    if (!Lesen(text, 5)) return FehlerSetzen(meldung);
    int mantisse = KZahl(text);
    t.Faktor = (mantisse / 1000.0) * K10Potenzen[static_cast<std::size_t>(exponent - KleinsterExponent)];
    t.FaktorText = FormatZahl("%09.5lf", t.Faktor);
    ZahlFormatWaehlen(t.Faktor);
}

void HspOrgLesenK18() {
    static constexpr const char* meldung = "Fehler bei HSP-Org(K18)";
    KLeser& l = gKLeser;
    Telegrammdaten& t = gTelegramm;
    Lesezeiger& z = l.Zeiger;
    Ueberspringen(1);
    // The layout depends on whether a field follows directly behind this one; a line
    // that ends there counts as "no field".
    std::size_t blick = z.pos + 8;
    bool feldFolgt = blick < z.zeile.size() && z.zeile[blick] == 'K';
    if (!feldFolgt) Ueberspringen(3);
    std::string text;
    if (!Lesen(text, 4)) return FehlerSetzen(meldung);
    int code = KZahl(text);
    // Days already built hold as many values as the code they were built under.
    if (LastprofilListe && LastprofilListe->Perioden() != code) return FehlerSetzen(meldung);
    // The code is stored first; a refused code leaves the period and its label as they were.
    t.MpProTag = code;
    if (MessperiodeSetzen() != 0) return FehlerSetzen(meldung);
    if (!Lesen(text, 4)) return FehlerSetzen(meldung);
    t.TageImKopf = KZahl(text);
    l.K18Gelesen = true;
}

void AktZstLesenK03() {
    std::string text;
    if (!Lesen(text, 9)) return FehlerSetzen("Fehler bei Akt.ZSt(K03)");
    gAbschlusstabelle[0].Zaehlerstand = text;
}

void KanalLesenK85() {
    std::string text;
    Ueberspringen(1);
    if (!Lesen(text, 4)) return FehlerSetzen("Fehler bei Kanal(K85)");
    Auftrag& a = gAuftrag;
    if (text == "0002") {
        a.KanNr = 1;
        TextSetzen(a.KanName, sizeof a.KanName, &a.LenKanName, "K1");
    } else if (text == "0012") {
        a.KanNr = 2;
        TextSetzen(a.KanName, sizeof a.KanName, &a.LenKanName, "K2");
    }
}

// ---- the reading ----

template <class Tag>
static int KnotenZaehlen(Tag* kopf) {
    int anzahl = 0;
    for (Tag* t = kopf; t; t = t->Naechster()) ++anzahl;
    return anzahl;
}

static void LesungBeginnen(std::FILE* quelldatei) {
    KLeser& l = gKLeser;
    l = KLeser{};
    l.Quelldatei = quelldatei;
    l.Zeilenpuffer.reserve(static_cast<std::size_t>(KZeilenMax) + 2);
    // The lists are freed after every job; a list still here belongs to no reading.
    delete LastprofilListe;
    LastprofilListe = nullptr;
    delete WasserListe;
    WasserListe = nullptr;
    Telegrammdaten& t = gTelegramm;
    t.AnzahlTage = 0;
    t.AnzahlAbschluesse = 1;
    t.BattKap = "?? % ";
    t.BattWechsel = "--------";
    t.FCode = "00 ";
    t.Version.clear();
    t.Geraetetyp = "PLV";
    // K01 and K41 build the name; none of another telegram's name may stay in it.
    t.Geraetename.clear();
}

void QuelleLesenK(std::FILE* quelldatei) {
    KLeser& l = gKLeser;
    LesungBeginnen(quelldatei);
    for (;;) {
        if (l.ZeileVorgelesen) l.ZeileVorgelesen = false;
        else if (KNaechsteZeile() == 0) break;
        KZeileAuswerten();
        if (gAuftrag.Fehler != 0) return;
    }
    Telegrammdaten& t = gTelegramm;
    if ((l.GelesenMaske & KPflichtMaske) != KPflichtMaske) return FehlerSetzen(meldung::QuelleUnvollstaendig);
    if ((l.GelesenMaske & 0x1) == 0) t.AnzahlAbschluesse = 0;
    // The count follows the list the evaluation uses, whatever blocks came.
    t.AnzahlTage = LastprofilListe ? KnotenZaehlen(LastprofilListe) : KnotenZaehlen(WasserListe);
}

}  // namespace vako::dll
