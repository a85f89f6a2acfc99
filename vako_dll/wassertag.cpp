// Water day nodes and their chain walks; every walk is a loop.
// Used by the K16 block, the finishing step and the water report.
#include "wassertag.h"

#include <utility>

#include "datum.h"

namespace vako::dll {

WasserTag::WasserTag(WasserTag* naechster, std::string datum)
    : Datum(std::move(datum)), Folgetag(naechster) {
    Fenster.fill("      ");
    WochentagNr = vako::Wochentag(Datum);
}

WasserTag::~WasserTag() {
    WasserTag* t = Folgetag;
    while (t) {
        WasserTag* weiter = t->Folgetag;
        t->Folgetag = nullptr;
        delete t;
        t = weiter;
    }
}

WasserTag* WasserTag::Letzter() {
    WasserTag* t = this;
    while (t->Folgetag) t = t->Folgetag;
    return t;
}

WasserTag* WasserTag::Suchen(const std::string& datum) {
    for (WasserTag* t = this; t; t = t->Folgetag)
        if (t->Datum == datum) return t;
    return nullptr;
}

}  // namespace vako::dll
