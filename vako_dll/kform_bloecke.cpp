// The K-form blocks K15 (load-profile days), K16 (water days) and K43 (month-change
// readings), which read their further lines themselves. Handlers of the K-form reader.
#include "kform_bloecke.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "auftrag.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "k23test.h"
#include "lastprofiltag.h"
#include "quellelesen_k.h"
#include "telegrammdaten.h"
#include "wassertag.h"
#include "wortweise.h"

namespace vako::dll {

static constexpr int MonatsZstGrenze = 13;

static void Ueberspringen(int anzahl) { gKLeser.Zeiger.pos += static_cast<std::size_t>(anzahl); }

static bool Lesen(std::string& text, int anzahl) {
    return ZeichenLesen(gKLeser.Zeiger, text, anzahl) == Gelesen;
}

// `anzahl` characters at the cursor as a view of the line, copied nowhere; false when the
// line ends (or holds a NUL) before them. The cursor moves as ZeichenLesen moves it.
static bool Sicht(std::string_view& text, int anzahl) {
    Lesezeiger& z = gKLeser.Zeiger;
    const std::size_t n = static_cast<std::size_t>(anzahl < 0 ? 0 : anzahl);
    const std::string_view rest = z.Rest().substr(0, n);
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos && rest.size() == n) {
        text = rest;
        z.pos += n;
        return true;
    }
    // ZeichenLesen fetches the NUL that ends the line too.
    z.pos += (nul == std::string_view::npos ? rest.size() : nul) + 1;
    return false;
}

// The day count announced by K18 of this telegram; without it the block reads no day.
static int AngekuendigteTage() { return gKLeser.K18Gelesen ? gTelegramm.TageImKopf : 0; }

// Where the next item would start with 'K', only the line checksum field may stand:
// it ends the line, and the items go on from the start of the next one. False for any
// other 'K' field and for the end of the file behind "K23".
static bool UeberZeilenende() {
    KLeser& l = gKLeser;
    while (l.Zeiger.Zeichen() == 'K') {
        // As MusterPruefen with "K23": no NUL or line end can stand for one of its characters.
        if (!l.Zeiger.Rest().starts_with("K23")) return false;
        if (KNaechsteZeile() == 0) return false;
        // KNaechsteZeile leaves the cursor on the first character of the new line.
    }
    return true;
}

// Reads the line behind a day. True when one came: it is left for the field scan.
static bool NaechsteTageszeile() {
    if (KNaechsteZeile() == 0) return false;
    gKLeser.ZeileVorgelesen = true;
    return true;
}

// The day of a day line: the six characters DDMMYY at position 6.
static bool TagLesen(std::string& tag) {
    KLeser& l = gKLeser;
    l.Zeiger = Lesezeiger(l.Zeile(), 6);
    std::string_view text;
    if (!Sicht(text, 6)) return false;
    tag = DatumAusTelegramm(text);
    return true;
}

// ---- K15 ----

// Appends the digit `c` to `zahl`; false when `c` is no digit.
static bool ZifferAnhaengen(unsigned& zahl, char c) {
    const unsigned ziffer = static_cast<unsigned char>(c) - unsigned{'0'};
    zahl = zahl * 10 + ziffer;
    return ziffer <= 9;
}

// The number of the six characters at `p` when all are digits, else -1. Six digits read
// the same in the general reading: no 'K' stands there and KZahl gives their number.
static int32_t SechsZiffern(const char* p) {
    unsigned zahl = 0;
    const bool ziffern = ZifferAnhaengen(zahl, p[0]) && ZifferAnhaengen(zahl, p[1]) && ZifferAnhaengen(zahl, p[2]) &&
                         ZifferAnhaengen(zahl, p[3]) && ZifferAnhaengen(zahl, p[4]) && ZifferAnhaengen(zahl, p[5]);
    return ziffern ? static_cast<int32_t>(zahl) : -1;
}

// ---- six digits taken by words: eight characters at a time, the first the lowest byte ----

using wortweise::Einsen;
using wortweise::HoheBits;
using wortweise::Wort;

// The digit values of the characters of `wort` (bytes of 0 to 9 where they are digits).
// `falsch` collects the high bit of a byte whose character is no digit: a character below
// '0' or from 0xB0 on sets it in the difference, one from ':' to 0xB9 in the sum. Only
// a byte above a non-digit can get a carry, so the lowest non-digit always shows.
static uint64_t Ziffernwerte(uint64_t wort, uint64_t& falsch) {
    const uint64_t werte = wort - 0x30 * Einsen;
    falsch |= werte | (wort + 0x46 * Einsen);
    return werte;
}

// Digit values to pairs: the low byte of each 16-bit lane becomes 10 * its digit + the
// next digit (at most 99). The product puts 10 * byte i + byte i + 1 into byte i + 1, so
// no byte carries while the bytes are digit values.
static uint64_t Paare(uint64_t werte) { return ((werte * 0x0A01) >> 8) & 0x00FF00FF00FF00FF; }

// Pairs to fours: lane k + 1 becomes 100 * pair k + pair k + 1 (at most 9999, no lane
// carries), lane 0 keeps pair 0.
static uint64_t Vierer(uint64_t paare) { return paare * 0x640001; }

// The same as SechsZiffern: the six characters as one word. Eight bytes at `p` must be
// readable; bytes 6 and 7 only reach bytes above those the test and the result look at.
static int32_t SechsZiffernWort(const char* p) {
    uint64_t falsch = 0;
    const uint64_t paare = Paare(Ziffernwerte(Wort(p), falsch));
    if ((falsch & HoheBits & 0x0000FFFFFFFFFFFF) != 0) return -1;
    return static_cast<int32_t>((paare & 0xFF) * 10000 + ((Vierer(paare) >> 32) & 0xFFFF));
}

// ---- four values at once in the compiler's own vectors (the vector unit where the processor
// has one): each value's six digits in a 64-bit half of its own, loaded from where it stands ----

using Bytes16 = signed char __attribute__((vector_size(16)));
using Vorzeichenlos16 = unsigned char __attribute__((vector_size(16)));
using Halbe8 = uint16_t __attribute__((vector_size(16)));
using Ganze4 = uint32_t __attribute__((vector_size(16)));
using Lang2 = uint64_t __attribute__((vector_size(16)));

// The eight bytes at p in the low half, those at p + 6 in the high half: two values' six
// digits in bytes 0-5 of each half, the two bytes behind them of no meaning.
static Lang2 ZweiHaelften(const char* p) { return Lang2{Wort(p), Wort(p + 6)}; }

// Bytes 0-5 of either half, where the digits stand.
constexpr Lang2 ZiffernBytes = {0x0000FFFFFFFFFFFF, 0x0000FFFFFFFFFFFF};

// -1 for each byte whose distance from '0' (wrapping) is 0-9, that is for each digit: the
// distance moved to the smallest signed byte, so that one comparison tells it.
static Bytes16 ZiffernMaske(Vorzeichenlos16 abstand) {
    return __builtin_convertvector(abstand + 0x80, Bytes16) <= static_cast<signed char>(-128 + 9);
}

// The same for the sixteen bytes at p.
static Bytes16 Ziffern16(const char* p) {
    Vorzeichenlos16 x;
    std::memcpy(&x, p, sizeof x);
    return ZiffernMaske(x - '0');
}

// True when every byte of the mask is -1.
static bool AlleGesetzt(Bytes16 maske) {
    Lang2 l;
    std::memcpy(&l, &maske, sizeof l);
    return (l[0] & l[1]) == ~uint64_t{0};
}

// The digit pairs of the two halves weighted, as 32-bit lanes: per half the first pair * 625
// (at most 61875) and the second * 100 in the low lane, the third in the high one, which all
// fit 16 bits. `gut` keeps -1 only for bytes that are digits (a byte's distance from '0'
// moved to the smallest signed byte, so that one comparison tells 0-9). A pair's two digits
// stand in a 16-bit lane, the first in the low byte: the product with 2561 = 10 * 256 + 1
// puts ten times the first plus the second into the high byte, which no carry reaches while
// both are digit values, and drops the second's own product as a multiple of 65536. The
// lanes of no meaning are multiplied by 0, which keeps the product one multiplication.
static Ganze4 GewichtetePaare(Lang2 haelften, Bytes16& gut) {
    Vorzeichenlos16 x;
    std::memcpy(&x, &haelften, sizeof x);
    const Vorzeichenlos16 ziffern = x - '0';
    gut &= ZiffernMaske(ziffern);
    Halbe8 h;
    std::memcpy(&h, &ziffern, sizeof h);
    const Halbe8 paare = (h * Halbe8{2561, 2561, 2561, 0, 2561, 2561, 2561, 0}) >> 8;
    const Halbe8 gewichtet = paare * Halbe8{625, 100, 1, 0, 625, 100, 1, 0};
    Ganze4 g;
    std::memcpy(&g, &gewichtet, sizeof g);
    return g;
}

// The four values of the weighted pairs of two values each in `vorn` and `hinten`, gathered
// into one lane per value and joined there: the first pair taken 16 times in 32 bits makes
// * 10000.
static Ganze4 WerteAusPaaren(Ganze4 vorn, Ganze4 hinten) {
    const Ganze4 vorderePaare = __builtin_shufflevector(vorn, hinten, 0, 2, 4, 6);
    const Ganze4 drittePaare = __builtin_shufflevector(vorn, hinten, 1, 3, 5, 7);
    return ((vorderePaare & 0xFFFF) << 4) + (vorderePaare >> 16) + drittePaare;
}

// Four values of six digits from the 24 characters at `p` into `ziel`; false (nothing
// stored) when one of the characters is no digit. 26 characters must be readable: the last
// value's half takes two behind them.
static bool VierWerte(const char* p, int32_t* ziel) {
    Bytes16 gut = ~Bytes16{};
    const Ganze4 vorn = GewichtetePaare(ZweiHaelften(p), gut);
    const Ganze4 hinten = GewichtetePaare(ZweiHaelften(p + 12), gut);
    Lang2 schlecht;
    std::memcpy(&schlecht, &gut, sizeof schlecht);
    schlecht = ~schlecht & ZiffernBytes;
    if ((schlecht[0] | schlecht[1]) != 0) return false;
    const Ganze4 werte = WerteAusPaaren(vorn, hinten);
    std::memcpy(ziel, &werte, sizeof werte);
    return true;
}

// The same for 24 characters known to be digits, with no test.
static void VierBekannteWerte(const char* p, int32_t* ziel) {
    Bytes16 ungenutzt{};
    const Ganze4 werte =
        WerteAusPaaren(GewichtetePaare(ZweiHaelften(p), ungenutzt), GewichtetePaare(ZweiHaelften(p + 12), ungenutzt));
    std::memcpy(ziel, &werte, sizeof werte);
}

// The same for the 12 characters of two values; 14 characters must be readable.
static void ZweiBekannteWerte(const char* p, int32_t* ziel) {
    Bytes16 ungenutzt{};
    const Ganze4 paare = GewichtetePaare(ZweiHaelften(p), ungenutzt);
    const Ganze4 werte = WerteAusPaaren(paare, paare);
    std::memcpy(ziel, &werte, 2 * sizeof(int32_t));
}

// Two values of six digits from the 12 characters at `p` into `ziel`; false (nothing
// stored) when one of them is no digit. By the words of bytes 0-7 and 4-11: the first
// value is pairs 0 to 2 of the first, the second pairs 1 to 3 of the second.
static bool ZweiWerte(const char* p, int32_t* ziel) {
    uint64_t falsch = 0;
    const uint64_t a = Paare(Ziffernwerte(Wort(p), falsch));
    const uint64_t b = Paare(Ziffernwerte(Wort(p + 4), falsch));
    if ((falsch & HoheBits) != 0) return false;
    ziel[0] = static_cast<int32_t>((a & 0xFF) * 10000 + ((Vierer(a) >> 32) & 0xFFFF));
    ziel[1] = static_cast<int32_t>(((b >> 16) & 0xFF) * 10000 + (Vierer(b) >> 48));
    return true;
}

// The place of the first byte of the sixteen at `p` that is no digit, 16 when all are.
static std::size_t ErsteNichtziffer16(const char* p) {
    const Bytes16 maske = Ziffern16(p);
    Lang2 l;
    std::memcpy(&l, &maske, sizeof l);
    if (~l[0] != 0) return static_cast<std::size_t>(std::countr_zero(~l[0])) / 8;
    if (~l[1] != 0) return 8 + static_cast<std::size_t>(std::countr_zero(~l[1])) / 8;
    return 16;
}

// How many of the n values of six characters from `p` on are six digits before the first
// that is not: ZiffernLauf without values. The first byte that is no digit found within the
// 6 * n bytes: forty-eight bytes a step while all are digits, then sixteen, each step's lowest
// byte that is none found in the word that shows one; the last bytes value by value.
static int ZiffernZaehlen(const char* p, int n) {
    std::size_t b = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const std::size_t bytes = static_cast<std::size_t>(n) * 6;
        for (; b + 48 <= bytes; b += 48)
            if (!AlleGesetzt(Ziffern16(p + b) & Ziffern16(p + b + 16) & Ziffern16(p + b + 32))) break;
        for (; b + 16 <= bytes; b += 16)
            if (const std::size_t stelle = ErsteNichtziffer16(p + b); stelle < 16)
                return static_cast<int>((b + stelle) / 6);
    }
    // The value that holds byte b was begun before: its digits are tested again, whole.
    for (int i = static_cast<int>(b / 6); i < n; ++i)
        if (SechsZiffern(p + static_cast<std::size_t>(i) * 6) < 0) return i;
    return n;
}

// The groups of four of `n` values whose characters and the two behind them stand within
// the `rest` readable ones.
static int Vierergruppen(int n, std::size_t rest) {
    const std::size_t platz = rest >= 2 ? (rest - 2) / 24 : 0;
    return static_cast<int>(std::min(static_cast<std::size_t>(n / 4), platz));
}

// Up to `n` values of six digits from `p` on into `ziel`; returns how many were read, the
// first of the rest being no six digits. `rest`: the characters readable from `p` on, at
// least 6 * n. Four at a time while 26 characters are readable, two more while 12 are,
// then one by one by words while eight are, the last ones character by character. Without
// `ziel` (a job that keeps no values) they are only counted.
static int ZiffernLauf(const char* p, std::size_t rest, int32_t* ziel, int n) {
    if (!ziel) return ZiffernZaehlen(p, n);
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // A group with a non-digit is read on one by one, to stop at its value.
        const int gruppen = Vierergruppen(n, rest);
        for (int g = 0; g < gruppen; ++g, i += 4, p += 24)
            if (!VierWerte(p, ziel + i)) break;
        if (n - i >= 2 && rest - static_cast<std::size_t>(i) * 6 >= 12 && ZweiWerte(p, ziel + i)) {
            i += 2;
            p += 12;
        }
        for (; i < n && rest - static_cast<std::size_t>(i) * 6 >= 8; ++i, p += 6) {
            const int32_t wert = SechsZiffernWort(p);
            if (wert < 0) return i;
            ziel[i] = wert;
        }
    }
    for (; i < n; ++i, p += 6) {
        const int32_t wert = SechsZiffern(p);
        if (wert < 0) return i;
        ziel[i] = wert;
    }
    return i;
}

// True when the 12 bytes at `p` are all from 0x0E to 0x7F, as the characters of a field
// are: then none is CR or LF. By two words (bytes 0-7 and 4-11): a byte below 0x0E is the
// lowest to borrow in w - 0x0E * Einsen and so shows its high bit, one from 0x80 on shows
// its own. Any byte order.
static bool FeldOhneZeilenende(const char* p) {
    const uint64_t vorn = Wort(p);
    const uint64_t hinten = Wort(p + 4);
    return (((vorn - 0x0E * Einsen) | vorn | (hinten - 0x0E * Einsen) | hinten) & HoheBits) == 0;
}

// ---- the usual line of a day: fourteen fields of 12 characters, the checksum field last ----

// Where the usual line's checksum field starts, and the place of its CR.
constexpr std::size_t Pruefsummenfeld = static_cast<std::size_t>(K23Zeilenlaenge) - KFeldBreite;
constexpr std::size_t UeblichesZeilenende = static_cast<std::size_t>(K23Zeilenlaenge);

// The larger of each two bytes.
static Vorzeichenlos16 Groessere(Vorzeichenlos16 a, Vorzeichenlos16 b) { return a > b ? a : b; }

// The distances of the sixteen bytes at p from '0' (wrapping): 0-9 for the digits.
static Vorzeichenlos16 Abstaende16(const char* p) {
    Vorzeichenlos16 x;
    std::memcpy(&x, p, sizeof x);
    return x - '0';
}

// True when the `stueck` bytes at `anfang` hold the usual line of a load-profile day from `ab`
// on: digits up to the checksum field, that field starting "K23" with no CR, LF or NUL in it,
// the CR right behind it. Then the values from `ab` on are the six-digit ones up to that
// field, and none of the line's bytes is CR, LF or NUL. The digits by sixteen bytes a step,
// the last step ending at the field, their largest distance from '0' kept; any byte order.
// Inline: every line of a day is looked at by it.
template <std::size_t ab>
[[gnu::always_inline]] static inline bool UeblicheZeile(const char* anfang, std::size_t stueck) {
    static_assert(ab + 16 <= Pruefsummenfeld);
    if (stueck <= UeblichesZeilenende || anfang[UeblichesZeilenende] != '\r' ||
        std::string_view(anfang + Pruefsummenfeld, 3) != "K23" || !FeldOhneZeilenende(anfang + Pruefsummenfeld))
        return false;
    Vorzeichenlos16 groesste = Abstaende16(anfang + Pruefsummenfeld - 16);
    for (std::size_t b = ab; b + 16 < Pruefsummenfeld; b += 16) groesste = Groessere(groesste, Abstaende16(anfang + b));
    return AlleGesetzt(ZiffernMaske(groesste));
}

// The six-digit values of the usual line from `ab` on, up to its checksum field.
static int UeblicheWerte(std::size_t ab) { return static_cast<int>((Pruefsummenfeld - ab) / 6); }

// `n` values known to be six digits each from `p` on into `ziel`. `rest` as for ZiffernLauf:
// four at a time with no test while 26 characters are readable, two more while 14 are, the
// last one through ZiffernLauf.
static void BekannteWerteLesen(const char* p, std::size_t rest, int32_t* ziel, int n) {
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const int gruppen = Vierergruppen(n, rest);
        for (int g = 0; g < gruppen; ++g, i += 4) VierBekannteWerte(p + static_cast<std::size_t>(i) * 6, ziel + i);
        if (i + 2 <= n && rest - static_cast<std::size_t>(i) * 6 >= 14) {
            ZweiBekannteWerte(p + static_cast<std::size_t>(i) * 6, ziel + i);
            i += 2;
        }
    }
    if (i < n) {
        const std::size_t weiter = static_cast<std::size_t>(i) * 6;
        ZiffernLauf(p + weiter, rest - weiter, ziel + i, n - i);
    }
}

// The same into `ziel` where there is one; returns n.
static int BekannteWerte(const char* p, std::size_t rest, int32_t* ziel, int n) {
    if (ziel) BekannteWerteLesen(p, rest, ziel, n);
    return n;
}

// The value slots a day is read into: the day's own, or none for a job that prints no
// values, whose values are only checked and counted. The reading takes the same way either
// way, so the same lines are taken and the same errors found.
struct Werteplatz {
    int32_t* werte;  // slots 0 .. laenge, or null
    int laenge;
    int Laenge() const { return laenge; }
    // Where value j goes; null without slots.
    int32_t* Ziel(int j) const { return werte ? werte + j : nullptr; }
    // As LastprofilTag::WertSetzen: an index outside the slots is ignored.
    void WertSetzen(int i, int32_t v) {
        if (werte && i >= 0 && i <= laenge) werte[i] = v;
    }
    // The slots from j on at 0: those a day whose reading failed has not reached (its
    // slots are not cleared when it is made, the reading writes each of them).
    void RestNullen(int j) {
        if (werte && j >= 1 && j <= laenge) std::fill(werte + j, werte + laenge + 1, 0);
    }
};

// Values j, j + 1, ... up to `letzter` (j at least 1) while six digits stand at the cursor,
// in one run over the line; returns the first value not read. The fast path of the usual
// values: the checksum field, the line end and anything unusual are left to the general
// reading, and so is a value behind the day's slots (WertSetzen would drop it).
// `kopfBekannt`: the line in work is known to be the usual head line of a day.
static int ZiffernWerteLesen(Werteplatz& tag, int j, int letzter, bool kopfBekannt) {
    Lesezeiger& z = gKLeser.Zeiger;
    const std::string_view zeile = z.zeile;
    if (z.pos >= zeile.size()) return j;
    const std::size_t rest = zeile.size() - z.pos;
    // The values the rest of the line has room for, and the day's slots.
    const int offen = std::min(letzter, tag.Laenge()) - j + 1;
    const int n = static_cast<int>(std::min<long long>(offen, static_cast<long long>(rest / 6)));
    if (n <= 0) return j;
    // The usual head line, its values up to its checksum field.
    const int gelesen = z.pos == KFeldBreite && (kopfBekannt || UeblicheZeile<KFeldBreite>(zeile.data(), zeile.size()))
                            ? BekannteWerte(zeile.data() + z.pos, rest, tag.Ziel(j), std::min(n, UeblicheWerte(z.pos)))
                            : ZiffernLauf(zeile.data() + z.pos, rest, tag.Ziel(j), n);
    z.pos += static_cast<std::size_t>(gelesen) * 6;
    return j + gelesen;
}

// Values j, j + 1, ... up to `letzter` from the start of the line behind the one in work,
// read from the block before that line is shown; returns how many. They are the values the
// general reading takes first from that line: the line is all of the piece in the block
// up to its first CR or LF, and six digits hold neither. So the search for its end may
// start behind them.
static int VorausLesen(Werteplatz& tag, int j, int letzter) {
    const KLeser& l = gKLeser;
    const KBlock& block = l.Block;
    // Bytes of another file would be dropped by the next read.
    if (block.Datei != l.Quelldatei || block.Pos >= block.Ende) return 0;
    const std::size_t rest = block.Ende - block.Pos;
    const std::size_t stueck = std::min(rest, static_cast<std::size_t>(KZeilenMax) + 1);
    const int offen = std::min(letzter, tag.Laenge()) - j + 1;
    const int n = static_cast<int>(std::min<long long>(offen, static_cast<long long>(stueck / 6)));
    if (n <= 0) return 0;
    return ZiffernLauf(block.Bytes.get() + block.Pos, rest, tag.Ziel(j), n);
}

// The bytes from the start of the next line in the block on that hold no CR or LF: the
// `vorab` values read ahead, and the 12 bytes behind them where the checksum field stands.
static std::size_t OhneZeilenende(int vorab) {
    const KBlock& block = gKLeser.Block;
    const std::size_t werte = static_cast<std::size_t>(vorab) * 6;
    if (vorab == 0 || block.Ende - block.Pos < werte + KFeldBreite) return werte;
    return FeldOhneZeilenende(block.Bytes.get() + block.Pos + werte) ? werte + KFeldBreite : werte;
}

// The line behind the one in work, whose first `vorab` values (from j on) are read ahead.
// Returns the first value not read; 0 at the end of the file.
static int FolgezeileNehmen(Werteplatz& tag, int j, int vorab) {
    if (KNaechsteZeile(OhneZeilenende(vorab)) == 0) {
        // No line came, so the general reading never reached them: they and the rest hold
        // the 0 of a new day.
        tag.RestNullen(j);
        return 0;
    }
    gKLeser.Zeiger.pos = static_cast<std::size_t>(vorab) * 6;
    return j + vorab;
}

// Behind the checksum field that ends the line in work: the next line, and the values at
// its start read on the way. Returns the first value not read; 0 at the end of the file.
static int FolgezeileLesen(Werteplatz& tag, int j, int letzter) {
    return FolgezeileNehmen(tag, j, VorausLesen(tag, j, letzter));
}

// The known bytes of a line whose first `ab` bytes are digits or field characters: those, the
// six-digit values behind them and the field behind those, when all are so, so that none is
// CR, LF or NUL; the CR would stand right behind them within the piece of `stueck` bytes.
// 0 when they are not so.
static std::size_t ZiffernUndFeld(const char* anfang, std::size_t stueck, std::size_t ab) {
    if (ab + KFeldBreite >= stueck) return 0;
    const int n = static_cast<int>((stueck - ab) / 6);
    const std::size_t werte = static_cast<std::size_t>(ZiffernLauf(anfang + ab, stueck - ab, nullptr, n)) * 6;
    const std::size_t bekannt = ab + werte + KFeldBreite;
    if (bekannt >= stueck || !FeldOhneZeilenende(anfang + ab + werte)) return 0;
    return bekannt;
}

// The line at the block's position taken as the line in work behind the `werte` bytes of its
// values read ahead: the checksum field right behind them and the CR, or more digits before
// the field (the zeros that fill the last line of a day). False, nothing taken, for another.
static bool ZeileNachWerten(const char* anfang, std::size_t stueck, std::size_t werte) {
    if (werte + KFeldBreite < stueck && FeldOhneZeilenende(anfang + werte) && KZeileDirekt(werte + KFeldBreite, true))
        return true;
    const std::size_t bekannt = ZiffernUndFeld(anfang, stueck, werte);
    return bekannt > 0 && KZeileDirekt(bekannt, true);
}

// The usual lines from the block's position on, the first known to be one, while the day has
// values open and the block holds the next line: their values from j on, each line's up to its
// checksum field, taken as KZeileNehmen takes lines one by one, the last one left as the line
// in work with the cursor behind its values. Returns the first value not read. A line of the
// day's last values ends the run; any other ends in "K23".
static int UeblicheZeilenLesen(Werteplatz& tag, int j, int letzterWert) {
    KLeser& l = gKLeser;
    KBlock& b = l.Block;
    const std::size_t stueck = static_cast<std::size_t>(KZeilenMax) + 1;
    std::size_t pos = b.Pos;
    long zeilen = 0;
    int vorab = 0;
    for (;;) {
        vorab = BekannteWerte(b.Bytes.get() + pos, b.Ende - pos, tag.Ziel(j),
                              std::min(letzterWert - j + 1, UeblicheWerte(0)));
        j += vorab;
        ++zeilen;
        // Behind the CR, and the LF of CR LF.
        std::size_t naechste = pos + UeblichesZeilenende + 1;
        if (naechste < b.Ende && b.Bytes[naechste] == '\n') ++naechste;
        if (j > letzterWert || naechste >= b.Ende ||
            !UeblicheZeile<0>(b.Bytes.get() + naechste, std::min(b.Ende - naechste, stueck)))
            break;
        pos = naechste;
    }
    l.ZeilenGelesen += zeilen - 1;
    b.Pos = pos;
    KZeileNehmen(UeblichesZeilenende, true);
    l.Zeiger.pos = static_cast<std::size_t>(vorab) * 6;
    return j;
}

// The same for a run of lines, as long as each is the usual one: values from its start,
// then a field of field characters (or more digits and such a field) and the CR, which
// ZeileNachWerten takes, and "K23" starting the field behind the values. A line of 26 values
// and its checksum field, nearly every line, is known by one look at it. The first line that
// is not so goes to FolgezeileNehmen with its values read ahead.
static int FolgezeilenLesen(Werteplatz& tag, int j, int letzter) {
    const KBlock& b = gKLeser.Block;
    const int letzterWert = std::min(letzter, tag.Laenge());
    for (;;) {
        if (b.Datei != gKLeser.Quelldatei || b.Pos >= b.Ende) return FolgezeileLesen(tag, j, letzter);
        const char* anfang = b.Bytes.get() + b.Pos;
        const std::size_t rest = b.Ende - b.Pos;
        const std::size_t stueck = std::min(rest, static_cast<std::size_t>(KZeilenMax) + 1);
        const int offen = letzterWert - j + 1;
        if (offen > 0 && UeblicheZeile<0>(anfang, stueck)) {
            j = UeblicheZeilenLesen(tag, j, letzterWert);
            if (j > letzterWert) return j;
            continue;
        }
        const int n = static_cast<int>(std::min<long long>(offen, static_cast<long long>(stueck / 6)));
        const int vorab = n > 0 ? ZiffernLauf(anfang, rest, tag.Ziel(j), n) : 0;
        const std::size_t werte = static_cast<std::size_t>(vorab) * 6;
        if (vorab == 0 || !ZeileNachWerten(anfang, stueck, werte)) return FolgezeileNehmen(tag, j, vorab);
        gKLeser.Zeiger.pos = werte;
        j += vorab;
        if (j > letzterWert || std::string_view(anfang + werte, 3) != "K23") return j;
    }
}

// The known bytes of the usual line of a new day at the block's position: its head field,
// its values and the checksum field. 0 for a line that is not so. `ueblich`: it is the usual
// line of fourteen fields.
static std::size_t TageszeileBekannt(bool& ueblich) {
    ueblich = false;
    const KBlock& b = gKLeser.Block;
    if (b.Datei != gKLeser.Quelldatei || b.Pos >= b.Ende) return 0;
    const char* anfang = b.Bytes.get() + b.Pos;
    const std::size_t stueck = std::min(b.Ende - b.Pos, static_cast<std::size_t>(KZeilenMax) + 1);
    if (stueck <= KFeldBreite || !FeldOhneZeilenende(anfang)) return 0;
    if (UeblicheZeile<KFeldBreite>(anfang, stueck)) {
        ueblich = true;
        return UeblichesZeilenende;
    }
    return ZiffernUndFeld(anfang, stueck, KFeldBreite);
}

// NaechsteTageszeile for the load-profile days: the usual line of a day taken at once.
// `ueblicheKopfzeile` gets the number of the line (as ZeilenGelesen counts) when it is the
// usual line of fourteen fields.
static bool NaechsteLastprofilzeile(long& ueblicheKopfzeile) {
    bool ueblich = false;
    const std::size_t bekannt = TageszeileBekannt(ueblich);
    if (bekannt > 0 && KZeileDirekt(bekannt, true)) {
        if (ueblich) ueblicheKopfzeile = gKLeser.ZeilenGelesen;
        gKLeser.ZeileVorgelesen = true;
        return true;
    }
    return NaechsteTageszeile();
}

// The values of the day from the line in work on. `ueblicheKopfzeile`: the number of a line
// known to be the usual head line of a day, or -1.
static bool LastprofilWerteLesen(Werteplatz& tag, long ueblicheKopfzeile) {
    const int anzahl = gTelegramm.MpProTag;
    Lesezeiger& z = gKLeser.Zeiger;
    std::string_view text;
    for (int j = 1; j <= anzahl;) {
        // As UeberZeilenende, with the values at the start of each new line read ahead.
        if (z.Zeichen() == 'K') {
            if (!z.Rest().starts_with("K23")) {
                tag.RestNullen(j);
                return false;
            }
            j = FolgezeilenLesen(tag, j, anzahl);
            if (j == 0) return false;
            continue;
        }
        // The usual values of the line in one run; it stops before a 'K' field, so the
        // loop looks at the line end again behind them.
        const int weiter = ZiffernWerteLesen(tag, j, anzahl, gKLeser.ZeilenGelesen == ueblicheKopfzeile);
        if (weiter > j) {
            j = weiter;
            continue;
        }
        // An unusual value: the general reading.
        if (!Sicht(text, 6)) {
            tag.RestNullen(j);
            return false;
        }
        tag.WertSetzen(j, KZahl(text));
        ++j;
    }
    return true;
}

void LastprofilLesenK15() {
    KLeser& l = gKLeser;
    Telegrammdaten& t = gTelegramm;
    t.AnzahlTage = 0;
    const int tage = AngekuendigteTage();
    // The line taken as the usual head line of a day; the first day's line was not.
    long ueblicheKopfzeile = -1;
    for (int d = 0; d < tage; ++d) {
        l.ZeileVorgelesen = false;
        // As MusterPruefen with "K15", once a day.
        if (!l.Zeile().starts_with("K15")) return FehlerSetzen("Fehler in Lastprofil-Tage(K15)");
        std::string datum;
        if (!TagLesen(datum)) return FehlerSetzen("Fehler bei Lastprofil.Tage");
        // Without values as many periods as a day's slots would hold.
        Werteplatz platz{nullptr, std::max(t.MpProTag, 0)};
        if (WerteLesen) {
            // Every slot is written by the reading below, by a value or, where it fails, by 0.
            LastprofilListe = new LastprofilTag(LastprofilListe, std::move(datum), t.MpProTag, LastprofilTag::ZuFuellen{});
            platz = {LastprofilListe->Werte.data(), LastprofilListe->Laenge()};
        } else {
            LastprofilListe = new LastprofilTag(LastprofilListe, std::move(datum), t.MpProTag, LastprofilTag::OhneWerte{});
        }
        ++t.AnzahlTage;
        if (!LastprofilWerteLesen(platz, ueblicheKopfzeile)) return FehlerSetzen("Lastprofil-Werte unvollständig");
        if (!NaechsteLastprofilzeile(ueblicheKopfzeile)) return;
    }
}

// ---- K16 ----

static bool WasserZahlLesen(int32_t& wert, int vorweg, int anzahl, const char* meldung) {
    std::string_view text;
    Ueberspringen(vorweg);
    if (!Sicht(text, anzahl)) {
        FehlerSetzen(meldung);
        return false;
    }
    wert = KZahl(text);
    return true;
}

static bool WasserWerteLesen(WasserTag& tag) {
    if (!WasserZahlLesen(tag.Tagesmenge, 3, 9, "Fehler bei Wasserwerte-Tagesmenge(K16)")) return false;
    for (int j = 0; j < 4; ++j) {
        std::string fenster;
        if (!Lesen(fenster, 6)) {
            FehlerSetzen("Wasser-Werte unvollständig ZF-Z");
            return false;
        }
        tag.Fenster[static_cast<std::size_t>(j)] = fenster;
        if (!WasserZahlLesen(tag.FensterWert[static_cast<std::size_t>(j)], 0, 6, "Wasser-Werte unvollständig ZF-W"))
            return false;
    }
    for (int32_t& maximum : tag.Maxima)
        if (!WasserZahlLesen(maximum, 4, 6, "Wasser-Werte unvollständig Max")) return false;
    for (int32_t& minimum : tag.Minima)
        if (!WasserZahlLesen(minimum, 4, 6, "Wasser-Werte unvollständig Min")) return false;
    return true;
}

void WasserwerteLesenK16() {
    KLeser& l = gKLeser;
    Telegrammdaten& t = gTelegramm;
    t.AnzahlTage = 0;
    const int tage = AngekuendigteTage();
    for (int d = 0; d < tage; ++d) {
        l.ZeileVorgelesen = false;
        if (!MusterPruefen(l.Zeile(), "K16")) return FehlerSetzen("Fehler in Wasserwerte-Kopf(K16)");
        std::string datum;
        if (!TagLesen(datum)) return FehlerSetzen("Fehler bei Waserwerte.Tage");
        WasserListe = new WasserTag(WasserListe, std::move(datum));
        ++t.AnzahlTage;
        if (!WasserWerteLesen(*WasserListe)) return;
        if (!NaechsteTageszeile()) return;
    }
}

// ---- K43 ----

// One 24-character entry into entry n; false on a failed read. Sets `ende` at the
// date "000000" that closes the list.
static bool MonatsZstEintragLesen(int n, bool& ende) {
    AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(n)];
    std::string text;
    Ueberspringen(2);
    if (!Lesen(text, 6)) return false;
    if (text == "000000") {
        ende = true;
        return true;
    }
    e.Datum = DatumAusTelegramm(text);
    if (!Lesen(text, 4)) return false;
    e.Zeit = text.substr(0, 2) + ":" + text.substr(2, 2);
    Ueberspringen(3);
    if (!Lesen(text, 9)) return false;
    e.Zaehlerstand = text;
    e.EigeneZeit = 1;
    return true;
}

void MonatsZstLesenK43() {
    int n = 1;
    Ueberspringen(9);
    while (n <= MonatsZstGrenze) {
        bool ende = false;
        if (!UeberZeilenende() || !MonatsZstEintragLesen(n, ende)) {
            FehlerSetzen("Monats-ZSt(K43) unvollständig");
            break;
        }
        if (ende) break;
        ++n;
    }
    gTelegramm.AnzahlAbschluesse = n;
}

}  // namespace vako::dll
