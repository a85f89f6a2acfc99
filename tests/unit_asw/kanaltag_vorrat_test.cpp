// The memory of the line nodes that Vako_Asw keeps from job to job: nodes of a new list stand
// where those of the last one stood, each built anew, and in the sanitizer build a node used
// after its delete is still found.
#include <gtest/gtest.h>

#include <set>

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
