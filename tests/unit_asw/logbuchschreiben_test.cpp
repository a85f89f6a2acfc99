// The logbook printout of Vako_Asw: 49 rows a page in the order read, the title by the
// channel name, the same bis date on every page, the firmware note by the page date.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "druck_asw_testhilfe.h"
#include "logbuchschreiben.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

using namespace vako;
using namespace vako::asw;
using druck_asw::Blanks;
using druck_asw::Eintrag;
using druck_asw::Tag;

namespace {

const std::string Hinweis = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert.";

class Logbuchdruck : public ::testing::Test {
protected:
    void SetUp() override {
        ziel = druck_asw::Frisch("logbuchschreiben");
        gTelegramm.bis = "12-03-01";
        gTelegramm.geraetename = Blanks(20);
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    // Two days read newest first: 01.03.12 with `neu` entries, 28.02.12 with `alt`.
    void Liste(int neu, int alt) {
        Tag maerz{"12-03-01", {}, {}};
        Tag februar{"12-02-28", {}, {}};
        for (int i = 0; i < neu; ++i) maerz.eintraege.push_back(Eintrag{Text(Format("1203011%05d+00", {i})), 10});
        for (int i = 0; i < alt; ++i) februar.eintraege.push_back(Eintrag{Text(Format("1202281%05d+00", {i})), 11});
        druck_asw::ListeBauen({februar, maerz});
    }
    const char* Text(std::string s) {
        texte.push_back(std::move(s));
        return texte.back().c_str();
    }
    // Positions of the lines that start a row of entries (a date DD.MM.YY).
    static int Reihen(const std::vector<std::string>& z, std::size_t von, std::size_t bis) {
        int n = 0;
        for (std::size_t i = von; i < bis && i < z.size(); ++i) n += z[i].size() > 8 && z[i][2] == '.' && z[i][5] == '.';
        return n;
    }

    std::string ziel;
    std::deque<std::string> texte;
};

TEST_F(Logbuchdruck, NeunundvierzigReihenEineSeite) {
    druck_asw::KanName("Eich-Logbuch");
    Liste(30, 19);
    LogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_EQ(z.size(), 10u + 49u + 2u);
    EXPECT_EQ(z[2], "Eichpflichtiges Logbuch (Eich-Logbuch) bis 01.03.12");
    EXPECT_EQ(z[8], "Datum    Zeit     Zone   Onr   MwOnr  Nr-K Meld Meldungstext");
    EXPECT_EQ(z[9], "");
    EXPECT_EQ(z[10].substr(0, 18), "01.03.12 10:00:00 ");  // the newest day's first entry read
    EXPECT_EQ(z[40].substr(0, 18), "28.02.12 10:00:00 ");
    EXPECT_EQ(z[59], "");
    EXPECT_EQ(z[60], Blanks(60) + "Seite: 1");
}

TEST_F(Logbuchdruck, FuenfzigEintraegeZweiSeitenMitHinweisNachSeitendatum) {
    druck_asw::KanName("Nicht-E");
    gTelegramm.FwDatumFix = 1;
    Liste(30, 20);
    LogbuchSchreiben();
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    ASSERT_EQ(z.size(), 61u + 13u);
    EXPECT_EQ(z[2], "Nicht eichpflichtiges Logbuch (Nicht-E) bis 01.03.12");
    EXPECT_EQ(Reihen(z, 0, 61), 49);
    // Page 1's date is bis (after 29.02.12): the note stands in front of the form feed.
    EXPECT_EQ(z[61], Hinweis + "\f" + Blanks(34));
    EXPECT_EQ(z[63], "Nicht eichpflichtiges Logbuch (Nicht-E) bis 01.03.12");
    EXPECT_EQ(Reihen(z, 61, z.size()), 1);
    EXPECT_EQ(z[73], Blanks(60) + "Seite: 2");  // page 2 was opened by an entry of 28.02.12
}

// Every later page opens with the whole header of a later page: form feed, heading, title
// with the bis date, device lines and column header, the same on page 3 as on page 2.
TEST_F(Logbuchdruck, JedeFolgeseiteMitGanzemKopf) {
    druck_asw::KanName("Eich-Logbuch");
    gTelegramm.datumzeit = "240315091500+01";
    Liste(60, 43);  // 103 entries: 49, 49 and 5 rows
    LogbuchSchreiben();
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    const std::vector<std::string> kopf = {
        "\f" + Blanks(34),
        "",
        "Eichpflichtiges Logbuch (Eich-Logbuch) bis 01.03.12",
        druck_asw::Striche,
        "Gerätecode: " + Blanks(40) + "Gerätetyp:" + Blanks(6),
        "ZLT Nummer: " + Blanks(40) + "Fab.-Nr:" + Blanks(8),
        "PC-Zeit Datenabruf:       Gerätezeit vor Ort:  10:15:00 MEZ ",
        druck_asw::Striche,
        "Datum    Zeit     Zone   Onr   MwOnr  Nr-K Meld Meldungstext",
        "",
    };
    for (const int seite : {2, 3}) {
        const std::size_t anfang = 10 + 49 + 2 + static_cast<std::size_t>(seite - 2) * (kopf.size() + 49 + 2);
        ASSERT_GE(z.size(), anfang + kopf.size());
        EXPECT_EQ(z[anfang - 1], Blanks(60) + Format("Seite:%2d", {seite - 1}));
        const std::vector<std::string> gelesen(z.begin() + static_cast<std::ptrdiff_t>(anfang),
                                               z.begin() + static_cast<std::ptrdiff_t>(anfang + kopf.size()));
        EXPECT_EQ(gelesen, kopf) << "Seite " << seite;
    }
    EXPECT_EQ(z.back(), Blanks(60) + "Seite: 3");
}

// A logbook far longer than one piece of the file: every entry once, 49 a page, the pages
// numbered on without a gap.
TEST_F(Logbuchdruck, LangesLogbuchInStuecken) {
    druck_asw::KanName("Eich-Logbuch");
    Liste(4000, 2000);
    LogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    ASSERT_GT(testdateien::Lesen(ziel).size(), Zielstuecke::Stueckgroesse);
    const std::vector<std::string> z = druck_asw::Zeilen(ziel);
    EXPECT_EQ(Reihen(z, 0, z.size()), 6000);
    int seite = 0;
    for (const std::string& zeile : z) {
        if (const std::size_t s = zeile.find("Seite:"); s != std::string::npos) {
            EXPECT_EQ(zeile.substr(s), Format("Seite:%2d", {++seite}));
        }
    }
    EXPECT_EQ(seite, (6000 + 48) / 49);
}

TEST_F(Logbuchdruck, OhneTageKeineDatei) {
    LogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Keine Einträge vorhanden");
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

}  // namespace
