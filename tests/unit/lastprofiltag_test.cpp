// Load-profile day nodes: construction, bounded value access, the chain walks, the
// day statistics, the weekdays, the recycling of dropped days and the deletion of very long lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "datum.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"

using namespace vako::dll;

namespace {

// A day of `mp` periods with the given values in periods 1.. and its valid count.
LastprofilTag* Tag(LastprofilTag* naechster, const std::string& datum, int mp, const std::vector<int32_t>& werte,
                   int wertAnzahl) {
    LastprofilTag* t = new LastprofilTag(naechster, datum, mp);
    for (std::size_t i = 0; i < werte.size(); ++i) t->WertSetzen(static_cast<int>(i) + 1, werte[i]);
    t->WertAnzahl = wertAnzahl;
    return t;
}

// The statistics of one day of `mp` periods holding `werte`, `wertAnzahl` of them valid.
void StatistikPruefen(const char* name, int mp, const std::vector<int32_t>& werte, int wertAnzahl, int maxIndex,
                      int minIndex, int32_t summe) {
    LastprofilTag* t = Tag(nullptr, "24-03-01", mp, werte, wertAnzahl);
    t->Statistik();
    EXPECT_EQ(t->MaxIndex, maxIndex) << name;
    EXPECT_EQ(t->MinIndex, minIndex) << name;
    EXPECT_EQ(t->Tagessumme, summe) << name;
    delete t;
}

}  // namespace

TEST(LastprofilTag, NeuerTagIstLeerUndVorDemNaechsten) {
    LastprofilTag* alt = new LastprofilTag(nullptr, "24-03-02", 24);
    LastprofilTag* neu = new LastprofilTag(alt, "24-03-01", 24);
    EXPECT_EQ(neu->Datum, "24-03-01");
    EXPECT_EQ(neu->Naechster(), alt);
    EXPECT_EQ(neu->WertAnzahl, 24);
    EXPECT_EQ(neu->Laenge(), 24);
    EXPECT_EQ(neu->WochentagNr, 0);
    EXPECT_EQ(neu->MaxIndex, 0);
    EXPECT_EQ(neu->MinIndex, 0);
    EXPECT_EQ(neu->Tagessumme, 0);
    EXPECT_EQ(neu->Werte, std::vector<int32_t>(25, 0));
    delete neu;
}

TEST(LastprofilTag, WerteNurInnerhalbDesFeldes) {
    LastprofilTag t(nullptr, "24-03-01", 1);
    t.WertSetzen(1, 4711);
    t.WertSetzen(2, 99);    // beyond the one period: ignored
    t.WertSetzen(-1, 99);   // before the array: ignored
    EXPECT_EQ(t.Werte, (std::vector<int32_t>{0, 4711}));
    EXPECT_EQ(t.Wert(1), 4711);
    EXPECT_EQ(t.Wert(2), 0);
    EXPECT_EQ(t.Wert(-5), 0);
}

TEST(LastprofilTag, StatistikEinesTages) {
    struct Fall {
        const char* name;
        std::vector<int32_t> werte;  // periods 1..4 of a day of 4 slots
        int wertAnzahl;
        int maxIndex, minIndex;
        int32_t summe;
    };
    const Fall faelle[] = {
        {"ohne Werte", {5, 9, 1, 3}, 0, 0, 0, 0},
        {"negative Anzahl", {5, 9, 1, 3}, -3, 0, 0, 0},
        {"alles null", {0, 0, 0, 0}, 4, 0, 1, 0},
        {"gleiche Spitzen", {5, 9, 9, 2}, 4, 2, 4, 25},
        {"gleiche Taeler", {7, 2, 8, 2}, 4, 3, 2, 19},
        {"nur gueltige Perioden", {1, 50, 3, 0}, 2, 2, 1, 51},
        {"Anzahl ueber dem Feld", {6, 4, 8, 2}, 10, 3, 4, 20},
        {"ab 65535 kein Minimum", {65535, 70000, 65535, 65536}, 4, 2, 0, 266606},
        {"vorzeichenlos verglichen", {3, -1, 7, 65534}, 4, 2, 1, 65543},
        {"Summe laeuft ueber", {INT32_MAX, 1, 0, 0}, 2, 1, 2, INT32_MIN},
    };
    for (const Fall& f : faelle) {
        StatistikPruefen(f.name, 4, f.werte, f.wertAnzahl, f.maxIndex, f.minIndex, f.summe);
    }
}

TEST(LastprofilTag, StatistikLangerTageFindetDenErstenTreffer) {
    // A day of 21 periods: every position of the largest and smallest value, in the first
    // and the later periods, twice, and where only the valid count reaches.
    struct Fall {
        const char* name;
        int32_t grund;                                // the value of every period not set
        std::vector<std::pair<int, int32_t>> setzen;  // period, value
        int wertAnzahl;
        int maxIndex, minIndex;
        int32_t summe;
    };
    const Fall faelle[] = {
        {"ganz gleich", 100, {}, 21, 1, 1, 2100},
        {"Spitze vorn, Tal hinten", 100, {{1, 500}, {21, 3}}, 21, 1, 21, 2403},
        {"Spitze hinten, Tal vorn", 100, {{21, 500}, {1, 3}}, 21, 21, 1, 2403},
        {"zweimal, der erste zaehlt", 100, {{15, 900}, {7, 900}, {19, 1}, {12, 1}}, 21, 7, 12, 3502},
        {"in der Mitte", 100, {{9, 101}, {16, 99}}, 21, 9, 16, 2100},
        {"nur gueltige Perioden", 100, {{20, 900}, {4, 50}, {18, 7}}, 17, 1, 4, 1650},
        {"vorzeichenlos: -1 ist der groesste", 100, {{13, -1}, {14, 70000}}, 21, 13, 1, 71899},
        {"ab 65535 kein Minimum", 65535, {{11, 70000}}, 21, 11, 0, 1380700},
        {"alles null: kein Maximum", 0, {}, 21, 0, 1, 0},
        // on both sides of the largest value of 15 bits
        {"bis 0x7FFF", 100, {{5, 0x7FFF}, {17, 0x7FFF}, {9, 99}}, 21, 5, 9, 67433},
        {"ab 0x8000", 100, {{6, 0x8000}, {3, 7}}, 21, 6, 3, 34675},
        {"0x7FFF ueberall", 0x7FFF, {}, 21, 1, 1, 688107},
        // large values only in the last periods, after the first blocks of sixteen
        {"0x8000 ganz hinten", 100, {{21, 0x8000}, {20, 5}}, 21, 21, 20, 34673},
        {"-1 ganz hinten", 100, {{21, -1}}, 21, 21, 1, 1999},
        // values whose lower 16 bits alone would look small, negative or zero
        {"unten 7, aber 0x10007", 100, {{5, 0x10007}}, 21, 5, 1, 67543},
        {"unten 0x8000, aber 0x18000", 100, {{5, 0x18000}}, 21, 5, 1, 100304},
        {"unten 0, aber 0x10000", 100, {{18, 0x10000}}, 21, 18, 1, 67536},
        {"0xFFFE ist ein Minimum", 0xFFFF, {{21, 0xFFFE}}, 21, 1, 21, 1376234},
    };
    for (const Fall& f : faelle) {
        std::vector<int32_t> werte(21, f.grund);
        for (auto [periode, wert] : f.setzen) werte[static_cast<std::size_t>(periode - 1)] = wert;
        StatistikPruefen(f.name, 21, werte, f.wertAnzahl, f.maxIndex, f.minIndex, f.summe);
    }
}

TEST(LastprofilTag, StatistikEinesVollenTages) {
    // 240 periods of six minutes; the extremes in the last two.
    std::vector<int32_t> werte(240, 100);
    werte[238] = 900;
    werte[239] = 7;
    LastprofilTag* t = Tag(nullptr, "24-03-01", 240, werte, 240);
    t->Statistik();
    EXPECT_EQ(t->MaxIndex, 239);
    EXPECT_EQ(t->MinIndex, 240);
    EXPECT_EQ(t->Tagessumme, 24707);
    delete t;
}

TEST(LastprofilTag, StatistikFindetDenErstenTrefferAnJederStelle) {
    // Days of 240, 96, 24 and 45 periods, 40 of 45 valid: the largest value at every period
    // p, again at a later one, the smallest at every period q, again at a later one; both in
    // one step of the search, in different ones, and in the periods behind the last full step.
    struct Fall {
        int mp, wertAnzahl;
    };
    const Fall faelle[] = {{240, 240}, {96, 96}, {24, 24}, {45, 40}};
    for (const Fall& f : faelle) {
        for (int p = 1; p <= f.wertAnzahl; ++p) {
            for (int q = 1; q <= f.wertAnzahl; ++q) {
                if (q == p) continue;
                std::vector<int32_t> werte(static_cast<std::size_t>(f.mp), 100);
                // behind the valid ones: larger and smaller than both, never counted
                for (int i = f.wertAnzahl; i < f.mp; ++i) werte[static_cast<std::size_t>(i)] = i % 2 ? 5000 : 1;
                const int p2 = p + 7, q2 = q + 3;
                if (p2 <= f.wertAnzahl && p2 != q) werte[static_cast<std::size_t>(p2 - 1)] = 900;
                if (q2 <= f.wertAnzahl && q2 != p && q2 != p2) werte[static_cast<std::size_t>(q2 - 1)] = 7;
                werte[static_cast<std::size_t>(p - 1)] = 900;
                werte[static_cast<std::size_t>(q - 1)] = 7;
                LastprofilTag* t = Tag(nullptr, "24-03-01", f.mp, werte, f.wertAnzahl);
                t->Statistik();
                ASSERT_EQ(t->MaxIndex, p) << f.mp << " p " << p << " q " << q;
                ASSERT_EQ(t->MinIndex, q) << f.mp << " p " << p << " q " << q;
                delete t;
            }
        }
    }
}

TEST(LastprofilTag, StatistikFindetEinenGrossenWertAnJederStelle) {
    // A day of 240 periods of 100 with the smallest value 7 at period 120 and one value above
    // 0x7FFF at every period p: it is the largest (read unsigned), and it leaves the smallest
    // and the sum as they are, whatever its 16-bit halves look like on their own.
    struct Fall {
        const char* name;
        uint32_t wert;
    };
    const Fall faelle[] = {
        {"0x8000", 0x8000u},
        {"0xFFFF", 0xFFFFu},
        {"unten 0", 0x10000u},
        {"unten 7", 0x10007u},
        {"oben 0x7FFF, unten 0", 0x7FFF0000u},
        {"oben 0x7FFF, unten 100", 0x7FFF0064u},
        {"oben 0x8000, unten 0", 0x80000000u},
        {"oben 0x8000, unten 100", 0x80000064u},
        {"-1", 0xFFFFFFFFu},
    };
    for (const Fall& f : faelle) {
        for (int p = 1; p <= 240; ++p) {
            if (p == 120) continue;
            std::vector<int32_t> werte(240, 100);
            werte[119] = 7;
            werte[static_cast<std::size_t>(p - 1)] = static_cast<int32_t>(f.wert);
            LastprofilTag* t = Tag(nullptr, "24-03-01", 240, werte, 240);
            t->Statistik();
            ASSERT_EQ(t->MaxIndex, p) << f.name << " p " << p;
            ASSERT_EQ(t->MinIndex, 120) << f.name << " p " << p;
            ASSERT_EQ(static_cast<uint32_t>(t->Tagessumme), 238u * 100u + 7u + f.wert) << f.name << " p " << p;
            delete t;
        }
    }
}

TEST(LastprofilTag, WochentageDerTageFolge) {
    // Monday is 1, Sunday 7. Without expected weekdays: each text as the calendar reads it alone
    // (texts the day list takes from the one before only when both are usual dates of one month).
    struct Fall {
        const char* name;
        std::vector<std::string> daten;  // from the head on
        std::vector<int> wochentage;
    };
    const Fall faelle[] = {
        {"ueber Schalttag und Monat", {"24-02-27", "24-02-28", "24-02-29", "24-03-01", "24-03-02"}, {2, 3, 4, 5, 6}},
        {"rueckwaerts und mit Luecken", {"24-03-31", "24-03-30", "24-03-15", "24-03-04", "24-03-01"}, {7, 6, 5, 1, 5}},
        {"ueber den Jahrhundertwechsel", {"99-12-31", "00-01-01"}, {5, 6}},
        {"gleicher Tag zweimal", {"24-03-01", "24-03-01"}, {5, 5}},
        // the widest steps two day numbers can make, forward and back
        {"von 00 bis 99", {"24-03-00", "24-03-99", "24-03-00", "24-03-01"}, {4, 5, 4, 5}},
        {"kurzer Tag", {"24-03-01", "24-03-2", "24-03-03"}, {}},
        {"langer Text", {"24-03-01", "24-03-02 ", "24-03-03"}, {}},
        {"Tag ohne Ziffern", {"24-03-01", "24-03-0x", "24-03-03"}, {}},
        {"Monat ohne Ziffern", {"24-0a-01", "24-0a-02"}, {}},
        {"Jahr ohne Ziffern", {"2x-03-01", "2x-03-02"}, {}},
        {"Tag 32", {"24-01-31", "24-01-32"}, {}},
        {"NUL im Text", {"24-03-01", std::string("24\0" "03-02", 8), std::string("24-03\0" "03", 8)}, {}},
        {"NUL nach dem Monat", {std::string("24-03\0" "01", 8), std::string("24-03\0" "02", 8)}, {}},
        {"NUL im Jahr", {std::string("2\0" "-03-01", 8), std::string("2\0" "-03-02", 8)}, {}},
        {"NUL im Monat", {std::string("24-0\0" "-01", 8), std::string("24-0\0" "-02", 8)}, {}},
        {"NUL vorn", {std::string("24\0" "03-01", 8), std::string("24\0" "03-02", 8)}, {}},
    };
    for (const Fall& f : faelle) {
        LastprofilTag* kopf = nullptr;
        for (auto d = f.daten.rbegin(); d != f.daten.rend(); ++d) kopf = new LastprofilTag(kopf, *d, 1);
        kopf->Statistik();
        std::size_t i = 0;
        for (const LastprofilTag* t = kopf; t; t = t->Folgetag, ++i) {
            const int erwartet = f.wochentage.empty() ? vako::Wochentag(f.daten[i]) : f.wochentage[i];
            EXPECT_EQ(t->WochentagNr, erwartet) << f.name << ": " << i;
        }
        delete kopf;
    }
}

TEST(LastprofilTag, NeueTageNachVerworfenenSindLeer) {
    // Dropped days leave their memory for new ones: a new day still has only zeros, and
    // as many slots as its own period count asks for, whatever the dropped days held.
    struct Fall {
        int vorher, danach;
    };
    const Fall faelle[] = {{240, 24}, {24, 240}, {96, 96}, {1440, 0}, {5, -3}, {-3, 5}};
    for (const Fall& f : faelle) {
        LastprofilTag* c = new LastprofilTag(nullptr, "24-03-03", f.vorher);
        LastprofilTag* b = new LastprofilTag(c, "24-03-02", f.vorher);
        LastprofilTag* a = new LastprofilTag(b, "24-03-01", f.vorher);
        for (LastprofilTag* t = a; t; t = t->Folgetag) {
            std::fill(t->Werte.begin(), t->Werte.end(), 0x5A5A5A5A);
            t->MaxIndex = t->MinIndex = t->Tagessumme = 77;
        }
        {
            LastprofilTag aufDemStapel(nullptr, "24-03-04", f.vorher);
            std::fill(aufDemStapel.Werte.begin(), aufDemStapel.Werte.end(), -1);
        }
        delete a->Folgetag;  // a tail first, as the finishing step drops days
        a->Folgetag = nullptr;
        delete a;

        const std::size_t slots = static_cast<std::size_t>(f.danach > 0 ? f.danach : 0) + 1;
        LastprofilTag* neu = nullptr;
        for (int i = 0; i < 5; ++i) neu = new LastprofilTag(neu, "24-04-01", f.danach);
        for (const LastprofilTag* t = neu; t; t = t->Folgetag) {
            EXPECT_EQ(t->Werte, std::vector<int32_t>(slots, 0)) << f.vorher << " -> " << f.danach;
            EXPECT_EQ(t->WertAnzahl, f.danach);
            EXPECT_EQ(t->MaxIndex, 0);
            EXPECT_EQ(t->MinIndex, 0);
            EXPECT_EQ(t->Tagessumme, 0);
            EXPECT_EQ(t->Datum, "24-04-01");
        }
        delete neu;
    }
}

TEST(LastprofilTag, ZuFuellendeTageNachVerworfenen) {
    // A day for a reader that fills all its slots: as many slots as its period count, slot 0
    // and the statistic fields at 0 whatever the dropped days held; a plain day made after
    // dropped filled days is all zeros again.
    struct Fall {
        int vorher, danach;
    };
    const Fall faelle[] = {{240, 24}, {24, 240}, {96, 96}, {5, -3}, {-3, 5}};
    for (const Fall& f : faelle) {
        LastprofilTag* alt = nullptr;
        for (int i = 0; i < 3; ++i) {
            alt = new LastprofilTag(alt, "24-03-01", f.vorher, LastprofilTag::ZuFuellen{});
            std::fill(alt->Werte.begin(), alt->Werte.end(), 0x5A5A5A5A);
            alt->MaxIndex = alt->MinIndex = alt->Tagessumme = 77;
        }
        delete alt;
        const std::size_t slots = static_cast<std::size_t>(f.danach > 0 ? f.danach : 0) + 1;
        LastprofilTag* neu = nullptr;
        for (int i = 0; i < 3; ++i) neu = new LastprofilTag(neu, "24-04-01", f.danach, LastprofilTag::ZuFuellen{});
        for (LastprofilTag* t = neu; t; t = t->Folgetag) {
            ASSERT_EQ(t->Werte.size(), slots) << f.vorher << " -> " << f.danach;
            EXPECT_EQ(t->Werte[0], 0);
            EXPECT_EQ(t->Laenge(), f.danach > 0 ? f.danach : 0);
            EXPECT_EQ(t->Perioden(), f.danach > 0 ? f.danach : 0);
            EXPECT_EQ(t->WertAnzahl, f.danach);
            EXPECT_EQ(t->MaxIndex, 0);
            EXPECT_EQ(t->MinIndex, 0);
            EXPECT_EQ(t->Tagessumme, 0);
            EXPECT_EQ(t->Datum, "24-04-01");
            std::fill(t->Werte.begin(), t->Werte.end(), -1);
        }
        delete neu;
        LastprofilTag leer(nullptr, "24-05-01", f.vorher);
        EXPECT_EQ(leer.Werte, std::vector<int32_t>(static_cast<std::size_t>(f.vorher > 0 ? f.vorher : 0) + 1, 0));
    }
}

TEST(LastprofilTag, StatistikAbDiesemTagBisZumEnde) {
    // 20-01-04 is a Saturday.
    LastprofilTag* c = Tag(nullptr, "20-01-06", 2, {1, 1}, 2);
    LastprofilTag* b = Tag(c, "20-01-05", 2, {10, 30}, 2);
    LastprofilTag* a = Tag(b, "20-01-04", 2, {8, 4}, 2);
    b->Statistik();
    EXPECT_EQ(a->WochentagNr, 0);
    EXPECT_EQ(a->Tagessumme, 0);
    EXPECT_EQ(b->WochentagNr, 7);
    EXPECT_EQ(b->Tagessumme, 40);
    EXPECT_EQ(b->MaxIndex, 2);
    EXPECT_EQ(c->WochentagNr, 1);
    EXPECT_EQ(c->Tagessumme, 2);
    EXPECT_EQ(c->MaxIndex, 1);
    EXPECT_EQ(c->MinIndex, 1);
    a->Statistik();
    EXPECT_EQ(a->WochentagNr, 6);
    EXPECT_EQ(a->MaxIndex, 1);
    EXPECT_EQ(a->MinIndex, 2);
    EXPECT_EQ(a->Tagessumme, 12);
    delete a;
}

TEST(LastprofilTag, SuchenUndLetzter) {
    LastprofilTag* d = new LastprofilTag(nullptr, "24-03-03", 24);
    LastprofilTag* c = new LastprofilTag(d, "24-03-02", 24);
    LastprofilTag* b = new LastprofilTag(c, "24-03-02", 24);
    LastprofilTag* a = new LastprofilTag(b, "24-03-01", 24);
    EXPECT_EQ(a->Suchen("24-03-02"), b);  // the one nearer the head
    EXPECT_EQ(c->Suchen("24-03-02"), c);
    EXPECT_EQ(c->Suchen("24-03-01"), nullptr);  // only from this node on
    EXPECT_EQ(a->Suchen("24-03-0"), nullptr);   // exact texts only
    EXPECT_EQ(a->Suchen("24-03-03 "), nullptr);
    EXPECT_EQ(a->Letzter(), d);
    EXPECT_EQ(d->Letzter(), d);
    delete a;
}

TEST(LastprofilTag, LangeListeOhneTiefeAufrufe) {
    // Far more days than a call stack could take recursively.
    LastprofilTag* kopf = nullptr;
    for (int i = 0; i < 300000; ++i) kopf = new LastprofilTag(kopf, i == 0 ? "99-12-31" : "24-01-01", 1);
    EXPECT_EQ(kopf->Letzter()->Datum, "99-12-31");
    EXPECT_EQ(kopf->Suchen("99-12-31"), kopf->Letzter());
    kopf->Statistik();
    EXPECT_EQ(kopf->Letzter()->WochentagNr, 5);  // 31.12.1999 was a Friday
    delete kopf;
}
