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

// Every piece StueckZeigen gives for the content.
std::vector<std::string> AlleStuecke(const std::string& inhalt, std::size_t grenze, std::size_t groesse) {
    std::FILE* datei = DateiMit(inhalt);
    vako::Zeilenblock block(datei, groesse);
    std::vector<std::string> stuecke;
    std::string puffer;
    std::string_view stueck;
    for (std::size_t n; (n = vako::StueckZeigen(block, puffer, stueck, grenze)) > 0;) {
        EXPECT_EQ(n, stueck.size());
        stuecke.emplace_back(stueck);
    }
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

TEST(StueckZeigen, StueckeWieFgetsMitDemRestAmEnde) {
    const std::vector<StueckFall> faelle = {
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
    for (const StueckFall& f : faelle)
        for (std::size_t groesse : Blockgroessen)
            EXPECT_EQ(AlleStuecke(f.inhalt, f.grenze, groesse), f.stuecke) << f.name << " block " << groesse;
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
