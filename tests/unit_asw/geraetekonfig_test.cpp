// Tests of the configuration lookup and the firmware check of Vako_Asw: configuration files
// and telegrams written here, the program-data folder set to the test's folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geraetekonfig.h"
#include "leser_testhilfe.h"

namespace {

using namespace lesertest;
using vako::asw::gIecLeser;

// Default telegram of the lookup cases: lines begin with "0.0.(" and "P.02(", but none with
// "P.01(", so an entry for P.01( counts as absent. Changing a line here shifts the expectations of
// the cases that bring no telegram of their own.
const std::vector<std::string> Telegramm = {"/QJX6NP7ABCDEFG45", "0.0.(4711)", "P.02(2;24;6;0;)", ")"};

// One lookup with its expected outcome. A case that expects "Job(", "Jobkanal" and 7 claims that
// the job was left untouched. The fields are filled by position, so a case with its own telegram
// must also spell out typNr and kennung.
struct Fall {
    const char* name;
    std::vector<std::string> konfig;  // empty: no configuration file
    std::string codes;                // expected KanDatenNr; the job brings "Job("
    std::string namen;                // expected KanName; the job brings "Jobkanal"
    int typNr = 7;                    // expected GerTypNr; the job brings 7
    int kennung = 45;
    std::vector<std::string> telegramm = Telegramm;
};

// The telegram's first line, as the reader takes it next.
std::string NaechsteZeile() {
    // Result 0 gives an empty string instead of whatever the cursor last held, so a reader
    // standing at the end fails the comparison with the identification line.
    if (vako::asw::TelegrammzeileLesen(vako::asw::DatenzeileMax) == 0) return "";
    return std::string(gIecLeser.Zeiger.zeile);
}

// Runs one case from a fresh state. The job gets recognisable values before the call, so that an
// untouched field can be told from one the lookup has set.
void Nachschlagen(const Fall& f) {
    Frisch();
    const std::string konfig = Zeilen(f.konfig);
    // An empty list becomes nullptr, meaning no file at all; a Fall therefore cannot express a
    // file that exists but is empty.
    Umgebung u(f.konfig.empty() ? nullptr : &konfig);
    Zeilenleser leser(u, Zeilen(f.telegramm));
    NaechsteZeile();  // the reader stands behind the identification line
    gTelegramm.geraetetyp = "NP7";
    gTelegramm.Kennungsnummer = f.kennung;
    gAuftrag.GerTypNr = 7;
    KanDatenNrSetzen("Job(");
    KanNameSetzen("Jobkanal");

    vako::asw::GeraeteKonfigLesen();

    EXPECT_EQ(KanDatenNr(), f.codes) << f.name;
    EXPECT_EQ(KanName(), f.namen) << f.name;
    EXPECT_EQ(gAuftrag.GerTypNr, f.typNr) << f.name;
    // The identification line was already taken before the lookup, so getting it again shows that
    // the search through the telegram ends with a rewind to its start.
    EXPECT_EQ(NaechsteZeile(), f.telegramm[0] + "\r\n") << f.name << ": telegram not at its start";
}

// The section "G,type,number" sets the type number, then its entries are tried in order until a
// code begins a telegram line. In the first case the section gives 2, P.01( is not found, P.02(
// begins the third line, and so K2 sets the name Druck and replaces 2 by 4. The next G line ends
// the search, even if a matching entry follows it.
TEST(GeraeteKonfigLesenAsw, WaehltDenErstenBlockDesTelegramms) {
    // The section's number stays when no entry matches: keiner_da keeps the job's code and name
    // but ends with 2, not 7. A 0 counts in the section yet not in an entry, and a section's 10
    // leaves the job's 7. In the last case "K1,1," and 122 characters make exactly 127, so the
    // next piece begins with K9 and is read as an entry.
    const std::vector<Fall> faelle = {
        {"nur_der_zweite_da", {"G,NP7,2", "K1,1,P.01(,Volumen,x,3", "K2,1,P.02(,Druck,x,4"}, "P.02(", "Druck", 4},
        {"beide_da_der_erste_gewinnt",
         {"G,NP7,2", "K1,1,P.02(,Druck,x,3", "K2,1,0.0.(,Name,x,4"}, "P.02(", "Druck", 3},
        {"keiner_da", {"G,NP7,2", "K1,1,P.01(,Volumen,x,3"}, "Job(", "Jobkanal", 2},
        {"ohne_typnummer_im_eintrag", {"G,NP7,2", "K1,1,P.02(,Druck"}, "P.02(", "Druck", 2},
        {"typnummer_0_im_eintrag_bleibt", {"G,NP7,2", "K1,1,P.02(,Druck,x,0"}, "P.02(", "Druck", 2},
        {"typnummer_0_im_abschnitt_gilt", {"G,NP7,0", "K1,1,P.02(,Druck"}, "P.02(", "Druck", 0},
        {"typnummer_10_im_abschnitt_nicht", {"G,NP7,10", "K1,1,P.02(,Druck"}, "P.02(", "Druck", 7},
        {"anderer_typ", {"G,NP8,2", "K1,1,P.02(,Druck,x,3"}, "Job(", "Jobkanal", 7},
        {"abschnitt_ohne_G", {"X,NP7,2", "K1,1,P.02(,Druck,x,3"}, "Job(", "Jobkanal", 7},
        {"naechster_abschnitt_beendet",
         {"G,NP7,2", "K1,1,P.01(,Volumen", "G,NP8,3", "K1,1,P.02(,Druck,x,3"}, "Job(", "Jobkanal", 2},
        {"leerer_code_gilt_sofort", {"G,NP7,2", "K1,1,,Leer,x,3"}, "", "Leer", 3},
        {"siebtes_feld_uebergangen",
         {"G,NP7,2", "K1,1,P.02(,Druck,x,3,7", "K2,1,P.02(,Zwei,x,4"}, "P.02(", "Zwei", 4},
        {"feld_von_24_zeichen_uebergangen",
         {"G,NP7,2", "K1,1,P.02(," + std::string(24, 'N') + ",x,3", "K2,1,P.02(,Zwei"}, "P.02(", "Zwei", 2},
        {"feld_von_23_zeichen_gilt", {"G,NP7,2", "K1,1,P.02(," + std::string(23, 'N')}, "P.02(",
         std::string(23, 'N'), 2},
        {"drei_felder_zu_kurz", {"G,NP7,2", "K1,1,P.02(", "K2,1,P.02(,Zwei"}, "P.02(", "Zwei", 2},
        {"99_eintrag_ohne_kennung_99_wie_jeder", {"G,NP7,2", "K1,/?99,P.02(,Neun,x,5"}, "P.02(", "Neun", 5},
        {"code_ohne_klammer", {"G,NP7,2", "K1,1,P.02,Druck,x,3"}, "P.02", "Druck", 3},
        {"code_mit_klammer_vor_dem_ende", {"G,NP7,2", "K1,1,0.0.(47,Name,x,3"}, "0.0.(47", "Name", 3},
        {"klammer_code_nicht_am_zeilenanfang", {"G,NP7,2", "K1,1,.02(,Druck,x,3"}, "Job(", "Jobkanal", 2},
        {"code_nur_klammern", {"G,NP7,2", "K1,1,((,Klammern,x,3"}, "((", "Klammern", 3, 45,
         {"/QJX6NP7ABCDEFG45", "x((", "(((1)"}},
        {"code_nur_klammern_mittendrin", {"G,NP7,2", "K1,1,((,Klammern,x,3"}, "Job(", "Jobkanal", 2, 45,
         {"/QJX6NP7ABCDEFG45", "x(((1)"}},
        // A line longer than 127 characters comes in pieces, each a line of its own.
        {"lange_zeile_in_stuecken", {"G,NP7,2", "K1,1," + std::string(122, 'x') + "K9,1,P.02(,Stueck"}, "P.02(",
         "Stueck", 2},
    };
    for (const Fall& f : faelle) Nachschlagen(f);
}

// With Kennungsnummer 99 an entry whose second field is "/?99" goes first: it wins over the
// earlier K1, whose code is in the telegram, and needs no block itself, as no line begins with
// P.09(.
TEST(GeraeteKonfigLesenAsw, Kennungsnummer99NimmtDenEintragDerKennung) {
    const std::vector<std::string> konfig = {"G,NP7,2", "K1,1,P.02(,Druck,x,3", "K2,/?99,P.09(,Neun,x,5"};
    Fall f{"99_eintrag_ohne_seinen_block", konfig, "P.09(", "Neun", 5, 99};
    Nachschlagen(f);
    Fall ohne{"99_ohne_eintrag_normal", {"G,NP7,2", "K1,1,P.02(,Druck,x,3"}, "P.02(", "Druck", 3, 99};
    Nachschlagen(ohne);
    // With only three fields the 99 entry is passed over, and the ordinary search goes on to K1;
    // the type number is then the section's 2.
    Fall kurz{"99_eintrag_zu_kurz_normal", {"G,NP7,2", "K2,/?99,P.09(", "K1,1,P.02(,Druck"}, "P.02(", "Druck", 2, 99};
    Nachschlagen(kurz);
}

TEST(GeraeteKonfigLesenAsw, BlockcodeNurAmAnfangEinesStuecks) {
    // The telegram's lines come in pieces of 1199 characters: a code behind 1199 begins one.
    const std::vector<std::string> konfig = {"G,NP7,2", "K1,1,P.02(,Druck", "K2,1,P.03(,Drei"};
    const std::string kopf = "/QJX6NP7ABCDEFG45";
    // 1199 characters fill one piece and 2398 fill two, so P.02( begins the next one. With 1200
    // the second piece begins "xP.02(" and does not match; K1 fails and K2 finds its P.03( line.
    const std::vector<Fall> faelle = {
        {"hinter_1199", konfig, "P.02(", "Druck", 2, 45, {kopf, std::string(1199, 'x') + "P.02(1)"}},
        {"hinter_2398", konfig, "P.02(", "Druck", 2, 45, {kopf, std::string(2398, 'x') + "P.02(1)"}},
        {"hinter_1200_nicht", konfig, "P.03(", "Drei", 2, 45,
         {kopf, std::string(1200, 'x') + "P.02(1)", "P.03(1)"}},
        {"mitten_in_der_zeile_nicht", konfig, "Job(", "Jobkanal", 2, 45, {kopf, "xP.02(1)", " P.03(1)"}},
        {"letzte_zeile_ohne_zeilenende", konfig, "P.03(", "Drei", 2, 45, {kopf}},
    };
    for (Fall f : faelle) {
        // A telegram of the identification line alone marks the case that needs an unterminated
        // tail. Nachschlagen cannot build it, because Zeilen closes each line it is given.
        if (f.telegramm.size() == 1) {
            // The last bytes of the file, without a line end, are a piece too.
            Frisch();
            const std::string k = Zeilen(f.konfig);
            Umgebung u(&k);
            Zeilenleser leser(u, Zeilen(f.telegramm) + "P.03(1)");
            NaechsteZeile();
            gTelegramm.geraetetyp = "NP7";
            gTelegramm.Kennungsnummer = f.kennung;
            vako::asw::GeraeteKonfigLesen();
            EXPECT_EQ(KanDatenNr(), f.codes) << f.name;
            continue;
        }
        Nachschlagen(f);
    }
}

// Without a file the type number stays at the job's 7 too, unlike a file whose section fits but
// whose entries do not.
TEST(GeraeteKonfigLesenAsw, OhneDateiBleibtDerAuftrag) {
    Fall f{"ohne_datei", {}, "Job(", "Jobkanal", 7};
    Nachschlagen(f);
}

// The entry would match, but its line has no end and is ignored, while the complete section line
// before it still sets the type number to 2. In the telegram, by contrast, an unterminated last
// line does count.
TEST(GeraeteKonfigLesenAsw, LetzteZeileOhneZeilenendeZaehltNicht) {
    Frisch();
    // Written by hand, since Zeilen would also end the last line.
    const std::string konfig = "G,NP7,2\r\nK1,1,P.02(,Druck,x,3";
    Umgebung u(&konfig);
    Zeilenleser leser(u, Zeilen(Telegramm));
    gTelegramm.geraetetyp = "NP7";
    KanDatenNrSetzen("Job(");
    vako::asw::GeraeteKonfigLesen();
    EXPECT_EQ(KanDatenNr(), "Job(");
    EXPECT_EQ(gAuftrag.GerTypNr, 2);
}

TEST(GeraeteKonfigLesenAsw, NameOhneZeilenende) {
    // The last field ends at the line end: the name never holds it.
    Fall f{"name_am_ende", {"G,NP7,2", "K1,1,P.02(,Druck"}, "P.02(", "Druck", 2};
    Nachschlagen(f);
}

// One firmware check. The lines stand behind the identification line, fix is the expected
// FwDatumFix, and an empty fehler means that no error may be reported.
struct Firmwarefall {
    const char* name;
    std::string typ;
    int typNr;
    std::vector<std::string> zeilen;
    int fix;
    std::string fehler = "";
};

TEST(FirmwarePruefen, DatumsfehlerNurBeiDenBetroffenenVersionen) {
    const std::vector<Firmwarefall> faelle = {
        {"7_58", "NP7", 3, {"0.2.(1;2;7.58)"}, 1},
        {"7_1", "NP7", 3, {"0.2.(1;2;7.1)"}, 1},
        {"7_10_ist_7_1", "NPQ", 3, {"0.2.(1;2;7.10)"}, 1},
        {"7_09", "NP7", 3, {"0.2.(1;2;7.09)"}, 0},
        {"7_59", "NP7", 3, {"0.2.(1;2;7.59)"}, 0},
        {"7_6_liegt_darueber", "NP7", 3, {"0.2.(1;2;7.6)"}, 0},
        {"mit_code_30", "NP7", 3, {"0.2.(1;2;7.5)", "30.(240301093015+01)"}, 0},
        {"code_30_davor", "NP7", 3, {"30.(240301093015+01)", "0.2.(1;2;7.5)"}, 0},
        {"zweite_version_ausserhalb", "NP7", 3, {"0.2.(1;2;7.5)", "0.2.(1;2;8.0)"}, 0},
        {"ohne_versionszeile", "NP7", 3, {"0.0.(x)"}, 0},
        {"anderer_typ", "NP8", 3, {"0.2.(1;2;7.5)"}, 0},
        {"typnummer_2", "NP7", 2, {"0.2.(1;2;7.5)"}, 0},
        {"fehlerhafte_version", "NP7", 3, {"0.2.(1;2;x)"}, 0, "Fehler bei Vers 0.2."},
    };
    for (const Firmwarefall& f : faelle) {
        Frisch();
        Umgebung u;
        // The identification line goes in first, because zeilen[0] is also what the reader must
        // deliver again after the check.
        std::vector<std::string> zeilen = {"/QJX6NP7ABCDEFG45"};
        zeilen.insert(zeilen.end(), f.zeilen.begin(), f.zeilen.end());
        Zeilenleser leser(u, Zeilen(zeilen));
        gTelegramm.geraetetyp = f.typ;
        gAuftrag.GerTypNr = static_cast<int16_t>(f.typNr);
        vako::asw::FirmwarePruefen();
        EXPECT_EQ(gTelegramm.FwDatumFix, f.fix) << f.name;
        EXPECT_EQ(Fehlertext(), f.fehler) << f.name;
        EXPECT_EQ(NaechsteZeile(), zeilen[0] + "\r\n") << f.name;
    }
}

// The 94. line comes only after the block's closing bracket, so the check has to read through the
// whole telegram to know the day change before any entry is evaluated.
TEST(FirmwarePruefen, TageswechselHinterDemDatenblockIstVorherBekannt) {
    Frisch();
    Umgebung u;
    Zeilenleser leser(u, Zeilen({"/QJX6XYZABCDEFG45", "P.02(2;24;6;0;)", ")", "94.(7)"}));
    gTelegramm.geraetetyp = "XYZ";
    vako::asw::FirmwarePruefen();
    EXPECT_EQ(gTelegramm.Tageswechsel, 7);
    EXPECT_EQ(gTelegramm.FabNr, "");  // version lines are read only for the candidates
}

TEST(FirmwarePruefen, LangeZeilenKommenInStueckenVon1199Zeichen) {
    Frisch();
    Umgebung u;
    // The day-change code behind 1199 characters begins a piece; behind 1200 it does not.
    Zeilenleser leser(u, Zeilen({"/QJX6XYZABCDEFG45", std::string(1199, 'x') + "94.(7)",
                                 std::string(1200, 'x') + "94.(8)"}));
    gTelegramm.geraetetyp = "XYZ";
    vako::asw::FirmwarePruefen();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    // A later valid day change would replace an earlier one, so 7 instead of 8 shows that the code
    // behind 1200 characters was not recognised.
    EXPECT_EQ(gTelegramm.Tageswechsel, 7);
}

// The pre-scan of a telegram already held in memory (as after the configuration lookup)
// finds the same pieces as the one that takes them one by one.
TEST(FirmwarePruefen, ImSpeicherWieStueckFuerStueck) {
    // The telegram is raw text rather than a list of lines, so that a case can end without a line
    // end or in the middle of a code. The default type XYZ is no candidate for the version check;
    // cases about the flag name NP7.
    struct Stueckfall {
        const char* name;
        std::string telegramm;  // behind the identification line
        int tageswechsel;
        int fix = 0;
        std::string typ = "XYZ";
    };
    const std::string x1199(1199, 'x');
    // Behind 1198 characters the piece still takes the 9, and the next begins "4.(5)", so the
    // earlier 3 stays. Behind two full pieces "94.(9)" begins the third and replaces the 3. A file
    // ending in a bare "94." changes nothing and reports no error.
    const std::vector<Stueckfall> faelle = {
        {"hinter_1199_und_1200", Zeilen({x1199 + "94.(7)", std::string(1200, 'x') + "94.(8)"}), 7},
        {"hinter_2398", Zeilen({"94.(3)", x1199 + x1199 + "94.(9)"}), 9},
        {"hinter_1198_nicht", Zeilen({"94.(3)", std::string(1198, 'x') + "94.(5)"}), 3},
        // 1198 characters and CR fill a piece; the line feed is one of its own.
        {"volles_stueck_dann_zeile", Zeilen({"94.(3)", std::string(1198, 'x'), "94.(6)"}), 6},
        {"klammer_davor", Zeilen({"94.(3)", "(94.(4)", "x(94.(5)"}), 3},
        {"letzte_zeile_ohne_zeilenende", Zeilen({"94.(3)"}) + "94.(2)", 2},
        {"datei_endet_in_der_kennung", Zeilen({"94.(3)"}) + "94.", 3},
        {"version_gilt", Zeilen({"94.(1)", "0.2.(1;2;7.5)"}), 1, 1, "NP7"},
        {"code_30_hinter_1199", Zeilen({"0.2.(1;2;7.5)", x1199 + "30.(240301093015+01)"}), 0, 0, "NP7"},
        {"code_30_hinter_1200_nicht", Zeilen({"0.2.(1;2;7.5)", x1199 + "x30.(240301093015+01)"}), 0, 1, "NP7"},
        {"version_hinter_1199", Zeilen({"0.2.(1;2;7.5)", x1199 + "0.2.(1;2;8.0)"}), 0, 0, "NP7"},
    };
    for (const Stueckfall& f : faelle) {
        // Both ways of reading share one set of expectations, so a difference between them fails
        // under the case's name followed by 0 or 1.
        for (const bool imSpeicher : {false, true}) {
            Frisch();
            Umgebung u;
            const std::string kopf = "/QJX6NP7ABCDEFG45\r\n";
            Zeilenleser leser(u, kopf + f.telegramm);
            gTelegramm.geraetetyp = f.typ;
            gAuftrag.GerTypNr = 3;
            // This call is all that separates the two runs; it has to come before the check, which
            // then finds the telegram in memory.
            if (imSpeicher) vako::asw::TelegrammZurueckspulen();
            vako::asw::FirmwarePruefen();
            EXPECT_EQ(gAuftrag.Fehler, 0) << f.name << " " << imSpeicher << ": " << Fehlertext();
            EXPECT_EQ(gTelegramm.Tageswechsel, f.tageswechsel) << f.name << " " << imSpeicher;
            EXPECT_EQ(gTelegramm.FwDatumFix, f.fix) << f.name << " " << imSpeicher;
            EXPECT_EQ(NaechsteZeile(), kopf) << f.name << " " << imSpeicher;
        }
    }
}

// 24 is refused as a day change. Version 7.5 with type number 3 would otherwise set the flag, so
// the 0 below comes from the error, and the message remains that of the first faulty line.
TEST(FirmwarePruefen, FehlerhafterTageswechselMeldet) {
    Frisch();
    Umgebung u;
    Zeilenleser leser(u, Zeilen({"/QJX6NP7ABCDEFG45", "94.(24)", "0.2.(1;2;7.5)"}));
    gTelegramm.geraetetyp = "NP7";
    gAuftrag.GerTypNr = 3;
    vako::asw::FirmwarePruefen();
    EXPECT_EQ(Fehlertext(), "Fehler bei TGW 94.");
    EXPECT_EQ(gTelegramm.FwDatumFix, 0);  // the version line after the error counts as faulty
}

// The entry has no type number of its own, so the section's 3 stays and lets the firmware check
// apply. Version 7.5 without a 30. line then sets the flag before the block P.01( is read.
TEST(QuelleLesenIEC, FirmwareFehlerVerschiebtDieStempel) {
    // The whole road: type 3 from the section, firmware 7.5, entries from 1 March 2012 on one day back.
    Frisch();
    const std::string konfig = Zeilen({"G,NP7,3", "K1,1,P.01(,Volumen"});
    Umgebung u(&konfig);
    u.Lesen(Zeilen({"/QJX6NP7ABCDEFG45", "0.0.(x)", "0.2.(1;2;7.5)", "28.(10:00:00)", "29.(12-03-01)", "94.(0)",
                    "P.01(1;24;0;2;)", "120301120000+0000010" "2;0001100.0)", "120228120000+0000010" "1;000199.0)",
                    ")"}));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.FwDatumFix, 1);
    EXPECT_EQ(gAuftrag.GerTypNr, 3);
    // The stamp 120301 moves back one day to 29 February, 2012 being a leap year; 120228 lies
    // before 1 March 2012 and keeps its date.
    EXPECT_EQ(Tage(), (std::vector<std::string>{"12-02-29:1:0", "12-02-28:1:0"}));
}

}  // namespace
