// The line checksum test of one K-form line: which lines are tested at all, what the
// sum covers, and the bits of the answer.
#include <gtest/gtest.h>

#include <string>

#include "k23test.h"

using vako::dll::K23Pruefen;
using vako::dll::K23Summand;

namespace {

// The K23 field: number right-aligned in positions 5-9, a blank, the last character.
std::string K23Feld(int pruefsumme, char letztes) {
    std::string zahl = std::to_string(pruefsumme);
    return "K23  " + std::string(5 - zahl.size(), ' ') + zahl + " " + letztes;
}

// 168 characters of '0' with the K23 field at `pos`.
std::string Zeile(std::size_t pos, int pruefsumme, char letztes = '5') {
    std::string zeile(168, '0');
    zeile.replace(pos, 12, K23Feld(pruefsumme, letztes));
    return zeile;
}

// The sum over a line of '0' with the K23 field at 156: 156 × '0' (48) + 'K' (75) = 7563,
// plus the last character and the addend.
constexpr int Summe156 = 156 * 48 + 75;

TEST(K23Test, NurZeilenVon168ZeichenMitK23) {
    const std::string gut = Zeile(156, Summe156 + '5' + K23Summand);
    ASSERT_EQ(K23Pruefen(gut.c_str()), 0x115);
    struct Fall {
        const char* name;
        std::string zeile;
    };
    const Fall faelle[] = {
        {"mit CR", gut + "\r"},
        {"167 Zeichen", gut.substr(1)},
        {"leer", ""},
        {"300 Zeichen", gut + std::string(132, '0')},
        {"ohne K23", std::string(168, '0')},
        {"K22 statt K23", gut.substr(0, 156) + "K22" + gut.substr(159)},
    };
    for (const Fall& f : faelle) EXPECT_EQ(K23Pruefen(f.zeile.c_str()), 0) << f.name;
    EXPECT_EQ(K23Pruefen(nullptr), 0);
}

TEST(K23Test, K23HinterPosition156IstKeinFeld) {
    for (std::size_t pos : {157u, 160u, 165u}) {
        std::string zeile(168, '0');
        zeile.replace(pos, 3, "K23");
        EXPECT_EQ(K23Pruefen(zeile.c_str()), 0) << pos;
    }
}

TEST(K23Test, SummeUndLetztesZeichen) {
    struct Fall {
        const char* name;
        std::string zeile;
        int ergebnis;
    };
    std::string geaendert = Zeile(156, Summe156 + '5' + K23Summand);
    geaendert[4] = '1';
    std::string umlaut = Zeile(156, Summe156 - '0' + (0xE4 - 256) + '5' + K23Summand);
    umlaut[3] = 'ä';
    std::string ungezaehlt = Zeile(156, Summe156 + '7' + K23Summand, '7');
    ungezaehlt.replace(159, 2, "xy");  // positions 3 and 4 of the field are not summed
    const Fall faelle[] = {
        {"passt, endet auf 5", Zeile(156, Summe156 + '5' + K23Summand), 0x115},
        {"eine Ziffer geändert", geaendert, 0x105},
        {"Summe ohne Summand", Zeile(156, Summe156 + '5'), 0x105},
        {"endet auf 0", Zeile(156, Summe156 + '0' + K23Summand, '0'), 0x110},
        {"endet auf 9, passt nicht", Zeile(156, 0, '9'), 0x109},
        {"endet auf A", Zeile(156, Summe156 + 'A' + K23Summand, 'A'), 0x111},
        {"endet auf o", Zeile(156, Summe156 + 'o' + K23Summand, 'o'), 0x11F},
        {"Byte über 127 zählt negativ", umlaut, 0x115},
        {"Stellen 3 und 4 zählen nicht", ungezaehlt, 0x117},
        // Position 0: only the 'K' and the last character are summed.
        {"K23 am Anfang", Zeile(0, 'K' + '3' + K23Summand, '3'), 0x113},
    };
    for (const Fall& f : faelle) EXPECT_EQ(K23Pruefen(f.zeile.c_str()), f.ergebnis) << f.name;
}

TEST(K23Test, NurDasErsteK23Zaehlt) {
    // K23 at 12: 12 × '0' and 'K' make 651.
    constexpr int summe12 = 12 * 48 + 75;
    std::string erstesPasst = Zeile(156, 1, '4');
    erstesPasst.replace(12, 12, K23Feld(summe12 + '5' + K23Summand, '5'));
    EXPECT_EQ(K23Pruefen(erstesPasst.c_str()), 0x115);

    // The second field would match the sum up to it (12 × '0', the first field "K23      1 5"
    // worth 502, 132 × '0', 'K'); it is never looked at.
    std::string zweitesPasst = Zeile(156, 12 * 48 + 502 + 132 * 48 + 75 + '4' + K23Summand, '4');
    zweitesPasst.replace(12, 12, K23Feld(1, '5'));
    EXPECT_EQ(K23Pruefen(zweitesPasst.c_str()), 0x105);

    // What stands behind the first field does not count.
    std::string dahinter = erstesPasst;
    dahinter.replace(30, 10, "ABCDEFGHIJ");
    EXPECT_EQ(K23Pruefen(dahinter.c_str()), 0x115);
}

}  // namespace
