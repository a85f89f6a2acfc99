// Readings as the day lists hold them, read with their decimals (MesswertLesen), and read
// again from where they differ from the reading before (MesswertNachlesen): the value
// GleitzahlWert gives, every other text refused. Used by the load-profile evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zahltext.h"

using vako::GleitzahlWert;
using vako::Messzahl;
using vako::MesswertLesen;
using vako::MesswertNachlesen;

TEST(MesswertLesen, UeblicheLesungen) {
    struct Fall {
        const char* text;
        double wert;
        int stellen;
    };
    const Fall faelle[] = {
        {"1126527.8", 1126527.8, 1},
        {"    123.4", 123.4, 1},
        {"      0.5", 0.5, 1},
        {"     .125", 0.125, 3},
        {"    1234.", 1234.0, 0},
        {"     1234", 1234.0, 0},
        {".12345678", 0.12345678, 8},
        {"1.2345678", 1.2345678, 7},
        {"123456789012345", 123456789012345.0, 0},
        {"12345678901234.5", 12345678901234.5, 1},
        {".123456789012345", 0.123456789012345, 15},
        {"1234567.12345678", 1234567.12345678, 8},
        {"12345678.1234567", 12345678.1234567, 7},
        {"    00000001.5", 1.5, 1},          // leading zeros are digits, 9 of them
        {"12.5", 12.5, 1},                   // shorter than a field
        {"5", 5.0, 0},
        {"   123456789.123456", 123456789.123456, 6},  // longer than two words
    };
    for (const Fall& f : faelle) {
        Messzahl zahl;
        ASSERT_TRUE(MesswertLesen(f.text, zahl)) << f.text;
        EXPECT_EQ(zahl.Wert, f.wert) << f.text;
        EXPECT_EQ(zahl.Stellen, f.stellen) << f.text;
    }
}

TEST(MesswertLesen, AndereTexteAbgelehnt) {
    const std::string texte[] = {
        "         ",           // no digit
        "",
        "    12 34",           // a blank behind a digit
        "   12.5  ",
        " 1234567 8",
        "   1.2.3 ",           // two points
        "1.2345.78",
        "1234567.12345.78",
        "   -12.5 ",           // sign, exponent, other characters: the general way's
        "  12.5e3 ",
        "\t   12.50",
        "   12.5a",
        "   12\xB0" "555",      // a byte of the upper half
        "   12\xB0" "5",
        "    .",
        "1234567890123456",    // 16 digits
        "0000000000000001.5",  // 17 digits
        std::string("  12\0" "3456", 9),  // a NUL within the text
        std::string("  12\0" "34", 7),
    };
    for (const std::string& t : texte) {
        Messzahl zahl{-1.0, -1, 7};
        EXPECT_FALSE(MesswertLesen(t, zahl)) << t;
        EXPECT_EQ(zahl.Wert, -1.0) << t;  // nothing set
        EXPECT_EQ(zahl.Stellen, -1) << t;
        EXPECT_EQ(zahl.Ziffern, 7u) << t;
    }
}

// Every width up to 20 with blanks in front, every place of the '.' and none: the value is
// GleitzahlWert's, the decimals are the characters behind the '.', and a text is taken
// exactly when it has 1 to 15 digits.
TEST(MesswertLesen, JedeBreiteUndJederPunkt) {
    const std::string ziffern = "98765432109876543210";
    for (std::size_t breite = 1; breite <= 20; ++breite) {
        for (std::size_t blanks = 0; blanks < breite; ++blanks) {
            for (std::size_t punkt = blanks; punkt <= breite; ++punkt) {  // punkt == breite: none
                std::string t(blanks, ' ');
                for (std::size_t i = blanks; i < breite; ++i) t += i == punkt ? '.' : ziffern[i];
                const std::size_t anzahl = breite - blanks - (punkt < breite ? 1 : 0);
                Messzahl zahl;
                const bool gelesen = MesswertLesen(t, zahl);
                EXPECT_EQ(gelesen, anzahl >= 1 && anzahl <= 15) << '"' << t << '"';
                if (!gelesen) continue;
                EXPECT_EQ(zahl.Wert, GleitzahlWert(t)) << '"' << t << '"';
                EXPECT_EQ(zahl.Stellen, punkt < breite ? static_cast<int>(breite - punkt - 1) : 0) << '"' << t << '"';
            }
        }
    }
}

// A reading read again from the reading before gives what it gives read alone, wherever the
// two differ: in their last digits, in a digit further on, in the place of their '.', in
// blanks, signs and other characters, in their length; readings of more than 16 characters too.
TEST(MesswertLesen, NachgelesenWieAllein) {
    const std::string vorher[] = {"1126527.8", "   123.45", "      0.5", "  99999.9", "123456789012.345",
                                  "12345678", "    1234", "   .1234", "9.99", "0001126527.8",
                                  // longer than two words: a change in the middle too
                                  " 12345678901234.5", "      12345678901.234"};
    const char ersatz[] = {'0', '1', '5', '9', '.', ' ', '-', 'e', 'x', '\0'};
    for (const std::string& v : vorher) {
        Messzahl alt;
        ASSERT_TRUE(MesswertLesen(v, alt)) << v;
        std::vector<std::string> texte = {v, v + "1", v.substr(1), "1" + v};
        for (std::size_t i = 0; i < v.size(); ++i) {
            for (const char c : ersatz) {
                std::string t = v;
                t[i] = c;
                texte.push_back(t);
                if (i + 1 < v.size()) {  // and one further on changed as well
                    t[v.size() - 1] = c == '9' ? '0' : '9';
                    texte.push_back(t);
                }
            }
        }
        for (const std::string& t : texte) {
            Messzahl allein{-1.0, -1, 7};
            const bool gelesen = MesswertLesen(t, allein);
            Messzahl nach = alt;
            EXPECT_EQ(MesswertNachlesen(t, v, nach), gelesen) << '"' << v << "\" -> \"" << t << '"';
            if (!gelesen) continue;
            EXPECT_EQ(nach.Wert, allein.Wert) << '"' << v << "\" -> \"" << t << '"';
            EXPECT_EQ(nach.Stellen, allein.Stellen) << '"' << v << "\" -> \"" << t << '"';
            EXPECT_EQ(nach.Ziffern, allein.Ziffern) << '"' << v << "\" -> \"" << t << '"';
        }
    }
}
