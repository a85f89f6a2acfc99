// The RUNEK printout: whole pages compared with hand-checked files (readings, three
// columns of day totals, the oldest 63 days, a too wide total) and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "runekschreiben.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::dll;

namespace {

using druck_test::Skala;
using druck_test::TageAb;
using druck_test::ZeilenVon;

std::string Erwartet(const std::string& name) { return druck_test::Erwartet("runek", name); }

// A QEB device with 60-minute values.
class Runekausdruck : public druck_test::Ausdruck {
protected:
    Runekausdruck() : Ausdruck("runek.txt", RunekSchreiben) {}

    void SetUp() override {
        Ausdruck::SetUp();
        Telegrammdaten& t = gTelegramm;
        t.Geraeteklasse = 2;
        t.Geraetename = "RUNEK Ost 12  ";
        t.Geraetetyp = "QEB";
        t.Version = "";
        druck_test::Messperiode(24, 60, "60 Min");
        druck_test::UeberschriftSetzen("Zähler Süd");
        druck_test::KanNameSetzen("Volumen");
    }
};

}  // namespace

// Three month-change readings printed newest first; two of them carry a billing time and
// are dated the 1st of the following month at the day change; 30 days in two columns;
// the heading names the last month.
TEST_F(Runekausdruck, DreissigTageMitMonatswechseln) {
    Skala(6, 0.1, 1);
    std::vector<druck_test::Tag> tage;
    std::vector<std::string> daten = TageAb("15-05-20", 30);
    for (int k = 1; k <= 30; ++k) {
        druck_test::Tag tag{daten[static_cast<std::size_t>(k - 1)], {}};
        for (int p = 1; p <= 24; ++p) tag.werte.push_back(k + p);
        if (k == 5) tag.werte[0] = 50000;
        if (k == 30) tag.wertAnzahl = 4;
        tage.push_back(tag);
    }
    Liste(tage);
    gAbschlusstabelle[0] = {"15-06-18", "10:15", "", "  12999.9", 1, "", "", ""};
    gAbschlusstabelle[1] = {"15-06-01", "06:00", "", "  12345.6", 1, "   1234.5", "15-05-20", "17:00"};
    gAbschlusstabelle[2] = {"15-04-12", "08:15", "", "  11000.0", 0, "     45.1", "15-04-12", "08:15"};
    gAbschlusstabelle[3] = {"15-03-05", "07:30", "", "  10000.5", 0, "     40.0", "15-03-05", "07:30"};
    gTelegramm.AnzahlAbschluesse = 4;
    EXPECT_EQ(Drucken(), Erwartet("30_tage.txt"));
}

// One value a day over 70 days: only the oldest 63 stand in the table; a total wider
// than its column moves the rest of its line right.
TEST_F(Runekausdruck, SiebzigTageNurDieAeltesten63) {
    gTelegramm.MpProTag = 1;
    gTelegramm.Messperiode = 1440;
    Skala(0, 100.0, 0);
    std::vector<druck_test::Tag> tage;
    std::vector<std::string> daten = TageAb("15-01-01", 70);
    for (int k = 1; k <= 70; ++k) tage.push_back({daten[static_cast<std::size_t>(k - 1)], {k == 25 ? 2000000000 : k * 10}});
    Liste(tage);
    gAbschlusstabelle[0] = {"15-03-11", "09:00", "", "    555.5", 1, "", "", ""};
    gTelegramm.AnzahlAbschluesse = 1;
    std::string text = Drucken();
    EXPECT_EQ(text, Erwartet("70_tage.txt"));
    std::vector<std::string> zeilen = ZeilenVon(text);
    ASSERT_GT(zeilen.size(), 17u);
    EXPECT_EQ(zeilen[17], "So 04.01.15      4.000    " "25.01.15200000000000    " "15.02.15     46.000");
}

// Five days of one month: five table lines; a reading that came without a maximum
// prints no maximum, date or time; the zone line of the header.
TEST_F(Runekausdruck, FuenfTageEinMonat) {
    druck_test::Messperiode(96, 15, "15 Min");
    Skala(0, 0.01, 2);
    gTelegramm.Zeitzonen.Eintrag[0] = {"15-10-25", 1};
    std::vector<druck_test::Tag> tage;
    std::vector<std::string> daten = TageAb("15-09-07", 5);
    for (int k = 1; k <= 5; ++k) tage.push_back({daten[static_cast<std::size_t>(k - 1)], druck_test::Werte(96, k * 10)});
    Liste(tage);
    gAbschlusstabelle[0] = {"15-09-11", "10:15", "", "   999.99", 1, "", "", ""};
    gAbschlusstabelle[1] = {"15-09-01", "00:00", "", "   987.65", 1, "", "", ""};
    gTelegramm.AnzahlAbschluesse = 2;
    EXPECT_EQ(Drucken(), Erwartet("5_tage.txt"));
}

// Without month-change readings the dashed line follows the column heading directly.
TEST_F(Runekausdruck, OhneMonatswechselKeineZeilen) {
    for (int anzahl : {0, 1}) {
        SetUp();
        Skala(0, 1.0, 0);
        Liste({{"15-09-07", druck_test::Werte(24, 1)}});
        gAbschlusstabelle[0] = {"15-09-07", "10:15", "", "      7.0", 1, "", "", ""};
        gAbschlusstabelle[1] = {"15-08-01", "00:00", "", "      3.0", 1, "      1.0", "15-07-07", "10:00"};
        gTelegramm.AnzahlAbschluesse = anzahl;
        std::vector<std::string> zeilen = ZeilenVon(Drucken());
        ASSERT_GT(zeilen.size(), 14u) << anzahl;
        EXPECT_EQ(zeilen[9], "             bei Monatswechsel     Datum   Uhrzeit   Maximum") << anzahl;
        EXPECT_EQ(zeilen[10], druck_test::Strich) << anzahl;
        EXPECT_EQ(zeilen[14], "Mo 07.09.15         24    ") << anzahl;
    }
}

TEST_F(Runekausdruck, KeineTageKeineDatei) {
    gTelegramm.AnzahlTage = 0;
    ScheitertOhneDatei("Keine Meßwerte vorhanden");
}

TEST_F(Runekausdruck, ZielNichtBeschreibbar) {
    Skala(0, 1.0, 0);
    Liste({{"15-09-07", druck_test::Werte(24, 1)}});
    ZielImFehlendenOrdner();
}

// A count of days above the nodes of the list, or of readings above the table, stops
// at what is there.
TEST_F(Runekausdruck, ZaehlerUeberDieDatenHinaus) {
    Skala(24, -1e300, 0);
    Liste({{"15-09-07", druck_test::Werte(24, -1)}, {"15-09-08", {}, -3}});
    gTelegramm.AnzahlTage = 500;
    gTelegramm.AnzahlAbschluesse = 99;
    std::vector<std::string> zeilen = ZeilenVon(Drucken());
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.back(), "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019");
}
