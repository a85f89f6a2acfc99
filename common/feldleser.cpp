// Field readers: width routines and the cursor readers that take the fields out of a line.
// Used by the K-form and IEC-form readers of both libraries.
#include "feldleser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>

namespace vako {

namespace {

// A field ends at its delimiter among the first 30 characters fetched.
constexpr int FeldGrenze = 31;
// A number token and its ending character lie within the first 20 characters fetched.
constexpr int ZahlGrenze = 21;

bool IstZahlzeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::size_t Breite(int breite) { return breite > 0 ? static_cast<std::size_t>(breite) : 0; }

// The common loop of the two field readers; 'Ende' tells the delimiters.
template <typename Ende>
int FeldBisTrenner(Lesezeiger& z, std::string& aus, Ende istTrenner) {
    aus.clear();
    for (int gezaehlt = 1;; ++gezaehlt) {
        const char c = z.Holen();
        if (c == '\0') return Fehlgeschlagen;
        if (gezaehlt == FeldGrenze) return Fehlgeschlagen;
        if (istTrenner(c)) return Gelesen;
        aus += c;
    }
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

int ZeichenZeigen(Lesezeiger& z, std::string_view& aus, int anzahl) {
    const std::size_t n = Breite(anzahl);
    const std::string_view rest = z.Rest();
    const std::size_t m = std::min(n, rest.size());
    // A stamp or date of a line: one search for the NUL instead of a test per character.
    const void* nul = m > 0 ? std::memchr(rest.data(), '\0', m) : nullptr;
    const std::size_t i = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - rest.data()) : m;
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

// The value of two hex digits by the pair of bytes (the first byte in the low half of the
// index); a pair that is not two hex digits gets a flag far above the value. Two lookups per
// word instead of four; the tables are built at compile time. The first pair of a word looks
// up its own table, whose values already stand in the word's high byte: no shift per word.
constexpr std::size_t PaarAnzahl = 256 * 256;
// Above the 16 bits of a word both where the first pair of a word lands and the second.
constexpr std::uint32_t PaarFehler = 0x00800000;
constexpr std::uint32_t WortFehler = PaarFehler << 8 | PaarFehler;

// The table of a pair at the place of a word that `verschiebung` bits above its low end.
constexpr std::array<std::uint32_t, PaarAnzahl> PaarTabelleBauen(int verschiebung) {
    std::array<std::uint32_t, PaarAnzahl> t{};
    for (auto& e : t) e = PaarFehler << verschiebung;
    for (std::size_t erstes = 0; erstes < 256; ++erstes) {
        const int hoch = HexZiffernwert[erstes];
        if (hoch < 0) continue;
        for (std::size_t zweites = 0; zweites < 256; ++zweites) {
            const int tief = HexZiffernwert[zweites];
            if (tief >= 0) t[erstes | (zweites << 8)] = static_cast<std::uint32_t>(hoch << 4 | tief) << verschiebung;
        }
    }
    return t;
}
constexpr std::array<std::uint32_t, PaarAnzahl> HexPaareHoch = PaarTabelleBauen(8);
constexpr std::array<std::uint32_t, PaarAnzahl> HexPaareTief = PaarTabelleBauen(0);

// The index of the pair of bytes at p.
std::size_t Paar(const unsigned char* p) { return static_cast<std::size_t>(p[0]) | static_cast<std::size_t>(p[1]) << 8; }

// The word of the four bytes at p, with the flag of a failing pair above its 16 bits.
std::uint32_t PaarWort(const unsigned char* p) { return HexPaareHoch[Paar(p)] | HexPaareTief[Paar(p + 2)]; }

// Stores the word of the four bytes at p and returns it with its flags.
std::uint32_t WortSetzen(const unsigned char* p, int32_t* ziel) {
    const std::uint32_t w = PaarWort(p);
    *ziel = static_cast<int32_t>(w);
    return w;
}

}  // namespace

bool HexWorteLesen(Lesezeiger& z, int32_t* ziel, std::size_t anzahl) {
    if (z.pos > z.zeile.size() || (z.zeile.size() - z.pos) / 4 < anzahl) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(z.zeile.data() + z.pos);
    std::uint32_t alle = 0;  // the flags of any failing pair
    std::size_t k = anzahl;
    // Eight words per step (a day is mostly 24, 96 or 240 of them), then the rest one by one.
    // Each word is stored before the next is looked up: four stores in a row would be
    // gathered into one vector store whose packing costs more than it saves.
    for (; k >= 8; k -= 8, p += 32) {
        alle |= WortSetzen(p, ziel + k - 1);
        alle |= WortSetzen(p + 4, ziel + k - 2);
        alle |= WortSetzen(p + 8, ziel + k - 3);
        alle |= WortSetzen(p + 12, ziel + k - 4);
        alle |= WortSetzen(p + 16, ziel + k - 5);
        alle |= WortSetzen(p + 20, ziel + k - 6);
        alle |= WortSetzen(p + 24, ziel + k - 7);
        alle |= WortSetzen(p + 28, ziel + k - 8);
    }
    for (; k > 0; --k, p += 4) alle |= WortSetzen(p, ziel + k - 1);
    // Only when no pair failed is every word stored a value.
    if (alle & WortFehler) return false;
    z.pos += 4 * anzahl;
    return true;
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
