// The value formats chosen from the scale factor and the table of measuring periods.
// Called by the K-form and IEC-form readers when they read the scale and the period code.
#include "wertformate.h"

#include <array>

#include "telegrammdaten.h"

namespace vako::dll {

namespace {

struct Messperiodenart {
    int mpProTag;
    int minuten;
    const char* text;
};

constexpr std::array<Messperiodenart, 5> Messperioden{{
    {1, 1440, "24 Std"},
    {24, 60, "60 Min"},
    {48, 30, "30 Min"},
    {96, 15, "15 Min"},
    {240, 6, "06 Min"},
}};

constexpr int UnbekannteMessperiode = 255;

}  // namespace

int ZahlFormatWaehlen(double faktor) {
    // Strict comparisons: NaN, zero and negative factors take two decimals.
    int stellen = 2;
    if (faktor > 0.5)
        stellen = 0;
    else if (faktor > 0.05)
        stellen = 1;
    static constexpr const char* Formate[3][3] = {
        {"%5.0lf", "%9.0lf", "%11.0lf"},
        {"%5.1lf", "%9.1lf", "%11.1lf"},
        {"%5.2lf", "%9.2lf", "%11.2lf"},
    };
    gTelegramm.Wertformat5 = Formate[stellen][0];
    gTelegramm.Wertformat9 = Formate[stellen][1];
    gTelegramm.Wertformat11 = Formate[stellen][2];
    return stellen;
}

int MessperiodeSetzen() {
    for (const Messperiodenart& m : Messperioden) {
        if (m.mpProTag == gTelegramm.MpProTag) {
            gTelegramm.Messperiode = m.minuten;
            gTelegramm.MpText = m.text;
            return 0;
        }
    }
    return UnbekannteMessperiode;
}

}  // namespace vako::dll
