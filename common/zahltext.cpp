// The comma routines and the locale-free reading of decimal texts.
// Used by the readers, printouts and tables of both libraries.
#include "zahltext.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <system_error>

#include "wortweise.h"

namespace vako {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool IstLeerzeichen(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr double Zehnerpotenzen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The plain decimal "ddd.ddd" from z on, as readings are written: its digits as an integer
// m, its digits in all and its decimals; z is left behind it. Unsigned arithmetic: a text
// of too many digits may wrap m, and is given up by the callers.
struct Dezimalzahl {
    std::uint64_t m = 0;
    std::size_t ziffern = 0;
    std::size_t stellen = 0;
    // At most 15 digits: m < 2^53 and 10^stellen are exact as doubles, so m / 10^stellen
    // is the correctly rounded value, as from_chars gives it.
    bool Exakt() const { return ziffern > 0 && ziffern <= 15; }
    double Wert() const { return static_cast<double>(m) / Zehnerpotenzen[stellen]; }
};

std::uint64_t ZiffernLesen(const char*& z, const char* ende, std::uint64_t m) {
    for (unsigned d; z < ende && (d = static_cast<unsigned char>(*z) - unsigned{'0'}) <= 9; ++z) m = m * 10 + d;
    return m;
}

Dezimalzahl DezimalzahlLesen(const char*& z, const char* ende) {
    Dezimalzahl zahl;
    const char* const anfang = z;
    zahl.m = ZiffernLesen(z, ende, 0);
    zahl.ziffern = static_cast<std::size_t>(z - anfang);
    if (z < ende && *z == '.') {
        const char* const bruch = ++z;
        zahl.m = ZiffernLesen(z, ende, zahl.m);
        zahl.stellen = static_cast<std::size_t>(z - bruch);
        zahl.ziffern += zahl.stellen;
    }
    return zahl;
}

// A reading as the day lists hold it, the whole text: blanks, then a plain decimal of at
// most 15 digits. false: the text takes the way of any text.
bool Messwert(std::string_view t, double& wert) {
    Messzahl zahl;
    if (!MesswertLesen(t, zahl)) return false;
    wert = zahl.Wert;
    return true;
}

// The plain decimal at the text's start, when it has at most 15 digits and no exponent.
// false: the text takes the general way.
bool EinfacheDezimalzahl(std::string_view t, double& wert) {
    const char* z = t.data();
    const char* const ende = z + t.size();
    const Dezimalzahl zahl = DezimalzahlLesen(z, ende);
    if (!zahl.Exakt()) return false;
    if (z < ende && (*z == 'e' || *z == 'E')) return false;
    wert = zahl.Wert();
    return true;
}

}  // namespace

void PunktZuKomma(std::string& text) {
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = ',';
}

void ZahlDeutsch(std::string& text) {
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    std::size_t ziffern = 0;
    while (blanks + ziffern < text.size() && IstZiffer(text[blanks + ziffern])) ++ziffern;
    const std::size_t hinter = blanks + ziffern;
    if (hinter < text.size() && text[hinter] == '.') text[hinter] = ',';
    // One thousands point, and only where a leading blank gives it room.
    if (blanks > 0 && ziffern > 3) {
        const std::size_t vorne = ziffern - 3;
        for (std::size_t i = 0; i < vorne; ++i) text[blanks - 1 + i] = text[blanks + i];
        text[blanks - 1 + vorne] = '.';
    }
}

double GleitzahlWert(std::string_view t) {
    if (double messwert = 0.0; Messwert(t, messwert)) return messwert;
    std::size_t i = 0;
    while (i < t.size() && IstLeerzeichen(t[i])) ++i;
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
    std::string_view rest = t.substr(i);
    std::chars_format art = std::chars_format::general;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        rest.remove_prefix(2);
        art = std::chars_format::hex;
    } else if (double einfach = 0.0; EinfacheDezimalzahl(rest, einfach)) {
        return negativ ? -einfach : einfach;
    }
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert, art);
    if (fehler == std::errc::result_out_of_range) {
        const std::string_view zahl(rest.data(), static_cast<std::size_t>(ende - rest.data()));
        const bool klein = zahl.find("e-") != zahl.npos || zahl.find("E-") != zahl.npos ||
                           zahl.find("p-") != zahl.npos || zahl.find("P-") != zahl.npos;
        wert = klein ? 0.0 : HUGE_VAL;
    } else if (fehler != std::errc{}) {
        wert = 0.0;
    }
    return negativ ? -wert : wert;
}

bool MesswertLesen(std::string_view t, Messzahl& zahl) {
    const char* z = t.data();
    const char* const ende = z + t.size();
    while (z < ende && *z == ' ') ++z;
    const Dezimalzahl gelesen = DezimalzahlLesen(z, ende);
    if (z != ende || !gelesen.Exakt()) return false;
    zahl.Wert = gelesen.Wert();
    zahl.Stellen = static_cast<int>(gelesen.stellen);
    zahl.Ziffern = gelesen.m;
    return true;
}

namespace {

using wortweise::Wort;

// The first place at which two texts of the same length n >= 8 differ, n when at none: a word
// at a time, the last word ending with the texts (a reading mostly takes two).
std::size_t ErsteAbweichung(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    for (std::size_t i = 0;; i += 8) {
        const std::size_t stelle = i + 8 <= n ? i : n - 8;
        if (const std::uint64_t anders = Wort(a.data() + stelle) ^ Wort(b.data() + stelle); anders != 0)
            return stelle + static_cast<std::size_t>(std::countr_zero(anders)) / 8;
        if (stelle + 8 >= n) return n;
    }
}

}  // namespace

bool MesswertNachlesen(std::string_view t, std::string_view vorher, Messzahl& zahl) {
    if (std::endian::native != std::endian::little || t.size() != vorher.size() || t.size() < 8)
        return MesswertLesen(t, zahl);
    // From the first difference on, the digits of both texts are the last digits of their
    // integers, in the same places.
    std::uint64_t alt = 0, neu = 0;
    for (std::size_t i = ErsteAbweichung(t, vorher); i < t.size(); ++i) {
        const unsigned a = static_cast<unsigned char>(vorher[i]) - unsigned{'0'};
        const unsigned b = static_cast<unsigned char>(t[i]) - unsigned{'0'};
        if (a <= 9 && b <= 9) {
            alt = alt * 10 + a;
            neu = neu * 10 + b;
        } else if (!(t[i] == '.' && vorher[i] == '.')) {
            return MesswertLesen(t, zahl);
        }
    }
    Dezimalzahl gelesen;
    gelesen.m = zahl.Ziffern - alt + neu;
    gelesen.stellen = static_cast<std::size_t>(zahl.Stellen);
    zahl.Wert = gelesen.Wert();
    zahl.Ziffern = gelesen.m;
    return true;
}

}  // namespace vako
