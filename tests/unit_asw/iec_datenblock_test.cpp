// Tests of the data block of Vako_Asw: head forms, load-profile entries with their gas days,
// status and channel values, the logbook in both forms, and the firmware date fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "leser_testhilfe.h"

namespace {

using namespace lesertest;
using vako::asw::FwDatumKorrigieren;
using vako::asw::KanalTagListe;
using vako::asw::LastprofilZeile;
using vako::asw::LogbuchEintrag;

// An entry of local time hh:mm:ss on 1 March 2024 in zone +01: stamp, status word, digit, Onr.
std::string Eintrag(const std::string& utc, const std::string& rest) { return "240301" + utc + "+01" + rest; }

// Reads the head line of block P.01( (or the code given) with the lines behind it.
void BlockLesen(const std::string& kopf, const std::vector<std::string>& zeilen, const std::string& code = "P.01(") {
    Umgebung u;
    Zeilenleser leser(u, Zeilen(zeilen));
    vako::asw::KennzifferTabelle[0].Muster = code;
    leser.Auswerten(kopf + "\r\n");
}

struct Kopffall {
    const char* name;
    std::string kopf;
    int typNr;
    int kanaeleVorher;
    int indexModus;
    int kanaele;   // expected
    int mpProTag;
    int tgw;       // expected; the test starts with 5
    int tage;      // day nodes read
    std::string fehler = "";
};

TEST(WertekopfLesen, Kopfformen) {
    const std::vector<std::string> block = {Eintrag("060000", "00010" "1;0001100;0001200;0001300;0001400"), ")"};
    const std::vector<Kopffall> faelle = {
        {"einfach", "P.01(4;96;6;2880;)", 2, 0, 0, 4, 96, 6, 1},
        {"sieben_kanaele_sind_vier", "P.01(7;96;6;2880;)", 2, 0, 0, 4, 96, 6, 1},
        {"kanaele_aus_der_beschreibung_bleiben", "P.01(4;96;6;2880;)", 2, 2, 0, 2, 96, 6, 1},
        {"typ3_nimmt_den_kopf", "P.01(4;96;6;2880;)", 3, 2, 0, 4, 96, 6, 1},
        {"indexjob_nie_aus_dem_kopf", "P.01(4;96;6;2880;)", 3, 0, 1, 0, 96, 6, 1},
        {"negative_kanalzahl_ist_keine", "P.01(-2;96;6;2880;)", 2, 0, 0, 0, 96, 6, 1},
        {"tageswechsel_24", "P.01(1;1440;24;2880;)", 2, 0, 0, 1, 1440, 24, 1},
        {"tageswechsel_25_liest_weiter", "P.01(1;96;25;2880;)", 2, 0, 0, 1, 96, 25, 1, "Fehler bei TGW Data"},
        {"periodencode_100", "P.01(1;100;6;2880;)", 2, 0, 0, 1, 100, 5, 0, "Fehler bei Wertekopf"},
        {"ohne_anzahl", "P.01(1;96;6)", 2, 0, 0, 1, 96, 5, 0, "Fehler bei Wertekopf"},
        {"tgw_25_ohne_anzahl", "P.01(1;96;25;)", 2, 0, 0, 1, 96, 25, 0, "Fehler bei Wertekopf"},
        {"leer", "P.01()", 2, 0, 0, 0, 0, 5, 0, "Fehler bei Wertekopf"},
        {"form_1_4", "P.01(1-4;a;b;c;2;24;6;10;)", 2, 0, 0, 2, 24, 6, 1},
        {"form_1_4_ohne_felder", "P.01(1-4;)", 2, 0, 0, 1, 0, 5, 0, "Fehler bei Wertekopf"},
        {"form_1_mit_name", "P.01(1;Gas;24;10;)", 2, 0, 0, 0, 24, 5, 1},
        {"form_1_mit_leerem_feld", "P.01(1;;24;10;)", 2, 0, 0, 0, 24, 5, 1},
        {"form_1_falscher_code_still", "P.01(1;Gas;23;10;)", 2, 0, 0, 0, 23, 5, 0},
        {"form_1_ohne_anzahl_still", "P.01(1;Gas;24;)", 2, 0, 0, 0, 24, 5, 0},
        {"form_1_mit_zahl_ist_einfach", "P.01(1;24;6;10;)", 2, 0, 0, 1, 24, 6, 1},
    };
    for (const Kopffall& f : faelle) {
        Frisch();
        gAuftrag.GerTypNr = static_cast<int16_t>(f.typNr);
        gTelegramm.AnzahlKanaele = f.kanaeleVorher;
        gTelegramm.IndexModus = f.indexModus;
        gTelegramm.Tageswechsel = 5;
        BlockLesen(f.kopf, block);
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        EXPECT_EQ(gTelegramm.AnzahlKanaele, f.kanaele) << f.name;
        EXPECT_EQ(gTelegramm.MpProTag, f.mpProTag) << f.name;
        EXPECT_EQ(gTelegramm.Tageswechsel, f.tgw) << f.name;
        EXPECT_EQ(gTelegramm.AnzahlTage, f.tage) << f.name;
        EXPECT_EQ(Tage().size(), static_cast<std::size_t>(f.tage)) << f.name;
    }
}

// The lines of the held list from the newest day and line on.
std::vector<const LastprofilZeile*> AlleZeilen() {
    std::vector<const LastprofilZeile*> zeilen;
    if (!KanalTagListe) return zeilen;
    for (auto* t = KanalTagListe->Erster(); t; t = t->Naechster())
        for (auto* z = t->Zeilen ? t->Zeilen->Erster() : nullptr; z; z = z->Naechster()) zeilen.push_back(z);
    return zeilen;
}

TEST(LastprofilLesen, EintraegeNachGastagen) {
    Frisch();
    BlockLesen("P.01(2;24;6;3;)", {
        "24-03-01",
        Eintrag("061500", "00010" "3;0001100.5b;0001200"),   // local 07:15: its own day
        Eintrag("050000", "1001!" "2;8001100.4;000112|"),     // local 06:00:00: the day before
        "24-02-29",
        Eintrag("040000", "0001@" "1;0001100.3;0001199.5"),
        ")",
        "0.0.(hinter dem Block)",
    });
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:1:0", "24-02-29:2:0"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
    EXPECT_EQ(gTelegramm.bis, "24-03-01");
    EXPECT_EQ(gTelegramm.von, "24-02-29");
    const auto zeilen = AlleZeilen();
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0]->Onr, 3);
    EXPECT_EQ(zeilen[0]->Zeitstempel, "240301061500+01");
    EXPECT_EQ(zeilen[0]->Status, 0x0001);
    EXPECT_EQ(zeilen[0]->Kanal[0].Wert, "    100.5");
    EXPECT_EQ(zeilen[0]->Kanal[0].Suffix, 2);
    EXPECT_EQ(zeilen[0]->Kanal[1].Wert, "      200");
    EXPECT_EQ(zeilen[0]->Kanal[1].Suffix, 0);
    EXPECT_EQ(zeilen[1]->Status, 0x91001);        // '!' is 9 in bits 16-19
    EXPECT_EQ(zeilen[1]->Kanal[0].Status, 0x8001);
    EXPECT_EQ(zeilen[1]->Kanal[1].Wert, "       12");  // '|' goes with suffix 0
    EXPECT_EQ(zeilen[1]->Kanal[1].Suffix, 0);
    EXPECT_EQ(zeilen[2]->Status, 0x0001);          // '@' is 0
    EXPECT_EQ(zeilen[2]->Kanal[1].Wert, "    199.5");
    EXPECT_EQ(gTelegramm.Kanal[2].MpLastprofil, 0);  // nothing written outside the channels read
}

// Entries of one UTC hour: the minutes decide only at the day-change hour itself, the zone always.
TEST(LastprofilLesen, GastagInnerhalbEinerStunde) {
    Frisch();
    BlockLesen("P.01(1;24;6;4;)", {
        Eintrag("053000", "00010" "4;0001100"),        // local 06:30: its own day
        Eintrag("050000", "00010" "3;0001099"),        // local 06:00:00: the day before
        "240301053000+00" "00010" "2;0001098",         // local 05:30: the day before
        Eintrag("053000", "00010" "1;0001097"),        // local 06:30 again: its own day
        ")",
    });
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:1:0", "24-02-29:2:0", "24-03-01:1:0"}));
}

TEST(LastprofilLesen, LangerWertBehaeltJedeZiffer) {
    Frisch();
    BlockLesen("P.01(1;24;6;1;)", {Eintrag("061500", "00010" "1;000112345678901.25"), ")"});
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const auto zeilen = AlleZeilen();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0]->Kanal[0].Wert, "12345678901.25");
}

// Lines whose fields stand at other places than in the line before: each read where it stands.
TEST(LastprofilLesen, ZeilenVerschiedenerForm) {
    Frisch();
    BlockLesen("P.01(3;24;6;4;)", {
        Eintrag("061500", "00010" "1;0001100;0001200;0001300"),
        Eintrag("061400", "00010" "22;000110;00012000;0001300"),
        Eintrag("061300", "00010" "3;0001100;0001200;0001300"),
        // Where the second channel began in the line before, "1000" and "1;" would read as one.
        Eintrag("061200", "00010" "4;000111110001;0001222;0001333"),
        ")",
    });
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const auto zeilen = AlleZeilen();
    ASSERT_EQ(zeilen.size(), 4u);
    const std::vector<std::vector<std::string>> werte = {
        {"      100", "      200", "      300"},
        {"       10", "     2000", "      300"},
        {"      100", "      200", "      300"},
        {" 11110001", "      222", "      333"},
    };
    for (std::size_t i = 0; i < werte.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(zeilen[i]->Kanal[k].Wert, werte[i][k]) << i << " " << k;
    EXPECT_EQ(zeilen[1]->Onr, 22);
}

// Fields at the limits of their readers: the Onr up to its ';' within 40 characters, a reading
// up to its end within 24, hex digits of both cases, a NUL that ends the line early.
TEST(LastprofilLesen, FelderAnIhrenGrenzen) {
    struct Grenzfall {
        const char* name;
        std::string rest;     // behind the stamp
        std::string fehler;   // expected
        int onr = 0;
        int status = 0;
        std::string wert = "";
        int kanalstatus = 0;
    };
    const std::string nul(1, '\0');
    const std::vector<Grenzfall> faelle = {
        {"leere_onr", "00010;0001100)", "", 0, 0x1, "      100", 0x1},
        {"onr_von_39", "00010" + std::string(38, ' ') + "7;0001100", "", 7, 0x1, "      100", 0x1},
        {"onr_von_40_zu_lang", "00010" + std::string(39, ' ') + "7;0001100", "Fehler bei Lastprofil.Tage"},
        {"kleine_hexziffern", "ab0f3" "5;cd01100", "", 5, 0x3ab0f, "      100", 0xcd01},
        {"wert_von_23", "00010" "1;0001" + std::string(23, '9'), "", 1, 0x1, std::string(23, '9'), 0x1},
        {"wert_bis_cr", "00010" "1;0001100\r", "", 1, 0x1, "      100", 0x1},
        {"nul_in_der_zone", "", "Fehler bei Lastprofil.Tage"},
        {"nul_in_der_onr", "00010" "1" + nul + ";0001100", "Fehler bei Lastprofil.Tage"},
        {"nul_im_wert", "00010" "1;00011" + nul + "00", "Lastprofil-KanalWerte unvollständig"},
        {"hexwort_am_zeilenende", "00010" "1;000", "Lastprofil-KanalWerte unvollständig"},
    };
    for (const Grenzfall& f : faelle) {
        Frisch();
        const std::string stempel = f.rest.empty() ? "240301061500+" + nul + "1" : "240301061500+01";
        BlockLesen("P.01(1;24;6;1;)", {stempel + (f.rest.empty() ? "00010" "1;0001100" : f.rest), ")"});
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        if (!f.fehler.empty()) continue;
        const auto zeilen = AlleZeilen();
        ASSERT_EQ(zeilen.size(), 1u) << f.name;
        EXPECT_EQ(zeilen[0]->Onr, f.onr) << f.name;
        EXPECT_EQ(zeilen[0]->Status, f.status) << f.name;
        EXPECT_EQ(zeilen[0]->Kanal[0].Wert, f.wert) << f.name;
        EXPECT_EQ(zeilen[0]->Kanal[0].Status, f.kanalstatus) << f.name;
    }
}

// A stamp with a byte next to the digits ('/' before '0', ':' and '?' behind '9') in any of its
// twelve places is no stamp: the line is passed over without a message.
TEST(LastprofilLesen, StempelNurAusZiffern) {
    std::vector<std::string> zeilen;
    const std::string gut = "240301061500";
    for (std::size_t i = 0; i < gut.size(); ++i)
        for (const char c : {'/', ':', '?'}) {
            std::string stempel = gut;
            stempel[i] = c;
            zeilen.push_back(stempel + "+0100010" "1;0001100");
        }
    zeilen.push_back(gut + "+0100010" "2;0001100");
    zeilen.push_back(")");
    Frisch();
    BlockLesen("P.01(1;24;6;1;)", zeilen);
    EXPECT_EQ(Fehlertext(), "");
    const auto gelesen = AlleZeilen();
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0]->Onr, 2);
}

struct Fehlerfall {
    const char* name;
    std::vector<std::string> zeilen;
    std::string fehler;
    std::vector<std::string> tage;
};

// The days as a job of days only gets them: the same days, no lines or entries in them.
std::vector<std::string> OhneEintraege(std::vector<std::string> tage) {
    for (std::string& t : tage) t = t.substr(0, t.find(':')) + ":0:0";
    return tage;
}

// A block read for a job of days only (the reader sets this for one reading).
void NurTageLesen(const std::string& kopf, const std::vector<std::string>& zeilen, const std::string& code) {
    vako::asw::gIecLeser.NurTage = true;
    BlockLesen(kopf, zeilen, code);
    vako::asw::gIecLeser.NurTage = false;
}

TEST(LastprofilLesen, FehlerUndUebergangeneZeilen) {
    const std::string gut = Eintrag("061500", "00010" "1;0001100");
    const std::vector<Fehlerfall> faelle = {
        {"ohne_schluss", {gut}, "Lastprofil-Zeile fehlerhaft", {"24-03-01:1:0"}},
        {"ohne_eintraege", {")"}, "", {}},
        {"kurze_zeile", {gut, "2403010615"}, "Fehler bei Lastprofil.Tage", {"24-03-01:1:0"}},
        {"statusziffer_falsch", {Eintrag("061500", "0001X" "1;0001100"), ")"}, "Fehler bei Lastprofil.Tage",
         {"24-03-01:0:0"}},
        {"statuswort_falsch", {Eintrag("061500", "00G10" "1;0001100"), ")"}, "Fehler bei Lastprofil.Tage",
         {"24-03-01:0:0"}},
        {"ohne_onr", {Eintrag("061500", "00010" "1"), ")"}, "Fehler bei Lastprofil.Tage", {"24-03-01:0:0"}},
        {"kanalwert_zu_lang", {Eintrag("061500", "00010" "1;0001" + std::string(24, '1')), ")"},
         "Lastprofil-KanalWerte unvollständig", {"24-03-01:1:0"}},
        {"ohne_kanalstatus", {Eintrag("061500", "00010" "1;00"), ")"}, "Lastprofil-KanalWerte unvollständig",
         {"24-03-01:1:0"}},
        {"unplausibler_stempel_still", {"242001061500+0100010" "1;0001100;0001200", gut, ")"}, "", {"24-03-01:1:0"}},
        {"minute_60_still", {"240301066000+0100010" "1;0001100;0001200", ")"}, "", {}},
        // An all-zero date finds no day before the first day node: dropped.
        {"nullstempel_zuerst_verworfen", {"000000000000+0000010" "1;0001100;0001200", gut, ")"}, "", {"24-03-01:1:0"}},
        // Behind a day it opens a day node of its own.
        {"nullstempel_danach_eigener_tag", {gut, "000000000000+0000010" "1;0001100;0001200", ")"}, "",
         {"24-03-01:1:0", "00-00-00:1:0"}},
    };
    for (const Fehlerfall& f : faelle) {
        Frisch();
        BlockLesen("P.01(1;24;6;3;)", f.zeilen);
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        EXPECT_EQ(Tage(), f.tage) << f.name;
    }
    // Checked as ever with no line built: the same errors and days.
    for (const Fehlerfall& f : faelle) {
        Frisch();
        NurTageLesen("P.01(1;24;6;3;)", f.zeilen, "P.01(");
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name << " (days only)";
        EXPECT_EQ(Tage(), OhneEintraege(f.tage)) << f.name << " (days only)";
        EXPECT_EQ(gTelegramm.AnzahlTage, static_cast<int>(f.tage.size())) << f.name << " (days only)";
    }
}

TEST(LastprofilLesen, ZweiterBlockBehaeltDieTageDesErsten) {
    Frisch();
    Umgebung u;
    Zeilenleser leser(u, Zeilen({Eintrag("061500", "00010" "1;0001100"), ")", "24-02-28",
                                 "240229061500+0100010" "2;0001100", ")"}));
    vako::asw::KennzifferTabelle[0].Muster = "P.01(";
    leser.Auswerten("P.01(1;24;6;1;)\r\n");
    EXPECT_EQ(gTelegramm.AnzahlTage, 1);
    leser.Auswerten("P.01(1;24;6;1;)\r\n");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlTage, 1);  // counted per block
    EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:1:0", "24-02-29:1:0"}));
    EXPECT_EQ(gTelegramm.bis, "24-02-28");
}

TEST(LastprofilLesen, FirmwareFehlerVerschiebtDenGastag) {
    Frisch();
    gTelegramm.FwDatumFix = 1;
    BlockLesen("P.01(1;24;0;2;)", {"120301120000+0000010" "2;0001100", "120229120000+0000010" "1;0001100", ")"});
    EXPECT_EQ(Tage(), (std::vector<std::string>{"12-02-29:1:0", "12-02-28:1:0"}));
    const auto zeilen = AlleZeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0]->Zeitstempel, "120229120000+00");
}

// ---- a whole telegram of many lines of one form, read from the kept file

// Entry line i of a run of one form: two channels, local 20:50 and back in steps of ten minutes,
// all on the gas day 24-03-01.
// The first channel's reading is `wert` when one is given.
std::string Laufzeile(int i, const std::string& wert = "") {
    const int stunde = 19 - i / 6, minute = 50 - 10 * (i % 6);
    const std::string stempel = "240301" + std::to_string(stunde) + std::to_string(minute / 10) + "000+01";
    return stempel + "00010" + std::to_string(10 + i) + ";0001" + (wert.empty() ? std::to_string(100 + i) + ".5" : wert) +
           ";0002" + std::to_string(500 + i) + ".5)";
}

// The telegram of a run of 60 lines with `anders` in place of line 20 (none when empty), read
// whole (for a job of days only when `nurTage`); the reader keeps the file and reads the block
// from memory. `wert` is the first channel's reading in every line of the run.
// The telegram of the run `lauf` of entry lines, read as LaufLesen reads it.
void LaufzeilenLesen(const std::vector<std::string>& lauf, bool nurTage) {
    std::vector<std::string> zeilen = {"/QJX6NP7ABCDEFG45", "0.0.(Logger 1)", "0.2.(12345;0;7.20)", "7.1.(5)",
                                       "28.(10:30:15)",     "29.(24-03-01)",  "94.(6)",            "P.01(2;24;6;60;)"};
    zeilen.insert(zeilen.end(), lauf.begin(), lauf.end());
    zeilen.push_back(")");
    Frisch();
    KanDatenNrSetzen("P.01(");
    Umgebung u;
    vako::asw::QuelleLesenIEC(u.Telegramm(Zeilen(zeilen)), nurTage);
}

void LaufLesen(const std::string& anders, bool nurTage, const std::string& wert = "") {
    std::vector<std::string> lauf;
    for (int i = 0; i < 60; ++i) lauf.push_back(i == 20 && !anders.empty() ? anders : Laufzeile(i, wert));
    LaufzeilenLesen(lauf, nurTage);
}

// A line as "onr status | reading suffix status | reading suffix status".
std::string Kurzform(const LastprofilZeile& z) {
    std::string s = std::to_string(z.Onr) + " " + std::to_string(z.Status);
    for (std::size_t k = 0; k < 2; ++k)
        s += " |" + std::string(std::string_view(z.Kanal[k].Wert)) + " " + std::to_string(z.Kanal[k].Suffix) + " " +
             std::to_string(z.Kanal[k].Status);
    return s;
}

// Lines that differ from the run's form in one byte, or in their length, among lines of that
// form: each read as on its own, and the lines behind it as before it.
TEST(LastprofilLesen, ZeilenAndererFormInEinemLauf) {
    struct Fall {
        const char* name;
        std::string rest;    // behind the stamp 240301195500+01; a stamp of its own when `stempel`
        std::string kurz;    // Kurzform of the line; empty when it is passed over
        std::string stempel = "240301195500+01";
    };
    const std::vector<Fall> faelle = {
        {"wie_die_anderen", "00010" "77;0001123.4;0002555.5)", "77 1 |    123.4 0 1 |    555.5 0 2"},
        {"hexbuchstaben", "00A10" "77;00ab123.4;0002555.5)", "77 161 |    123.4 0 171 |    555.5 0 2"},
        {"statusziffer_ausruf", "0001!" "77;0001123.4;0002555.5)", "77 589825 |    123.4 0 1 |    555.5 0 2"},
        {"statusziffer_at", "0001@" "77;0001123.4;0002555.5)", "77 1 |    123.4 0 1 |    555.5 0 2"},
        {"klammer_zwischen_kanaelen", "00010" "77;0001123.4)0002555.5)", "77 1 |    123.4 0 1 |    555.5 0 2"},
        {"klammer_in_onr", "00010" "7);0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"buchstabe_hinter_dem_wert", "00010" "77;000112.4b;0002555.5)", "77 1 |     12.4 2 1 |    555.5 0 2"},
        {"buchstabe_hinter_dem_letzten_wert", "00010" "77;0001123.4;000255.5b)", "77 1 |    123.4 0 1 |     55.5 2 2"},
        {"trenner_im_letzten_wert", "00010" "77;0001123.4;0002555;5)", "77 1 |    123.4 0 1 |      555 0 2"},
        {"blank_im_wert", "00010" "77;0001 23.4;0002555.5)", "77 1 |     23.4 0 1 |    555.5 0 2"},
        {"buchstabe_statt_ziffer", "00010" "77;00011A3.4;0002555.5)", "77 1 |    1A3.4 0 1 |    555.5 0 2"},
        {"vorzeichen_im_wert", "00010" "77;0001-23.4;0002555.5)", "77 1 |    -23.4 0 1 |    555.5 0 2"},
        {"del_im_wert", "00010" "77;000112\x7f.4;0002555.5)", "77 1 |    12\x7f.4 0 1 |    555.5 0 2"},
        {"hohes_byte_im_wert", "00010" "77;000112\xe9.4;0002555.5)", "77 1 |    12\xe9.4 0 1 |    555.5 0 2"},
        {"byte_0x80_im_wert", "00010" "77;000112\x80.4;0002555.5)", "77 1 |    12\x80.4 0 1 |    555.5 0 2"},
        {"kuerzer", "00010" "7;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"laenger", "00010" "777;0001123.4;0002555.5)", "777 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_zehn_ziffern", "00010" "0001087839;0001123.4;0002555.5)", "1087839 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_groesste", "00010" "2147483647;0001123.4;0002555.5)", "2147483647 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_zu_gross", "00010" "2147483648;0001123.4;0002555.5)", "2147483647 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_16_ziffern", "00010" "9999999999999999;0001123.4;0002555.5)",
         "2147483647 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_17_ziffern", "00010" "00000000000000012;0001123.4;0002555.5)", "12 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_vorzeichen", "00010" "-5;0001123.4;0002555.5)", "-5 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_blank_davor", "00010" " 7;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_buchstabe_dahinter", "00010" "7a;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_leer", "00010" ";0001123.4;0002555.5)", "0 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_plus_davor", "00010" "+7;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_punkt_dahinter", "00010" "7.;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"onr_doppelpunkt_dahinter", "00010" "7:;0001123.4;0002555.5)", "7 1 |    123.4 0 1 |    555.5 0 2"},
        {"stunde_30_uebergangen", "00010" "77;0001123.4;0002555.5)", "", "240301305500+01"},
        {"monat_20_uebergangen", "00010" "77;0001123.4;0002555.5)", "", "242001195500+01"},
    };
    for (const Fall& f : faelle) {
        LaufLesen(f.stempel + f.rest, false);
        EXPECT_EQ(Fehlertext(), "") << f.name;
        const auto zeilen = AlleZeilen();
        ASSERT_EQ(zeilen.size(), f.kurz.empty() ? 59u : 60u) << f.name;
        std::size_t lauf = 0;
        for (const LastprofilZeile* z : zeilen) {
            if (z->Zeitstempel == f.stempel) {
                EXPECT_EQ(Kurzform(*z), f.kurz) << f.name;
                continue;
            }
            const int i = z->Onr - 10;
            ASSERT_TRUE(i >= 0 && i < 60 && i != 20) << f.name << " " << z->Onr;
            const std::string erwartet = std::to_string(10 + i) + " 1 |    " + std::to_string(100 + i) + ".5 0 1 |    " +
                                         std::to_string(500 + i) + ".5 0 2";
            EXPECT_EQ(Kurzform(*z), erwartet) << f.name;
            EXPECT_EQ(z->Zeitstempel, Laufzeile(i).substr(0, 15)) << f.name;
            ++lauf;
        }
        EXPECT_EQ(lauf, 59u) << f.name;
        EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:" + std::to_string(zeilen.size()) + ":0"})) << f.name;
    }
}

// Readings of every length up to the field's width and beyond, with and without their suffix
// letter, in every line of a run: each right-aligned in nine without a character lost.
TEST(LastprofilLesen, WerteEinesLaufs) {
    const std::vector<std::tuple<std::string, std::string, int>> faelle = {
        {"7", "        7", 0},
        {"12.5", "     12.5", 0},
        {"123456789", "123456789", 0},
        {"1234567890", "1234567890", 0},
        {"1234567890123456789012", "1234567890123456789012", 0},
        {"12345678b", " 12345678", 2},
        {"123456789b", "123456789", 2},
        {"b", "         ", 2},
        {"5z", "        5", 26},
        {"5{", "        5", 27},
        {"5|", "        5", 0},
        {"   12", "       12", 0},
        {" 1234567890", "1234567890", 0},
        // Bytes at both ends of the signed range, in every line.
        {"1\x7f" "3.5", "    1\x7f" "3.5", 0},
        {"1\x80" "3.5", "    1\x80" "3.5", 0},
        {"1\xff" "3.5", "    1\xff" "3.5", 0},
    };
    for (const auto& [wert, erwartet, suffix] : faelle) {
        LaufLesen("", false, wert);
        EXPECT_EQ(Fehlertext(), "") << wert;
        const auto zeilen = AlleZeilen();
        ASSERT_EQ(zeilen.size(), 60u) << wert;
        for (const LastprofilZeile* z : zeilen) {
            EXPECT_EQ(z->Kanal[0].Wert, erwartet) << wert << " " << z->Onr;
            EXPECT_EQ(z->Kanal[0].Suffix, suffix) << wert << " " << z->Onr;
            EXPECT_EQ(z->Kanal[0].Status, 1) << wert;
            EXPECT_EQ(z->Kanal[1].Wert, "    " + std::to_string(490 + z->Onr) + ".5") << wert;
        }
    }
}

// A run whose readings end in a suffix letter, or in a digit, with line 20 ending in another
// character: that line's suffix is its own, the others keep the run's.
TEST(LastprofilLesen, SuffixWechselInEinemLauf) {
    struct Fall {
        std::string lauf;     // the first channel's reading in the run
        std::string anders;   // that of line 20
        std::string wert;     // expected of line 20: reading and suffix
        int suffix;
        std::string laufWert;  // expected of the others
        int laufSuffix;
    };
    const std::vector<Fall> faelle = {
        {"12.4b", "12.4c", "     12.4", 3, "     12.4", 2},
        {"12.4z", "12.4{", "     12.4", 27, "     12.4", 26},
        {"12.4b", "12.45", "    12.45", 0, "     12.4", 2},
        {"12.4b", "12.4|", "     12.4", 0, "     12.4", 2},
        // A character below 'a' gives a negative index.
        {"12.45", "12.4:", "     12.4", ':' - 96, "    12.45", 0},
        {"12.45", "12.4+", "     12.4", '+' - 96, "    12.45", 0},
    };
    for (const Fall& f : faelle) {
        LaufLesen(Laufzeile(20, f.anders), false, f.lauf);
        EXPECT_EQ(Fehlertext(), "") << f.anders;
        const auto zeilen = AlleZeilen();
        ASSERT_EQ(zeilen.size(), 60u) << f.anders;
        for (const LastprofilZeile* z : zeilen) {
            const bool anders = z->Onr == 30;
            EXPECT_EQ(z->Kanal[0].Wert, anders ? f.wert : f.laufWert) << f.anders << " " << z->Onr;
            EXPECT_EQ(z->Kanal[0].Suffix, anders ? f.suffix : f.laufSuffix) << f.anders << " " << z->Onr;
            EXPECT_EQ(z->Kanal[1].Wert, "    " + std::to_string(490 + z->Onr) + ".5") << f.anders;
        }
    }
}

// Status words whose hex digits are of one kind at each place in every line (upper-case letters,
// lower-case letters or decimal digits) but of other values from line to line: each word is read
// as its value.
TEST(LastprofilLesen, HexwoerterEinesLaufs) {
    // The word of line i for the kinds of `arten` ('A', 'a', '0' per place).
    const auto wort = [](int i, const std::string& arten) {
        std::string w;
        for (std::size_t p = 0; p < arten.size(); ++p) {
            const int n = i + static_cast<int>(3 * p);
            w += arten[p] == 'A' ? "ABCDEF"[n % 6] : arten[p] == 'a' ? "abcdef"[n % 6] : "0123456789"[n % 10];
        }
        return w;
    };
    const std::vector<std::string> artenListe = {"AaA0", "a0Aa", "0A0a", "AAAA", "aaaa", "0000"};
    for (const std::string& zeilenArten : artenListe) {
        std::vector<std::string> lauf;
        std::vector<std::array<std::string, 3>> woerter;
        for (int i = 0; i < 60; ++i) {
            const std::array<std::string, 3> w = {wort(i, zeilenArten), wort(i + 1, "a0Aa"), wort(i + 2, "A0aA")};
            woerter.push_back(w);
            lauf.push_back(Laufzeile(i).substr(0, 15) + w[0] + "0" + std::to_string(10 + i) + ";" + w[1] + "12.5;" +
                           w[2] + "34.5)");
        }
        LaufzeilenLesen(lauf, false);
        EXPECT_EQ(Fehlertext(), "") << zeilenArten;
        const auto zeilen = AlleZeilen();
        ASSERT_EQ(zeilen.size(), 60u) << zeilenArten;
        for (const LastprofilZeile* z : zeilen) {
            const std::size_t i = static_cast<std::size_t>(z->Onr - 10);
            ASSERT_LT(i, woerter.size()) << zeilenArten;
            EXPECT_EQ(z->Status, std::stoi(woerter[i][0], nullptr, 16)) << zeilenArten << " " << i;
            EXPECT_EQ(z->Kanal[0].Status, std::stoi(woerter[i][1], nullptr, 16)) << zeilenArten << " " << i;
            EXPECT_EQ(z->Kanal[1].Status, std::stoi(woerter[i][2], nullptr, 16)) << zeilenArten << " " << i;
            EXPECT_EQ(z->Kanal[1].Wert, "     34.5") << zeilenArten;
        }
    }
}

// A run whose Onr fields have n digits in every line, from one to sixteen, with leading zeros or
// not: each read as its number, saturated at the largest int.
TEST(LastprofilLesen, OnrEinesLaufs) {
    for (const std::size_t n : {1u, 2u, 7u, 8u, 9u, 10u, 15u, 16u}) {
        for (const char erste : {'0', '9'}) {
            std::vector<std::string> lauf;
            std::vector<long long> erwartet;
            for (int i = 0; i < 60; ++i) {
                // n digits: the first one given, then the line's number padded with zeros.
                const std::string zahl = std::to_string(1000000 + 37 * i);
                const std::string hinten = zahl.substr(zahl.size() - std::min<std::size_t>(n - 1, 7));
                const std::string onr = n == 1 ? std::string(1, static_cast<char>('0' + i % 10))
                                               : erste + std::string(n > 8 ? n - 8 : 0, '0') + hinten;
                const long long wert = std::stoll(onr);
                erwartet.push_back(std::min(wert, 2147483647LL));
                lauf.push_back(Laufzeile(i).substr(0, 15) + "00010" + onr + ";0001" + std::to_string(100 + i) +
                               ".5;0002" + std::to_string(500 + i) + ".5)");
            }
            LaufzeilenLesen(lauf, false);
            EXPECT_EQ(Fehlertext(), "") << n;
            const auto zeilen = AlleZeilen();
            ASSERT_EQ(zeilen.size(), 60u) << n;
            // The newest line first: line i of the run is the i-th.
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                EXPECT_EQ(zeilen[i]->Onr, erwartet[i]) << n << " " << erste << " " << i;
                EXPECT_EQ(zeilen[i]->Kanal[0].Wert, "    " + std::to_string(100 + i) + ".5") << n;
            }
        }
    }
}

// ---- gas days of a run in steps of six minutes

// A calendar date and its day steps, for the expected gas days.
struct Datum {
    int jahr, monat, tag;  // 2000 + jahr
};
int Monatstage(const Datum& d) {
    static constexpr int Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d.monat == 2 && d.jahr % 4 == 0 ? 29 : Tage[d.monat - 1];
}
Datum TagVor(Datum d) {
    if (++d.tag > Monatstage(d)) {
        d.tag = 1;
        if (++d.monat > 12) d = {d.jahr + 1, 1, 1};
    }
    return d;
}
Datum TagZurueck(Datum d) {
    if (--d.tag == 0) {
        if (--d.monat == 0) d = {d.jahr - 1, 12, 31};
        d.tag = Monatstage(d);
    }
    return d;
}
std::string Zwei(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// The gas day of a UTC time in a zone of whole hours: the local date, or the day before up to and
// including the day-change hour itself.
std::string Gastag(Datum d, int stunde, int minute, int zone, int tageswechsel) {
    int lokal = stunde + zone;
    if (lokal >= 24) {
        lokal -= 24;
        d = TagVor(d);
    } else if (lokal < 0) {
        lokal += 24;
        d = TagZurueck(d);
    }
    if (lokal < tageswechsel || (lokal == tageswechsel && minute == 0)) d = TagZurueck(d);
    return Zwei(d.jahr) + "-" + Zwei(d.monat) + "-" + Zwei(d.tag);
}

// Three UTC days back from the end of `bis` in steps of `schritt` minutes (a divisor of 60), in
// every zone and with day-change hours about the zone's: the days and their line counts as the
// definition of the gas day gives them, across month ends, a leap day and a day that no month has.
// Zones beyond twelve hours count as twelve.
void GastageInSchrittenPruefen(int schritt) {
    // 31 April passes the stamp check; its day steps go through 1 May and back to 30 April.
    const std::vector<Datum> letzte = {{24, 3, 1}, {24, 5, 1}, {23, 1, 1}, {24, 2, 28}, {24, 3, 28}, {24, 4, 31}};
    for (const Datum& bis : letzte)
        // The zone hours are read as atoi reads them.
        for (const auto& [zonentext, zone] : std::vector<std::pair<std::string, int>>{
                 {"+00", 0}, {"+01", 1}, {"+02", 2}, {"-05", -5}, {"+12", 12}, {"-12", -12}, {"+15", 12},
                 {"-13", -12}, {" 02", 2}, {"1  ", 1}, {"-1x", -1}})
            for (const int tageswechsel : {0, 1, 5, 6, 22, 23, 24}) {
                std::vector<std::string> zeilen = {"/QJX6NP7ABCDEFG45", "0.0.(Logger 1)", "0.2.(12345;0;7.20)",
                                                   "7.1.(5)", "28.(10:30:15)", "29.(24-03-01)", "94.(6)",
                                                   "P.01(1;240;" + std::to_string(tageswechsel) + ";720;)"};
                std::vector<std::string> erwartet;
                std::vector<int> anzahl;
                Datum d = bis;
                // Hours 24 to 29 pass the stamp check too; they move into the next day with the zone.
                for (int tag = 0; tag < 3; ++tag, d = TagZurueck(d))
                    for (int stunde = 29; stunde >= 0; --stunde)
                        for (int minute = 60 - schritt; minute >= 0; minute -= schritt) {
                            zeilen.push_back(Zwei(d.jahr) + Zwei(d.monat) + Zwei(d.tag) + Zwei(stunde) + Zwei(minute) +
                                             "00" + zonentext + "00010" "1;0001100)");
                            const std::string g = Gastag(d, stunde, minute, zone, tageswechsel);
                            if (erwartet.empty() || erwartet.back() != g) {
                                erwartet.push_back(g);
                                anzahl.push_back(0);
                            }
                            ++anzahl.back();
                        }
                for (std::size_t i = 0; i < erwartet.size(); ++i)
                    erwartet[i] += ":" + std::to_string(anzahl[i]) + ":0";
                zeilen.push_back(")");
                Frisch();
                KanDatenNrSetzen("P.01(");
                Umgebung u;
                vako::asw::QuelleLesenIEC(u.Telegramm(Zeilen(zeilen)), false);
                const std::string fall = Zwei(bis.monat) + "-" + Zwei(bis.tag) + " " + zonentext + " " +
                                         std::to_string(tageswechsel) + " " + std::to_string(schritt);
                EXPECT_EQ(Fehlertext(), "") << fall;
                EXPECT_EQ(Tage(), erwartet) << fall;
            }
}

TEST(LastprofilLesen, GastageInSechsMinutenSchritten) { GastageInSchrittenPruefen(6); }

// Full hours one behind the other, and half hours between full ones.
TEST(LastprofilLesen, GastageInStundenSchritten) {
    GastageInSchrittenPruefen(60);
    GastageInSchrittenPruefen(30);
}

// A line among lines of one form that fails: the message of its first faulty field, the lines
// before it read; the same for a job of days only.
TEST(LastprofilLesen, FehlerInEinemLauf) {
    const std::string nul(1, '\0');
    struct Fall {
        const char* name;
        std::string rest;  // behind the stamp 240301195500+01
        std::string fehler;
        std::size_t zeilen;  // lines read, the faulty one among them when its node was made
    };
    const std::vector<Fall> faelle = {
        {"nul_im_wert", "00010" "77;000112" + nul + ".4;0002555.5)", "Lastprofil-KanalWerte unvollständig", 21},
        {"nul_im_letzten_wert", "00010" "77;0001123.4;000255" + nul + ".5)", "Lastprofil-KanalWerte unvollständig", 21},
        {"cr_vor_dem_trenner", "00010" "77;000112.4\r;0002555.5)", "Lastprofil-KanalWerte unvollständig", 21},
        {"zeilenvorschub_im_wert", "00010" "77;000112\n.4;0002555.5)", "Lastprofil-KanalWerte unvollständig", 21},
        {"leerer_kanal", "00010" "7;;0001123.4;0002555.5)", "Lastprofil-KanalWerte unvollständig", 21},
        {"statuswort_falsch", "00G10" "77;0001123.4;0002555.5)", "Fehler bei Lastprofil.Tage", 20},
        {"nul_in_der_onr", "00010" "7" + nul + ";0001123.4;0002555.5)", "Fehler bei Lastprofil.Tage", 20},
    };
    for (const Fall& f : faelle) {
        for (const bool nurTage : {false, true}) {
            LaufLesen("240301195500+01" + f.rest, nurTage);
            EXPECT_EQ(Fehlertext(), f.fehler) << f.name << " " << nurTage;
            EXPECT_EQ(gTelegramm.AnzahlTage, 1) << f.name << " " << nurTage;
            EXPECT_EQ(AlleZeilen().size(), nurTage ? 0u : f.zeilen) << f.name;
        }
    }
}

TEST(FwDatumKorrigieren, NurStempelVon2012Bis2019) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"120301063000+01", "120229063000+01"},
        {"120229000000+01", "120228000000+01"},
        {"120228235959+01", "120228235959+01"},
        {"200101000000+01", "200101000000+01"},
        {"191231120000+01", "191230120000+01"},
        {"130101120000+00", "121231120000+00"},
        {"990101120000+00", "990101120000+00"},
        {"12030", "12030"},
    };
    for (const auto& [vorher, nachher] : faelle) {
        std::string stempel = vorher;
        FwDatumKorrigieren(stempel);
        EXPECT_EQ(stempel, nachher) << vorher;
    }
}

// The logbook entries from the newest on.
std::vector<const LogbuchEintrag*> AlleEintraege() {
    std::vector<const LogbuchEintrag*> eintraege;
    if (!KanalTagListe) return eintraege;
    for (auto* t = KanalTagListe->Erster(); t; t = t->Naechster())
        for (auto* e = t->Logbuch ? t->Logbuch->Erster() : nullptr; e; e = e->Naechster()) eintraege.push_back(e);
    return eintraege;
}

TEST(LogbuchLesen, BeideFormen) {
    Frisch();
    gTelegramm.Tageswechsel = 6;
    BlockLesen("9.01(1;2;3;)", {
        "240301061500+01" "E0012;05A;00123;Ger^ete Caf'e)",
        "240301050000+01" "a0011;17f;;Netz)",
        "003X0010240229050000+01;00007;Alt",
        "004X0009240229040000+01;;" + std::string(30, 'T'),
        "  7Y0008240229030000+01;;Blank",
        ")",
    }, "9.01(");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(), (std::vector<std::string>{"24-03-01:0:1", "24-02-29:0:1", "24-02-28:0:3"}));
    const auto e = AlleEintraege();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0]->Zeitstempel, "240301061500+01");
    EXPECT_EQ(e[0]->Buchstabe, 'E');
    EXPECT_EQ(e[0]->Onr, 12);
    EXPECT_EQ(e[0]->Nr, 5);
    EXPECT_EQ(e[0]->UnterCode, 10);
    EXPECT_EQ(e[0]->MwOnr, 123);
    EXPECT_EQ(e[0]->Meldungstext, "Ger\xEAte Caf\xE9");
    EXPECT_EQ(e[1]->UnterCode, 15);
    EXPECT_EQ(e[1]->Nr, 17);
    EXPECT_EQ(e[1]->MwOnr, -1);
    EXPECT_EQ(e[1]->Meldungstext, "Netz");
    EXPECT_EQ(e[2]->Nr, 3);
    EXPECT_EQ(e[2]->Buchstabe, 'X');
    EXPECT_EQ(e[2]->Onr, 10);
    EXPECT_EQ(e[2]->Zeitstempel, "240229050000+01");
    EXPECT_EQ(e[2]->UnterCode, 0);
    EXPECT_EQ(e[2]->MwOnr, 7);
    EXPECT_EQ(e[2]->Meldungstext, "Alt");
    EXPECT_EQ(e[3]->MwOnr, -1);
    EXPECT_EQ(e[3]->Meldungstext, std::string(23, 'T'));
    // The old form's number at the line's start is read as atoi reads it, blanks before it too.
    EXPECT_EQ(e[4]->Nr, 7);
    EXPECT_EQ(e[4]->Buchstabe, 'Y');
    EXPECT_EQ(e[4]->Onr, 8);
}

// The firmware date fix moves the stamp of either form before its gas day is taken.
TEST(LogbuchLesen, FirmwareFehlerInBeidenFormen) {
    Frisch();
    gTelegramm.FwDatumFix = 1;
    gTelegramm.Tageswechsel = 0;
    BlockLesen("9.01(1;)", {
        "200101120000+00" "E0013;05A;;Neu)",  // 2020: not moved
        "120301120000+00" "E0012;05A;;Neu)",
        "003X0010150101120000+00;;Alt",
        ")",
    }, "9.01(");
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(), (std::vector<std::string>{"20-01-01:0:1", "12-02-29:0:1", "14-12-31:0:1"}));
    const auto e = AlleEintraege();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->Zeitstempel, "200101120000+00");
    EXPECT_EQ(e[1]->Zeitstempel, "120229120000+00");
    EXPECT_EQ(e[2]->Zeitstempel, "141231120000+00");
}

TEST(LogbuchLesen, Fehler) {
    const std::string gut = "240301061500+01" "E0012;05A;00123;Text)";
    const std::vector<Fehlerfall> faelle = {
        {"ohne_schluss", {gut}, "Logbuch-Tage unvollständig", {"24-03-01:0:1"}},
        {"ohne_eintraege", {")"}, "", {}},
        {"kurze_zeile", {gut, "240301061500+01E0012"}, "Fehler bei Logbuch.Tage", {"24-03-01:0:1"}},
        {"ohne_semikolon_neu", {"240301061500+01" "E0012;05A-00123;Text)"}, "Logbuch-Einträge unvollständig",
         {"24-03-01:0:0"}},
        {"onr_negativ", {"240301061500+01" "E-012;05A;00123;Text)"}, "Logbuch-Einträge unvollständig",
         {"24-03-01:0:0"}},
        {"ohne_semikolon_alt", {"003X0010240229050000+01-00007;Alt"}, "Logbuch-Einträge unvollständig",
         {"24-02-28:0:0"}},
        {"zeilenende_nach_festem_teil", {"240301061500+01" "E0012;05A", ")"}, "Logbuch-Einträge unvollständig",
         {"24-03-01:0:0"}},
    };
    for (const Fehlerfall& f : faelle) {
        Frisch();
        gTelegramm.Tageswechsel = 6;
        BlockLesen("9.01(1;)", f.zeilen, "9.01(");
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        EXPECT_EQ(Tage(), f.tage) << f.name;
    }
    for (const Fehlerfall& f : faelle) {
        Frisch();
        gTelegramm.Tageswechsel = 6;
        NurTageLesen("9.01(1;)", f.zeilen, "9.01(");
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name << " (days only)";
        EXPECT_EQ(Tage(), OhneEintraege(f.tage)) << f.name << " (days only)";
    }
}

}  // namespace
