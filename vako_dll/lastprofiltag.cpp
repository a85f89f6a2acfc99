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

// Sum, largest and smallest value (the smallest counting only below 0xFFFF) of n values;
// without branches and in four lanes, since a day's values rise and fall unpredictably.
Tageswerte Zusammenfassen(const int32_t* w, std::size_t n) {
    uint32_t summe[4] = {0, 0, 0, 0}, maximum[4] = {0, 0, 0, 0};
    uint32_t minimum[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            const uint32_t v = static_cast<uint32_t>(w[i + k]);
            summe[k] += v;  // signed 32-bit sum, wrapping as the device counter does
            maximum[k] = v > maximum[k] ? v : maximum[k];
            minimum[k] = v < minimum[k] ? v : minimum[k];
        }
    }
    for (; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(w[i]);
        summe[0] += v;
        maximum[0] = v > maximum[0] ? v : maximum[0];
        minimum[0] = v < minimum[0] ? v : minimum[0];
    }
    Tageswerte t;
    for (std::size_t k = 0; k < 4; ++k) {
        t.summe += summe[k];
        t.maximum = std::max(t.maximum, maximum[k]);
        t.minimum = std::min(t.minimum, minimum[k]);
    }
    return t;
}

// The period (from 1) of the first of n values equal to v.
int ErsterIndex(const int32_t* w, std::size_t n, uint32_t v) {
    const int32_t* p = std::find(w, w + n, static_cast<int32_t>(v));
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
