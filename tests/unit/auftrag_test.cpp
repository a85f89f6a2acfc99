// Job-text parser, take-over, status text and write-back of the job record.
#include <gtest/gtest.h>

#include <cstring>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "telegrammdaten.h"

using namespace vako;

TEST(Auftrag, LeererAuftragstext) {
    dll::ZustandZuruecksetzen();
    GetAuftragFromData("");
    dll::AuftragUebernehmen(nullptr);
    EXPECT_EQ(GewaehlteVariante, 1);
    EXPECT_EQ(GetAuftragsData(), "|||0|0|0|||0|||0|");
}
