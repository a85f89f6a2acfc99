// The load-profile printout of Vako_Asw on day lists built by hand: the grid of a block,
// marks, totals with and without parentheses, inserted rows, gaps, overflow pages, channels.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "druck_asw_testhilfe.h"
#include "kanaltag.h"
#include "lastschreiben.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

using namespace vako;
using namespace vako::asw;
using druck_asw::Blanks;
using druck_asw::Striche;
using druck_asw::Tag;
using druck_asw::Wert;
using druck_asw::Zeile;

namespace {

const std::string Leer(9, ' ');

// Stamps in zone 0 within March 2024, so local time is the stamp's time.
std::string Stempel(int tag, int stunde, int minute = 0) {
    if (stunde >= 24) {
        stunde -= 24;
        ++tag;
    }
    return Format("2403%02d%02d%02d00+00", {tag, stunde, minute});
}

std::string Datum(int tag) { return Format("24-03-%02d", {tag}); }

// A reading "%9.1f".
std::string Stand(double wert) { return Format("%9.1f", {wert}); }

// Owns the texts that the hand-built lines point to.
struct Liste {
    std::deque<std::string> texte;  // keeps its texts in place as it grows
    std::vector<Tag> tage;
    const char* Text(std::string s) {
        texte.push_back(std::move(s));
        return texte.back().c_str();
    }
    Tag& NeuerTag(int tag) {
        tage.push_back(Tag{Text(Datum(tag)), {}, {}});
        return tage.back();
    }
    void Neu(Tag& t, const std::string& stempel, int32_t status, std::vector<std::pair<double, int>> werte) {
        Zeile z{Text(stempel), status, {}};
        for (auto& [stand, kstatus] : werte) z.kanaele.push_back(Wert{Text(Stand(stand)), 0, kstatus});
        t.zeilen.push_back(z);
    }
    void Bauen() { druck_asw::ListeBauen(tage); }
    // Monday and Tuesday of hourly readings one apart after Sunday's closing value 0; on the day
    // `wiederholt` the stamp of period 20 comes again, half a unit on; Tuesday's period `fehlt`
    // (0: none) is missing.
    void ZweiTageMitWiederholung(int wiederholt, int fehlt = 0) {
        Tag& so = NeuerTag(3);
        Neu(so, Stempel(4, 6), 0x1001, {{0.0, 1}});
        double stand = 0.0;
        for (int tag : {4, 5}) {
            Tag& t = NeuerTag(tag);
            for (int k = 1; k <= 24; ++k) {
                stand += 1.0;
                if (tag == 5 && k == fehlt) continue;
                Neu(t, Stempel(tag, 6 + k), k == 24 ? 0x1001 : 0x0001, {{stand, 1}});
                if (tag == wiederholt && k == 20) {
                    stand += 0.5;
                    Neu(t, Stempel(tag, 6 + k), 0x0001, {{stand, 1}});
                }
            }
        }
        Bauen();
    }
};

class Lastdruck : public ::testing::Test {
protected:
    void SetUp() override {
        ziel = druck_asw::Frisch("lastschreiben");
        gTelegramm.AnzahlKanaele = 1;
        gTelegramm.Tageswechsel = 6;
        gTelegramm.Kanal[0].MpLastprofil = 60;
        gTelegramm.geraetename = Blanks(20);
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    // Rows of the block after the column header " Zeit ..." (the n-th of the printout).
    std::vector<std::string> Block(int n = 1) {
        zeilen = druck_asw::Zeilen(ziel);
        int gefunden = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].rfind(" Zeit", 0) == 0 && ++gefunden == n)
                return std::vector<std::string>(zeilen.begin() + static_cast<long>(i) + 1, zeilen.end());
        }
        return {};
    }
    static std::string Zeit(int r) { return Format("%02d:00", {(6 + r) % 24}); }

    std::string ziel;
    std::vector<std::string> zeilen;
};

// Monday and Tuesday of one week: the closing value of Sunday is the reference; Tuesday has
// a value with an error bit (it and the value after it, against it, are marked) and one
// missing value (the next one takes both periods; the total in parentheses).
TEST_F(Lastdruck, EinBlockMitMarkeUndLueckeImTag) {
    Liste l;
    Tag& so = l.NeuerTag(3);
    l.Neu(so, Stempel(4, 6), 0x1001, {{100.0, 1}});
    double stand = 100.0;
    for (int tag : {4, 5}) {
        Tag& t = l.NeuerTag(tag);
        for (int k = 1; k <= 24; ++k) {
            stand += tag == 4 ? 1.0 : 2.0;
            if (tag == 5 && k == 10) continue;
            l.Neu(t, Stempel(tag, 6 + k), k == 24 ? 0x1001 : 0x0001, {{stand, tag == 5 && k == 5 ? 0x0401 : 1}});
        }
    }
    l.Bauen();
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> block = Block();
    ASSERT_EQ(zeilen[15], " Zeit   Mo 04.   Di 05.   Mi 06.   Do 07.   Fr 08.   Sa 09.   So 10.");
    ASSERT_GE(block.size(), 28u);
    for (int r = 1; r <= 24; ++r) {
        std::string di = r == 5 || r == 6 ? "     2.0!" : r == 10 ? Leer : r == 11 ? "      4.0" : "      2.0";
        EXPECT_EQ(block[static_cast<std::size_t>(r - 1)], Zeit(r) + "      1.0" + di + Blanks(45)) << r;
    }
    EXPECT_EQ(block[24], Striche);
    EXPECT_EQ(block[25], "Summe     24.0  (48.0)!" + Blanks(45));
    EXPECT_EQ(block[26], "");
    EXPECT_EQ(block[27], "Besondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite: 1");
    EXPECT_EQ(block.size(), 28u);
}

// The same consumption read from readings with more decimals is written with those decimals,
// however often it came before with fewer.
TEST_F(Lastdruck, GleicherVerbrauchMitAnderenStellen) {
    Liste l;
    Tag& so = l.NeuerTag(3);
    l.Neu(so, Stempel(4, 6), 0x1001, {{0.0, 1}});
    Tag& mo = l.NeuerTag(4);
    for (int k = 1; k <= 24; ++k) {
        const std::string stand = Format(k <= 12 ? "%9.1f" : "%9.2f", {static_cast<double>(k)});
        mo.zeilen.push_back(Zeile{l.Text(Stempel(4, 6 + k)), k == 24 ? 0x1001 : 0x0001, {Wert{l.Text(stand), 0, 1}}});
    }
    l.Bauen();
    AswLastSchreiben();
    const std::vector<std::string> block = Block();
    ASSERT_GE(block.size(), 26u);
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(block[static_cast<std::size_t>(r - 1)], Zeit(r) + (r <= 12 ? "      1.0" : "     1.00") + Blanks(54)) << r;
    EXPECT_EQ(block[24], Striche);
    EXPECT_EQ(block[25], "Summe    24.00" + Blanks(54));
}

// A stamp that repeats gets a row of its own: the earlier day columns move down from it,
// with their totals; later columns and the time column keep every label.
TEST_F(Lastdruck, WiederholterStempelFuegtEineZeileEin) {
    Liste l;
    l.ZweiTageMitWiederholung(5);
    AswLastSchreiben();
    const std::vector<std::string> block = Block();
    ASSERT_GE(block.size(), 27u);
    for (int r = 1; r <= 25; ++r) {
        std::string zeile;
        if (r <= 20) zeile = Zeit(r) + "      1.0      1.0";
        else if (r == 21) zeile = Zeit(20) + Leer + "     0.5!";
        else zeile = Zeit(r - 1) + "      1.0      1.0";
        EXPECT_EQ(block[static_cast<std::size_t>(r - 1)], zeile + Blanks(45)) << r;
    }
    EXPECT_EQ(block[25], Striche);
    EXPECT_EQ(block[26], "Summe     24.0    24.5!" + Blanks(45));
}

// Monday's repeated stamp leaves a filler in Tuesday's column: a Tuesday with all its periods
// is complete, the filler counting as a taken row; one with a period missing is not.
TEST_F(Lastdruck, FuellungEinesFruherenTagesZaehltAlsBelegt) {
    struct Fall {
        int fehlt;  // Tuesday's missing period, 0 = none
        std::string summeDienstag;
    };
    for (const Fall& fall : {Fall{0, "     24.0"}, Fall{10, "   (24.0)"}}) {
        ZustandZuruecksetzen();
        SetUp();
        Liste l;
        l.ZweiTageMitWiederholung(4, fall.fehlt);
        AswLastSchreiben();
        const std::vector<std::string> block = Block();
        ASSERT_GE(block.size(), 27u) << fall.fehlt;
        EXPECT_EQ(block[20], Zeit(20) + "     0.5!" + Blanks(54)) << fall.fehlt;  // fillers in every later column
        EXPECT_EQ(block[25], Striche) << fall.fehlt;
        EXPECT_EQ(block[26], "Summe    24.5!" + fall.summeDienstag + Blanks(45)) << fall.fehlt;
    }
}

// After a missing Tuesday, Wednesday stands in its own column under its own date; a day of
// the next week opens a new block on a new page; the 1st of a month does too.
TEST_F(Lastdruck, TageNachEinerLueckeInIhrerSpalteUndNeueBloecke) {
    gTelegramm.Kanal[0].MpLastprofil = 1440;  // one value a day keeps the blocks short
    Liste l;
    Tag& vor = l.NeuerTag(3);
    l.Neu(vor, Stempel(4, 6), 0x1001, {{0.0, 1}});
    double stand = 0.0;
    for (int tag : {4, 6, 12}) {
        Tag& t = l.NeuerTag(tag);
        stand += tag;
        l.Neu(t, Stempel(tag + 1, 6), 0x1001, {{stand, 1}});
    }
    l.Bauen();
    AswLastSchreiben();
    const std::vector<std::string> erster = Block(1);
    ASSERT_GE(erster.size(), 3u);
    EXPECT_EQ(erster[0], "06:00      4.0" + Leer + "      6.0" + Blanks(36));
    EXPECT_EQ(erster[2], "Summe      4.0" + Leer + "      6.0" + Blanks(36));
    const std::vector<std::string> zweiter = Block(2);
    ASSERT_GE(zweiter.size(), 3u);
    EXPECT_EQ(zeilen[zeilen.size() - zweiter.size() - 1],
              " Zeit   Mo 11.   Di 12.   Mi 13.   Do 14.   Fr 15.   Sa 16.   So 17.");
    EXPECT_EQ(zweiter[0], "06:00" + Leer + "     12.0" + Blanks(45));
    // The new block starts a new page: footer of page 1, a form feed and page 2's header.
    int vorschuebe = 0;
    for (const std::string& z : zeilen) vorschuebe += !z.empty() && z[0] == '\f';
    EXPECT_EQ(vorschuebe, 1);
    EXPECT_EQ(zeilen.back(), Blanks(60) + "Seite: 2");
}

// A day without lines between two others: the walks that fetch the lines ahead pass over it
// in every channel, and the next day's consumption against the last reading stands in its
// own column.
TEST_F(Lastdruck, TagOhneZeilenZwischenZweiTagen) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.Kanal[0].MpLastprofil = 1440;
    gTelegramm.Kanal[1].MpLastprofil = 1440;
    Liste l;
    Tag& vor = l.NeuerTag(3);
    l.Neu(vor, Stempel(4, 6), 0x1001, {{0.0, 1}, {0.0, 1}});
    Tag& mo = l.NeuerTag(4);
    l.Neu(mo, Stempel(5, 6), 0x1001, {{4.0, 1}, {40.0, 1}});
    l.NeuerTag(5);
    Tag& mi = l.NeuerTag(6);
    l.Neu(mi, Stempel(7, 6), 0x1001, {{10.0, 1}, {100.0, 1}});
    l.Bauen();
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> k1 = Block(1);
    const std::vector<std::string> k2 = Block(2);
    ASSERT_GE(k1.size(), 1u);
    ASSERT_GE(k2.size(), 1u);
    EXPECT_EQ(k1[0], "06:00      4.0" + Leer + "      6.0" + Blanks(36));
    EXPECT_EQ(k2[0], "06:00     40.0" + Leer + "     60.0" + Blanks(36));
}

// A marked value that fills all nine places keeps its digits; the mark follows it.
TEST_F(Lastdruck, MarkierterWertBehaeltAlleZiffern) {
    Liste l;
    Tag& vor = l.NeuerTag(3);
    l.Neu(vor, Stempel(4, 6), 0x1001, {{0.0, 1}});
    Tag& t = l.NeuerTag(4);
    l.Neu(t, Stempel(4, 7), 0x0001, {{1234567.5, 0x8001}});
    l.Bauen();
    AswLastSchreiben();
    const std::vector<std::string> block = Block();
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block[0], "07:001234567.5!" + Blanks(54));
    EXPECT_EQ(block[2], "Summe1234567.5!" + Blanks(54));
}

// A week of consumptions of 21 digits: every cell is written whole, also where a row grows
// far beyond its seven columns of nine.
TEST_F(Lastdruck, BreiteWerteEinerGanzenWoche) {
    Liste l;
    Tag& so = l.NeuerTag(3);
    l.Neu(so, Stempel(4, 6), 0x1001, {{0.0, 1}});
    for (int tag = 4; tag <= 10; ++tag) {
        Tag& t = l.NeuerTag(tag);
        l.Neu(t, Stempel(tag, 7), 0x0001, {{(tag - 3) * 1e20, 1}});
    }
    l.Bauen();
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> block = Block();
    std::string werte;
    for (int i = 0; i < 7; ++i) werte += "100000000000000000000.0";
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block[0], "07:00" + werte);
    EXPECT_EQ(block[1], Striche);
    EXPECT_EQ(block[2], "Summe" + werte);
}

// Cells of 9 to 17 characters side by side in one row, and a marked one: each cell is
// written whole in its place, in rows of short cells as in rows with longer ones.
TEST_F(Lastdruck, ZellenVerschiedenerBreiteInEinerZeile) {
    // The consumptions of 07:00, 08:00 and 09:00, Monday to Sunday; Sunday's last one has an
    // error bit.
    const double verbrauch[3][7] = {{2.5, 12345678901234.5, 0.5, 1.5, 3.5, 4.5, 5.5},
                                    {123456789012345.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0},
                                    {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}};
    Liste l;
    Tag& so = l.NeuerTag(3);
    l.Neu(so, Stempel(4, 6), 0x1001, {{0.0, 1}});
    double stand = 0.0;
    for (int tag = 4; tag <= 10; ++tag) {
        Tag& t = l.NeuerTag(tag);
        for (int k = 0; k < 3; ++k) {
            stand += verbrauch[k][tag - 4];
            l.Neu(t, Stempel(tag, 7 + k), 0x0001, {{stand, tag == 10 && k == 2 ? 0x8001 : 1}});
        }
    }
    l.Bauen();
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> block = Block();
    ASSERT_GE(block.size(), 5u);
    EXPECT_EQ(block[0], "07:00      2.512345678901234.5      0.5      1.5      3.5      4.5      5.5");
    EXPECT_EQ(block[1], "08:00123456789012345.5      1.0      2.0      3.0      4.0      5.0      6.0");
    EXPECT_EQ(block[2], "09:00      0.5      0.5      0.5      0.5      0.5      0.5     0.5!");
    EXPECT_EQ(block[3], Striche);
    EXPECT_EQ(block[4], "Summe123456789012348.512345678901236.0      3.0      5.0      8.0     10.0    12.0!");
}

// 96 rows of 15 minutes: 40 on the channel's first page, 48 on an overflow page, 8 with the
// totals on a third; only the page that ends the block carries the special-events line.
TEST_F(Lastdruck, FuenfzehnMinutenUeberDreiSeiten) {
    gTelegramm.Kanal[0].MpLastprofil = 15;
    Liste l;
    Tag& vor = l.NeuerTag(3);
    l.Neu(vor, Stempel(4, 6), 0x1001, {{0.0, 1}});
    Tag& t = l.NeuerTag(4);
    for (int k = 1; k <= 96; ++k) {
        const int minuten = 6 * 60 + 15 * k;
        l.Neu(t, Stempel(4, minuten / 60, minuten % 60), k == 96 ? 0x1001 : 1, {{0.25 * k, k == 3 ? 0x0801 : 1}});
    }
    l.Bauen();
    AswLastSchreiben();
    zeilen = druck_asw::Zeilen(ziel);
    std::vector<std::size_t> koepfe;
    std::vector<std::string> fuesse;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].rfind(" Zeit", 0) == 0) koepfe.push_back(i);
        if (zeilen[i].find("Seite:") != std::string::npos) fuesse.push_back(zeilen[i]);
    }
    ASSERT_EQ(koepfe.size(), 3u);
    EXPECT_EQ(zeilen[koepfe[0] + 1].substr(0, 5), "06:15");
    EXPECT_EQ(zeilen[koepfe[0] + 40].substr(0, 5), "16:00");  // row 40 ends page 1
    EXPECT_EQ(zeilen[koepfe[1] + 1].substr(0, 5), "16:15");
    EXPECT_EQ(zeilen[koepfe[2] + 1].substr(0, 5), "04:15");  // row 89
    EXPECT_EQ(zeilen[koepfe[2] + 9], Striche);
    EXPECT_EQ(zeilen[koepfe[2] + 10].substr(0, 14), "Summe    24.0!");
    ASSERT_EQ(fuesse.size(), 3u);
    EXPECT_EQ(fuesse[0], Blanks(60) + "Seite: 1");
    EXPECT_EQ(fuesse[1], Blanks(60) + "Seite: 2");
    EXPECT_EQ(fuesse[2], "Besondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite: 3");
}

// A kind-8 line after the last value marks nothing, in neither channel; each channel
// starts on a new page with the page count going on.
TEST_F(Lastdruck, KeineVormerkungUeberDenKanalHinaus) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.Kanal[1].MpLastprofil = 60;
    Liste l;
    Tag& vor = l.NeuerTag(3);
    l.Neu(vor, Stempel(4, 6), 0x1001, {{0.0, 1}, {0.0, 1}});
    Tag& t = l.NeuerTag(4);
    l.Neu(t, Stempel(4, 7), 1, {{1.0, 1}, {2.0, 1}});
    l.Neu(t, Stempel(4, 7, 30), 8, {{1.0, 1}, {2.0, 1}});
    l.Bauen();
    AswLastSchreiben();
    const std::vector<std::string> k1 = Block(1);
    const std::vector<std::string> k2 = Block(2);
    ASSERT_GE(k2.size(), 5u);
    EXPECT_EQ(k1[0], "07:00      1.0" + Blanks(54));
    EXPECT_EQ(k2[0], "07:00      2.0" + Blanks(54));
    EXPECT_EQ(k2[2], "Summe      2.0" + Blanks(54));
    EXPECT_EQ(k2[4], Blanks(60) + "Seite: 2");
    EXPECT_EQ(k1[4], Blanks(60) + "Seite: 1");
    EXPECT_EQ(k1[5].substr(0, 1), "\f");  // page 2 opens with a form feed
}

// Week blocks from a Tuesday on, with one value a day: an intermediate reading adds its
// difference and marks the value, a falling reading and a changed suffix mark theirs; a
// block ends at a new week and at the 1st of a month. The firmware note after a block's
// footer follows the day before the next block's first day, after the last one the last
// day filled.
TEST_F(Lastdruck, WochenbloeckeMarkenUndFirmwarehinweis) {
    gTelegramm.Kanal[0].MpLastprofil = 1440;
    gTelegramm.FwDatumFix = 1;
    const std::string fw = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert.";
    druck_asw::ListeBauen({
        Tag{"12-02-20", {Zeile{"120221060000+00", 0x1001, {Wert{"     10.0"}}}}, {}},
        Tag{"12-02-21",
            {Zeile{"120221120000+00", 0x000A, {Wert{"     12.5", 0, 0x0003}}},
             Zeile{"120222060000+00", 0x1001, {Wert{"     15.0"}}}},
            {}},
        Tag{"12-02-27", {Zeile{"120228060000+00", 0x1001, {Wert{"     14.0"}}}}, {}},
        Tag{"12-02-28", {Zeile{"120229060000+00", 0x1001, {Wert{"     16.0", 1}}}}, {}},
        Tag{"12-03-01", {Zeile{"120302060000+00", 0x1001, {Wert{"     17.0", 1}}}}, {}},
    });
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::string vorkommnis = "Besondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13);
    const std::vector<std::string> b1 = Block(1);
    ASSERT_GE(b1.size(), 6u);
    EXPECT_EQ(zeilen[zeilen.size() - b1.size() - 1],
              " Zeit   Mo 20.   Di 21.   Mi 22.   Do 23.   Fr 24.   Sa 25.   So 26.");
    EXPECT_EQ(b1[0], "06:00" + Leer + "     5.0!" + Blanks(45));
    EXPECT_EQ(b1[2], "Summe" + Leer + "     5.0!" + Blanks(45));
    EXPECT_EQ(b1[4], vorkommnis + "Seite: 1");
    EXPECT_EQ(b1[5].substr(0, 1), "\f");  // the day before the 27th is before 29.02.2012: no note
    const std::vector<std::string> b2 = Block(2);
    ASSERT_GE(b2.size(), 6u);
    EXPECT_EQ(zeilen[zeilen.size() - b2.size() - 1],
              " Zeit   Mo 27.   Di 28.   Mi 29.   Do 01.   Fr 02.   Sa 03.   So 04.");
    EXPECT_EQ(b2[0], "06:00    -1.0!     2.0!" + Blanks(45));
    EXPECT_EQ(b2[2], "Summe    -1.0!     2.0!" + Blanks(45));
    EXPECT_EQ(b2[4], vorkommnis + "Seite: 2");
    EXPECT_EQ(b2[5].substr(0, fw.size() + 1), fw + "\f");  // the day before the 1st: 29.02.2012
    const std::vector<std::string> b3 = Block(3);
    ASSERT_EQ(b3.size(), 6u);
    EXPECT_EQ(zeilen[zeilen.size() - b3.size() - 1],
              " Zeit   Mo 27.   Di 28.   Mi 29.   Do 01.   Fr 02.   Sa 03.   So 04.");
    EXPECT_NE(zeilen[zeilen.size() - b3.size() - 7].find("Lastprofil vom März 2012"), std::string::npos);
    EXPECT_EQ(b3[0], "06:00" + Leer + Leer + Leer + "      1.0" + Blanks(27));
    EXPECT_EQ(b3[2], "Summe" + Leer + Leer + Leer + "      1.0" + Blanks(27));
    EXPECT_EQ(b3[4], Blanks(60) + "Seite: 3");
    EXPECT_EQ(b3[5], fw);
}

// Four channels of March 2024 (gas days 1..30) at 6 minutes, 0.1 a period in every channel:
// a printout far longer than one piece of the file.
void MaerzInSechsMinuten(Liste& l) {
    gTelegramm.AnzahlKanaele = 4;
    for (auto& k : gTelegramm.Kanal) k.MpLastprofil = 6;
    int schritt = 0;
    for (int tag = 1; tag <= 30; ++tag) {
        Tag& t = l.NeuerTag(tag);
        for (int k = 1; k <= 240; ++k) {
            const int minuten = 6 * 60 + 6 * k;
            const double stand = 0.1 * ++schritt;
            l.Neu(t, Stempel(tag, minuten / 60, minuten % 60), k == 240 ? 0x1001 : 1,
                  {{stand, 1}, {stand, 1}, {stand, 1}, {stand, 1}});
        }
    }
    l.Bauen();
}

// Written in pieces, the printout loses, repeats and reorders nothing: the page numbers
// run on through all channels, and every period after the first of each channel shows its
// consumption once.
TEST_F(Lastdruck, LangerDruckInStueckenVollstaendig) {
    Liste l;
    MaerzInSechsMinuten(l);
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    ASSERT_GT(testdateien::Lesen(ziel).size(), Zielstuecke::Stueckgroesse);
    zeilen = druck_asw::Zeilen(ziel);
    int seite = 0;
    int werte = 0;
    int kanal = 0;
    std::vector<int> werteJeKanal(4, 0);
    for (const std::string& z : zeilen) {
        if (const std::size_t s = z.find("Seite:"); s != std::string::npos) {
            EXPECT_EQ(z.substr(s), Format("Seite:%2d", {++seite}));
        }
        if (z.rfind("Gerätetyp:", 0) == 0 && z.find("Kanal ") != std::string::npos)
            kanal = z[z.find("Kanal ") + 6] - '1';
        const bool rasterzeile = z.size() >= 5 && z[2] == ':' && z.rfind("Zeit", 0) != 0;
        if (!rasterzeile) continue;
        for (std::size_t zelle = 5; zelle + 9 <= z.size(); zelle += 9) {
            const std::string text = z.substr(zelle, 9);
            if (text == Leer) continue;
            EXPECT_EQ(text, "      0.1") << z;
            ++werte;
            if (kanal >= 0 && kanal < 4) ++werteJeKanal[static_cast<std::size_t>(kanal)];
        }
    }
    EXPECT_GE(seite, 4 * 5);
    EXPECT_EQ(werte, 4 * (30 * 240 - 1));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(werteJeKanal[static_cast<std::size_t>(k)], 30 * 240 - 1) << k;
}

// A long printout whose Ziel cannot be opened, or takes no byte, leaves the same error and
// no file, as a short one does.
TEST_F(Lastdruck, LangerDruckOhneZiel) {
    Liste l;
    MaerzInSechsMinuten(l);
    const std::filesystem::path fehlt = std::filesystem::path(ziel).parent_path() / "fehlt" / "druck.txt";
    druck_asw::TextSetzenIn(gAuftrag.Ziel, sizeof gAuftrag.Ziel, gAuftrag.LenZiel, fehlt.string());
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Ziel-Datei kann nicht geöffnet werden");
    EXPECT_FALSE(std::filesystem::exists(fehlt));

    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that takes no byte";
    gAuftrag.Fehler = 0;
    druck_asw::TextSetzenIn(gAuftrag.Ziel, sizeof gAuftrag.Ziel, gAuftrag.LenZiel, "/dev/full");
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Ziel-Datei kann nicht geöffnet werden");
}

TEST_F(Lastdruck, OhneTageKeineDateiOhneKanalEineLeere) {
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Keine Meßwerte vorhanden");
    EXPECT_FALSE(std::filesystem::exists(ziel));

    gAuftrag.Fehler = 0;
    Liste l;
    Tag& t = l.NeuerTag(4);
    l.Neu(t, Stempel(4, 7), 1, {{1.0, 1}});
    l.Bauen();
    gTelegramm.AnzahlKanaele = 0;
    AswLastSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_TRUE(std::filesystem::exists(ziel));
    EXPECT_EQ(testdateien::Lesen(ziel), "");
}

}  // namespace
