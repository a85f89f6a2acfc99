// Load-profile day nodes: values, chain walks and the day statistics.
// Every walk is a loop, so a year of days needs no deep call stack.
#include "lastprofiltag.h"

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

void LastprofilTag::Statistik() {
    for (LastprofilTag* t = this; t; t = t->Folgetag) {
        t->WochentagNr = vako::Wochentag(t->Datum);
        t->MaxIndex = 0;
        t->MinIndex = 0;
        uint32_t summe = 0;
        uint32_t maximum = 0;
        uint32_t minimum = 0xFFFF;
        int anzahl = t->WertAnzahl < t->Laenge() ? t->WertAnzahl : t->Laenge();
        int maxIndex = 0, minIndex = 0;
        // Selects instead of branches: a day's values rise and fall unpredictably.
        for (int i = 1; i <= anzahl; ++i) {
            const uint32_t v = static_cast<uint32_t>(t->Werte[static_cast<std::size_t>(i)]);
            const bool groesser = v > maximum, kleiner = v < minimum;
            maximum = groesser ? v : maximum;
            maxIndex = groesser ? i : maxIndex;
            minimum = kleiner ? v : minimum;
            minIndex = kleiner ? i : minIndex;
            summe += v;  // signed 32-bit sum, wrapping as the device counter does
        }
        t->MaxIndex = maxIndex;
        t->MinIndex = minIndex;
        t->Tagessumme = static_cast<int32_t>(summe);
    }
}

}  // namespace vako::dll
