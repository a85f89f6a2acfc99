// The locale-free printf-style formatter behind vako::Format and vako::FormatZahl.
// Every printout, table and index writer of both libraries formats its numbers here.
#include "zahlformat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "zahltext.h"

namespace vako {

namespace {

// 10^0 .. 10^3: the decimals the short ways take.
constexpr std::uint64_t Zehnerpotenzen[] = {1, 10, 100, 1000};

// One conversion directive, taken apart.
struct Angabe {
    bool links = false;      // '-'
    bool nullen = false;     // '0'
    bool plus = false;       // '+'
    bool blank = false;      // ' '
    bool alternativ = false; // '#'
    int breite = 0;
    int genauigkeit = -1;    // -1: none given
    int bits = 32;           // width of an unsigned view of a negative integer
    char art = '\0';
};

// Caps widths and precisions well below INT_MAX so that no sum of them overflows.
constexpr int GroessteZahl = INT_MAX / 4;

// Reads the digits of a width or precision; saturates instead of overflowing.
int ZifferLesen(std::string_view f, std::size_t& i) {
    long long wert = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        wert = wert * 10 + (f[i] - '0');
        if (wert > GroessteZahl) wert = GroessteZahl;
        ++i;
    }
    return static_cast<int>(wert);
}

class Argumente {
public:
    Argumente(const FormatWert* anfang, const FormatWert* ende) : it_(anfang), ende_(ende) {}
    // The next argument, or null when the caller gave too few.
    const FormatWert* Naechstes() { return it_ == ende_ ? nullptr : it_++; }

private:
    const FormatWert* it_;
    const FormatWert* ende_;
};

long long AlsGanz(const FormatWert* w) {
    if (!w) return 0;
    switch (w->art()) {
    case FormatWert::Art::Ganz:
    case FormatWert::Art::Zeichen:
        return w->ganz();
    case FormatWert::Art::Vorzeichenlos:
        return w->vorzeichenlos() > static_cast<unsigned long long>(LLONG_MAX)
                   ? LLONG_MAX : static_cast<long long>(w->vorzeichenlos());
    case FormatWert::Art::Gleitkomma: {
        const double v = w->gleitkomma();
        if (std::isnan(v)) return 0;
        if (v >= 9223372036854775807.0) return LLONG_MAX;
        if (v <= -9223372036854775808.0) return LLONG_MIN;
        return static_cast<long long>(v);  // toward zero, as a C cast
    }
    case FormatWert::Art::Text:
        return 0;
    }
    return 0;
}

double AlsGleitkomma(const FormatWert* w) {
    if (!w) return 0.0;
    switch (w->art()) {
    case FormatWert::Art::Gleitkomma: return w->gleitkomma();
    case FormatWert::Art::Vorzeichenlos: return static_cast<double>(w->vorzeichenlos());
    case FormatWert::Art::Ganz:
    case FormatWert::Art::Zeichen: return static_cast<double>(w->ganz());
    case FormatWert::Art::Text: return 0.0;
    }
    return 0.0;
}

// Appends sign, zero padding, blank padding and the digits of a number.
void AusrichtenAnhaengen(std::string& aus, const Angabe& a, std::string_view vorzeichen,
                         std::string_view ziffern, bool nullenErlaubt) {
    const std::size_t laenge = vorzeichen.size() + ziffern.size();
    const std::size_t breite = static_cast<std::size_t>(a.breite);
    if (laenge >= breite) {
        aus.append(vorzeichen).append(ziffern);
        return;
    }
    const std::size_t fuellung = breite - laenge;
    if (a.links) {
        aus.append(vorzeichen).append(ziffern).append(fuellung, ' ');
    } else if (a.nullen && nullenErlaubt) {
        aus.append(vorzeichen).append(fuellung, '0').append(ziffern);
    } else {
        aus.append(fuellung, ' ').append(vorzeichen).append(ziffern);
    }
}

// Puts sign, zero padding and blank padding around the digits of a number.
std::string Ausrichten(const Angabe& a, std::string_view vorzeichen, std::string_view ziffern,
                       bool nullenErlaubt) {
    std::string aus;
    aus.reserve(std::max(vorzeichen.size() + ziffern.size(), static_cast<std::size_t>(a.breite)));
    AusrichtenAnhaengen(aus, a, vorzeichen, ziffern, nullenErlaubt);
    return aus;
}

std::string_view Vorzeichen(const Angabe& a, bool negativ) {
    if (negativ) return "-";
    if (a.plus) return "+";
    if (a.blank) return " ";
    return "";
}

// Digits of an unsigned value in base 10, 16 or 8.
std::string Ziffern(unsigned long long v, int basis, bool gross) {
    char puffer[72];
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, v, basis);
    (void)ec;  // 64 bits fit in any base used here
    std::string s(puffer, ende);
    if (gross)
        for (char& c : s)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A precision pads integer digits with zeros; precision 0 writes nothing for 0.
void Mindestziffern(const Angabe& a, std::string& ziffern) {
    if (a.genauigkeit < 0) return;
    if (a.genauigkeit == 0 && ziffern == "0") {
        ziffern.clear();
        return;
    }
    const std::size_t mindest = static_cast<std::size_t>(a.genauigkeit);
    if (ziffern.size() < mindest) ziffern.insert(0, mindest - ziffern.size(), '0');
}

std::string GanzSchreiben(const Angabe& a, const FormatWert* w) {
    bool negativ = false;
    unsigned long long betrag = 0;
    if (w && w->art() == FormatWert::Art::Vorzeichenlos) {
        betrag = w->vorzeichenlos();
    } else {
        const long long v = AlsGanz(w);
        negativ = v < 0;
        betrag = negativ ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    }
    std::string ziffern = Ziffern(betrag, 10, false);
    Mindestziffern(a, ziffern);
    return Ausrichten(a, Vorzeichen(a, negativ), ziffern, a.genauigkeit < 0);
}

// The unsigned view of an argument: a negative signed value wraps at the
// directive's size as printf does; other values keep all their digits.
unsigned long long VorzeichenlosWert(const Angabe& a, const FormatWert* w) {
    if (w && w->art() == FormatWert::Art::Vorzeichenlos) return w->vorzeichenlos();
    const long long v = AlsGanz(w);
    const unsigned long long u = static_cast<unsigned long long>(v);
    if (v >= 0 || a.bits >= 64) return u;
    return u & ((1ULL << a.bits) - 1);
}

std::string VorzeichenlosSchreiben(const Angabe& a, const FormatWert* w) {
    const unsigned long long v = VorzeichenlosWert(a, w);
    int basis = 10;
    if (a.art == 'x' || a.art == 'X') basis = 16;
    if (a.art == 'o') basis = 8;
    std::string ziffern = Ziffern(v, basis, a.art == 'X');
    Mindestziffern(a, ziffern);
    std::string_view praefix;
    if (a.alternativ && v != 0) {
        if (a.art == 'x') praefix = "0x";
        if (a.art == 'X') praefix = "0X";
        if (a.art == 'o' && (ziffern.empty() || ziffern[0] != '0')) ziffern.insert(0, 1, '0');
    }
    return Ausrichten(a, praefix, ziffern, a.genauigkeit < 0);
}

// A finite value as m * 2^e with an integer m, taken from its bits.
struct Binaerform {
    std::uint64_t m;
    int e;
};
Binaerform BinaerformVon(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    const int hoch = static_cast<int>((bits >> 52) & 0x7FF);
    if (hoch == 0) return {bruch, -1074};                            // subnormal (or 0)
    return {bruch | (std::uint64_t{1} << 52), hoch - 1075};
}

// Number of binary digits behind the point that a finite value needs exactly.
int BinaereNachkommastellen(double v) {
    if (v == 0.0) return 0;
    const Binaerform b = BinaerformVon(v);
    const int potenz = b.e + std::countr_zero(b.m);  // v = odd * 2^potenz
    return potenz < 0 ? -potenz : 0;
}

// The digits of FestkommaExakt without the general conversion, for the values of the
// printouts and tables: 0 <= v < 2^53 and at most three decimals. v is m / 2^k exactly
// (m below 2^53), so v * 10^stellen = m * 10^stellen / 2^k with m * 10^stellen below 2^63:
// quotient and remainder give the correctly rounded digits, an exact tie going to the even
// digit as in the general conversion. False for any other value.
bool FestkommaKurz(double v, int stellen, std::string& aus) {
    constexpr double Grenze = 9007199254740992.0;  // 2^53
    if (stellen < 0 || stellen > 3 || !(v >= 0.0 && v < Grenze)) return false;
    const std::uint64_t p = Zehnerpotenzen[stellen];
    std::uint64_t q = 0;  // v * 10^stellen, rounded
    if (v != 0.0) {
        const Binaerform b = BinaerformVon(v);  // b.e <= 0 below 2^53
        const int k = -b.e;                     // v = m / 2^k
        const std::uint64_t z = b.m * p;
        if (k == 0) {
            q = z;
        } else if (k < 64) {
            q = z >> k;
            const std::uint64_t rest = z & ((std::uint64_t{1} << k) - 1);
            const std::uint64_t halb = std::uint64_t{1} << (k - 1);
            if (rest > halb || (rest == halb && (q & 1U) != 0)) ++q;
        }  // k >= 64: v * 10^stellen is below one half, so q stays 0
    }
    // Digit by digit, so that a short text stays in the string's own room.
    std::uint64_t ganz = q / p;
    std::size_t ziffern = 1;
    for (std::uint64_t t = ganz; t >= 10; t /= 10) ++ziffern;
    aus.assign(ziffern, '0');
    for (std::size_t i = ziffern; i-- > 0; ganz /= 10) aus[i] = static_cast<char>('0' + ganz % 10);
    if (stellen > 0) {
        aus += '.';
        std::uint64_t bruch = q % p;
        const std::size_t anfang = aus.size();
        aus.append(static_cast<std::size_t>(stellen), '0');
        for (std::size_t i = aus.size(); i-- > anfang; bruch /= 10) aus[i] = static_cast<char>('0' + bruch % 10);
    }
    return true;
}

// Exact fixed-point digits of v with the given decimals, as the C library gives them.
std::string FestkommaExakt(double v, int stellen) {
    if (std::string kurz; FestkommaKurz(v, stellen, kurz)) return kurz;
    // A few dozen places hold the values of a printout; the largest double needs 309 before
    // the point. Trying the small room first spares every value a buffer of 340 places.
    const std::size_t plaetze[] = {static_cast<std::size_t>(stellen) + 32, static_cast<std::size_t>(stellen) + 340};
    for (const std::size_t platz : plaetze) {
        std::string puffer(platz, '\0');
        auto [ende, ec] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v,
                                        std::chars_format::fixed, stellen);
        if (ec != std::errc{}) continue;
        puffer.resize(static_cast<std::size_t>(ende - puffer.data()));
        return puffer;
    }
    return std::string();  // cannot happen with the larger room
}

// Raises the magnitude of a digit text ("12.49" -> "12.50", "9.9" -> "10.0") by one unit
// of its last place.
void LetzteStelleErhoehen(std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.') continue;
        if (s[i] < '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    s.insert(0, 1, '1');
}

// Digits of |v| with the given decimals; an exact tie rounds away from zero.
std::string FestkommaBetrag(double betrag, int stellen) {
    // A tie at D decimals has exactly D + 1 binary digits behind the point.
    if (BinaereNachkommastellen(betrag) == stellen + 1) {
        std::string s = FestkommaExakt(betrag, stellen + 1);  // exact, ends in '5'
        s.pop_back();
        if (stellen == 0) s.pop_back();  // the point
        LetzteStelleErhoehen(s);
        return s;
    }
    return FestkommaExakt(betrag, stellen);
}

std::string GleitkommaSchreiben(const Angabe& a, const FormatWert* w) {
    const double v = AlsGleitkomma(w);
    const bool gross = a.art == 'F';
    if (std::isnan(v)) return Ausrichten(a, Vorzeichen(a, false), gross ? "NAN" : "nan", false);
    const bool negativ = std::signbit(v);
    if (std::isinf(v)) return Ausrichten(a, Vorzeichen(a, negativ), gross ? "INF" : "inf", false);
    const int stellen = a.genauigkeit < 0 ? 6 : a.genauigkeit;
    std::string ziffern = FestkommaBetrag(std::fabs(v), stellen);
    if (stellen == 0 && a.alternativ) ziffern += '.';
    return Ausrichten(a, Vorzeichen(a, negativ), ziffern, true);
}

std::string_view TextVon(const FormatWert* w, std::string& halter) {
    if (!w) return {};
    switch (w->art()) {
    case FormatWert::Art::Text: {
        std::string_view t = w->text();
        const std::size_t nul = t.find('\0');  // a C text ends at its NUL
        return nul == std::string_view::npos ? t : t.substr(0, nul);
    }
    case FormatWert::Art::Zeichen:
        halter.assign(1, static_cast<char>(w->ganz()));
        return halter;
    case FormatWert::Art::Ganz:
        halter = Ziffern(w->ganz() < 0 ? 0ULL - static_cast<unsigned long long>(w->ganz())
                                       : static_cast<unsigned long long>(w->ganz()), 10, false);
        if (w->ganz() < 0) halter.insert(0, 1, '-');
        return halter;
    case FormatWert::Art::Vorzeichenlos:
        halter = Ziffern(w->vorzeichenlos(), 10, false);
        return halter;
    case FormatWert::Art::Gleitkomma: {
        Angabe a;
        a.art = 'f';
        halter = GleitkommaSchreiben(a, w);
        return halter;
    }
    }
    return {};
}

std::string TextSchreiben(const Angabe& a, const FormatWert* w) {
    std::string halter;
    std::string_view t = TextVon(w, halter);
    if (a.genauigkeit >= 0 && t.size() > static_cast<std::size_t>(a.genauigkeit))
        t = t.substr(0, static_cast<std::size_t>(a.genauigkeit));
    return Ausrichten(a, "", t, false);
}

std::string ZeichenSchreiben(const Angabe& a, const FormatWert* w) {
    char c = '\0';
    if (w && w->art() == FormatWert::Art::Text) {
        if (!w->text().empty()) c = w->text()[0];
    } else {
        c = static_cast<char>(static_cast<unsigned char>(AlsGanz(w) & 0xFF));
    }
    return Ausrichten(a, "", std::string_view(&c, 1), false);
}

void FlagsLesen(std::string_view f, std::size_t& i, Angabe& a) {
    for (; i < f.size(); ++i) {
        switch (f[i]) {
        case '-': a.links = true; break;
        case '0': a.nullen = true; break;
        case '+': a.plus = true; break;
        case ' ': a.blank = true; break;
        case '#': a.alternativ = true; break;
        default: return;
        }
    }
}

// Width or precision from the digits or from a '*' argument.
int MassLesen(std::string_view f, std::size_t& i, Argumente& args, bool& negativ) {
    negativ = false;
    if (i < f.size() && f[i] == '*') {
        ++i;
        long long v = AlsGanz(args.Naechstes());
        negativ = v < 0;
        if (negativ) v = v == LLONG_MIN ? LLONG_MAX : -v;
        return static_cast<int>(v > GroessteZahl ? GroessteZahl : v);
    }
    return ZifferLesen(f, i);
}

// Length modifiers only choose how a negative value looks unsigned.
void LaengeLesen(std::string_view f, std::size_t& i, Angabe& a) {
    int h = 0, l = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (c == 'h') ++h;
        else if (c == 'l') ++l;
        else if (c == 'j') l = 2;
        else if (c != 'L' && c != 'z' && c != 't') break;
        ++i;
    }
    if (l >= 2) a.bits = 64;
    else if (h == 1) a.bits = 16;
    else if (h >= 2) a.bits = 8;
}

// Takes one directive apart; i stands behind the '%' and ends behind the conversion.
Angabe AngabeLesen(std::string_view f, std::size_t& i, Argumente& args) {
    Angabe a;
    FlagsLesen(f, i, a);
    bool negativ = false;
    a.breite = MassLesen(f, i, args, negativ);
    if (negativ) a.links = true;
    if (i < f.size() && f[i] == '.') {
        ++i;
        a.genauigkeit = MassLesen(f, i, args, negativ);
        if (negativ) a.genauigkeit = -1;  // a negative precision counts as none
    }
    LaengeLesen(f, i, a);
    if (i < f.size()) a.art = f[i++];
    return a;
}

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatWert> werte) {
    Argumente args(werte.begin(), werte.end());
    std::string aus;
    std::size_t i = 0;
    while (i < format.size()) {
        // The literal text up to the next directive in one piece.
        const std::size_t anfang = std::min(format.find('%', i), format.size());
        aus.append(format.substr(i, anfang - i));
        if (anfang == format.size()) break;
        i = anfang + 1;
        const Angabe a = AngabeLesen(format, i, args);
        switch (a.art) {
        case '%': aus += '%'; break;
        case 'd': case 'i': aus += GanzSchreiben(a, args.Naechstes()); break;
        case 'u': case 'x': case 'X': case 'o': aus += VorzeichenlosSchreiben(a, args.Naechstes()); break;
        case 'f': case 'F': aus += GleitkommaSchreiben(a, args.Naechstes()); break;
        case 's': aus += TextSchreiben(a, args.Naechstes()); break;
        case 'c': aus += ZeichenSchreiben(a, args.Naechstes()); break;
        default: aus.append(format.substr(anfang, i - anfang)); break;  // unknown: kept as written
        }
    }
    return aus;
}

std::string FormatZahl(std::string_view format, double wert) {
    return ZahlFormat(format).Text(wert);
}

// 10^n for 0 <= n <= 18.
static constexpr std::array<long long, 19> Zehnerpotenz = [] {
    std::array<long long, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

char* GanzSchreiben(char* z, long long wert, int breite, char fuell) {
    // A number padded with zeros to a width it fits, as the rows' numbers are: its digits
    // with the zeros in front, without counting them.
    if (fuell == '0' && wert >= 0 && breite > 0 && breite <= 18 &&
        wert < Zehnerpotenz[static_cast<std::size_t>(breite)]) {
        z += breite;
        zahl_kurz::ZiffernVor(z, static_cast<std::uint64_t>(wert), static_cast<std::size_t>(breite));
        return z;
    }
    const bool negativ = wert < 0;
    // The magnitude in unsigned arithmetic: the smallest long long has no positive twin.
    const unsigned long long betrag = negativ ? 0ULL - static_cast<unsigned long long>(wert) : wert;
    const std::size_t n = zahl_kurz::Stellenzahl(betrag);
    const std::size_t laenge = n + (negativ ? 1 : 0);
    const std::size_t rand =
        breite > 0 && static_cast<std::size_t>(breite) > laenge ? static_cast<std::size_t>(breite) - laenge : 0;
    if (fuell == '0') {
        if (negativ) *z++ = '-';
        for (std::size_t i = 0; i < rand; ++i) *z++ = '0';
    } else {
        for (std::size_t i = 0; i < rand; ++i) *z++ = ' ';
        if (negativ) *z++ = '-';
    }
    z += n;
    zahl_kurz::ZiffernVor(z, betrag, n);
    return z;
}

void GanzAnhaengen(std::string& aus, long long wert, int breite, char fuell) {
    const bool negativ = wert < 0;
    const unsigned long long betrag = negativ ? 0ULL - static_cast<unsigned long long>(wert) : wert;
    const std::size_t n = zahl_kurz::Stellenzahl(betrag);
    const std::size_t laenge = n + (negativ ? 1 : 0);
    const std::size_t gesamt = std::max(laenge, breite > 0 ? static_cast<std::size_t>(breite) : 0);
    // The padding appended at once and the sign and digits written over it in place: digits
    // made in a buffer of their own would be read back before their bytes have settled.
    const std::size_t anfang = aus.size();
    aus.append(gesamt, fuell == '0' ? '0' : ' ');
    char* const z = aus.data() + anfang;
    if (negativ) z[fuell == '0' ? 0 : gesamt - laenge] = '-';
    zahl_kurz::ZiffernVor(z + gesamt, betrag, n);
}

ZahlFormat::ZahlFormat(std::string_view format) : format_(format) {
    const std::size_t prozent = format.find('%');
    if (prozent == std::string_view::npos || format.find('*') != std::string_view::npos) return;
    std::size_t i = prozent + 1;
    Argumente keine(nullptr, nullptr);
    const Angabe a = AngabeLesen(format, i, keine);
    if ((a.art != 'f' && a.art != 'F') || format.find('%', i) != std::string_view::npos) return;
    direkt_ = true;
    vorn_ = prozent;
    hinten_ = i;
    links_ = a.links;
    nullen_ = a.nullen;
    plus_ = a.plus;
    blank_ = a.blank;
    alternativ_ = a.alternativ;
    gross_ = a.art == 'F';
    breite_ = a.breite;
    stellen_ = a.genauigkeit < 0 ? 6 : a.genauigkeit;
    kurz_ = vorn_ == 0 && hinten_ == format_.size() && !links_ && !nullen_ && !plus_ && !blank_ && stellen_ <= 3;
    punkt_ = stellen_ > 0 || alternativ_;
    if (!kurz_) return;
    // The integer digits that fit beside the point and the decimals: below 10^n, at most 19.
    const int n = breite_ - (punkt_ ? 1 : 0) - stellen_;
    if (n <= 0) return;
    passt_ = 1;
    for (int i = 0; i < n && i < 19; ++i) passt_ *= 10;
    if (n > 19) passt_ = ~std::uint64_t{0};  // every integer part of 20 digits or fewer fits
}

// The doubles of the literals 1, 0.1, 0.01 and 0.001 by k.
static constexpr double Zehntelpotenzen[] = {1.0, 0.1, 0.01, 0.001};

Rohwertformat::Rohwertformat(std::string_view format, double faktor) : format_(format), faktor_(faktor) {
    if (!format_.kurz_) return;
    const int stellen = format_.stellen_;
    for (int k = 0; k < 4; ++k) {
        if (faktor != Zehntelpotenzen[k]) continue;
        if (stellen >= k) {
            mal_ = Zehnerpotenzen[stellen - k];
            teiler_ = 1;
        } else {
            teiler_ = Zehnerpotenzen[k - stellen];
        }
        return;
    }
}

std::string Rohwertformat::Text(std::uint32_t roh) const {
    std::string aus;
    Zahlenschreiber(aus).Anhaengen(*this, roh);
    return aus;
}

namespace {

// v * 10^stellen correctly rounded, an exact tie going up, for 0 <= v < 2^53 and at
// most three decimals (the short way's rounding, zahl_kurz::Gerundet); false for any other value.
bool KurzGerundet(double v, int stellen, std::uint64_t& q) {
    constexpr double Grenze = 9007199254740992.0;  // 2^53
    if (stellen < 0 || stellen > 3 || !(v >= 0.0 && v < Grenze)) return false;
    q = v == 0.0 ? 0 : zahl_kurz::Gerundet(std::bit_cast<std::uint64_t>(v), Zehnerpotenzen[stellen]);  // -0 too
    return true;
}

// Writes the n low decimal digits of v into aus[anfang .. anfang + n).
void ZiffernEinsetzen(std::string& aus, std::size_t anfang, std::size_t n, std::uint64_t v) {
    for (std::size_t i = anfang + n; i-- > anfang; v /= 10) aus[i] = static_cast<char>('0' + v % 10);
}

// The text of a rounded value q (value * 10^stellen) laid out as Ausrichten lays it
// out, written into room appended once.
void ZiffernAnhaengen(std::string& aus, const Angabe& a, bool negativ, std::uint64_t q) {
    const std::size_t stellen = static_cast<std::size_t>(a.genauigkeit);
    const std::uint64_t p = Zehnerpotenzen[stellen];
    const std::uint64_t ganz = q / p;
    const std::size_t ganzStellen = zahl_kurz::Stellenzahl(ganz);
    const bool punkt = stellen > 0 || a.alternativ;
    const std::string_view vorzeichen = Vorzeichen(a, negativ);
    const std::size_t laenge = vorzeichen.size() + ganzStellen + (punkt ? 1 : 0) + stellen;
    const std::size_t breite = static_cast<std::size_t>(a.breite);
    const std::size_t fuellung = laenge >= breite ? 0 : breite - laenge;
    std::size_t pos = aus.size();
    aus.append(laenge + fuellung, a.links || !a.nullen ? ' ' : '0');
    if (!a.links && !a.nullen) pos += fuellung;       // blanks in front
    for (const char c : vorzeichen) aus[pos++] = c;
    if (!a.links && a.nullen) pos += fuellung;        // zeros behind the sign
    ZiffernEinsetzen(aus, pos, ganzStellen, ganz);
    pos += ganzStellen;
    if (punkt) aus[pos++] = '.';
    ZiffernEinsetzen(aus, pos, stellen, q % p);       // blanks behind, if left-aligned, stay
}

}  // namespace

void ZahlFormat::DirektAnhaengen(std::string& aus, double wert) const {
    if (!direkt_) {
        aus += Format(format_, {wert});
        return;
    }
    Angabe a;
    a.links = links_;
    a.nullen = nullen_;
    a.plus = plus_;
    a.blank = blank_;
    a.alternativ = alternativ_;
    a.breite = breite_;
    a.genauigkeit = stellen_;
    a.art = gross_ ? 'F' : 'f';
    if (vorn_ > 0) aus.append(format_, 0, vorn_);
    std::uint64_t q = 0;
    if (!std::isfinite(wert) || !KurzGerundet(std::fabs(wert), stellen_, q)) {
        const FormatWert w(wert);
        aus += GleitkommaSchreiben(a, &w);
    } else {
        ZiffernAnhaengen(aus, a, std::signbit(wert), q);
    }
    if (hinten_ < format_.size()) aus.append(format_, hinten_, std::string::npos);
}

void ZahlFormat::AllgemeinAnhaengen(std::string& aus, double wert, Form form) const {
    switch (form) {
    case Form::Punkt:
        DirektAnhaengen(aus, wert);
        return;
    case Form::Komma: {
        const std::size_t anfang = aus.size();
        DirektAnhaengen(aus, wert);
        const std::size_t punkt = aus.find('.', anfang);
        if (punkt != std::string::npos) aus[punkt] = ',';
        return;
    }
    case Form::Deutsch: {
        std::string text;  // ZahlDeutsch looks at the value's own text only
        DirektAnhaengen(text, wert);
        ZahlDeutsch(text);
        aus += text;
        return;
    }
    }
}

// One value is a writer's run of one: the plain values of the printouts and tables
// take its short way (zahl_kurz in the header).
void ZahlFormat::Anhaengen(std::string& aus, double wert) const { Zahlenschreiber(aus).Anhaengen(*this, wert); }

void ZahlFormat::MitKommaAnhaengen(std::string& aus, double wert) const {
    Zahlenschreiber(aus).MitKommaAnhaengen(*this, wert);
}

void ZahlFormat::DeutschAnhaengen(std::string& aus, double wert) const {
    Zahlenschreiber(aus).DeutschAnhaengen(*this, wert);
}

std::string ZahlFormat::Text(double wert) const {
    std::string aus;
    Anhaengen(aus, wert);
    return aus;
}

namespace {

// The short way's text of a value's bits 0 <= v < 2^53, when its integer part is below
// `passt`: `breite` characters set in ziel, blanks in front, written in place (a text built
// elsewhere and copied in would be read back before its bytes have settled). false: it
// does not fit, and ziel is left as it was.
template <int Stellen>
bool KurzSetzen(std::string& ziel, std::uint64_t bits, std::size_t breite, std::uint64_t passt, bool punkt) {
    constexpr std::uint64_t Zehner = zahl_kurz::Zehner<Stellen>;
    const std::uint64_t q = zahl_kurz::Gerundet(bits, Zehner);
    const std::uint64_t ganz = q / Zehner;
    if (ganz >= passt) return false;
    ziel.assign(breite, ' ');
    char* z = zahl_kurz::ZiffernVor(ziel.data() + breite, q - ganz * Zehner, Stellen);
    if (punkt) *--z = '.';
    zahl_kurz::ZiffernRueckwaerts(z, ganz);
    return true;
}

}  // namespace

void ZahlFormat::Setzen(std::string& ziel, double wert) const {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    if (kurz_ && bits < zahl_kurz::Grenze) {
        const std::size_t breite = static_cast<std::size_t>(breite_);
        bool gesetzt = false;
        switch (stellen_) {  // the decimals as a constant: constant divisors
        case 0: gesetzt = KurzSetzen<0>(ziel, bits, breite, passt_, punkt_); break;
        case 1: gesetzt = KurzSetzen<1>(ziel, bits, breite, passt_, punkt_); break;
        case 2: gesetzt = KurzSetzen<2>(ziel, bits, breite, passt_, punkt_); break;
        default: gesetzt = KurzSetzen<3>(ziel, bits, breite, passt_, punkt_); break;
        }
        if (gesetzt) return;
    }
    ziel.clear();
    Anhaengen(ziel, wert);
}

// Spare room made at once: enough for a row or two of a table, and no more than the text
// so far (unless the run asked for more), so that one value in a short string stays in
// the string's own room.
static constexpr std::size_t Schreibvorrat = 1024;

void Zahlenschreiber::Erweitern(std::size_t n) {
    const std::size_t ende = static_cast<std::size_t>(frei_ - aus_.data());
    std::size_t groesse = ende + std::max(n + std::min(Schreibvorrat, ende), vorrat_);
    // Where the string has room for the n, its last room is taken before it grows anew.
    if (aus_.capacity() >= ende + n && groesse > aus_.capacity()) groesse = aus_.capacity();
    aus_.resize(groesse, ' ');
    vorrat_ = 0;
    frei_ = aus_.data() + ende;
    grenze_ = aus_.data() + aus_.size();
}

// Copies a short text to z; returns its end.
static char* Kopiert(char* z, std::string_view text) {
    for (const char c : text) *z++ = c;
    return z;
}

// A run takes its own way for widths and texts up to this, in stretches of about so many
// characters: the room made for a stretch stays small whatever the format says.
static constexpr int ReiheBreite = 64;
static constexpr std::size_t ReiheRaum = 1000;

// Copies the cells of the counts roh[i], roh[i + 1], ... to z, one each `schritt`, as long as
// each count has a cell made (q below `grenze`, its word not 0: every made one holds a digit).
// Returns the first i without, or `bis`. Two counts a step: the loop costs less than the copy.
static std::size_t ZellenKopieren(char*& z, const std::int32_t* roh, std::size_t i, std::size_t bis,
                                  std::uint64_t mal, std::uint64_t grenze, const std::uint64_t* zellen,
                                  std::size_t schritt) {
    char* ziel = z;
    for (; i + 2 <= bis; i += 2) {
        const std::uint64_t a = static_cast<std::uint32_t>(roh[i]) * mal;
        const std::uint64_t b = static_cast<std::uint32_t>(roh[i + 1]) * mal;
        if ((a >= grenze) | (b >= grenze)) break;
        const std::uint64_t zelleA = zellen[a], zelleB = zellen[b];
        if ((zelleA == 0) | (zelleB == 0)) break;
        std::memcpy(ziel, &zelleA, sizeof zelleA);
        std::memcpy(ziel + schritt, &zelleB, sizeof zelleB);
        ziel += 2 * schritt;
    }
    for (; i < bis; ++i) {
        const std::uint64_t q = static_cast<std::uint32_t>(roh[i]) * mal;
        if (q >= grenze || zellen[q] == 0) break;
        std::memcpy(ziel, &zellen[q], sizeof zellen[q]);
        ziel += schritt;
    }
    z = ziel;
    return i;
}

template <Zahlenschreiber::Form F>
void Zahlenschreiber::Reihe(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                            std::string_view vor, std::string_view nach) {
    const std::size_t texte = vor.size() + nach.size();
    if (format.teiler_ == 1 && format.format_.breite_ <= ReiheBreite && texte <= static_cast<std::size_t>(ReiheBreite)) {
        // The cells of a table have a single separator in front: written as one character.
        if (vor.size() == 1 && nach.empty()) ReiheStellen<F, true>(format, roh, anzahl, vor, nach);
        else ReiheStellen<F, false>(format, roh, anzahl, vor, nach);
        return;
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        Text(vor);
        RohSchreiben<F>(format, static_cast<std::uint32_t>(roh[i]));
        Text(nach);
    }
}

template <Zahlenschreiber::Form F, bool EinZeichen>
void Zahlenschreiber::ReiheStellen(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                                   std::string_view vor, std::string_view nach) {
    switch (format.format_.stellen_) {  // as in RohSchreiben
    case 0: ReiheKurz<F, 0, EinZeichen>(format, roh, anzahl, vor, nach); return;
    case 1: ReiheKurz<F, 1, EinZeichen>(format, roh, anzahl, vor, nach); return;
    case 2: ReiheKurz<F, 2, EinZeichen>(format, roh, anzahl, vor, nach); return;
    default: ReiheKurz<F, 3, EinZeichen>(format, roh, anzahl, vor, nach); return;
    }
}

// Every count of the run takes the short way (a factor of 10^-k, k <= the decimals): the
// counts that fit their width are written into room made once for a stretch of them, the
// texts and the value of each at its fixed place; one that does not fit is written alone.
template <Zahlenschreiber::Form F, int Stellen, bool EinZeichen>
void Zahlenschreiber::ReiheKurz(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                                std::string_view vor, std::string_view nach) {
    constexpr std::uint64_t Zehner = zahl_kurz::Zehner<Stellen>;
    const ZahlFormat& f = format.format_;
    const std::uint64_t mal = format.mal_;
    const std::uint64_t passt = Passgrenze<F>(f);
    const std::size_t breite = static_cast<std::size_t>(f.breite_);
    const bool punkt = Stellen > 0 || f.punkt_;
    const std::size_t schritt = vor.size() + breite + nach.size();
    const std::size_t stueck = std::max<std::size_t>(ReiheRaum / std::max<std::size_t>(schritt, 1), 1);
    // A cell is copied as a whole word: the room of a stretch reaches a word behind its end.
    const bool zellen = EinZeichen && schritt <= sizeof(std::uint64_t);
    const std::uint64_t zellenGrenze = zellen ? ZellenBereit<F, Stellen>(breite, punkt, vor[0], passt) : 0;
    const std::size_t zellenRaum = zellen ? sizeof(std::uint64_t) : 0;
    const std::uint64_t* zellText = zellen_.text.data();
    std::size_t i = 0;
    while (i < anzahl) {
        const std::size_t bis = i + std::min(anzahl - i, stueck);
        char* z = Platz((bis - i) * schritt + zellenRaum);
        std::uint64_t q = 0;
        for (; i < bis; ++i) {
            if (zellen) {
                i = ZellenKopieren(z, roh, i, bis, mal, zellenGrenze, zellText, schritt);
                if (i == bis) break;
            }
            q = static_cast<std::uint32_t>(roh[i]) * mal;
            if (q < zellenGrenze) {  // a cell not made yet
                const std::uint64_t zelle = ZelleMachen<F, Stellen>(q);
                std::memcpy(z, &zelle, sizeof zelle);
                z += schritt;
                continue;
            }
            const std::uint64_t ganz = q / Zehner;
            if (ganz >= passt) break;
            if (EinZeichen) *z++ = vor[0];
            else z = Kopiert(z, vor);
            z += breite;
            Passend<F, Stellen>(z, ganz, q - ganz * Zehner, punkt);
            if (!EinZeichen) z = Kopiert(z, nach);
        }
        frei_ = z;
        if (i == bis) continue;
        Text(vor);
        Gezaehlt(f, q, F);
        Text(nach);
        ++i;
    }
}

template <Zahlenschreiber::Form F, int Stellen>
std::uint64_t Zahlenschreiber::ZellenBereit(std::size_t breite, bool punkt, char vor, std::uint64_t passt) {
    Zellen& c = zellen_;
    if (c.breite != breite || c.form != F || c.stellen != Stellen || c.punkt != punkt || c.vor != vor ||
        c.passt != passt) {
        c.form = F;
        c.stellen = Stellen;
        c.breite = breite;
        c.punkt = punkt;
        c.vor = vor;
        c.passt = passt;
        c.text.fill(0);
    }
    // Only counts whose integer part fits the width have a cell: q / 10^Stellen < passt.
    if (passt >= Zellen::Anzahl) return Zellen::Anzahl;
    return std::min<std::uint64_t>(passt * zahl_kurz::Zehner<Stellen>, Zellen::Anzahl);
}

// The cell of q as the run writes it: the separator, the value right-aligned in the width
// behind it, blanks up to the word's end.
template <Zahlenschreiber::Form F, int Stellen>
std::uint64_t Zahlenschreiber::ZelleMachen(std::uint64_t q) {
    Zellen& c = zellen_;
    char zelle[sizeof(std::uint64_t)];
    std::memset(zelle, ' ', sizeof zelle);
    zelle[0] = c.vor;
    const std::uint64_t ganz = q / zahl_kurz::Zehner<Stellen>;
    Passend<F, Stellen>(zelle + 1 + c.breite, ganz, q - ganz * zahl_kurz::Zehner<Stellen>, c.punkt);
    std::memcpy(&c.text[q], zelle, sizeof zelle);
    return c.text[q];
}

// In the German form ZahlDeutsch's thousands point takes the last leading blank.
void Zahlenschreiber::Gezaehlt(const ZahlFormat& format, std::uint64_t q, Form form) {
    const std::size_t stellen = static_cast<std::size_t>(format.stellen_);  // 0 .. 3 on the short way
    const std::uint64_t zehner = Zehnerpotenzen[stellen];
    const std::uint64_t ganz = q / zehner;
    const bool punkt = format.punkt_;
    const std::size_t breite = static_cast<std::size_t>(format.breite_);
    const std::size_t ganzStellen = zahl_kurz::Stellenzahl(ganz);
    const std::size_t zahl = ganzStellen + (punkt ? 1 : 0) + stellen;
    const std::size_t laenge = zahl < breite ? breite : zahl;
    char* z = zahl_kurz::ZiffernVor(Platz(laenge) + laenge, q - ganz * zehner, stellen);
    if (punkt) *--z = Trenner(form);
    if (form == Form::Deutsch && zahl < breite && ganzStellen > 3) {
        z = zahl_kurz::ZiffernVor(z, ganz % 1000, 3);
        *--z = '.';
        zahl_kurz::ZiffernVor(z, ganz / 1000, ganzStellen - 3);
    } else {
        zahl_kurz::ZiffernVor(z, ganz, ganzStellen);
    }
    frei_ += laenge;
}

void Zahlenschreiber::ReiheAnhaengen(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                                     std::string_view vor, std::string_view nach) {
    Reihe<Form::Punkt>(format, roh, anzahl, vor, nach);
}

void Zahlenschreiber::ReiheMitKommaAnhaengen(const Rohwertformat& format, const std::int32_t* roh,
                                             std::size_t anzahl, std::string_view vor, std::string_view nach) {
    Reihe<Form::Komma>(format, roh, anzahl, vor, nach);
}

void Zahlenschreiber::Allgemein(const ZahlFormat& format, double wert, Form form) {
    // The general way appends to the string itself, so the spare room goes first.
    aus_.resize(static_cast<std::size_t>(frei_ - aus_.data()));
    format.AllgemeinAnhaengen(aus_, wert, form);
    frei_ = grenze_ = aus_.data() + aus_.size();
}

void Zahlenschreiber::Ende() {
    aus_.resize(static_cast<std::size_t>(frei_ - aus_.data()));
    frei_ = grenze_ = aus_.data() + aus_.size();
}

}  // namespace vako
