// The value formats chosen from the scale factor and the measuring-period table.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "telegrammdaten.h"
#include "wertformate.h"

using namespace vako::dll;

TEST(Wertformate, DezimalstellenAusDemFaktor) {
    struct Fall { double faktor; int stellen; const char* f5; const char* f9; const char* f11; };
    // Above 0.5 no decimals are used, above 0.05 one, otherwise two; the limits themselves belong
    // to the finer format, so 0.5 gives one decimal and 0.05 gives two. Zero, negative factors and
    // NaN end up with two as well.
    const Fall faelle[] = {
        {1.0, 0, "%5.0lf", "%9.0lf", "%11.0lf"},
        {0.51, 0, "%5.0lf", "%9.0lf", "%11.0lf"},
        {std::numeric_limits<double>::infinity(), 0, "%5.0lf", "%9.0lf", "%11.0lf"},
        {0.5, 1, "%5.1lf", "%9.1lf", "%11.1lf"},
        {0.1, 1, "%5.1lf", "%9.1lf", "%11.1lf"},
        {0.051, 1, "%5.1lf", "%9.1lf", "%11.1lf"},
        {0.05, 2, "%5.2lf", "%9.2lf", "%11.2lf"},
        {0.001, 2, "%5.2lf", "%9.2lf", "%11.2lf"},
        {0.0, 2, "%5.2lf", "%9.2lf", "%11.2lf"},
        {-10.0, 2, "%5.2lf", "%9.2lf", "%11.2lf"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "%5.2lf", "%9.2lf", "%11.2lf"},
    };
    for (const Fall& f : faelle) {
        // Clears the formats of the case before, so a call that set none of them could not pass on
        // old texts.
        ZustandZuruecksetzen();
        EXPECT_EQ(ZahlFormatWaehlen(f.faktor), f.stellen) << f.faktor;
        EXPECT_EQ(gTelegramm.Wertformat5, f.f5) << f.faktor;
        EXPECT_EQ(gTelegramm.Wertformat9, f.f9) << f.faktor;
        EXPECT_EQ(gTelegramm.Wertformat11, f.f11) << f.faktor;
    }
}

TEST(Wertformate, NeuerFaktorErsetztDieFormate) {
    ZustandZuruecksetzen();
    ZahlFormatWaehlen(0.01);
    ZahlFormatWaehlen(1.0);
    EXPECT_EQ(gTelegramm.Wertformat9, "%9.0lf");
}

TEST(Wertformate, BekannteMessperioden) {
    struct Fall { int mpProTag; int minuten; const char* text; };
    // The minutes are 1440 divided by the periods per day, for example 1440 / 96 = 15. The text
    // has two digits, as in "06 Min", and a whole day is given in hours.
    const Fall faelle[] = {
        {1, 1440, "24 Std"}, {24, 60, "60 Min"}, {48, 30, "30 Min"},
        {96, 15, "15 Min"},  {240, 6, "06 Min"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        gTelegramm.MpProTag = f.mpProTag;
        EXPECT_EQ(MessperiodeSetzen(), 0) << f.mpProTag;
        EXPECT_EQ(gTelegramm.Messperiode, f.minuten) << f.mpProTag;
        EXPECT_EQ(gTelegramm.MpText, f.text) << f.mpProTag;
    }
}

TEST(Wertformate, UnbekannteMessperiodeAendertNichts) {
    // 72 would divide the day evenly into 20 minutes and is still refused, so the table decides
    // and not the division. 60 and 1440 are period lengths in minutes, not valid counts per day.
    for (int code : {72, 0, -1, 2, 60, 1440, 255}) {
        ZustandZuruecksetzen();
        gTelegramm.MpProTag = 96;
        // A known period first, so that there are values an unknown code could spoil; 255 reports
        // the failure and the 15 minutes must survive it.
        ASSERT_EQ(MessperiodeSetzen(), 0);
        gTelegramm.MpProTag = code;
        EXPECT_EQ(MessperiodeSetzen(), 255) << code;
        EXPECT_EQ(gTelegramm.Messperiode, 15) << code;
        EXPECT_EQ(gTelegramm.MpText, "15 Min") << code;
    }
}
