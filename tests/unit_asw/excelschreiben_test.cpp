// The spreadsheet tables of Vako_Asw: a whole load-profile table and a whole logbook table
// from day lists built by hand, the head and month table in their variants, and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "auswertung_testhilfe.h"
#include "excelschreiben.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "telegrammdaten.h"
#include "testdateien.h"
#include "zahlformat.h"

using namespace vako;
using namespace vako::asw;
using namespace vako::asw::testhilfe;

namespace {

const std::string MonatsKopf =
    "\tName Messpunkt\tMessperiode (MP)\tStatus Monatsmenge\tMonatsmenge\tStatus errechnete Monatsmenge"
    "\terrechnete Monatsmenge\tMaßeinheit Monatsmenge\tStatus Maximum MP\tMaximum MP\tMaßeinheit Maximum MP"
    "\tDatum Maximum MP\tZeit Maximum MP\tStatus Tagesmaximum\tTagesmaximum\tDatum Tagesmaximum"
    "\tStatus ZST Ende ausgewerteter Monat\tZST Ende ausgewerteter Monat\r\n";

class Excelschreiben : public ::testing::Test {
protected:
    void SetUp() override {
        Frisch();
        ziel_ = testdateien::OrdnerDesTests("asw-excel") / "tabelle.xls";
        ZielSetzen(ziel_.string());
        Telegrammdaten& t = gTelegramm;
        t.geraetename = "        Station Nord";
        t.geraetetyp = "MRG";
        t.firmware = "1.23 ";
        t.FabNr = "4711  ";
        t.KuNr = "DE0001.5            ";
        t.datumzeit = "240305083000+01";
        t.Tageswechsel = 6;
        t.AsNr = -1;
    }
    void TearDown() override { Frisch(); }

    static void ZielSetzen(const std::string& pfad) {
        TextSetzen(gAuftrag.Ziel, sizeof gAuftrag.Ziel, &gAuftrag.LenZiel, pfad);
    }
    static void Kanal(int i, const char* messpunkt, int mpMaximum, const char* einheit) {
        KanalInfo& k = gTelegramm.Kanal[static_cast<std::size_t>(i)];
        k.Messpunkt = messpunkt;
        k.MpMaximum = mpMaximum;
        k.Einheit = einheit;
        k.MpLastprofil = 60;
        k.Art = 1;
    }
    static std::string Fehlertext() { return std::string(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText)); }

    // A long table to a Ziel that cannot be opened, then to one that takes no byte: the error
    // of a short table each time, and no file.
    void OhneZielPruefen(void (*schreiben)()) {
        const std::filesystem::path fehlt = ziel_.parent_path() / "fehlt" / "tabelle.xls";
        ZielSetzen(fehlt.string());
        schreiben();
        EXPECT_EQ(gAuftrag.Fehler, 1);
        EXPECT_EQ(Fehlertext(), "Ziel-Datei kann nicht geöffnet werden");
        EXPECT_FALSE(std::filesystem::exists(fehlt));

        if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that takes no byte";
        gAuftrag.Fehler = 0;
        ZielSetzen("/dev/full");
        schreiben();
        EXPECT_EQ(gAuftrag.Fehler, 1);
        EXPECT_EQ(Fehlertext(), "Ziel-Datei kann nicht geöffnet werden");
    }

    std::filesystem::path ziel_;
};

// One channel with all billing-period values; two gas days, the newest first in the table.
TEST_F(Excelschreiben, LastprofilTabelleEinKanal) {
    Telegrammdaten& t = gTelegramm;
    t.AnzahlKanaele = 1;
    t.AnzahlTage = 2;
    t.AsNr = 1;
    Kanal(0, "Vn Kanal 1          ", 60, "m3");
    PeriodenWert& w = t.Periodenwerte[0][1];
    w.Zaehlerstand = {"   1234.5", "m3", 0, "240301050000+01", 1};  // local 06:00 on 1 March: February
    w.Menge = {"     34.5", "m3", 0, "", 1};
    w.Maximum = {"     12.5", "m3", 0, "240203061500+01", 1};
    Tagesliste liste;
    liste.Zeile("24-02-29", "240229060000+01", 0x0001, {{"   1200.0"}});
    liste.Zeile("24-02-29", "240229070000+01", 0x0001, {{"   1201.5"}});
    liste.Zeile("24-02-29", "240301050000+01", 0x1001, {{"   1203.0"}});  // day change
    liste.Zeile("24-03-01", "240301060000+01", 0x0001, {{"   1204.0"}});
    liste.Zeile("24-03-01", "240301063000+01", 0x0008, {{"   1204.2"}});  // clock set: no row
    liste.Zeile("24-03-01", "240302050000+01", 0x1001, {{"   1205.5"}});
    liste.Fertig();

    ExcelLastprofilSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const std::string erwartet =
        "Messstellenname:\t\t        Station Nord\t\tMRG-V1.23 \t\tFab.-Nr.:\t4711  \tAuslesung vom\t\t05.03.2024\r\n"
        "Messstelle:\t\tDE0001.5            \t\tTageswechselstunde:\t\t06\t\tausgewerteter Monat:\t\tFebruar 2024\r\n"
        "\r\n" +
        MonatsKopf +
        "Kanal 1\tVn Kanal 1          \t60\t0\t     34,5\t0\t      3,0\tm3\t0\t     12,5\tm3\t03.02.2024\t07:15\t"
        "0\t      3,0\t29.02.2024\t0\t   1234,5\r\n"
        "\r\n\r\n\r\n\r\n"
        "Datum\tZeit\tZone\tOnr\tStatus K1\tLP K1\tTagesbezug K1\r\n"
        "\r\n"
        "02.03.2024\t06:00\tMEZ \t00006\t0\t      1,5\t      2,5\r\n"
        "01.03.2024\t07:00\tMEZ \t00004\t0\t      1,0\t\r\n"
        "01.03.2024\t06:00\tMEZ \t00003\t0\t      1,5\t      3,0\r\n"
        "29.02.2024\t08:00\tMEZ \t00002\t0\t      1,5\t\r\n"
        "29.02.2024\t07:00\tMEZ \t00001\t\t\t\r\n";
    EXPECT_EQ(testdateien::Lesen(ziel_), erwartet);
}

// Without code 7.1. the head ends empty and the channel rows keep their cells empty.
TEST_F(Excelschreiben, OhneAbrechnungsnummerZweiKanaele) {
    gTelegramm.AnzahlKanaele = 2;
    Kanal(0, "Vn                  ", 0, "m3n");
    Kanal(1, "Vb                  ", 60, "m3b");
    // Values of period 0 are not shown without code 7.1.
    gTelegramm.Periodenwerte[0][0].Zaehlerstand = {"   1234.5", "m3", 0, "240301050000+01", 1};
    std::string aus;
    const std::string schluessel = ExcelMessstelleSchreiben(aus);
    EXPECT_EQ(schluessel, "");
    EXPECT_EQ(aus,
              "Messstellenname:\t\t        Station Nord\t\tMRG-V1.23 \t\tFab.-Nr.:\t4711  \tAuslesung vom\t\t05.03.2024\r\n"
              "Messstelle:\t\tDE0001.5            \t\tTageswechselstunde:\t\t06\t\tausgewerteter Monat:\t\t\r\n"
              "\r\n");
    aus.clear();
    ExcelMonatSchreiben(aus, schluessel);
    EXPECT_EQ(aus, MonatsKopf +
                       "Kanal 1\tVn                  \t 0\t\t\t\t\tm3n\t\t\t\t\t\t\t\t\t\t\r\n"
                       "Kanal 2\tVb                  \t60\t\t\t\t\tm3b\t\t\t\t\t\t\t\t\t\t\r\n"
                       "\r\n\r\n\r\n");
    aus.clear();
    ExcelLastKopfSchreiben(aus);
    EXPECT_EQ(aus, "Datum\tZeit\tZone\tOnr\tStatus K1\tLP K1\tTagesbezug K1\tStatus K2\tLP K2\tTagesbezug K2\r\n\r\n");
}

// The computed month amount: flags 0x80 leave both cells empty, flags 4 are shown; a row
// without a maximum day and a period whose reading is missing keep their cells.
TEST_F(Excelschreiben, MonatstabelleMitErrechnetenSummen) {
    gTelegramm.AnzahlKanaele = 4;
    gTelegramm.AsNr = 2;
    for (int i = 0; i < 4; ++i) Kanal(i, "P                   ", 15, "m3");
    gTelegramm.AnzahlKanalMonate = 1;
    KanalTag tag(nullptr, "24-03-05");
    tag.Summen[1] = KanalSumme{1, 4, "     12.5"};
    KanalMonat& m = KanalMonate[0];
    m.Datum = "24-03-01";
    m.Summen[0] = KanalSumme{1, 0x80, ""};
    m.Summen[1] = KanalSumme{1, 4, "     40.25"};
    m.Summen[2] = KanalSumme{0, 0, ""};
    m.MaxTag[1] = &tag;
    gTelegramm.Periodenwerte[3][2].Menge = {"      7.0", "m3", 3, "", 1};
    std::string aus;
    ExcelMonatSchreiben(aus, "240310120000+01");
    EXPECT_EQ(aus, MonatsKopf +
                       "Kanal 1\tP                   \t15\t\t\t\t\tm3\t\t\t\t\t\t\t\t\t\t\r\n"
                       "Kanal 2\tP                   \t15\t\t\t4\t     40,25\tm3\t\t\t\t\t\t4\t     12,5\t05.03.2024\t\t\r\n"
                       "Kanal 3\tP                   \t15\t\t\t\t\tm3\t\t\t\t\t\t\t\t\t\t\r\n"
                       "Kanal 4\tP                   \t15\t3\t      7,0\t\t\tm3\t\t\t\t\t\t\t\t\t\t\r\n"
                       "\r\n");
    // A key of another month finds no row.
    aus.clear();
    ExcelMonatSchreiben(aus, "240410120000+01");
    EXPECT_EQ(aus.find("40,25"), std::string::npos);
}

// The month key comes from channel 0's reading alone: without it the head names no month and
// no channel shows a computed amount or a largest day, though a month row exists; the other
// billing-period cells of every channel stay.
TEST_F(Excelschreiben, MonatNurAusDemZaehlerstandVonKanalEins) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.AsNr = 3;
    Kanal(0, "A                   ", 60, "m3");
    Kanal(1, "B                   ", 60, "m3");
    gTelegramm.Periodenwerte[0][3].Menge = {"     34.5", "m3", 0, "", 1};
    gTelegramm.Periodenwerte[1][3].Zaehlerstand = {"    100.5", "m3b", 2, "240301050000+01", 1};
    gTelegramm.AnzahlKanalMonate = 1;
    KanalTag tag(nullptr, "24-02-10");
    tag.Summen[0] = KanalSumme{1, 0, "      5.0"};
    KanalMonat& m = KanalMonate[0];
    m.Datum = "24-02-01";
    m.Summen[0] = m.Summen[1] = KanalSumme{1, 0, "     34.5"};
    m.MaxTag[0] = &tag;
    std::string aus;
    const std::string schluessel = ExcelMessstelleSchreiben(aus);
    EXPECT_EQ(schluessel, "");
    EXPECT_NE(aus.find("\tausgewerteter Monat:\t\t\r\n\r\n"), std::string::npos);
    aus.clear();
    ExcelMonatSchreiben(aus, schluessel);
    EXPECT_EQ(aus, MonatsKopf +
                       "Kanal 1\tA                   \t60\t0\t     34,5\t\t\tm3\t\t\t\t\t\t\t\t\t\t\r\n"
                       "Kanal 2\tB                   \t60\t\t\t\t\tm3b\t\t\t\t\t\t\t\t\t2\t    100,5\r\n"
                       "\r\n\r\n\r\n");
}

// A day whose newest line is no interval entry shows no day sums; its other rows have none.
TEST_F(Excelschreiben, TagOhneIntervallAmTageswechsel) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.AnzahlTage = 1;
    Kanal(0, "A                   ", 60, "m3");
    Kanal(1, "B                   ", 60, "m3");
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301060000+01", 0x0001, {{"     10.0"}, {"     20.0"}});
    liste.Zeile("24-03-01", "240301070000+01", 0x0001, {{"     11.0"}, {"     22.0", 0, 0x8001}});
    liste.Zeile("24-03-01", "240302050000+01", 0x1008, {{"     11.0"}, {"     22.0"}});
    liste.Fertig();
    ExcelLastprofilSchreiben();
    const std::string tabelle = testdateien::Lesen(ziel_);
    const std::string zeilen =
        "Datum\tZeit\tZone\tOnr\tStatus K1\tLP K1\tTagesbezug K1\tStatus K2\tLP K2\tTagesbezug K2\r\n\r\n"
        "01.03.2024\t08:00\tMEZ \t00002\t0\t      1,0\t\t128\t\t\r\n"
        "01.03.2024\t07:00\tMEZ \t00001\t\t\t\t\t\t\r\n";
    ASSERT_GE(tabelle.size(), zeilen.size());
    EXPECT_EQ(tabelle.substr(tabelle.size() - zeilen.size()), zeilen);
}

// Four channels of March 2024 at 6 minutes (gas days 1..30), every reading 0.1 above the one
// before: a table far longer than one piece of the file.
void MaerzInSechsMinuten() {
    gTelegramm.AnzahlKanaele = 4;
    gTelegramm.AnzahlTage = 30;
    for (int i = 0; i < 4; ++i) {
        KanalInfo& k = gTelegramm.Kanal[static_cast<std::size_t>(i)];
        k.Messpunkt = "K                   ";
        k.Einheit = "m3";
        k.MpLastprofil = 6;
        k.Art = 1;
    }
    Tagesliste liste;
    int schritt = 0;
    for (int tag = 1; tag <= 30; ++tag) {
        for (int k = 1; k <= 240; ++k) {
            const int minuten = 6 * 60 + 6 * k;
            const int kalendertag = tag + minuten / (24 * 60);
            const int uhr = minuten % (24 * 60);
            const std::string stempel = Format("2403%02d%02d%02d00+01", {kalendertag, uhr / 60, uhr % 60});
            const std::string stand = Format("%9.1f", {0.1 * ++schritt});
            liste.Zeile(Format("24-03-%02d", {tag}), stempel, 0x0001, {{stand}, {stand}, {stand}, {stand}});
        }
    }
    liste.Fertig();
}

// Written in pieces, the table loses, repeats and reorders no row: every entry once, newest
// first, each with the consumption of its period in all four channels.
TEST_F(Excelschreiben, LangeTabelleInStueckenVollstaendig) {
    MaerzInSechsMinuten();
    ExcelLastprofilSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const std::string tabelle = testdateien::Lesen(ziel_);
    ASSERT_GT(tabelle.size(), Zielstuecke::Stueckgroesse);
    int erwartet = 30 * 240;
    for (std::size_t an = 0; an < tabelle.size();) {
        const std::size_t ende = tabelle.find("\r\n", an);
        ASSERT_NE(ende, std::string::npos);
        const std::string zeile = tabelle.substr(an, ende - an);
        an = ende + 2;
        if (zeile.size() < 11 || zeile.substr(2, 1) != "." || zeile.substr(5, 6) != ".2024\t") continue;
        std::vector<std::string> felder;
        for (std::size_t f = 0;;) {
            const std::size_t tab = zeile.find('\t', f);
            felder.push_back(zeile.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
            if (tab == std::string::npos) break;
            f = tab + 1;
        }
        ASSERT_EQ(felder.size(), 4u + 3u * 4u) << zeile;
        ASSERT_EQ(felder[3], Format("%05d", {erwartet})) << zeile;
        if (erwartet > 1) {
            for (int c = 0; c < 4; ++c) EXPECT_EQ(felder[static_cast<std::size_t>(5 + 3 * c)], "      0,1") << zeile;
        }
        --erwartet;
    }
    EXPECT_EQ(erwartet, 0);
}

// A long table whose Ziel cannot be opened, or takes no byte, leaves the same error and no
// file, as a short one does.
TEST_F(Excelschreiben, LangeTabelleOhneZiel) {
    MaerzInSechsMinuten();
    OhneZielPruefen(ExcelLastprofilSchreiben);
}

TEST_F(Excelschreiben, OhneTageKeineDatei) {
    ExcelLastprofilSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Keine Meßwerte vorhanden");
    EXPECT_FALSE(std::filesystem::exists(ziel_));
    Frisch();
    ZielSetzen(ziel_.string());
    ExcelLogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Keine Meßwerte vorhanden");
    EXPECT_FALSE(std::filesystem::exists(ziel_));
}

TEST_F(Excelschreiben, ZielNichtZuOeffnen) {
    gTelegramm.AnzahlKanaele = 1;
    gTelegramm.AnzahlTage = 1;
    Kanal(0, "A                   ", 60, "m3");
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301060000+01", 0x0001, {{"     10.0"}});
    liste.Fertig();
    ZielSetzen((ziel_.parent_path() / "fehlt" / "tabelle.xls").string());
    ExcelLastprofilSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Ziel-Datei kann nicht geöffnet werden");
    gAuftrag.Fehler = 0;
    ExcelLogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Ziel-Datei kann nicht geöffnet werden");
}

// An oldest day without lines: the evaluation reports it, and the table is written anyway.
TEST_F(Excelschreiben, AuswertungsfehlerTabelleTrotzdem) {
    gTelegramm.AnzahlKanaele = 1;
    gTelegramm.AnzahlTage = 2;
    Kanal(0, "A                   ", 60, "m3");
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301060000+01", 0x0001, {{"     10.0"}});
    liste.Zeile("24-03-01", "240301070000+01", 0x0001, {{"     10.5"}});
    liste.Fertig();
    KanalTagListe = new KanalTag(KanalTagListe, "24-02-29");
    ExcelLastprofilSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Keine Meßwerte vorhanden");
    const std::string tabelle = testdateien::Lesen(ziel_);
    EXPECT_NE(tabelle.find("01.03.2024\t08:00\tMEZ \t00002\t0\t      0,5\t\r\n"), std::string::npos);
    EXPECT_NE(tabelle.find("Kanal 1\tA                   \t60\t\t\t\t\tm3\t"), std::string::npos);
}

// The logbook table lists its entries oldest first; a letter above 127 stays one byte.
TEST_F(Excelschreiben, LogbuchTabelleAeltesteZuerst) {
    gTelegramm.AnzahlTage = 2;
    Tagesliste liste;
    liste.Eintrag("24-03-01", "240301071530+01", 'A', 12, 33, -1, 0, "Batterie");
    liste.Eintrag("24-03-02", "240302093000+01", '\xC4', 13, 10, 345, 0xB, "Uhr gestellt");
    liste.Eintrag("24-03-02", "240302100000+01", 'B', 14, 70, 0, 0, "x");
    liste.Fertig();
    ExcelLogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const std::string erwartet =
        "Messstellenname:\t\t        Station Nord\t\tMRG-V1.23 \t\tFab.-Nr.:\t4711  \tAuslesung vom\t\t05.03.2024\r\n"
        "Messstelle:\t\tDE0001.5            \t\tTageswechselstunde:\t\t06\t\tausgewerteter Monat:\t\t\r\n"
        "\r\n"
        "Datum\tZeit\tZone\tOnr\tMwOnr\tNr\tK\tMeld\tMeldungstext\r\n"
        "\r\n"
        "01.03.2024\t08:15:30\tMEZ \tA0012\t\t 33\t\tBAT \tBatterie\r\n"
        "02.03.2024\t10:30:00\tMEZ \t\xC4" "0013\t00345\t 10\tB\tZSV \tUhr gestellt\r\n"
        "02.03.2024\t11:00:00\tMEZ \tB0014\t00000\t 70\t\t    \tx\r\n";
    EXPECT_EQ(testdateien::Lesen(ziel_), erwartet);
}

// Thirty days of 150 logbook entries each, every one with a text of its own: a logbook table
// far longer than one piece of the file.
void LangesLogbuch() {
    gTelegramm.AnzahlTage = 30;
    Tagesliste liste;
    int onr = 0;
    for (int tag = 1; tag <= 30; ++tag) {
        for (int i = 0; i < 150; ++i) {
            ++onr;
            liste.Eintrag(Format("24-03-%02d", {tag}), Format("2403%02d%02d%02d00+01", {tag, 6 + i / 60, i % 60}), 'A',
                          onr, 33, onr, 0, Format("Eintrag %05d .........", {onr}));
        }
    }
    liste.Fertig();
}

// Written in pieces, the logbook table loses, repeats and reorders no entry: each once, oldest
// first, whole to its text at the row's end.
TEST_F(Excelschreiben, LangesLogbuchInStueckenVollstaendig) {
    LangesLogbuch();
    ExcelLogbuchSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const std::string tabelle = testdateien::Lesen(ziel_);
    ASSERT_GT(tabelle.size(), Zielstuecke::Stueckgroesse);
    int erwartet = 1;
    for (std::size_t an = 0; an < tabelle.size();) {
        const std::size_t ende = tabelle.find("\r\n", an);
        ASSERT_NE(ende, std::string::npos);
        const std::string zeile = tabelle.substr(an, ende - an);
        an = ende + 2;
        if (zeile.size() < 11 || zeile.substr(5, 6) != ".2024\t") continue;
        const std::string onr = Format("%05d", {erwartet});
        ASSERT_EQ(zeile.substr(0, 11), Format("%02d.03.2024\t", {(erwartet - 1) / 150 + 1})) << zeile;
        ASSERT_NE(zeile.find("\tMEZ \tA" + onr.substr(1) + "\t" + onr + "\t 33\t\t"), std::string::npos) << zeile;
        ASSERT_EQ(zeile.substr(zeile.rfind('\t') + 1), "Eintrag " + onr + " .........") << zeile;
        ++erwartet;
    }
    EXPECT_EQ(erwartet, 30 * 150 + 1);
}

// A long logbook table whose Ziel cannot be opened, or takes no byte, leaves the same error
// and no file, as a short one does.
TEST_F(Excelschreiben, LangesLogbuchOhneZiel) {
    LangesLogbuch();
    OhneZielPruefen(ExcelLogbuchSchreiben);
}

}  // namespace
