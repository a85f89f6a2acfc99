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
// one made last on), over more than one piece of the memory, and new days made meanwhile: no
// place is ever handed out twice while its line lives, and no line loses a value.
TEST(Zeilenvorrat, KeinPlatzZweimalVergeben) {
    // A step: a day of `zeilen` lines made, or with zeilen 0 the day made `tag`-th (from 0) deleted.
    struct Schritt {
        int zeilen;
        std::size_t tag;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
    };
    const Fall faelle[] = {
        // A piece holds some 5000 lines: the second day runs into the second piece.
        {"made last first, then new ones", {{4000, 0}, {3000, 0}, {2500, 0}, {0, 2}, {0, 1}, {6000, 0}, {0, 0}, {100, 0}}},
        {"made first first", {{4000, 0}, {3000, 0}, {2500, 0}, {0, 0}, {3500, 0}, {0, 1}, {3500, 0}, {0, 2}}},
        {"middle first", {{4000, 0}, {3000, 0}, {2500, 0}, {0, 1}, {6000, 0}, {0, 2}, {0, 0}, {2000, 0}}},
        {"a new day between, then the one below", {{5000, 0}, {500, 0}, {0, 1}, {300, 0}, {0, 0}, {6000, 0}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<KanalTag*> tage;
        std::vector<int> laengen;
        for (const Schritt& schritt : fall.schritte) {
            if (schritt.zeilen > 0) {
                tage.push_back(Tag(schritt.zeilen, 100000 * static_cast<int>(tage.size() + 1)));
                laengen.push_back(schritt.zeilen);
            } else {
                delete tage[schritt.tag];
                tage[schritt.tag] = nullptr;
            }
            std::set<const void*> plaetze;
            std::size_t zeilen = 0;
            for (std::size_t k = 0; k < tage.size(); ++k) {
                if (!tage[k]) continue;
                EXPECT_TRUE(Unversehrt(tage[k], laengen[k], 100000 * static_cast<int>(k + 1))) << "day " << k;
                for (const LastprofilZeile* z = tage[k]->Zeilen; z; z = z->Vorheriger(), ++zeilen) plaetze.insert(z);
            }
            EXPECT_EQ(plaetze.size(), zeilen);
        }
        for (KanalTag* tag : tage) delete tag;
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
