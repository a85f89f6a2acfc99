// Field readers: width routines and the cursor readers that take the fields out of a line.
// Used by the K-form and IEC-form readers of both libraries.
#include "feldleser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "wortweise.h"

namespace vako {

namespace {

// A field ends at its delimiter among the first 30 characters fetched.
constexpr std::size_t FeldGrenze = 31;
// A number token and its ending character lie within the first 20 characters fetched.
constexpr int ZahlGrenze = 21;

bool IstZahlzeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::size_t Breite(int breite) { return breite > 0 ? static_cast<std::size_t>(breite) : 0; }

// The common loop of the two field readers; 'Ende' tells the delimiters. The characters are
// fetched as by Holen (a NUL behind the line's end), the field taken in one piece at the end.
template <typename Ende>
int FeldBisTrenner(Lesezeiger& z, std::string& aus, Ende istTrenner) {
    const std::string_view rest = z.Rest();
    int ergebnis = Fehlgeschlagen;
    std::size_t i = 0;
    for (;; ++i) {
        const char c = i < rest.size() ? rest[i] : '\0';
        if (c == '\0' || i + 1 == FeldGrenze) break;
        if (istTrenner(c)) {
            ergebnis = Gelesen;
            break;
        }
    }
    // The characters before the end all lie in the rest of the line.
    if (i > 0) aus.assign(rest.data(), i);
    else aus.clear();
    z.pos += i + 1;
    return ergebnis;
}

}  // namespace

void RechtsAuffuellen(std::string& text, int breite) {
    text.resize(Breite(breite), ' ');
}

void RechtsBuendig(std::string& text, int breite) {
    const std::size_t b = Breite(breite);
    const std::size_t n = text.size();
    if (n < b)
        text.insert(0, b - n, ' ');
    else if (n > b)
        text.erase(0, n - b);
}

// The blanks a text of at least the width loses in front.
static std::size_t UeberzaehligeBlanks(std::string_view text, std::size_t b) {
    std::size_t blanks = 0;
    while (text.size() - blanks > b && text[blanks] == ' ') ++blanks;
    return blanks;
}

void RechtsBuendigGanz(std::string& text, int breite) {
    const std::size_t b = Breite(breite);
    if (text.size() < b) {
        text.insert(0, b - text.size(), ' ');
        return;
    }
    text.erase(0, UeberzaehligeBlanks(text, b));
}

std::size_t RechtsBuendigGanz(char* ziel, std::string_view text, int breite) {
    const std::size_t b = Breite(breite);
    if (text.size() < b) {
        const std::size_t blanks = b - text.size();
        std::fill_n(ziel, blanks, ' ');
        std::copy(text.begin(), text.end(), ziel + blanks);
        return b;
    }
    const std::string_view bleibt = text.substr(UeberzaehligeBlanks(text, b));
    std::copy(bleibt.begin(), bleibt.end(), ziel);
    return bleibt.size();
}

void RechtsBuendigGanz(std::string& ziel, std::string_view text, int breite) {
    // Sized once and written in place: a reading of every channel of every line comes here.
    ziel.resize(std::max(Breite(breite), text.size()));
    ziel.resize(RechtsBuendigGanz(ziel.data(), text, breite));
}

int FeldLesen(Lesezeiger& z, std::string& aus, char trenner) {
    return FeldBisTrenner(z, aus, [trenner](char c) { return c == trenner; });
}

int FeldLesenZweiTrenner(Lesezeiger& z, std::string& aus, char trenner1, char trenner2) {
    return FeldBisTrenner(z, aus, [trenner1, trenner2](char c) { return c == trenner1 || c == trenner2; });
}

// The place of the first NUL among the first m bytes of `text` (at least m long), or m.
static std::size_t ErsteNul(std::string_view text, std::size_t m) {
    // A date of eight characters, the most common field, as one word: the lowest byte whose
    // value borrows in the subtraction is the first NUL (the bytes stand first lowest).
    if (std::endian::native == std::endian::little && m <= 8 && text.size() >= 8) {
        const std::uint64_t nul = wortweise::NulBytes(wortweise::Wort(text.data()));
        const auto i = static_cast<std::size_t>(std::countr_zero(nul)) / 8;
        return std::min(i, m);
    }
    // One search for the NUL instead of a test per character.
    const void* nul = m > 0 ? std::memchr(text.data(), '\0', m) : nullptr;
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()) : m;
}

int ZeichenZeigen(Lesezeiger& z, std::string_view& aus, int anzahl) {
    const std::size_t n = Breite(anzahl);
    const std::string_view rest = z.Rest();
    const std::size_t m = std::min(n, rest.size());
    const std::size_t i = ErsteNul(rest, m);
    aus = rest.substr(0, i);
    if (i == n) {
        z.pos += n;
        return Gelesen;
    }
    // The NUL that ends the line was fetched too; the rest of the line is shown.
    z.pos += i + 1;
    return Fehlgeschlagen;
}

int ZeichenLesen(Lesezeiger& z, std::string& aus, int anzahl) {
    std::string_view gezeigt;
    const int r = ZeichenZeigen(z, gezeigt, anzahl);
    aus.assign(gezeigt);
    return r;
}

int ZahlLesen(Lesezeiger& z, std::string& aus) {
    aus.clear();
    for (int gezaehlt = 1;; ++gezaehlt) {
        const char c = z.Holen();
        if (c == '\0') return Fehlgeschlagen;
        if (gezaehlt == ZahlGrenze) return Fehlgeschlagen;
        if (!IstZahlzeichen(c)) return aus.empty() ? Fehlgeschlagen : Gelesen;
        aus += c;
    }
}

int ZahlLesenMitBlanks(Lesezeiger& z, std::string& aus) {
    aus.clear();
    bool zifferGesehen = false;
    for (int gezaehlt = 1;; ++gezaehlt) {
        const char c = z.Holen();
        if (c == '\0') return Fehlgeschlagen;
        if (gezaehlt == ZahlGrenze) return Fehlgeschlagen;
        if (IstZahlzeichen(c)) {
            zifferGesehen = true;
        } else if (c != ' ' || zifferGesehen) {
            return zifferGesehen ? Gelesen : Fehlgeschlagen;
        }
        aus += c;
    }
}

int HexWortLesen(Lesezeiger& z, int* wert) {
    // Whole word inside the line: straight from the view through the table.
    if (z.pos < z.zeile.size() && z.zeile.size() - z.pos >= 4) {
        const char* p = z.zeile.data() + z.pos;
        const int a = HexZiffernwert[static_cast<unsigned char>(p[0])];
        const int b = HexZiffernwert[static_cast<unsigned char>(p[1])];
        const int c = HexZiffernwert[static_cast<unsigned char>(p[2])];
        const int d = HexZiffernwert[static_cast<unsigned char>(p[3])];
        if ((a | b | c | d) >= 0) {
            z.pos += 4;
            if (wert) *wert = (a << 12) | (b << 8) | (c << 4) | d;
            return Gelesen;
        }
        // The failing character is consumed, the ones behind it are not.
        z.pos += a < 0 ? 1 : b < 0 ? 2 : c < 0 ? 3 : 4;
        return Fehlgeschlagen;
    }
    int summe = 0;
    for (int i = 0; i < 4; ++i) {
        const int ziffer = HexZiffernwert[static_cast<unsigned char>(z.Holen())];
        if (ziffer < 0) return Fehlgeschlagen;
        summe = summe * 16 + ziffer;
    }
    if (wert) *wert = summe;
    return Gelesen;
}

namespace {

// Sixteen bytes as one vector of the compiler's own (the vector unit where the processor has
// one, plain bytes elsewhere), and the same bits as eight 16-bit and four 32-bit lanes;
// comparisons give -1 or 0 per byte.
using Vorzeichenlos16 = unsigned char __attribute__((vector_size(16)));
using Halbe8 = std::uint16_t __attribute__((vector_size(16)));
using Worte4 = std::uint32_t __attribute__((vector_size(16)));

Vorzeichenlos16 Kleiner(Vorzeichenlos16 a, Vorzeichenlos16 b) { return a < b ? a : b; }
Vorzeichenlos16 Groesser(Vorzeichenlos16 a, Vorzeichenlos16 b) { return a > b ? a : b; }

// Two distances of each of sixteen bytes, by which a hex digit is told in a few steps: a
// digit's from '0' (0..9), and a letter's of either case from 'A' with the 0x20 bit cleared,
// which takes 'a'-'f' onto 'A'-'F', plus 4 (4..9). A distance with that bit cleared is never
// 252..255, so no byte reaches 0..3 by the second; every byte that is no hex digit is further
// than 9 by both.
struct HexAbstaende {
    Vorzeichenlos16 ziffer;
    Vorzeichenlos16 buchstabe;
    explicit HexAbstaende(Vorzeichenlos16 x) : ziffer(x - '0'), buchstabe(((x - 'A') & 0xDF) + 4) {}
    // 0..9 for each byte that is a hex digit, more for every other one.
    Vorzeichenlos16 Rang() const { return Kleiner(ziffer, buchstabe); }
    // The value of each hex digit: a digit's distance, or a letter's plus 6; the other
    // distance of either is larger (a letter's from '0' more than 15, a digit's by the
    // letters' way more than 200).
    Vorzeichenlos16 Werte() const { return Kleiner(ziffer, buchstabe + 6); }
};

HexAbstaende Laden16(const unsigned char* p) {
    Vorzeichenlos16 x;
    std::memcpy(&x, p, sizeof x);
    return HexAbstaende(x);
}

// True when the highest rank of a run of bytes is that of a hex digit.
bool NurZiffernraenge(Vorzeichenlos16 hoechster) {
    const auto ueber = hoechster > 9;
    std::uint64_t haelften[2];
    std::memcpy(haelften, &ueber, sizeof haelften);
    return (haelften[0] | haelften[1]) == 0;
}

// Four words from the sixteen bytes at p, stored from the back as HexWorteLesen stores them:
// the first word into ziel[3], the last into ziel[0]. Returns the bytes' ranks; the stored
// words count only where all are those of hex digits.
// One multiply puts each 16-bit lane's first value times 16 plus its second into the lane's
// high byte (the lane times 0x1001 is the lane plus the lane shifted by 12, which do not
// overlap); a 32-bit lane then takes the high bytes of its two halves as its word. The lanes
// stand with the first byte lowest, as on the little-endian machines this is built for.
Vorzeichenlos16 VierWorte(const unsigned char* p, int32_t* ziel) {
    const HexAbstaende abstaende = Laden16(p);
    const Vorzeichenlos16 werte = abstaende.Werte();
    Halbe8 halbe;
    std::memcpy(&halbe, &werte, sizeof halbe);
    const Halbe8 paare = halbe * static_cast<std::uint16_t>(0x1001);
    Worte4 worte;
    std::memcpy(&worte, &paare, sizeof worte);
    worte = (worte & 0xFF00) | (worte >> 24);
    const Worte4 rueckwaerts = __builtin_shufflevector(worte, worte, 3, 2, 1, 0);
    std::memcpy(ziel, &rueckwaerts, sizeof rueckwaerts);
    return abstaende.Rang();
}

bool IstHexZiffer(unsigned char c) { return HexZiffernwert[c] >= 0; }

// One word of the four bytes at p into *ziel; false when one is no hex digit.
bool EinWort(const unsigned char* p, int32_t* ziel) {
    const int a = HexZiffernwert[p[0]], b = HexZiffernwert[p[1]], c = HexZiffernwert[p[2]], d = HexZiffernwert[p[3]];
    if ((a | b | c | d) < 0) return false;
    *ziel = (a << 12) | (b << 8) | (c << 4) | d;
    return true;
}

}  // namespace

bool HexWorteLesen(Lesezeiger& z, int32_t* ziel, std::size_t anzahl) {
    if (z.pos > z.zeile.size() || (z.zeile.size() - z.pos) / 4 < anzahl) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(z.zeile.data() + z.pos);
    std::size_t k = anzahl;
    // Eight words per step (a day is mostly 24, 96 or 240 of them), the verdict of all of
    // them taken at the end; then the rest one by one.
    if constexpr (std::endian::native == std::endian::little) {
        Vorzeichenlos16 hoechster{};
        for (; k >= 8; k -= 8, p += 32)
            hoechster = Groesser(hoechster, Groesser(VierWorte(p, ziel + k - 4), VierWorte(p + 16, ziel + k - 8)));
        if (!NurZiffernraenge(hoechster)) return false;
    }
    for (; k > 0; --k, p += 4)
        if (!EinWort(p, ziel + k - 1)) return false;
    z.pos += 4 * anzahl;
    return true;
}

bool NurHexZiffern(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n < 16) {
        for (std::size_t i = 0; i < n; ++i)
            if (!IstHexZiffer(p[i])) return false;
        return true;
    }
    // Sixteen bytes a step, four steps at once (a day's words are 96, 384 or 960 bytes), the
    // verdict taken at the end; the last bytes as the last sixteen, partly seen before.
    Vorzeichenlos16 hoechster{};
    std::size_t i = 0;
    for (; n - i >= 64; i += 64)
        hoechster = Groesser(hoechster, Groesser(Groesser(Laden16(p + i).Rang(), Laden16(p + i + 16).Rang()),
                                                 Groesser(Laden16(p + i + 32).Rang(), Laden16(p + i + 48).Rang())));
    for (; n - i >= 16; i += 16) hoechster = Groesser(hoechster, Laden16(p + i).Rang());
    if (i < n) hoechster = Groesser(hoechster, Laden16(p + n - 16).Rang());
    return NurZiffernraenge(hoechster);
}

int GanzzahlLesen(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
    long long wert = 0;
    constexpr long long Grenze = 2147483648LL;  // one beyond the largest 32-bit value
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        wert = wert * 10 + (t[i] - '0');
        if (wert > Grenze) wert = Grenze;
    }
    if (negativ) return static_cast<int>(-wert);
    return static_cast<int>(wert < Grenze ? wert : Grenze - 1);
}

}  // namespace vako
