// Water day nodes: construction with blank windows and the weekday, the chain walks
// and the deletion of very long lists.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "wassertag.h"

using namespace vako::dll;

TEST(WasserTag, NeuerTagMitLeerenFensternUndWochentag) {
    struct Fall { const char* datum; int wochentag; };
    // Weekdays run from 1 for Monday to 7 for Sunday. The year has two digits, and 99 must land in
    // 1999, not 2099, for the weekday to be right.
    const Fall faelle[] = {
        {"20-01-05", 7},  // a Sunday
        {"20-01-06", 1},
        {"24-02-29", 4},
        {"99-12-31", 5},  // 1999
    };
    for (const Fall& f : faelle) {
        WasserTag t(nullptr, f.datum);
        EXPECT_EQ(t.Datum, f.datum);
        EXPECT_EQ(t.WochentagNr, f.wochentag) << f.datum;
        const std::array<std::string, 4> leer{"      ", "      ", "      ", "      "};
        EXPECT_EQ(t.Fenster, leer);
        EXPECT_EQ(t.FensterWert, (std::array<int32_t, 4>{}));
        EXPECT_EQ(t.Maxima, (std::array<int32_t, 4>{}));
        EXPECT_EQ(t.Minima, (std::array<int32_t, 4>{}));
        EXPECT_EQ(t.Tagesmenge, 0);
        EXPECT_EQ(t.Naechster(), nullptr);
    }
}

TEST(WasserTag, SuchenUndLetzter) {
    WasserTag* c = new WasserTag(nullptr, "24-03-03");
    WasserTag* b = new WasserTag(c, "24-03-02");
    // a and b share a date, so a search from a must stop at the first match. Searching goes
    // forward from the node it is called on, which is why c does not find the earlier date, and a
    // shortened date matches nothing.
    WasserTag* a = new WasserTag(b, "24-03-02");
    EXPECT_EQ(a->Naechster(), b);
    EXPECT_EQ(a->Suchen("24-03-02"), a);
    EXPECT_EQ(b->Suchen("24-03-03"), c);
    EXPECT_EQ(c->Suchen("24-03-02"), nullptr);
    EXPECT_EQ(a->Suchen("24-03-0"), nullptr);
    EXPECT_EQ(a->Letzter(), c);
    EXPECT_EQ(c->Letzter(), c);
    delete a;
}

TEST(WasserTag, LangeListeOhneTiefeAufrufe) {
    WasserTag* kopf = nullptr;
    // With this many nodes, a walk or a destructor that called itself once per node could exhaust
    // the stack. The one different date belongs to the first node made, which is the last in the
    // chain.
    for (int i = 0; i < 300000; ++i) kopf = new WasserTag(kopf, i == 0 ? "24-12-31" : "24-01-01");
    EXPECT_EQ(kopf->Letzter()->Datum, "24-12-31");
    EXPECT_EQ(kopf->Suchen("24-12-31"), kopf->Letzter());
    delete kopf;
}
