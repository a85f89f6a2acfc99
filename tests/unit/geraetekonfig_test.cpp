// Tests of the device configuration lookup: configuration files and telegrams written
// here, the program-data folder set to a temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "geraetekonfig.h"
#include "iec_leser.h"
#include "konfigdatei.h"
#include "telegrammdaten.h"
#include "testdateien.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using vako::gAuftrag;

const std::string Telegramm =
    "/QJX5QEB_V1.05\r\n"
    "0.0.(4711)\r\n"
    "P.02(1;bar;24;0;)\r\n"
    "P.01(1;m3;24;0;)\r\n";

struct Lauf {
    std::string codes;
    std::string namen;
    long position = -1;  // of the telegram file afterwards
};

// In place of the configuration file: a folder or a FIFO.
enum class KeineDatei { Nein, Ordner, Fifo };

// One lookup: the configuration (or none), the telegram read past its first line, the
// lists the job brought.
Lauf Nachschlagen(const std::string* konfig, const std::string& telegramm, const std::string& typ,
                  const std::string& codes = "", const std::string& namen = "",
                  KeineDatei stattDessen = KeineDatei::Nein) {
    vako::dll::ZustandZuruecksetzen();
    const fs::path ordner = testdateien::FrischerOrdner("geraetekonfig");
    const testdateien::Umgebungswert programmdaten("PROGRAMDATA", (ordner / "programdata").string());
    const fs::path konfigdatei = ordner / "programdata/QDX/Global/VAKO_GER.CFG";
    fs::create_directories(konfigdatei.parent_path());
    if (konfig) testdateien::Schreiben(konfigdatei, *konfig);
    if (stattDessen == KeineDatei::Ordner) fs::create_directories(konfigdatei);
    if (stattDessen == KeineDatei::Fifo) {
        EXPECT_EQ(mkfifo(konfigdatei.string().c_str(), 0600), 0);
    }
    testdateien::Schreiben(ordner / "telegramm.txt", telegramm);
    std::FILE* datei = std::fopen((ordner / "telegramm.txt").string().c_str(), "rb");
    EXPECT_NE(datei, nullptr);
    while (std::fgetc(datei) != '\n' && !std::feof(datei)) {
    }
    vako::dll::gIecLeser.Quelldatei = datei;
    vako::dll::gTelegramm.Geraetetyp = typ;
    vako::TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, codes);
    vako::TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, namen);

    vako::dll::GeraeteKonfigLesen();

    Lauf lauf;
    lauf.codes = vako::TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr);
    lauf.namen = vako::TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName);
    lauf.position = std::ftell(datei);
    std::fclose(datei);
    vako::dll::gIecLeser.Quelldatei = nullptr;
    return lauf;
}

struct Fall {
    const char* name;
    std::string konfig;
    std::string typ;
    std::string codes;
    std::string namen;
};

TEST(GeraeteKonfigLesen, NimmtDieBloeckeDesTelegrammsInDieListen) {
    const std::vector<Fall> faelle = {
        {"nur_ein_block_da", "G,QEB,3\r\nK1,1,P.03(,Temperatur,x,3\r\nK2,1,P.02(,Druck,x,3\r\n", "QEB", "P.02(",
         "Druck"},
        {"beide_bloecke", "G,QEB,3\r\nK1,1,P.01(,Volumen,x,3\r\nK2,1,P.02(,Druck,x,3\r\n", "QEB", "P.01(;P.02(",
         "Volumen;Druck"},
        {"fehlender_block_zwischen_zweien",
         "G,QEB,3\r\nK1,1,P.01(,Volumen,x,3\r\nK2,1,P.03(,Temperatur,x,3\r\nK3,1,P.02(,Druck,x,3\r\n", "QEB",
         "P.01(;P.02(", "Volumen;Druck"},
        {"reihenfolge_des_abschnitts", "G,QEB,3\r\nK2,1,P.02(,Druck,x,3\r\nK1,1,P.01(,Volumen,x,3\r\n", "QEB",
         "P.02(;P.01(", "Druck;Volumen"},
        {"anderer_abschnitt_zuerst",
         "G,PLV,1\r\nK1,1,P.01(,Falsch,x,1\r\nG,QEB,3\r\nK1,1,P.01(,Volumen,x,3\r\n", "QEB", "P.01(", "Volumen"},
        {"name_als_letztes_feld", "G,QEB,3\r\nK1,1,P.01(,Volumen\r\n", "QEB", "P.01(", "Volumen"},
        {"name_als_letztes_feld_lf", "G,QEB,3\nK1,1,P.01(,Volumen\n", "QEB", "P.01(", "Volumen"},
        {"name_endet_am_cr", "G,QEB,3\nK1,1,P.01(,Vol\rumen,x\n", "QEB", "P.01(", "Vol"},
        // Without a name field the code keeps the line end and begins no line: the entry
        // adds nothing, and the next name stays with its own code.
        {"ohne_name", "G,QEB,3\r\nK1,1,P.01(\r\nK2,1,P.02(,Druck,x,3\r\n", "QEB", "P.02(", "Druck"},
        {"ohne_name_lf", "G,QEB,3\nK1,1,P.01(\nK2,1,P.02(,Druck\n", "QEB", "P.02(", "Druck"},
        // A NUL from position 4 on ends the search for the ','; one before it does not.
        {"nul_vor_dem_komma", "G,QEB,3\r\nK1,1\0,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n"s, "QEB", "P.02(",
         "Druck"},
        {"nul_am_anfang", "G,QEB,3\r\nK1\0,1,P.01(,Volumen,x\r\n"s, "QEB", "P.01(", "Volumen"},
        {"doppelter_name_einmal", "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Volumen,x\r\n", "QEB",
         "P.01(;P.02(", "Volumen"},
        {"eintrag_ohne_komma_ab_4", "G,QEB,3\r\nK1,1\r\nK2,1,P.02(,Druck,x,3\r\n", "QEB", "P.02(", "Druck"},
        {"kennung_dreistellig", "G,QEB,3\r\nK12,1,P.01(,Volumen,x\r\n", "QEB", "P.01(", "Volumen"},
        {"abschnitt_nur_an_stelle_2_bis_4", "XYQEB\r\nK1,1,P.01(,Volumen,x\r\n", "QEB", "P.01(", "Volumen"},
        {"strg_z_beendet_die_datei", "G,QEB,3\nK1,1,P.01(,Volumen,\n\x1aK2,1,P.02(,Druck,\n", "QEB", "P.01(",
         "Volumen"},
        // A line is read in pieces of 127 characters; each piece counts as a line.
        {"abschnitt_im_zweiten_stueck",
         std::string(127, 'x') + "G,QEB,3\r\nK1,1,P.01(,Volumen,\r\n",
         "QEB", "P.01(", "Volumen"},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = Nachschlagen(&f.konfig, Telegramm, f.typ);
        EXPECT_EQ(lauf.codes, f.codes) << f.name;
        EXPECT_EQ(lauf.namen, f.namen) << f.name;
        EXPECT_EQ(lauf.position, 0) << f.name;
    }
}

TEST(GeraeteKonfigLesen, OhnePassendenAbschnittBleibtAllesWieEsWar) {
    const std::vector<Fall> faelle = {
        {"leere_datei", "", "QEB", "", ""},
        {"kein_abschnitt", "G,PLV,1\r\nK1,1,P.01(,Volumen,x\r\n", "QEB", "", ""},
        {"abschnitt_ohne_eintraege", "G,QEB,3\r\nG,PLV,1\r\nK1,1,P.01(,Volumen,x\r\n", "QEB", "", ""},
        {"abschnitt_am_dateiende", "G,QEB,3\r\n", "QEB", "", ""},
        {"letzte_zeile_ohne_zeilenende", "G,QEB,3\r\nK1,1,P.01(,Volumen,", "QEB", "", ""},
        {"stueck_verschiebt_den_typ",
         std::string(126, 'x') + "G,QEB,3\r\nK1,1,P.01(,Volumen,\r\n",
         "QEB", "", ""},
        {"kurze_und_seltsame_zeilen", "\r\nG\r\nG,\r\nG,Q\r\n,,,,,,\r\n\xff\xfe\x01\r\n", "QEB", "", ""},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = Nachschlagen(&f.konfig, Telegramm, f.typ, "P.09(", "Alt");
        EXPECT_EQ(lauf.codes, "P.09(") << f.name;
        EXPECT_EQ(lauf.namen, "Alt") << f.name;
        // Without an entry line the telegram is not scanned: it stays behind its first line.
        EXPECT_EQ(lauf.position, 16) << f.name;
    }
}

TEST(GeraeteKonfigLesen, OhneDateiBleibtAllesWieEsWar) {
    const Lauf lauf = Nachschlagen(nullptr, Telegramm, "QEB", "P.09(", "Alt");
    EXPECT_EQ(lauf.codes, "P.09(");
    EXPECT_EQ(lauf.namen, "Alt");
    EXPECT_EQ(lauf.position, 16);
}

TEST(GeraeteKonfigLesen, OrdnerOderFifoStattDerDateiGeltenAlsFehlend) {
    const testdateien::Zeitlimit limit(20);
    for (KeineDatei art : {KeineDatei::Ordner, KeineDatei::Fifo}) {
        const Lauf lauf = Nachschlagen(nullptr, Telegramm, "QEB", "P.09(", "Alt", art);
        EXPECT_EQ(lauf.codes, "P.09(");
        EXPECT_EQ(lauf.namen, "Alt");
        EXPECT_EQ(lauf.position, 16);
    }
}

TEST(GeraeteKonfigLesen, EintraegeOhneBlockImTelegrammFuegenNichtsHinzu) {
    const std::string konfig =
        "G,QEB,3\r\n"
        "K1,1,P.07(,Sieben,x\r\n"
        "K,,,,,,\r\n"          // the code behind the ',' at position 4 is empty
        "K1,1,,Leer,x\r\n"     // an empty code would stand for every line
        "K1,1,/QJX,Kennung\r\n"
        "K1,1,P.0,Kurz\r\n";
    const Lauf lauf = Nachschlagen(&konfig, Telegramm, "QEB");
    EXPECT_EQ(lauf.codes, "/QJX;P.0");
    EXPECT_EQ(lauf.namen, "Kennung;Kurz");
    EXPECT_EQ(lauf.position, 0);
}

TEST(GeraeteKonfigLesen, ElementeWerdenAlsGanzeVerglichen) {
    const std::string telegramm = "/QJX5QEB_V1.05\r\nP.011(1;m3;24;0;)\r\nP.01(1;m3;24;0;)\r\n";
    const std::string konfig = "G,QEB,3\r\nK1,1,P.011,Elf,x\r\nK2,1,P.01,Eins,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, telegramm, "QEB");
    EXPECT_EQ(lauf.codes, "P.011;P.01");
    EXPECT_EQ(lauf.namen, "Elf;Eins");
}

TEST(GeraeteKonfigLesen, DieListeDesAuftragsBleibtVorn) {
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, Telegramm, "QEB", "P.02(", "Druck");
    EXPECT_EQ(lauf.codes, "P.02(;P.01(");
    EXPECT_EQ(lauf.namen, "Druck;Volumen");
}

TEST(GeraeteKonfigLesen, ListenWachsenNieUeber89Zeichen) {
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Erster,x\r\nK2,1,P.02(,Zweiter,x\r\n";
    const std::string codes80(80, 'C');
    // 80 + ";P.01(" = 86 fits; 86 + ";P.02(" = 92 does not: code and name stay out together.
    const Lauf passt = Nachschlagen(&konfig, Telegramm, "QEB", codes80, "Alt");
    EXPECT_EQ(passt.codes, codes80 + ";P.01(");
    EXPECT_EQ(passt.namen, "Alt;Erster");

    const std::string namen83(83, 'N');
    // The name list would grow past 89 with either name: neither code is added.
    const Lauf zuLang = Nachschlagen(&konfig, Telegramm, "QEB", "", namen83);
    EXPECT_EQ(zuLang.codes, "");
    EXPECT_EQ(zuLang.namen, namen83);

    const std::string genau83(83, 'C');
    // 83 + ";P.01(" is exactly 89.
    const std::string kurz = "G,QEB,3\r\nK1,1,P.01(,E,x\r\n";
    const Lauf genau = Nachschlagen(&kurz, Telegramm, "QEB", genau83, "A");
    EXPECT_EQ(genau.codes, genau83 + ";P.01(");
    EXPECT_EQ(genau.namen, "A;E");
}

TEST(GeraeteKonfigLesen, LangeTelegrammzeilenUndFremdeBytes) {
    std::string telegramm = "/QJX5QEB_V1.05\r\n" + std::string(5000, '\xe4') + "\r\n";
    telegramm += std::string("\0\0P.01(", 7) + "\r\n";  // a NUL before the code: no block head
    telegramm += "P.02(1;bar;24;0;)\r\n";
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, telegramm, "QEB");
    EXPECT_EQ(lauf.codes, "P.02(");
    EXPECT_EQ(lauf.namen, "Druck");
}

TEST(GeraeteKonfigLesen, AuchDieLetzteTelegrammzeileOhneZeilenendeZaehlt) {
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, "/QJX5QEB_V1.05\r\n0.0.(4711)\r\nP.02(1;bar;24;0;)", "QEB");
    EXPECT_EQ(lauf.codes, "P.02(");
    EXPECT_EQ(lauf.namen, "Druck");
    EXPECT_EQ(lauf.position, 0);
}

TEST(GeraeteKonfigLesen, StueckeVon1199ZeichenBeginnenAuchMittenInDerZeile) {
    // A line is compared in pieces of 1199 characters: a code right behind the first piece
    // begins one, a code one character earlier does not.
    std::string telegramm = "/QJX5QEB_V1.05\r\n";
    telegramm += std::string(1199, 'x') + "P.01(1;m3;24;0;)\r\n";
    telegramm += std::string(1198, 'y') + "P.02(1;bar;24;0;)\r\n";
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, telegramm, "QEB");
    EXPECT_EQ(lauf.codes, "P.01(");
    EXPECT_EQ(lauf.namen, "Volumen");
    EXPECT_EQ(lauf.position, 0);
}

TEST(GeraeteKonfigLesen, BlockkopfUeberDemEndeDerErsten64KB) {
    // The line of the block head begins two bytes before the end of the first 64 KB of the
    // telegram, and the next one right at it.
    std::string telegramm = "/QJX5QEB_V1.05\r\n";
    while (telegramm.size() + 1002 < 65534) telegramm += std::string(1000, 'x') + "\r\n";
    telegramm += std::string(65534 - telegramm.size() - 2, 'z') + "\r\n";
    ASSERT_EQ(telegramm.size(), 65534u);
    telegramm += "P.02(1;bar;24;0;)\r\n";
    const std::string konfig = "G,QEB,3\r\nK1,1,P.01(,Volumen,x\r\nK2,1,P.02(,Druck,x\r\n";
    const Lauf lauf = Nachschlagen(&konfig, telegramm, "QEB");
    EXPECT_EQ(lauf.codes, "P.02(");
    EXPECT_EQ(lauf.namen, "Druck");

    std::string genau = telegramm.substr(0, 65534) + "\r\nP.01(1;m3;24;0;)\r\n";
    ASSERT_EQ(genau.find("P.01("), 65536u);
    const Lauf amAnfang = Nachschlagen(&konfig, genau, "QEB");
    EXPECT_EQ(amAnfang.codes, "P.01(");
    EXPECT_EQ(amAnfang.namen, "Volumen");
}

TEST(GeraeteKonfigLesen, PfadUnterDemProgrammdatenOrdner) {
    const testdateien::Umgebungswert programmdaten("PROGRAMDATA", "/tmp/pd");
    EXPECT_EQ(vako::dll::Geraetekonfiguration(), "/tmp/pd/QDX/Global/VAKO_GER.CFG");
}

}  // namespace

TEST(Textdatei, ZeilenWieImTextmodus) {
    // CR LF counts as LF, also where the pair stands across the pieces read ahead; a lone CR
    // stays; Ctrl-Z ends the file; a line comes in pieces of 127; a last line without line end
    // is no line.
    const std::string vorn(4095, 'a');
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"crlf", "G,QEB,3\r\nK1,1\r\n", {"G,QEB,3\n", "K1,1\n"}},
        {"cr allein", "a\rb\nc\r", {"a\rb\n"}},
        {"cr am ende", "a\n\r", {"a\n"}},
        {"cr cr lf", "a\r\r\nb\n", {"a\r\n", "b\n"}},
        {"strg-z", "a\nb\x1a\nc\n", {"a\n"}},
        {"ohne zeilenende", "a\nbc", {"a\n"}},
        {"lang", std::string(130, 'x') + "\n", {std::string(127, 'x'), "xxx\n"}},
        {"cr lf ueber die stueckgrenze", vorn + "\r\nb\n", {}},
        {"cr vor der stueckgrenze", vorn + "\rb\n", {}},
        {"leer", "", {}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> erwartet = f.zeilen;
        if (erwartet.empty() && f.inhalt.size() > 4000) {
            // The long line in pieces of 127, its end as the case says.
            const bool paar = f.inhalt[4096] == '\n';
            std::string rest = vorn;
            while (rest.size() > 127) {
                erwartet.push_back(rest.substr(0, 127));
                rest.erase(0, 127);
            }
            erwartet.push_back(rest + (paar ? "\n" : "\rb\n"));
            if (paar) erwartet.push_back("b\n");
        }
        const auto ordner = testdateien::FrischerOrdner("textdatei");
        const auto pfad = ordner / "VAKO_GER.CFG";
        testdateien::Schreiben(pfad, f.inhalt);
        std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
        ASSERT_NE(datei, nullptr);
        vako::Textdatei konfig(datei);
        std::vector<std::string> zeilen;
        std::string zeile;
        while (konfig.Zeile(zeile)) zeilen.push_back(zeile);
        EXPECT_TRUE(zeile.empty()) << f.name;
        EXPECT_FALSE(konfig.Zeile(zeile)) << f.name;
        EXPECT_EQ(zeilen, erwartet) << f.name;
        std::fclose(datei);
    }
}
