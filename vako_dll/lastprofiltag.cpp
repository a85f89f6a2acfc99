// Load-profile day nodes: values, chain walks and the day statistics, and the recycling of
// dropped days. Every walk is a loop, so a year of days needs no deep call stack.
#include "lastprofiltag.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "datum.h"


namespace vako::dll {

namespace {

// The memory of dropped days, kept for the days of the next job: a telegram builds hundreds
// of days and the next job drops them all, so node memory and value arrays are taken from
// here instead of the heap. Bounded, so that no more is kept than a year of short periods
// needs; past the bound a dropped day is freed as usual. Only ever used by one job at a time,
// as all of the library's state. A kept value array is filled with 0 before it is used again.
struct Tagvorrat {
    std::vector<void*> knoten;                // node memory without an object in it
    std::vector<std::vector<int32_t>> werte;  // value arrays with their storage
    std::size_t bytes = 0;                    // of both together
    ~Tagvorrat();
};

constexpr std::size_t VorratGrenze = std::size_t{4} << 20;

// The sanitizer builds keep nothing, so that a use of a dropped day is still seen as a use
// after free.
#ifdef VAKO_SANITIZER
constexpr bool VorratBenutzen = false;
#else
constexpr bool VorratBenutzen = true;
#endif

// Set once the store is gone at the end of the process: a day deleted after that (by another
// object's destructor) goes back to the heap directly.
constinit bool gVorratAufgeloest = false;
constinit Tagvorrat gVorrat;  // ready before any other object's construction can build a day

Tagvorrat::~Tagvorrat() {
    for (void* p : knoten) ::operator delete(p);
    gVorratAufgeloest = true;
}

bool VorratNimmt(std::size_t bytes) {
    return VorratBenutzen && !gVorratAufgeloest && bytes > 0 && gVorrat.bytes + bytes <= VorratGrenze;
}

// A kept array with its storage, or an empty one.
std::vector<int32_t> AbgelegteWerte() {
    std::vector<int32_t> w;
    if (!gVorratAufgeloest && !gVorrat.werte.empty()) {
        w = std::move(gVorrat.werte.back());
        gVorrat.werte.pop_back();
        gVorrat.bytes -= w.capacity() * sizeof(int32_t);
    }
    return w;
}

// n value slots, all 0, on a kept array's storage where there is one.
std::vector<int32_t> NeueWerte(std::size_t n) {
    std::vector<int32_t> w = AbgelegteWerte();
    w.assign(n, 0);  // nothing of an earlier day may show
    return w;
}

// n value slots (at least one), slot 0 at 0 and the others as a kept array left them: the
// caller writes each of them before the day is read.
std::vector<int32_t> ZuFuellendeWerte(std::size_t n) {
    std::vector<int32_t> w = AbgelegteWerte();
    w.resize(n);
    w[0] = 0;
    return w;
}

// Keeps the storage of a dropped day's values, or leaves it to be freed with the day.
void WerteAblegen(std::vector<int32_t>& w) noexcept {
    const std::size_t bytes = w.capacity() * sizeof(int32_t);
    if (!VorratNimmt(bytes)) return;
    try {
        gVorrat.werte.push_back(std::move(w));
        gVorrat.bytes += bytes;
    } catch (const std::bad_alloc&) {
        // not kept: freed with the day
    }
}

}  // namespace

void* LastprofilTag::operator new(std::size_t groesse) {
    if (groesse == sizeof(LastprofilTag) && !gVorratAufgeloest && !gVorrat.knoten.empty()) {
        void* p = gVorrat.knoten.back();
        gVorrat.knoten.pop_back();
        gVorrat.bytes -= groesse;
        return p;
    }
    return ::operator new(groesse);
}

void LastprofilTag::operator delete(void* p, std::size_t groesse) noexcept {
    if (!p) return;
    if (groesse == sizeof(LastprofilTag) && VorratNimmt(groesse)) {
        try {
            gVorrat.knoten.push_back(p);
            gVorrat.bytes += groesse;
            return;
        } catch (const std::bad_alloc&) {
            // not kept: freed below
        }
    }
    ::operator delete(p);
}

LastprofilTag::LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag)
    : Datum(std::move(datum)),
      Werte(NeueWerte(static_cast<std::size_t>(mpProTag > 0 ? mpProTag : 0) + 1)),
      WertAnzahl(mpProTag),
      Folgetag(naechster),
      perioden_(mpProTag > 0 ? mpProTag : 0) {}

LastprofilTag::LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag, ZuFuellen)
    : Datum(std::move(datum)),
      Werte(ZuFuellendeWerte(static_cast<std::size_t>(mpProTag > 0 ? mpProTag : 0) + 1)),
      WertAnzahl(mpProTag),
      Folgetag(naechster),
      perioden_(mpProTag > 0 ? mpProTag : 0) {}

LastprofilTag::LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag, OhneWerte)
    : Datum(std::move(datum)), WertAnzahl(mpProTag), Folgetag(naechster), perioden_(mpProTag > 0 ? mpProTag : 0) {}

LastprofilTag::~LastprofilTag() {
    LastprofilTag* t = Folgetag;
    while (t) {
        LastprofilTag* weiter = t->Folgetag;
        t->Folgetag = nullptr;
        delete t;
        t = weiter;
    }
    WerteAblegen(Werte);
}

LastprofilTag* LastprofilTag::Letzter() {
    LastprofilTag* t = this;
    while (t->Folgetag) t = t->Folgetag;
    return t;
}

LastprofilTag* LastprofilTag::Suchen(const std::string& datum) {
    for (LastprofilTag* t = this; t; t = t->Folgetag)
        if (t->Datum == datum) return t;
    return nullptr;
}

namespace {

struct Tageswerte {
    uint32_t summe = 0;
    uint32_t maximum = 0;
    uint32_t minimum = 0xFFFF;
};

// A value with its top bit flipped: the order of these as signed numbers is the order of
// the values as unsigned ones, and signed comparisons are what vector units do cheaply.
constexpr int32_t Gekippt(uint32_t v) { return static_cast<int32_t>(v ^ 0x80000000u); }
constexpr uint32_t Zurueck(int32_t g) { return static_cast<uint32_t>(g) ^ 0x80000000u; }

// Largest and smallest of n values as unsigned numbers, the smallest counting only below
// 0xFFFF; without branches, since a day's values rise and fall unpredictably, and as one
// plain loop, which the optimiser turns into vector code.
void Extreme(const int32_t* w, std::size_t n, Tageswerte& t) {
    int32_t groesster = Gekippt(0), kleinster = Gekippt(0xFFFF);
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t g = Gekippt(static_cast<uint32_t>(w[i]));
        groesster = g > groesster ? g : groesster;
        kleinster = g < kleinster ? g : kleinster;
    }
    t.maximum = Zurueck(groesster);
    t.minimum = Zurueck(kleinster);
}

// Four values as one vector of the compiler's own (the vector unit where the processor has
// one); a comparison gives -1 or 0 per value. The same bits as unsigned values and as eight
// 16-bit lanes.
using Ganze4 = int32_t __attribute__((vector_size(16)));
using Vorzeichenlos4 = uint32_t __attribute__((vector_size(16)));
using Kurze8 = int16_t __attribute__((vector_size(16)));

// The larger (smaller) of each pair of lanes.
Kurze8 Groesser(Kurze8 a, Kurze8 b) { return a > b ? a : b; }
Kurze8 Kleiner(Kurze8 a, Kurze8 b) { return a < b ? a : b; }

Kurze8 AlsHaelften(Vorzeichenlos4 v) {
    Kurze8 k;
    std::memcpy(&k, &v, sizeof k);
    return k;
}
Vorzeichenlos4 AlsWerte(Kurze8 k) {
    Vorzeichenlos4 v;
    std::memcpy(&v, &k, sizeof v);
    return v;
}
Vorzeichenlos4 Laden(const int32_t* w) {
    Vorzeichenlos4 v;
    std::memcpy(&v, w, sizeof v);
    return v;
}

// x in every lane.
Kurze8 Ueberall(int16_t x) { return Kurze8{x, x, x, x, x, x, x, x}; }

// The largest (smallest) of the eight lanes, in three steps of halving.
int16_t Groesste(Kurze8 k) {
    k = Groesser(k, __builtin_shufflevector(k, k, 4, 5, 6, 7, 0, 1, 2, 3));
    k = Groesser(k, __builtin_shufflevector(k, k, 2, 3, 0, 1, 6, 7, 4, 5));
    return std::max(k[0], k[1]);
}
int16_t Kleinste(Kurze8 k) {
    k = Kleiner(k, __builtin_shufflevector(k, k, 4, 5, 6, 7, 0, 1, 2, 3));
    k = Kleiner(k, __builtin_shufflevector(k, k, 2, 3, 0, 1, 6, 7, 4, 5));
    return std::min(k[0], k[1]);
}

// True when any lane of the comparison hit.
template <typename Vektor>
bool Getroffen(Vektor treffer) {
    std::uint64_t haelften[2];
    std::memcpy(haelften, &treffer, sizeof haelften);
    return (haelften[0] | haelften[1]) != 0;
}

// Sum and, in the same pass, the extremes of n values as 16-bit numbers, which are exact when
// every value lies in 0..0x7FFF, as period counts mostly do (`klein`); otherwise the extremes
// come from a second pass. Sixteen values a step, each value's two 16-bit halves taken as lanes
// of their own. While the values are so small, the high halves are 0: the largest never falls
// below them, and the smallest is taken of the low lanes alone at the end. A value that is not
// small shows in the lanes without a test of its own: a high half of 1..0x7FFF lifts the
// largest high lane above 0, a high or low half of 0x8000 or more is negative as a lane and
// takes the smallest below 0.
Tageswerte Zusammenfassen(const int32_t* w, std::size_t n, bool& klein) {
    Tageswerte t;
    Vorzeichenlos4 summen{};
    Kurze8 groesste{}, kleinste = Kurze8{} + 0x7FFF;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const Vorzeichenlos4 a = Laden(w + i), b = Laden(w + i + 4), c = Laden(w + i + 8), d = Laden(w + i + 12);
        summen += (a + b) + (c + d);  // 32-bit sums, wrapping as the device counter does
        const Kurze8 ka = AlsHaelften(a), kb = AlsHaelften(b), kc = AlsHaelften(c), kd = AlsHaelften(d);
        groesste = Groesser(groesste, Groesser(Groesser(ka, kb), Groesser(kc, kd)));
        kleinste = Kleiner(kleinste, Kleiner(Kleiner(ka, kb), Kleiner(kc, kd)));
    }
    t.summe = summen[0] + summen[1] + summen[2] + summen[3];
    const bool grosse = Getroffen(AlsWerte(groesste) & (~Vorzeichenlos4{} << 16)) || Kleinste(kleinste) < 0;
    // the high lanes set to 0x7FFF, which the smallest of the low ones never goes above
    int16_t groesster = Groesste(groesste);
    int16_t kleinster = Kleinste(kleinste | AlsHaelften(Vorzeichenlos4{} + 0x7FFF0000u));
    uint32_t bits = grosse ? 0x8000 : 0;
    for (; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(w[i]);
        t.summe += v;
        bits |= v;
        const int16_t k = static_cast<int16_t>(v);
        groesster = k > groesster ? k : groesster;
        kleinster = k < kleinster ? k : kleinster;
    }
    klein = bits <= 0x7FFF;
    if (!klein) {
        Extreme(w, n, t);
    } else {
        t.maximum = static_cast<uint32_t>(groesster);
        // 0x7FFF itself is below 0xFFFF and counts; with no value there is none.
        t.minimum = n > 0 ? static_cast<uint32_t>(kleinster) : 0xFFFF;
    }
    return t;
}

// The periods (from 1) of the first values equal to the largest and to the smallest, found
// among the n values; 0 for one not asked for.
struct Treffer {
    int groesster = 0;
    int kleinster = 0;
};

// The first period at or behind i whose value is `wert`.
int ErsteStelle(const int32_t* w, std::size_t i, std::size_t bis, int32_t wert) {
    return static_cast<int>(std::find(w + i, w + bis, wert) - w) + 1;
}

// The places (from 0) of the values equal to `wert` among the sixteen at w, as the bits of a
// mask: each comparison weighted by its place, without a branch per value.
unsigned GleicheStellen(const int32_t* w, int32_t wert) {
    Ganze4 a, b, c, d;
    std::memcpy(&a, w, sizeof a);
    std::memcpy(&b, w + 4, sizeof b);
    std::memcpy(&c, w + 8, sizeof c);
    std::memcpy(&d, w + 12, sizeof d);
    const Ganze4 m = ((a == wert) & Ganze4{1 << 0, 1 << 1, 1 << 2, 1 << 3}) |
                     ((b == wert) & Ganze4{1 << 4, 1 << 5, 1 << 6, 1 << 7}) |
                     ((c == wert) & Ganze4{1 << 8, 1 << 9, 1 << 10, 1 << 11}) |
                     ((d == wert) & Ganze4{1 << 12, 1 << 13, 1 << 14, 1 << 15});
    return static_cast<unsigned>(m[0] | m[1] | m[2] | m[3]);
}

// One search for both where every value is small (0..0x7FFF, see Zusammenfassen): sixteen
// values a compare step, two values in each 32-bit lane (one in each half), the search otherwise
// costs more than the pass that found them. A value not asked for, or found, is looked for as
// -1, which no value holds. In the sixteen that hold one, the first place of each comes from
// the masks of their equal values, without a branch on which of them it is; the search ends
// with the step that holds the later of the two.
Treffer ErsteKleineTreffer(const int32_t* w, std::size_t n, Tageswerte s, bool mitGroesstem, bool mitKleinstem) {
    int32_t gross = mitGroesstem ? static_cast<int32_t>(s.maximum) : -1;
    int32_t klein = mitKleinstem ? static_cast<int32_t>(s.minimum) : -1;
    Kurze8 suchGross = Ueberall(static_cast<int16_t>(gross)), suchKlein = Ueberall(static_cast<int16_t>(klein));
    Treffer t;
    std::size_t i = 0;
    for (; (gross >= 0 || klein >= 0) && i + 16 <= n; i += 16) {
        const Kurze8 p = AlsHaelften(Laden(w + i) | (Laden(w + i + 4) << 16));
        const Kurze8 q = AlsHaelften(Laden(w + i + 8) | (Laden(w + i + 12) << 16));
        if (!Getroffen((p == suchGross) | (q == suchGross) | (p == suchKlein) | (q == suchKlein))) continue;
        const unsigned grosse = GleicheStellen(w + i, gross), kleine = GleicheStellen(w + i, klein);
        const int stelle = static_cast<int>(i) + 1;
        t.groesster = grosse != 0 ? stelle + std::countr_zero(grosse) : t.groesster;
        t.kleinster = kleine != 0 ? stelle + std::countr_zero(kleine) : t.kleinster;
        gross = grosse != 0 ? -1 : gross;
        klein = kleine != 0 ? -1 : klein;
        suchGross = Ueberall(static_cast<int16_t>(gross));
        suchKlein = Ueberall(static_cast<int16_t>(klein));
    }
    if (gross >= 0) t.groesster = ErsteStelle(w, i, n, gross);
    if (klein >= 0) t.kleinster = ErsteStelle(w, i, n, klein);
    return t;
}

// The same search for any values: eight values a compare step.
Treffer ErsteTreffer(const int32_t* w, std::size_t n, Tageswerte s, bool mitGroesstem, bool mitKleinstem) {
    const auto gross = static_cast<int32_t>(s.maximum);
    const auto klein = static_cast<int32_t>(s.minimum);
    Treffer t;
    std::size_t i = 0;
    for (; (mitGroesstem || mitKleinstem) && i + 8 <= n; i += 8) {
        Ganze4 a, b;
        std::memcpy(&a, w + i, sizeof a);
        std::memcpy(&b, w + i + 4, sizeof b);
        if (mitGroesstem && Getroffen((a == gross) | (b == gross))) {
            t.groesster = ErsteStelle(w, i, i + 8, gross);
            mitGroesstem = false;
        }
        if (mitKleinstem && Getroffen((a == klein) | (b == klein))) {
            t.kleinster = ErsteStelle(w, i, i + 8, klein);
            mitKleinstem = false;
        }
    }
    if (mitGroesstem) t.groesster = ErsteStelle(w, i, n, gross);
    if (mitKleinstem) t.kleinster = ErsteStelle(w, i, n, klein);
    return t;
}

// The character is a digit.
bool Ziffer(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// A usual date text "JJ-MM-TT": eight characters, digits where the numbers stand and no NUL
// between them.
bool GewoehnlichesDatum(const std::string& s) {
    return s.size() == 8 && s[2] != '\0' && s[5] != '\0' &&
           (Ziffer(s[0]) & Ziffer(s[1]) & Ziffer(s[3]) & Ziffer(s[4]) & Ziffer(s[6]) & Ziffer(s[7]));
}

// The weekday of `datum` from the weekday of the usual date `vorher` before it in the list, when
// it is a usual date of the same month: within a month the weekday moves on with the day number,
// so the calendar need not be asked for every day. -1 for anything else. The year and month of
// both are the same characters, so what `datum` holds there is usual too.
int WochentagImMonat(const std::string& datum, const std::string& vorher, int wochentagVorher) {
    if (datum.size() != 8 || std::memcmp(datum.data(), vorher.data(), 6) != 0 || !Ziffer(datum[6]) ||
        !Ziffer(datum[7]) || wochentagVorher < 1 || wochentagVorher > 7)
        return -1;
    const int tag = (datum[6] - '0') * 10 + (datum[7] - '0');
    const int tagVorher = (vorher[6] - '0') * 10 + (vorher[7] - '0');
    if (tag == tagVorher + 1) return wochentagVorher == 7 ? 1 : wochentagVorher + 1;  // the next day, as mostly
    // The days forward, made positive by whole weeks (day numbers differ by less than 105).
    const auto vorwaerts = static_cast<unsigned>(wochentagVorher - 1 + (tag - tagVorher) + 7 * 15);
    return static_cast<int>(vorwaerts % 7u) + 1;
}

}  // namespace

// The first period with the largest value (none when all are 0), the first with the
// smallest value below 0xFFFF (none without one), and the sum.
void LastprofilTag::Statistik() {
    const LastprofilTag* vorher = nullptr;
    bool vorherGewoehnlich = false;  // vorher->Datum is a usual date
    for (LastprofilTag* t = this; t; vorher = t, t = t->Folgetag) {
        const int imMonat = vorherGewoehnlich ? WochentagImMonat(t->Datum, vorher->Datum, vorher->WochentagNr) : -1;
        t->WochentagNr = imMonat > 0 ? imMonat : vako::Wochentag(t->Datum);
        vorherGewoehnlich = imMonat > 0 || GewoehnlichesDatum(t->Datum);
        const int anzahl = t->WertAnzahl < t->Laenge() ? t->WertAnzahl : t->Laenge();
        const std::size_t n = anzahl > 0 ? static_cast<std::size_t>(anzahl) : 0;
        const int32_t* w = t->Werte.data() + 1;
        bool klein = false;
        const Tageswerte s = Zusammenfassen(w, n, klein);
        const Treffer erste = klein ? ErsteKleineTreffer(w, n, s, s.maximum > 0, s.minimum < 0xFFFF)
                                    : ErsteTreffer(w, n, s, s.maximum > 0, s.minimum < 0xFFFF);
        t->MaxIndex = erste.groesster;
        t->MinIndex = erste.kleinster;
        t->Tagessumme = static_cast<int32_t>(s.summe);
    }
}

}  // namespace vako::dll
