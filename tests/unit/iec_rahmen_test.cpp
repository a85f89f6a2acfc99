// Tests of the IEC frame: the line reader on small files, the pattern test and the
// choice of one element of a ';' list.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "iec_rahmen.h"
#include "testdateien.h"

namespace {

// The content in a file of its own, open for reading.
std::FILE* DateiMit(const std::string& inhalt) {
    const auto ordner = testdateien::FrischerOrdner("iec_rahmen");
    const auto pfad = ordner / "zeilen.txt";
    testdateien::Schreiben(pfad, inhalt);
    std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
    EXPECT_NE(datei, nullptr);
    return datei;
}

// Every line ZeileLesen gives for the content, with the given max.
std::vector<std::string> AlleZeilen(const std::string& inhalt, int max) {
    std::FILE* datei = DateiMit(inhalt);
    std::vector<std::string> zeilen;
    std::string puffer;
    for (int n; (n = vako::ZeileLesen(datei, puffer, max)) > 0;) {
        EXPECT_EQ(static_cast<std::size_t>(n), puffer.size());
        zeilen.push_back(puffer);
    }
    std::fclose(datei);
    return zeilen;
}

// Every line ZeileZeigen gives for the content, read ahead in blocks of the given size.
std::vector<std::string> AlleZeilenImBlock(const std::string& inhalt, int max, std::size_t groesse) {
    std::FILE* datei = DateiMit(inhalt);
    vako::Zeilenblock block(datei, groesse);
    std::vector<std::string> zeilen;
    std::string puffer;
    std::string_view zeile;
    for (int n; (n = vako::ZeileZeigen(block, puffer, zeile, max)) > 0;) {
        EXPECT_EQ(static_cast<std::size_t>(n), zeile.size());
        zeilen.emplace_back(zeile);
    }
    EXPECT_TRUE(zeile.empty());
    std::fclose(datei);
    return zeilen;
}

// Every piece StueckZeigen gives from here on.
std::vector<std::string> RestlicheStuecke(vako::Zeilenblock& block, std::size_t grenze) {
    std::vector<std::string> stuecke;
    std::string puffer;
    std::string_view stueck;
    for (std::size_t n; (n = vako::StueckZeigen(block, puffer, stueck, grenze)) > 0;) {
        EXPECT_EQ(n, stueck.size());
        stuecke.emplace_back(stueck);
    }
    return stuecke;
}

// Every piece StueckZeigen gives for the content.
std::vector<std::string> AlleStuecke(const std::string& inhalt, std::size_t grenze, std::size_t groesse) {
    std::FILE* datei = DateiMit(inhalt);
    vako::Zeilenblock block(datei, groesse);
    std::vector<std::string> stuecke = RestlicheStuecke(block, grenze);
    std::fclose(datei);
    return stuecke;
}

// Block sizes that put the block's end at every place of the short lines, and the usual one.
const std::size_t Blockgroessen[] = {1, 2, 3, 4, 5, 7, vako::Zeilenblock::StandardGroesse};

struct ZeilenFall {
    const char* name;
    std::string inhalt;
    int max;
    std::vector<std::string> zeilen;
};

TEST(ZeileLesen, GibtZeilenMitIhremZeilenende) {
    const std::vector<ZeilenFall> faelle = {
        {"crlf", "0.0.(A)\r\n94.(06)\r\n", 200, {"0.0.(A)\r\n", "94.(06)\r\n"}},
        {"nur_lf", "a\nb\n", 200, {"a\n", "b\n"}},
        {"letzte_ohne_lf", "a\r\nbc", 200, {"a\r\n"}},
        {"leer", "", 200, {}},
        {"nur_lf_zeilen", "\n\n", 200, {"\n", "\n"}},
        // max + 1 bytes per piece; the LF of the second piece ends it.
        {"in_stuecken", "abcdefg\r\n", 2, {"abc", "def", "g\r\n"}},
        {"stueck_genau_bis_lf", "abc\nd\n", 3, {"abc\n", "d\n"}},
        // The last piece without line feed is no line.
        {"langes_ende", "abcdefg", 2, {"abc", "def"}},
        {"nul_im_text", std::string("a\0b\r\n", 5), 200, {std::string("a\0b\r\n", 5)}},
        {"nul_vor_lf", std::string("\0\n\0", 3), 200, {std::string("\0\n", 2)}},
        {"nul_im_stueck", std::string("ab\0cd\n", 6), 2, {std::string("ab\0", 3), "cd\n"}},
        {"nul_am_ende_ohne_lf", std::string("a\r\nb\0", 5), 200, {"a\r\n"}},
        {"bytes_ueber_127", "\xe4\xf6\xfc\r\n", 200, {"\xe4\xf6\xfc\r\n"}},
    };
    for (const ZeilenFall& f : faelle) {
        EXPECT_EQ(AlleZeilen(f.inhalt, f.max), f.zeilen) << f.name;
        // Read ahead in blocks, a line that runs across a block's end too: the same lines.
        for (std::size_t groesse : Blockgroessen)
            EXPECT_EQ(AlleZeilenImBlock(f.inhalt, f.max, groesse), f.zeilen) << f.name << " block " << groesse;
    }
}

TEST(ZeileLesen, LangeZeileKommtInStueckenVon201Zeichen) {
    const std::string lang(5000, 'x');
    std::vector<std::string> erwartet(24, std::string(201, 'x'));
    erwartet.push_back(std::string(5000 - 24 * 201, 'x') + "\r\n");
    EXPECT_EQ(AlleZeilen(lang + "\r\n", 200), erwartet);
    for (std::size_t groesse : {std::size_t{7}, std::size_t{200}, std::size_t{201}, std::size_t{1000}})
        EXPECT_EQ(AlleZeilenImBlock(lang + "\r\n", 200, groesse), erwartet) << groesse;
}

TEST(ZeileZeigen, ZeilenUeberBlockgrenzen) {
    // Day lines of 970 characters over blocks of 1000 bytes: every line but the first runs
    // across a block's end at another place. The last one lacks its line feed.
    std::string inhalt;
    std::vector<std::string> erwartet;
    for (int i = 0; i < 7; ++i) {
        std::string zeile(968, static_cast<char>('a' + i));
        zeile[100] = '\0';
        zeile += "\r\n";
        erwartet.push_back(zeile);
        inhalt += zeile;
    }
    inhalt += "24-03-15";
    EXPECT_EQ(AlleZeilenImBlock(inhalt, 1200, 1000), erwartet);
    EXPECT_EQ(AlleZeilen(inhalt, 1200), erwartet);
}

TEST(ZeileZeigen, OhneDateiIstEsDasEnde) {
    vako::Zeilenblock block;
    std::string puffer = "alt";
    std::string_view zeile = "alt";
    EXPECT_EQ(vako::ZeileZeigen(block, puffer, zeile, 200), 0);
    EXPECT_TRUE(zeile.empty());
}

struct StueckFall {
    const char* name;
    std::string inhalt;
    std::size_t grenze;
    std::vector<std::string> stuecke;
};

// Pieces as fgets gives them, with the rest at the end of the file.
const std::vector<StueckFall> StueckFaelle = {
    {"zeilen", "P.01(\r\nabc\r\n", 1199, {"P.01(\r\n", "abc\r\n"}},
    // The bytes behind the last line feed are a piece of their own.
    {"rest_ohne_lf", "a\r\nP.02(", 1199, {"a\r\n", "P.02("}},
    {"leer", "", 1199, {}},
    {"nur_lf", "\n\n", 1199, {"\n", "\n"}},
    {"cr_ohne_lf", "a\rb\r", 1199, {"a\rb\r"}},
    {"grenze", "abcdefg\n", 3, {"abc", "def", "g\n"}},
    {"grenze_vor_lf", "abc\n", 3, {"abc", "\n"}},
    {"grenze_am_ende", "abcdef", 3, {"abc", "def"}},
    {"nul", std::string("a\0b\nc\0", 6), 1199, {std::string("a\0b\n", 4), std::string("c\0", 2)}},
    {"grenze_null_wie_eins", "ab", 0, {"a", "b"}},
};

TEST(StueckZeigen, StueckeWieFgetsMitDemRestAmEnde) {
    for (const StueckFall& f : StueckFaelle)
        for (std::size_t groesse : Blockgroessen)
            EXPECT_EQ(AlleStuecke(f.inhalt, f.grenze, groesse), f.stuecke) << f.name << " block " << groesse;
}

TEST(BehaltendZurueckspulen, GibtDieStueckeBeimZweitenMalWieBeimErsten) {
    // Read once through a block that keeps its bytes, rewound, read again: both times the
    // pieces of the file, and the file stands at its start after the rewind.
    for (const StueckFall& f : StueckFaelle) {
        for (std::size_t groesse : Blockgroessen) {
            std::FILE* datei = DateiMit(f.inhalt);
            vako::Zeilenblock block(datei, groesse);
            vako::BehaltendZurueckspulen(block);
            EXPECT_EQ(std::ftell(datei), 0) << f.name << " block " << groesse;
            EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << f.name << " block " << groesse;
            vako::Zurueckspulen(block);
            EXPECT_EQ(std::ftell(datei), 0) << f.name << " block " << groesse;
            EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << f.name << " block " << groesse;
            // Read to its end, the file stands there as after any block.
            EXPECT_EQ(std::ftell(datei), static_cast<long>(f.inhalt.size())) << f.name << " block " << groesse;
            std::fclose(datei);
        }
    }
}

TEST(LetzterDurchgang, OhneNotizenUndNachDemZurueckspulenDieselbenStuecke) {
    // A pass that notes no line feeds reads the same pieces, and so does one after it that
    // finds only part of them noted; the whole file is shown as read.
    for (const StueckFall& f : StueckFaelle) {
        for (std::size_t groesse : Blockgroessen) {
            std::FILE* datei = DateiMit(f.inhalt);
            vako::Zeilenblock block(datei, groesse);
            vako::BehaltendZurueckspulen(block);
            std::string_view ganz;
            ASSERT_TRUE(vako::GanzeDatei(block, ganz)) << f.name;
            EXPECT_EQ(ganz, f.inhalt) << f.name << " block " << groesse;
            std::string puffer;
            std::string_view stueck;
            if (!f.stuecke.empty()) vako::StueckZeigen(block, puffer, stueck, f.grenze);  // one piece noted
            vako::Zurueckspulen(block);
            vako::LetzterDurchgang(block);
            EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << f.name << " block " << groesse;
            vako::Zurueckspulen(block);
            EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << f.name << " block " << groesse << " again";
            std::fclose(datei);
        }
    }
}

TEST(BehaltendZurueckspulen, ZweitesLesenMitAndererGrenzeOderNachHalbemErsten) {
    const std::string inhalt = "abcdefg\nxy\nlang-ohne-lf";
    const std::vector<std::string> kurz = {"abc", "def", "g\n", "xy\n", "lan", "g-o", "hne", "-lf"};
    const std::vector<std::string> lang = {"abcdefg\n", "xy\n", "lang-ohne-lf"};
    struct Fall { std::size_t erste; std::size_t zweite; std::size_t ersteStuecke; const std::vector<std::string>* erwartet; };
    const Fall faelle[] = {
        {3, 1199, 99, &lang},  // the line feeds noted in short pieces serve the long ones
        {1199, 3, 99, &kurz},
        {3, 1199, 1, &lang},   // the first reading stopped after one piece
        {1199, 1199, 0, &lang},
        {8, 7, 99, nullptr},
    };
    for (const Fall& f : faelle) {
        for (std::size_t groesse : Blockgroessen) {
            std::FILE* datei = DateiMit(inhalt);
            vako::Zeilenblock block(datei, groesse);
            vako::BehaltendZurueckspulen(block);
            std::string puffer;
            std::string_view stueck;
            for (std::size_t i = 0; i < f.ersteStuecke && vako::StueckZeigen(block, puffer, stueck, f.erste) > 0; ++i) {
            }
            vako::Zurueckspulen(block);
            EXPECT_EQ(std::ftell(datei), 0);
            if (f.zweite == 7) {
                // Pieces of 7: the first line's line feed stands just behind the limit.
                EXPECT_EQ(RestlicheStuecke(block, 7), (std::vector<std::string>{"abcdefg", "\n", "xy\n", "lang-oh", "ne-lf"}))
                    << groesse;
            } else {
                EXPECT_EQ(RestlicheStuecke(block, f.zweite), *f.erwartet) << f.erste << " " << f.zweite << " block " << groesse;
            }
            std::fclose(datei);
        }
    }
}

TEST(BehaltendZurueckspulen, NachStueckenVomDateianfangDieselbenStueckeVonVorn) {
    // A block given its file at the start reads some pieces, then keeps its bytes: the pieces
    // come again from the file's start, whether the block still held the first bytes or had
    // read on past them, and again after a rewind; a reader of the file itself then finds it
    // at its start.
    for (const StueckFall& f : StueckFaelle) {
        for (std::size_t groesse : Blockgroessen) {
            for (std::size_t vorher : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{99}}) {
                std::FILE* datei = DateiMit(f.inhalt);
                vako::Zeilenblock block(datei, groesse);
                block.VomAnfang = true;
                std::string puffer;
                std::string_view stueck;
                for (std::size_t i = 0; i < vorher && vako::StueckZeigen(block, puffer, stueck, f.grenze) > 0; ++i) {
                }
                vako::BehaltendZurueckspulen(block);
                const std::string was = std::string(f.name) + " block " + std::to_string(groesse) + " vorher " +
                                        std::to_string(vorher);
                EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << was;
                vako::Zurueckspulen(block);
                EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << was << " again";
                vako::Zurueckspulen(block);
                EXPECT_EQ(std::ftell(datei), 0) << was;
                std::string erstes(f.inhalt.size(), '\0');
                EXPECT_EQ(std::fread(erstes.data(), 1, erstes.size(), datei), f.inhalt.size()) << was;
                EXPECT_EQ(erstes, f.inhalt) << was;
                std::fclose(datei);
            }
        }
    }
}

TEST(BehaltendZurueckspulen, EineGewachseneDateiWirdWeitergelesen) {
    // Bytes added behind the size the block made room for are read as by any block.
    for (std::size_t groesse : Blockgroessen) {
        const auto ordner = testdateien::FrischerOrdner("iec_rahmen_wachsen");
        const auto pfad = ordner / "zeilen.txt";
        testdateien::Schreiben(pfad, "eins\nzwei\n");
        std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
        ASSERT_NE(datei, nullptr);
        vako::Zeilenblock block(datei, groesse);
        vako::BehaltendZurueckspulen(block);
        std::FILE* anhang = std::fopen(pfad.string().c_str(), "ab");
        ASSERT_NE(anhang, nullptr);
        const std::string mehr = std::string(70000, 'x') + "\ndrei\n";
        std::fwrite(mehr.data(), 1, mehr.size(), anhang);
        std::fclose(anhang);
        const std::vector<std::string> erwartet = {"eins\n", "zwei\n", std::string(70000, 'x') + "\n", "drei\n"};
        EXPECT_EQ(RestlicheStuecke(block, 100000), erwartet) << groesse;
        vako::Zurueckspulen(block);
        EXPECT_EQ(RestlicheStuecke(block, 100000), erwartet) << groesse;
        std::fclose(datei);
    }
}

TEST(VonVornZeigen, DieBehaltenenStueckeOhneNeuesLesenUndEinGewoehnlicherBlockVonDerDatei) {
    // Read whole through a block that keeps its bytes, or partly through one that does not:
    // from the start again the same pieces, the file at its start after the rewind. The kept
    // block reads nothing for them, so the file stays there.
    for (const StueckFall& f : StueckFaelle) {
        for (std::size_t groesse : Blockgroessen) {
            for (const bool behalten : {true, false}) {
                const std::string was = std::string(f.name) + " block " + std::to_string(groesse) +
                                        (behalten ? " behalten" : " gewoehnlich");
                std::FILE* datei = DateiMit(f.inhalt);
                vako::Zeilenblock block(datei, groesse);
                if (behalten) vako::BehaltendZurueckspulen(block);
                std::string puffer;
                std::string_view stueck;
                if (behalten) EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << was;
                else vako::StueckZeigen(block, puffer, stueck, f.grenze);
                for (int mal = 0; mal < 2; ++mal) {
                    vako::VonVornZeigen(block);
                    EXPECT_EQ(std::ftell(datei), 0) << was;
                    EXPECT_EQ(RestlicheStuecke(block, f.grenze), f.stuecke) << was << " mal " << mal;
                    if (behalten) EXPECT_EQ(std::ftell(datei), 0) << was;
                    else EXPECT_EQ(std::ftell(datei), static_cast<long>(f.inhalt.size())) << was;
                }
                std::fclose(datei);
            }
        }
    }
}

TEST(ZeileHolen, ImBehaltenenTelegrammDieZeilenWieZeileLesen) {
    // A reader keeps its file, takes some lines with one limit (noting their line feeds), is
    // rewound and takes all lines with another limit, noting or in its last pass: each the
    // line ZeileLesen gives, in the noted part, behind it and at the file's end alike.
    std::string inhalt;
    for (int i = 0; i < 12; ++i)
        inhalt += "abcdefg\nxy\n\n" + std::string(static_cast<std::size_t>(30 + i), 'z') + "\n" + std::string("a\0b\r\n", 5);
    inhalt += "ende-ohne-lf";
    for (const int max : {2, 6, 200}) {
        const std::vector<std::string> erwartet = AlleZeilen(inhalt, max);
        for (const int ersteMax : {2, 6, 200}) {
            for (const int ersteZeilen : {0, 5, 9999}) {
                for (const bool letzter : {false, true}) {
                    const std::string was = "max " + std::to_string(max) + " erst " + std::to_string(ersteMax) + " mal " +
                                            std::to_string(ersteZeilen) + (letzter ? " letzter" : "");
                    std::FILE* datei = DateiMit(inhalt);
                    vako::Telegrammleser leser;
                    leser.Quelldatei = datei;
                    leser.Block = vako::Zeilenblock(datei);
                    vako::BehaltendZurueckspulen(leser.Block);
                    for (int i = 0; i < ersteZeilen && leser.ZeileHolen(ersteMax) > 0; ++i) {
                    }
                    vako::VonVornZeigen(leser.Block);
                    if (letzter) vako::LetzterDurchgang(leser.Block);
                    std::vector<std::string> zeilen;
                    for (int n; (n = leser.ZeileHolen(max)) > 0;) {
                        EXPECT_EQ(static_cast<std::size_t>(n), leser.Zeiger.zeile.size()) << was;
                        EXPECT_EQ(leser.Zeiger.pos, 0u) << was;
                        zeilen.emplace_back(leser.Zeiger.zeile);
                    }
                    EXPECT_EQ(zeilen, erwartet) << was;
                    std::fclose(datei);
                }
            }
        }
    }
}

TEST(Zurueckspulen, LiestVonVornUndVergisstDasVorausGelesene) {
    std::FILE* datei = DateiMit("eins\r\nzwei\r\ndrei\r\n");
    vako::Zeilenblock block(datei);
    std::string puffer;
    std::string_view zeile;
    ASSERT_EQ(vako::ZeileZeigen(block, puffer, zeile, 200), 6);
    EXPECT_EQ(zeile, "eins\r\n");
    // The block took the whole file; the file stands behind it.
    EXPECT_EQ(std::ftell(datei), 18);
    vako::Zurueckspulen(block);
    EXPECT_EQ(std::ftell(datei), 0);
    std::vector<std::string> zeilen;
    while (vako::ZeileZeigen(block, puffer, zeile, 200) > 0) zeilen.emplace_back(zeile);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"eins\r\n", "zwei\r\n", "drei\r\n"}));
    std::fclose(datei);
}

TEST(ZeileLesen, OhneDateiIstEsDasEnde) {
    std::string puffer = "alt";
    EXPECT_EQ(vako::ZeileLesen(nullptr, puffer, 200), 0);
}

struct MusterFall {
    const char* text;
    const char* muster;
    std::optional<std::size_t> hinter;
};

TEST(MusterPruefen, VergleichtDasMusterAmAnfangDesTextes) {
    const std::vector<MusterFall> faelle = {
        {"1C001(24-02-01 06:00)", "1C0\?\?(", 6},
        {"1C0(", "1C0\?\?(", std::nullopt},
        {"1C0", "1C0\?\?(", std::nullopt},  // '?' never matches the end of the text
        {"7.8.1*01(123)", "7.8.1\?\?\?(", 9},
        {"7.8.1*01(123)", "7.8.1(", std::nullopt},
        {"7.8.2*1(45.1;24-02-12 08:15)", "7.8.\?\?\?(", 8},
        {"0.0.(NAME)", "0.0.(", 5},
        {"0.0(NAME)", "0.0.(", std::nullopt},
        {"irgendwas", "", 0},
        {"", "", 0},
        {"", "?", std::nullopt},
        {"\x02" "F(00)", "\x02" "F(", 3},
        {"F(00)", "\x02" "F(", std::nullopt},
    };
    for (const MusterFall& f : faelle)
        EXPECT_EQ(vako::MusterPruefen(f.text, f.muster), f.hinter) << f.text << " / " << f.muster;
}

TEST(MusterPruefen, EinNulImTextEndetIhn) {
    const std::string text("1C0\0" "1(", 6);
    EXPECT_EQ(vako::MusterPruefen(text, "1C0\?\?("), std::nullopt);
    EXPECT_EQ(vako::MusterPruefen(text, "1C0"), std::optional<std::size_t>(3));
}

struct ElementFall {
    const char* liste;
    int n;
    const char* element;
};

TEST(ListenElement, WaehltDasNteElement) {
    const std::vector<ElementFall> faelle = {
        {"A;B;C", 1, "A"},
        {"A;B;C", 2, "B"},
        {"A;B;C", 3, "C"},
        {"A;B;C", 5, "C"},
        {"A;B;C", 0, "A;B;C"},
        {"A;B;C", -3, "A;B;C"},
        {"A;;B", 2, ";B"},
        {"A;;B", 3, ";B"},
        {";A;B", 1, ";A"},
        {";A;B", 2, "B"},
        {"A;", 2, ""},
        {"A;", 1, "A"},
        {"", 1, ""},
        {"", 4, ""},
        {"P.01(;P.02(", 2, "P.02("},
        // An element is cut to 11 characters.
        {"Volumen Betrieb;Druck", 1, "Volumen Bet"},
        {"Volumen Betrieb;Druck", 2, "Druck"},
        {"ABCDEFGHIJKLMN", 0, "ABCDEFGHIJK"},
    };
    for (const ElementFall& f : faelle)
        EXPECT_EQ(vako::ListenElement(f.liste, f.n), f.element) << f.liste << " n=" << f.n;
}

}  // namespace
