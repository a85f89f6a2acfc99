// Load-profile day nodes: values, chain walks and the day statistics.
// Every walk is a loop, so a year of days needs no deep call stack.
#include "lastprofiltag.h"

#include <algorithm>
#include <utility>

#include "datum.h"

namespace vako::dll {

LastprofilTag::LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag)
    : Datum(std::move(datum)),
      Werte(static_cast<std::size_t>(mpProTag > 0 ? mpProTag : 0) + 1, 0),
      WertAnzahl(mpProTag),
      Folgetag(naechster) {}

LastprofilTag::~LastprofilTag() {
    LastprofilTag* t = Folgetag;
    while (t) {
        LastprofilTag* weiter = t->Folgetag;
        t->Folgetag = nullptr;
        delete t;
        t = weiter;
    }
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

// The same when every value lies in 0..0x7FFF, as period counts mostly do: in 16 bits,
// twice the values per vector step.
void KleineExtreme(const int32_t* w, std::size_t n, Tageswerte& t) {
    int16_t groesster = 0, kleinster = 0x7FFF;
    for (std::size_t i = 0; i < n; ++i) {
        const int16_t v = static_cast<int16_t>(w[i]);
        groesster = v > groesster ? v : groesster;
        kleinster = v < kleinster ? v : kleinster;
    }
    t.maximum = static_cast<uint32_t>(groesster);
    // 0x7FFF itself is below 0xFFFF and counts; with no value there is none.
    t.minimum = n > 0 ? static_cast<uint32_t>(kleinster) : 0xFFFF;
}

// Sum, largest and smallest value (the smallest counting only below 0xFFFF) of n values.
Tageswerte Zusammenfassen(const int32_t* w, std::size_t n) {
    Tageswerte t;
    uint32_t bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(w[i]);
        t.summe += v;  // signed 32-bit sum, wrapping as the device counter does
        bits |= v;
    }
    if (bits <= 0x7FFF) KleineExtreme(w, n, t);
    else Extreme(w, n, t);
    return t;
}

constexpr std::size_t Block = 8;

// The period (from 1) of the first of n values equal to v, which is among them. Looked
// for a block of eight at a time, with one branch per block.
int ErsterIndex(const int32_t* w, std::size_t n, uint32_t v) {
    const int32_t gesucht = static_cast<int32_t>(v);
    std::size_t i = 0;
    for (; i + Block <= n; i += Block) {
        bool gefunden = false;
        for (std::size_t k = 0; k < Block; ++k) gefunden |= w[i + k] == gesucht;
        if (gefunden) break;
    }
    const int32_t* p = std::find(w + i, w + n, gesucht);
    return static_cast<int>(p - w) + 1;
}

}  // namespace

// The first period with the largest value (none when all are 0), the first with the
// smallest value below 0xFFFF (none without one), and the sum.
void LastprofilTag::Statistik() {
    for (LastprofilTag* t = this; t; t = t->Folgetag) {
        t->WochentagNr = vako::Wochentag(t->Datum);
        const int anzahl = t->WertAnzahl < t->Laenge() ? t->WertAnzahl : t->Laenge();
        const std::size_t n = anzahl > 0 ? static_cast<std::size_t>(anzahl) : 0;
        const int32_t* w = t->Werte.data() + 1;
        const Tageswerte s = Zusammenfassen(w, n);
        t->MaxIndex = s.maximum > 0 ? ErsterIndex(w, n, s.maximum) : 0;
        t->MinIndex = s.minimum < 0xFFFF ? ErsterIndex(w, n, s.minimum) : 0;
        t->Tagessumme = static_cast<int32_t>(s.summe);
    }
}

}  // namespace vako::dll
