// Field readers of Vako_Asw: the wider FeldLesen with its blank for an empty field, the
// reader of a list's last field, hex digits and the accent pairs of logbook texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "feldleser_asw.h"

using namespace vako::asw;
using vako::Lesezeiger;
// Qualified: the cursor is of namespace vako, so an unqualified call would also find the
// shared FeldLesen by its argument.

namespace {

struct LeseFall {
    std::string zeile;
    int ergebnis;
    std::string text;  // checked only on success
    std::size_t pos;   // where the cursor stands afterwards
};

}  // namespace

TEST(FeldleserAsw, FeldLesenBisZumTrenner) {
    const LeseFall faelle[] = {
        {";x", 0, " ", 1},                                      // empty field: one blank
        {"abc;rest", 0, "abc", 4},
        {std::string(39, 'a') + ";", 0, std::string(39, 'a'), 40},
        {std::string(35, 'b') + ";", 0, std::string(35, 'b'), 36},  // wider than Vako_Dll allows
        {std::string(40, 'a') + ";", 1, "", 41},                // the delimiter as 41st character
        {"abc", 1, "", 4},                                      // end of the line
        {"", 1, "", 1},
    };
    for (const LeseFall& f : faelle) {
        Lesezeiger z(f.zeile);
        std::string aus = "alt";
        EXPECT_EQ(vako::asw::FeldLesen(z, aus, ';'), f.ergebnis) << f.zeile;
        if (f.ergebnis == 0) {
            EXPECT_EQ(aus, f.text) << f.zeile;
        }
        EXPECT_EQ(z.pos, f.pos) << f.zeile;
    }
}

TEST(FeldleserAsw, FeldLesenEmbeddedNulEndsTheLine) {
    const std::string zeile("ab\0;", 4);
    Lesezeiger z(zeile);
    std::string aus;
    EXPECT_EQ(vako::asw::FeldLesen(z, aus, ';'), 1);
}

TEST(FeldleserAsw, FeldLesenBisEnde) {
    const LeseFall faelle[] = {
        {"12.5)", 0, "12.5", 5},
        {"7;8", 0, "7", 2},
        {"abc\r\n", 0, "abc", 4},
        {")", 0, "", 1},
        {std::string(23, 'x') + ")", 0, std::string(23, 'x'), 24},
        {std::string(24, 'x') + ")", 1, "", 25},
        {"12.5", 1, "", 5},  // the line ends without ';', ')' or CR
        {"a\nb)", 0, "a\nb", 4},  // a bare LF is no end
    };
    for (const LeseFall& f : faelle) {
        Lesezeiger z(f.zeile);
        std::string aus;
        EXPECT_EQ(FeldLesenBisEnde(z, aus), f.ergebnis) << f.zeile;
        if (f.ergebnis == 0) {
            EXPECT_EQ(aus, f.text) << f.zeile;
        }
        EXPECT_EQ(z.pos, f.pos) << f.zeile;
    }
}

TEST(FeldleserAsw, ErsteZiffer) {
    EXPECT_EQ(ErsteZiffer(" kWh 0123"), 5u);
    EXPECT_EQ(ErsteZiffer("kWh"), 3u);
    EXPECT_EQ(ErsteZiffer(""), 0u);
    EXPECT_EQ(ErsteZiffer("9"), 0u);
    EXPECT_EQ(ErsteZiffer(std::string_view("ab\0" "12", 5)), 2u);  // the NUL ends the text
}

TEST(FeldleserAsw, HexZifferOhnePruefung) {
    const struct { char c; int wert; } faelle[] = {
        {'0', 0}, {'9', 9}, {'A', 10}, {'a', 10}, {'F', 15}, {'f', 15}, {'G', 0}, {' ', 0},
        {'g', 0}, {'Z', 3}, {':', 3}, {'\0', 0}, {'\xE9', 9},  // 0xE9 counts as below '9'
    };
    for (const auto& f : faelle) EXPECT_EQ(HexZiffer(f.c), f.wert) << static_cast<int>(f.c);
}

TEST(FeldleserAsw, HexByte) {
    EXPECT_EQ(HexByte("1F"), 31);
    EXPECT_EQ(HexByte("FF"), 255);
    EXPECT_EQ(HexByte("00"), 0);
    EXPECT_EQ(HexByte("a0"), 160);
    EXPECT_EQ(HexByte("F"), 240);  // a missing second character counts as the NUL
    EXPECT_EQ(HexByte(""), 0);
}

TEST(FeldleserAsw, AkzentErsetzen) {
    const struct { std::string ein, aus; } faelle[] = {
        {"Ger^ete", "Ger\xEAte"},
        {"Caf'e", "Caf\xE9"},
        {"^E", "^E"},
        {"'", "'"},
        {"ab^", "ab^"},
        {"^e'e^e", "\xEA\xE9\xEA"},
        {"^^e", "^\xEA"},
        {"''e x", "'\xE9 x"},
        {"ohne Paar", "ohne Paar"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        std::string t = f.ein;
        AkzentErsetzen(t);
        EXPECT_EQ(t, f.aus) << f.ein;
    }
}
