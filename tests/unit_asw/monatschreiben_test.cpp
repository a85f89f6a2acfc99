// The month printout of Vako_Asw on day lists built by hand: rows of the day-change lines,
// marks, the page break at a month change with its line printed twice, and the failures.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_asw_testhilfe.h"
#include "kanaltag.h"
#include "monatschreiben.h"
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

class Monatsdruck : public ::testing::Test {
protected:
    void SetUp() override {
        ziel = druck_asw::Frisch("monatschreiben");
        gTelegramm.AnzahlKanaele = 2;
        gTelegramm.Tageswechsel = 6;
        gTelegramm.Kanal[0].MpLastprofil = 60;
        gTelegramm.Kanal[1].MpLastprofil = 60;
        gTelegramm.geraetename = Blanks(20);
        gTelegramm.battkap = "?? % ";
        gTelegramm.battx = "--------";
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    std::string ziel;
};

// One line of two channels: channel 1 with the given suffix.
Zeile Linie(const char* stempel, int32_t status, int suffix1 = 0) {
    return Zeile{stempel, status, {Wert{"    100.0", 0, 1}, Wert{"     50.0", suffix1, 1}}};
}

// The row of a day-change line: short stamp, status text, Onr, the two values and marks.
std::string Reihe(const std::string& kurz, int onr, char marke0, char marke1) {
    return kurz + " Ok " + Format("%5d ", {onr}) + "    100.0" + marke0 + "  " + "     50.0" + marke1 + "  ";
}

TEST_F(Monatsdruck, ZeilenMarkenUndMonatswechsel) {
    druck_asw::ListeBauen({
        Tag{"24-03-29", {Linie("240330060000+00", 0x1001)}, {}},
        Tag{"24-03-30", {Linie("240330120000+00", 0x0001, 1), Linie("240331060000+00", 0x1001, 1)}, {}},
        Tag{"24-03-31", {Linie("240331100000+00", 0x0008, 1), Linie("240401060000+00", 0x1001, 1)}, {}},
        Tag{"24-04-01", {Linie("240402060000+00", 0x1001, 1)}, {}},
    });
    AswMonatSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_GE(z.size(), 51u);
    // Page 1: header (13 lines and the column header), three rows, tail, footer.
    EXPECT_EQ(z[2], Blanks(38) + "Monatsauswertung vom März 2024");
    EXPECT_EQ(z[13], "Datum/Zeit/Status   Nr   Kanal 1     Kanal 2  ");
    EXPECT_EQ(z[14], Reihe("30.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[15], Reihe("31.060000GMT ", 1000, ' ', '!'));  // suffix of channel 2 changed
    EXPECT_EQ(z[16], Reihe("01.060000GMT ", 1000, '!', '!'));  // a clock-set line marks all
    EXPECT_EQ(z[17], Striche);
    EXPECT_EQ(z[18], "Maximum MP:" + Blanks(11) + "       ---  " + "       ---  ");
    EXPECT_EQ(z[19], "Datum/Uhrzeit:" + Blanks(7) + " " + Blanks(11) + " " + Blanks(11));
    EXPECT_EQ(z[23], "Batterie-Restkapazität: ?? %       Vorauss. Wechseldatum: --.--.----");
    EXPECT_EQ(z[24], "");
    EXPECT_EQ(z[25], "Besondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite: 1");
    // Page 2 opens with the line that closed March, now without marks.
    EXPECT_EQ(z[26].substr(0, 1), "\f");
    EXPECT_EQ(z[28], Blanks(37) + "Monatsauswertung vom April 2024");
    EXPECT_EQ(z[40], Reihe("01.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[41], Reihe("02.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[42], Striche);
    EXPECT_EQ(z[46], "Monatsmenge gerechnet:       0.0         0.0  ");
    EXPECT_EQ(z[49], "");
    EXPECT_EQ(z[50], Blanks(60) + "Seite: 2");
    EXPECT_EQ(z.size(), 51u);
}

// The marks count from the start line on: a clock set and a changed suffix on a day without
// a line at the day-change hour, and before the start line on its own day, mark no row.
TEST_F(Monatsdruck, MarkenErstAbDerStartzeile) {
    druck_asw::ListeBauen({
        Tag{"24-03-28", {Linie("240329100000+00", 0x0008, 1), Linie("240329120000+00", 0x0001, 1)}, {}},
        Tag{"24-03-29", {Linie("240330050000+00", 0x0008, 1), Linie("240330060000+00", 0x1001)}, {}},
        Tag{"24-03-30", {Linie("240331060000+00", 0x1001)}, {}},
    });
    AswMonatSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_GE(z.size(), 25u);
    EXPECT_EQ(z[14], Reihe("30.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[15], Reihe("31.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[16], Striche);
    EXPECT_EQ(z.back(), Blanks(60) + "Seite: 1");
}

// A row that finds the counter above 55 still goes onto the old page and opens the next:
// 43 rows fit, the 44th stands on both pages. With day change 1 every line is processed,
// so a day whose lines at 01:mm all carry the day-change bit gives a row for each.
TEST_F(Monatsdruck, SeiteVollNachDreiundvierzigZeilen) {
    gTelegramm.AnzahlKanaele = 1;
    gTelegramm.Tageswechsel = 1;
    std::deque<std::string> stempel;
    Tag tag{"23-01-01", {}, {}};
    for (int m = 0; m < 50; ++m) {
        stempel.push_back(Format("230102%02d%02d00+00", {1, m}));
        tag.zeilen.push_back(Zeile{stempel.back().c_str(), 0x1001, {Wert{"      1.0", 0, 1}}});
    }
    druck_asw::ListeBauen({tag});
    AswMonatSchreiben();
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    std::vector<std::size_t> koepfe;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i].rfind("Datum/Zeit/Status", 0) == 0) koepfe.push_back(i);
    ASSERT_EQ(koepfe.size(), 2u);
    EXPECT_EQ(z[koepfe[0] + 1].substr(0, 9), "02.010000");
    EXPECT_EQ(z[koepfe[0] + 44].substr(0, 9), "02.014300");
    EXPECT_EQ(z[koepfe[0] + 45], Striche);
    EXPECT_EQ(z[koepfe[1] - 11], Blanks(36) + "Monatsauswertung vom Januar 2023");
    EXPECT_EQ(z[koepfe[1] + 1].substr(0, 9), "02.014300");
    EXPECT_EQ(z[koepfe[1] + 7].substr(0, 9), "02.014900");
    EXPECT_EQ(z[koepfe[1] + 8], Striche);
}

// With day change 6 the lines of a day after its printed day-change line count only for
// the marks of clock-setting and reference lines: a suffix changed there is not compared.
// Intermediate readings (10, 28) mark nothing; reference readings (11, 29) mark the
// channels whose status has the bit 0x2.
TEST_F(Monatsdruck, NachDemTageswechselNurUhrUndAblesemarken) {
    const auto w = [](int suffix, int status) { return Wert{"    100.0", suffix, status}; };
    const auto ww = [](int suffix, int status) { return Wert{"     50.0", suffix, status}; };
    druck_asw::ListeBauen({
        Tag{"24-03-10", {Zeile{"240311060000+00", 0x1001, {w(0, 1), ww(0, 1)}}}, {}},
        Tag{"24-03-11",
            {Zeile{"240311120000+00", 0x0001, {w(0, 1), ww(0, 1)}},
             Zeile{"240312060000+00", 0x1001, {w(0, 1), ww(0, 1)}},
             Zeile{"240312070000+00", 0x0001, {w(0, 1), ww(1, 1)}},
             Zeile{"240312080000+00", 0x000B, {w(0, 3), ww(1, 1)}}},
            {}},
        Tag{"24-03-12",
            {Zeile{"240312120000+00", 0x000A, {w(0, 3), ww(0, 3)}},
             Zeile{"240312130000+00", 0x001C, {w(0, 3), ww(0, 3)}},
             Zeile{"240313060000+00", 0x1001, {w(0, 1), ww(0, 1)}}},
            {}},
        Tag{"24-03-13",
            {Zeile{"240313070000+00", 0x001D, {w(0, 1), ww(0, 3)}},
             Zeile{"240314060000+00", 0x1001, {w(0, 1), ww(0, 1)}}},
            {}},
    });
    AswMonatSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_GE(z.size(), 19u);
    EXPECT_EQ(z[14], Reihe("11.060000GMT ", 1000, ' ', ' '));
    EXPECT_EQ(z[15], Reihe("12.060000GMT ", 998, ' ', ' '));
    EXPECT_EQ(z[16], Reihe("13.060000GMT ", 1000, '!', ' '));
    EXPECT_EQ(z[17], Reihe("14.060000GMT ", 1000, ' ', '!'));
    EXPECT_EQ(z[18], Striche);
    EXPECT_EQ(z.back(), "Besondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite: 1");
}

// Day change 0: a line stamped 23:00 UTC in zone +1 is local midnight of the next day,
// whose date heads the page and decides its month.
TEST_F(Monatsdruck, TageswechselNullInZoneEinsGehoertZumFolgetag) {
    gTelegramm.Tageswechsel = 0;
    druck_asw::ListeBauen({
        Tag{"24-03-31", {Linie("240331230000+01", 0x1001)}, {}},
        Tag{"24-04-01", {Linie("240401230000+01", 0x1001)}, {}},
    });
    AswMonatSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_GE(z.size(), 17u);
    EXPECT_EQ(z[2], Blanks(37) + "Monatsauswertung vom April 2024");
    EXPECT_EQ(z[14].substr(0, 2), "01");
    EXPECT_EQ(z[15].substr(0, 2), "02");
    EXPECT_EQ(z[16], Striche);
    EXPECT_EQ(z.back(), Blanks(60) + "Seite: 1");
}

// With the firmware date error, the footer of each page whose page date lies on or after
// 29.02.2012 is followed by the note; the page closed by the 1st of March has that date.
TEST_F(Monatsdruck, FirmwarehinweisNachJedemFussAbDem29Februar2012) {
    gTelegramm.FwDatumFix = 1;
    const std::string fw = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert.";
    druck_asw::ListeBauen({Tag{"12-02-27", {Linie("120228060000+00", 0x1001)}, {}}});
    AswMonatSchreiben();
    std::string text = testdateien::Lesen(ziel);
    EXPECT_EQ(text.find(fw), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "Seite: 1\r\n");

    druck_asw::ListeBauen({
        Tag{"12-02-27", {Linie("120228060000+00", 0x1001)}, {}},
        Tag{"12-02-28", {Linie("120229060000+00", 0x1001)}, {}},
        Tag{"12-02-29", {Linie("120301060000+00", 0x1001)}, {}},
    });
    AswMonatSchreiben();
    text = testdateien::Lesen(ziel);
    EXPECT_NE(text.find("Seite: 1\r\n" + fw + "\f"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - fw.size() - 10), "Seite: 2\r\n" + fw);
}

TEST_F(Monatsdruck, FehlerOhneTageOhneTageswechselOderOhneBitleiste) {
    AswMonatSchreiben();
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Keine Meßwerte vorhanden");
    EXPECT_FALSE(std::filesystem::exists(ziel));

    struct Fall { int32_t status; const char* stempel; const char* meldung; };
    const Fall faelle[] = {
        {0x1001, "240330070000+00", "Kein Tageswechsel im Telegramm vorhanden!"},  // no line at 06:00
        {0x0001, "240330060000+00", "Lastprofil-Gesamtbitleiste fehlerhaft!"},     // at 06:00, no bit
        {0x1008, "240330060000+00", "Lastprofil-Gesamtbitleiste fehlerhaft!"},     // bit, not kind 1
        {0x1001, "240330050000+01", nullptr},                                     // 06:00 in zone +1
    };
    for (const Fall& f : faelle) {
        gAuftrag.Fehler = 0;
        druck_asw::ListeBauen({Tag{"24-03-29", {Zeile{f.stempel, f.status, {Wert{"      1.0"}, Wert{"      2.0"}}}}, {}}});
        AswMonatSchreiben();
        EXPECT_EQ(gAuftrag.Fehler, f.meldung ? 1 : 0) << f.stempel;
        if (f.meldung) {
            EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), f.meldung);
            EXPECT_TRUE(std::filesystem::exists(ziel));
            EXPECT_EQ(testdateien::Lesen(ziel), "");
        } else {
            EXPECT_NE(testdateien::Lesen(ziel).find("30.060000MEZ  Ok "), std::string::npos);
        }
    }
}

}  // namespace
