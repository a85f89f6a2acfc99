// The memory of the line nodes that Vako_Asw keeps from job to job: nodes of a new list stand
// where those of the last one stood, each built anew, and in the sanitizer build a node used
// after its delete is still found.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "kanaltag.h"

using namespace vako::asw;

namespace {

// A chain of n lines with readings and status in every channel; the node made last holds
// all the others.
LastprofilZeile* Zeilen(int n) {
    LastprofilZeile* z = nullptr;
    for (int i = 0; i < n; ++i) {
        z = new LastprofilZeile(z, i + 1, "240301060000+01", 1);
        for (int c = 0; c < KanalAnzahl; ++c) z->KanalSetzen(c, "   1234.5", 1, 0x1234);
    }
    return z;
}

}  // namespace

// A second list takes the places of the first, and nothing of the first shows in it.
TEST(Zeilenvorrat, NeueKnotenAnAltenPlaetzenNeuGebaut) {
    LastprofilZeile* erste = Zeilen(5000);
    std::set<const void*> plaetze;
    for (const LastprofilZeile* z = erste; z; z = z->Vorheriger()) plaetze.insert(z);
    delete erste;

    LastprofilZeile* zweite = new LastprofilZeile(nullptr, 7, "240302060000+01", 2);
    int wieder = plaetze.count(zweite) ? 1 : 0;
    for (int i = 0; i < 99; ++i) {
        zweite = new LastprofilZeile(zweite, 8 + i, "240302060600+01", 2);
        wieder += plaetze.count(zweite) ? 1 : 0;
    }
    EXPECT_EQ(wieder, 100);
    for (const LastprofilZeile* z = zweite; z; z = z->Vorheriger()) {
        for (const KanalWert& k : z->Kanal) {
            EXPECT_TRUE(k.Wert.empty());
            EXPECT_EQ(k.Status, 0);
            EXPECT_EQ(k.Suffix, 0);
        }
    }
    delete zweite;
}

namespace {

// A day of its own holding a chain of n lines whose Onr count on from `erste`.
KanalTag* Tag(int n, int erste) {
    auto* tag = new KanalTag(nullptr, "24-03-01");
    for (int i = 0; i < n; ++i) tag->Zeilen = new LastprofilZeile(tag->Zeilen, erste + i, "240301060000+01", 1);
    return tag;
}

// Whether the day still holds the lines of Tag(n, erste), the one made last first.
bool Unversehrt(const KanalTag* tag, int n, int erste) {
    const LastprofilZeile* z = tag->Zeilen;
    for (int i = n - 1; i >= 0; --i, z = z->Vorheriger())
        if (!z || z->Onr != erste + i || std::string_view(z->Zeitstempel) != "240301060000+01") return false;
    return z == nullptr;
}

}  // namespace

// Days given back in and out of the order of their making (a day gives its lines back from the
// one made last on), over more than one piece of the memory, days cut short by the delete of one
// of their lines, and new days made meanwhile: no place is ever handed out twice while its line
// lives, and no line loses a value.
TEST(Zeilenvorrat, KeinPlatzZweimalVergeben) {
    enum class Art { Neu, Abwechselnd, Weg, Kappen };
    // A day of `zahl` lines made; two days of `zahl` lines each made a line at a time; the day made
    // `tag`-th (from 0) deleted; or that day's line with `zahl` lines above it deleted, which takes
    // the lines below it along.
    struct Schritt {
        Art art;
        int zahl;
        std::size_t tag;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
    };
    const auto neu = [](int zeilen) { return Schritt{Art::Neu, zeilen, 0}; };
    const auto abwechselnd = [](int zeilen) { return Schritt{Art::Abwechselnd, zeilen, 0}; };
    const auto weg = [](std::size_t tag) { return Schritt{Art::Weg, 0, tag}; };
    const auto kappen = [](std::size_t tag, int bleiben) { return Schritt{Art::Kappen, bleiben, tag}; };
    const Fall faelle[] = {
        // A piece holds some 5000 lines: the second day runs into the second piece.
        {"made last first, then new ones", {neu(4000), neu(3000), neu(2500), weg(2), weg(1), neu(6000), weg(0), neu(100)}},
        {"made first first", {neu(4000), neu(3000), neu(2500), weg(0), neu(3500), weg(1), neu(3500), weg(2)}},
        {"middle first", {neu(4000), neu(3000), neu(2500), weg(1), neu(6000), weg(2), weg(0), neu(2000)}},
        {"a new day between, then the one below", {neu(5000), neu(500), weg(1), neu(300), weg(0), neu(6000)}},
        {"the last day cut short, then deleted", {neu(300), neu(200), kappen(1, 50), weg(1), neu(400), weg(0)}},
        {"a day below cut short", {neu(300), neu(200), kappen(0, 120), neu(250), weg(0), weg(1), neu(500)}},
        {"two days made side by side", {neu(100), abwechselnd(300), weg(2), neu(50), weg(1), neu(700), weg(3)}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        struct Lebend {
            KanalTag* tag;
            int zeilen;
            int erste;
        };
        std::vector<Lebend> tage;
        for (const Schritt& schritt : fall.schritte) {
            if (schritt.art == Art::Neu) {
                const int erste = 100000 * static_cast<int>(tage.size() + 1);
                tage.push_back({Tag(schritt.zahl, erste), schritt.zahl, erste});
            } else if (schritt.art == Art::Abwechselnd) {
                const int erste = 100000 * static_cast<int>(tage.size() + 1);
                std::array<Lebend, 2> paar = {Lebend{new KanalTag(nullptr, "24-03-01"), schritt.zahl, erste},
                                              Lebend{new KanalTag(nullptr, "24-03-02"), schritt.zahl, erste + 50000}};
                for (int i = 0; i < schritt.zahl; ++i)
                    for (Lebend& t : paar)
                        t.tag->Zeilen = new LastprofilZeile(t.tag->Zeilen, t.erste + i, "240301060000+01", 1);
                tage.insert(tage.end(), paar.begin(), paar.end());
            } else if (schritt.art == Art::Weg) {
                delete tage[schritt.tag].tag;
                tage[schritt.tag].tag = nullptr;
            } else {
                Lebend& t = tage[schritt.tag];
                LastprofilZeile* z = t.tag->Zeilen;
                for (int i = 0; i < schritt.zahl; ++i) z = z->Vorheriger();
                delete z;
                t.erste += t.zeilen - schritt.zahl;
                t.zeilen = schritt.zahl;
            }
            std::set<const void*> plaetze;
            std::size_t zeilen = 0;
            for (std::size_t k = 0; k < tage.size(); ++k) {
                if (!tage[k].tag) continue;
                EXPECT_TRUE(Unversehrt(tage[k].tag, tage[k].zeilen, tage[k].erste)) << "day " << k;
                for (const LastprofilZeile* z = tage[k].tag->Zeilen; z; z = z->Vorheriger(), ++zeilen) plaetze.insert(z);
            }
            EXPECT_EQ(plaetze.size(), zeilen);
        }
        for (const Lebend& t : tage) delete t.tag;
    }
}

#ifdef VAKO_SANITIZER
// The sanitizer build marks a given-back place: reading a deleted node stops the process.
TEST(ZeilenvorratDeathTest, GeloeschterKnotenWirdGefunden) {
    EXPECT_DEATH(
        {
            LastprofilZeile* z = new LastprofilZeile(nullptr, 1, "240301060000+01", 1);
            delete z;
            volatile int32_t status = z->Status;
            (void)status;
        },
        "use-after-poison");
}
#endif
