// Field readers: the width routines and the cursor readers with their limits,
// failures and the place where they leave the cursor.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "feldleser.h"

using namespace vako;

namespace {

struct LeseFall {
    std::string_view zeile;
    int ergebnis;
    std::string_view text;  // checked only on success
    std::size_t pos;        // where the cursor stands afterwards
};

struct Breitenfall {
    const char* text;
    int breite;
    const char* erwartet;
};

// A width routine on each text: what it leaves in the text.
void PruefeBreite(void (*bringen)(std::string&, int), std::initializer_list<Breitenfall> faelle) {
    for (const Breitenfall& f : faelle) {
        std::string t = f.text;
        bringen(t, f.breite);
        EXPECT_EQ(t, f.erwartet) << f.text << " auf " << f.breite;
    }
}

template <typename Leser>
void Pruefe(const char* name, std::initializer_list<LeseFall> faelle, Leser leser) {
    for (const LeseFall& f : faelle) {
        Lesezeiger z(f.zeile);
        std::string aus = "alt";
        const int ergebnis = leser(z, aus);
        EXPECT_EQ(ergebnis, f.ergebnis) << name << " auf '" << f.zeile << "'";
        if (f.ergebnis == Gelesen) {
            EXPECT_EQ(aus, f.text) << name << " auf '" << f.zeile << "'";
        }
        EXPECT_EQ(z.pos, f.pos) << name << " auf '" << f.zeile << "'";
    }
}

const std::string Z29(29, 'a');
const std::string Z30(30, 'a');
const std::string Feld29 = Z29 + ")";
const std::string Feld30 = Z30 + ")";

}  // namespace

TEST(Feldleser, RechtsAuffuellenBringtAufBreite) {
    PruefeBreite(RechtsAuffuellen, {
        {"ab", 5, "ab   "},
        {"abcdefg", 5, "abcde"},
        {"", 3, "   "},
        {"abcde", 5, "abcde"},
        {"ab", 0, ""},
        {"ab", -2, ""},
    });
}

TEST(Feldleser, RechtsBuendigBehaeltDasEnde) {
    PruefeBreite(RechtsBuendig, {
        {"ab", 5, "   ab"},
        {"abcdefg", 5, "cdefg"},
        {"abcde", 5, "abcde"},
        {"", 3, "   "},
        {"ab", -1, ""},
    });
}

TEST(Feldleser, FeldLesenBisZumTrenner) {
    Pruefe("FeldLesen",
           {
               {"123)xyz", Gelesen, "123", 4},
               {")", Gelesen, "", 1},
               {"a(b)c", Gelesen, "a(b", 4},
               {"123", Fehlgeschlagen, "", 4},  // one place behind the end
               {"", Fehlgeschlagen, "", 1},
               {std::string_view("ab\0c)", 5), Fehlgeschlagen, "", 3},
               {Feld29, Gelesen, Z29, 30},
               {Feld30, Fehlgeschlagen, "", 31},
           },
           [](Lesezeiger& z, std::string& aus) { return FeldLesen(z, aus, ')'); });
}

TEST(Feldleser, FeldLesenZweiTrennerEndetAmErsten) {
    Pruefe("FeldLesenZweiTrenner",
           {
               {"12*kWh)", Gelesen, "12", 3},
               {"12)kWh*", Gelesen, "12", 3},
               {"*", Gelesen, "", 1},
               {"12", Fehlgeschlagen, "", 3},
               {Z29 + "*", Gelesen, Z29, 30},
               {Feld30, Fehlgeschlagen, "", 31},
           },
           [](Lesezeiger& z, std::string& aus) { return FeldLesenZweiTrenner(z, aus, '*', ')'); });
}

TEST(Feldleser, ZeichenLesenNimmtGenauDieAnzahl) {
    struct Fall { std::string_view zeile; int anzahl; int ergebnis; const char* text; std::size_t pos; };
    const Fall faelle[] = {
        {"24-03-01 12:00", 8, Gelesen, "24-03-01", 8},
        {"abc", 3, Gelesen, "abc", 3},  // the end is not fetched
        {"x", 1, Gelesen, "x", 1},
        {"24-03", 8, Fehlgeschlagen, "24-03", 6},
        {"", 1, Fehlgeschlagen, "", 1},
        // A NUL inside the characters ends the line there; one just behind them does not.
        {std::string_view("24-0\0-01", 8), 8, Fehlgeschlagen, "24-0", 5},
        {std::string_view("\0" "4-03-01", 8), 8, Fehlgeschlagen, "", 1},
        {std::string_view("24-03-0\0", 8), 8, Fehlgeschlagen, "24-03-0", 8},
        {std::string_view("24-03-01\0", 9), 8, Gelesen, "24-03-01", 8},
        {"abc", 0, Gelesen, "", 0},
        {"abc", -2, Gelesen, "", 0},
    };
    for (const Fall& f : faelle) {
        Lesezeiger z(f.zeile);
        std::string aus = "alt";
        EXPECT_EQ(ZeichenLesen(z, aus, f.anzahl), f.ergebnis) << f.zeile;
        EXPECT_EQ(aus, f.text) << f.zeile;
        EXPECT_EQ(z.pos, f.pos) << f.zeile;
    }
    // From a cursor inside the line, and one behind its end.
    Lesezeiger mitten("P.01(24-03-01)", 5);
    std::string aus;
    EXPECT_EQ(ZeichenLesen(mitten, aus, 8), Gelesen);
    EXPECT_EQ(aus, "24-03-01");
    EXPECT_EQ(mitten.pos, 13u);
    Lesezeiger dahinter("abc", 5);
    EXPECT_EQ(ZeichenLesen(dahinter, aus, 2), Fehlgeschlagen);
    EXPECT_EQ(aus, "");
    EXPECT_EQ(dahinter.pos, 6u);
}

TEST(Feldleser, ZeichenZeigenEineNulAnJederStelle) {
    // A line of twelve characters with a NUL at one place (or none), read from every cursor
    // with counts of 1 to 9: the characters up to the count, or the ones before the NUL or the
    // line's end, which the cursor passes with one more.
    for (std::size_t nulStelle = 0; nulStelle <= 12; ++nulStelle) {
        std::string zeile = "24-03-15ABCD";
        if (nulStelle < 12) zeile[nulStelle] = '\0';
        for (std::size_t start = 0; start <= 12; ++start) {
            for (int anzahl = 1; anzahl <= 9; ++anzahl) {
                // A NUL before the cursor is not looked at.
                const std::size_t ende = nulStelle >= start ? nulStelle : 12;
                const std::size_t da = ende > start ? ende - start : 0;
                const bool ganz = da >= static_cast<std::size_t>(anzahl);
                const std::size_t laenge = ganz ? static_cast<std::size_t>(anzahl) : da;
                Lesezeiger z(zeile, start);
                std::string_view aus = "alt";
                const std::string was = std::to_string(nulStelle) + " " + std::to_string(start) + " " + std::to_string(anzahl);
                ASSERT_EQ(ZeichenZeigen(z, aus, anzahl), ganz ? Gelesen : Fehlgeschlagen) << was;
                EXPECT_EQ(aus, std::string_view(zeile).substr(start < 12 ? start : 12, laenge)) << was;
                EXPECT_EQ(z.pos, start + (ganz ? laenge : laenge + 1)) << was;
            }
        }
    }
}

TEST(Feldleser, ZahlLesenBisZumErstenAnderenZeichen) {
    Pruefe("ZahlLesen",
           {
               {"12.5*kWh", Gelesen, "12.5", 5},
               {"0)", Gelesen, "0", 2},
               {".)", Gelesen, ".", 2},
               {"1234567890123456789)", Gelesen, "1234567890123456789", 20},
               {"12345678901234567890)", Fehlgeschlagen, "", 21},
               {"*5", Fehlgeschlagen, "", 1},
               {" 12)", Fehlgeschlagen, "", 1},
               {"-5)", Fehlgeschlagen, "", 1},
               {"12", Fehlgeschlagen, "", 3},  // a number at the very end fails
               {"", Fehlgeschlagen, "", 1},
           },
           ZahlLesen);
}

TEST(Feldleser, ZahlLesenMitBlanksNimmtFuehrendeBlanks) {
    Pruefe("ZahlLesenMitBlanks",
           {
               {"   12.5)", Gelesen, "   12.5", 8},
               {"5)", Gelesen, "5", 2},
               {"12 3)", Gelesen, "12", 3},  // after the number a blank ends it
               {"          123456789)", Gelesen, "          123456789", 20},
               {"          1234567890)", Fehlgeschlagen, "", 21},
               {" x", Fehlgeschlagen, "", 2},
               {"  )", Fehlgeschlagen, "", 3},
               {")", Fehlgeschlagen, "", 1},
               {"   ", Fehlgeschlagen, "", 4},
               {"  12", Fehlgeschlagen, "", 5},
           },
           ZahlLesenMitBlanks);
}

TEST(Feldleser, HexWortLesenVierStellen) {
    struct Fall { std::string_view zeile; int ergebnis; int wert; std::size_t pos; };
    const Fall faelle[] = {
        {"00FF", Gelesen, 255, 4},
        {"00ff", Gelesen, 255, 4},
        {"FFFF", Gelesen, 65535, 4},
        {"aBcD", Gelesen, 0xABCD, 4},
        {"0000", Gelesen, 0, 4},
        {"12345", Gelesen, 0x1234, 4},  // nothing read behind the four digits
        {"0G12", Fehlgeschlagen, -7, 2},
        {" 123", Fehlgeschlagen, -7, 1},
        {"12", Fehlgeschlagen, -7, 3},
        {"12G4", Fehlgeschlagen, -7, 3},
        {"123G", Fehlgeschlagen, -7, 4},
        {"12\xFF" "4", Fehlgeschlagen, -7, 3},
        {"", Fehlgeschlagen, -7, 1},
        {"12G", Fehlgeschlagen, -7, 3},
    };
    for (const Fall& f : faelle) {
        Lesezeiger z(f.zeile);
        int wert = -7;  // stays when the read fails
        EXPECT_EQ(HexWortLesen(z, &wert), f.ergebnis) << f.zeile;
        EXPECT_EQ(wert, f.wert) << f.zeile;
        EXPECT_EQ(z.pos, f.pos) << f.zeile;
    }
}

TEST(Feldleser, HexWorteLesenWieWortFuerWort) {
    // A whole day at once, stored last word first, or nothing when any word would fail.
    struct Fall { std::string_view zeile; std::size_t start; std::size_t anzahl; bool gelesen; std::vector<int32_t> werte; };
    const std::string_view nul("0001\0" "002", 8);
    const Fall faelle[] = {
        {"000100020003", 0, 3, true, {3, 2, 1}},
        {"24-03-15000A00ffFFFF", 8, 3, true, {0xFFFF, 0xFF, 0xA}},
        {"0001000200030004", 0, 3, true, {3, 2, 1}},   // words behind the count stay unread
        {"00010002000", 0, 3, false, {}},              // the line ends inside the last word
        {"0001G0020003", 0, 3, false, {}},
        {"000100020003 ", 0, 4, false, {}},
        {nul, 0, 2, false, {}},                        // a NUL ends the line
        {"0001", 5, 1, false, {}},                     // cursor already behind the end
        {"", 0, 0, true, {}},
    };
    for (const Fall& f : faelle) {
        Lesezeiger z(f.zeile, f.start);
        std::vector<int32_t> ziel(f.anzahl, -9);
        EXPECT_EQ(HexWorteLesen(z, ziel.data(), f.anzahl), f.gelesen) << f.zeile;
        if (f.gelesen) {
            EXPECT_EQ(ziel, f.werte) << f.zeile;
            EXPECT_EQ(z.pos, f.start + 4 * f.anzahl) << f.zeile;
        } else {
            EXPECT_EQ(z.pos, f.start) << f.zeile;
        }
    }
}

// The whole-day reading of three words takes exactly the words that the word reader
// takes, with the same values; `was` names the case.
static void WieDerWortleser(const std::string& zeile, const std::string& was) {
    Lesezeiger einzeln(zeile);
    int erwartet[3] = {0, 0, 0};
    bool alle = true;
    for (int& w : erwartet) alle = alle && HexWortLesen(einzeln, &w) == Gelesen;
    Lesezeiger z(zeile);
    int32_t ziel[3] = {-9, -9, -9};
    ASSERT_EQ(HexWorteLesen(z, ziel, 3), alle) << was;
    if (!alle) return;
    ASSERT_EQ(ziel[2], erwartet[0]) << was;
    ASSERT_EQ(ziel[1], erwartet[1]) << was;
    ASSERT_EQ(ziel[0], erwartet[2]) << was;
}

TEST(Feldleser, HexWorteLesenJedesZeichenAnJederStelle) {
    for (int stelle = 0; stelle < 4; ++stelle) {
        for (int b = 0; b < 256; ++b) {
            std::string zeile = "0a0F" "7E9c" "B1d2";
            zeile[static_cast<std::size_t>(4 + stelle)] = static_cast<char>(b);
            WieDerWortleser(zeile, std::to_string(stelle) + " " + std::to_string(b));
        }
    }
}

TEST(Feldleser, HexWorteLesenAchtWorteJedesZeichenAnJederStelle) {
    // A run of eight words and one more, as a day's words go through the reader in steps of
    // eight: every byte value at every place, against the word reader.
    const std::string gut = "0a0F" "7E9c" "B1d2" "ffFF" "8000" "0001" "C3e4" "9A5b" "6d7F";
    for (std::size_t stelle = 0; stelle < gut.size(); ++stelle) {
        for (int b = 0; b < 256; ++b) {
            std::string zeile = gut;
            zeile[stelle] = static_cast<char>(b);
            Lesezeiger einzeln(zeile);
            int32_t erwartet[9] = {};
            bool alle = true;
            for (int& w : erwartet) alle = alle && HexWortLesen(einzeln, &w) == Gelesen;
            Lesezeiger z(zeile);
            int32_t ziel[9];
            ASSERT_EQ(HexWorteLesen(z, ziel, 9), alle) << stelle << " " << b;
            EXPECT_EQ(z.pos, alle ? 36u : 0u) << stelle << " " << b;
            if (!alle) continue;
            for (std::size_t i = 0; i < 9; ++i) ASSERT_EQ(ziel[8 - i], erwartet[i]) << stelle << " " << b << " " << i;
        }
    }
}

TEST(Feldleser, NurHexZiffernJedesZeichenAnJederStelle) {
    // Texts of two steps of sixteen bytes and a rest: every byte value at every place, and
    // the text cut at every length, against the digit table the word reader uses.
    const std::string gut = "0a0F7E9cB1d2ffFF" "80000001C3e49A5b" "6d7";
    EXPECT_TRUE(NurHexZiffern(""));
    for (std::size_t laenge = 0; laenge <= gut.size(); ++laenge) EXPECT_TRUE(NurHexZiffern(std::string_view(gut).substr(0, laenge)));
    for (std::size_t stelle = 0; stelle < gut.size(); ++stelle) {
        for (int b = 0; b < 256; ++b) {
            std::string text = gut;
            text[stelle] = static_cast<char>(b);
            ASSERT_EQ(NurHexZiffern(text), HexZiffernwert[static_cast<std::size_t>(b)] >= 0) << stelle << " " << b;
        }
    }
}

TEST(Feldleser, NurHexZiffernLangeTexte) {
    // Texts of one or two runs of 64 bytes, steps of sixteen and a rest, cut at every length:
    // every byte value at every place of the longest, against the digit table.
    std::string gut;
    for (int i = 0; i < 150; ++i) gut += "0123456789abcdefABCDEF"[i % 22];
    for (std::size_t laenge = 0; laenge <= gut.size(); ++laenge) {
        const std::string_view text = std::string_view(gut).substr(0, laenge);
        ASSERT_TRUE(NurHexZiffern(text)) << laenge;
        if (laenge == 0) continue;
        // A bad last byte, which only the last sixteen bytes see in most lengths.
        std::string kaputt(text);
        kaputt.back() = 'g';
        ASSERT_FALSE(NurHexZiffern(kaputt)) << laenge;
    }
    for (std::size_t stelle = 0; stelle < gut.size(); ++stelle) {
        for (int b = 0; b < 256; ++b) {
            std::string text = gut;
            text[stelle] = static_cast<char>(b);
            ASSERT_EQ(NurHexZiffern(text), HexZiffernwert[static_cast<std::size_t>(b)] >= 0) << stelle << " " << b;
        }
    }
}

TEST(Feldleser, HexWorteLesenJedesZeichenpaarAnJederStelle) {
    // Every pair of bytes as the first and as the second pair of the middle word.
    for (int paar = 0; paar < 2; ++paar) {
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                std::string zeile = "0a0F" "7E9c" "B1d2";
                zeile[static_cast<std::size_t>(4 + 2 * paar)] = static_cast<char>(a);
                zeile[static_cast<std::size_t>(5 + 2 * paar)] = static_cast<char>(b);
                WieDerWortleser(zeile, std::to_string(paar) + " " + std::to_string(a) + " " + std::to_string(b));
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

TEST(Feldleser, HexWorteLesenWorteMitGesetztemHoechstemBit) {
    // The words of a day line behind its date, one to five of them, the highest bit set in some.
    const std::string zeile = "24-03-15" "0001" "FFFF" "8000" "00ff" "a5A5";
    const int32_t alle[] = {0x0001, 0xFFFF, 0x8000, 0x00FF, 0xA5A5};
    for (std::size_t n = 1; n <= 5; ++n) {
        Lesezeiger z(zeile, 8);
        std::vector<int32_t> ziel(n, -9);
        ASSERT_TRUE(HexWorteLesen(z, ziel.data(), n)) << n;
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(ziel[n - 1 - i], alle[i]) << n << " " << i;
        EXPECT_EQ(z.pos, 8 + 4 * n);
    }
}

TEST(Feldleser, HexWorteLesenJedeAnzahlMitFehlerInJedemWort) {
    // Counts around the steps of eight words; a day of n words, word i (first read) holding
    // 0x1000 * (i % 16) + i, stored last word first. A bad character in any one word fails the
    // whole reading with the cursor untouched.
    const char ziffern[] = "0123456789ABCDEF";
    for (std::size_t n = 1; n <= 19; ++n) {
        std::string zeile = "24-03-15";
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned w = 0x1000u * (i % 16) + static_cast<unsigned>(i);
            for (int s = 12; s >= 0; s -= 4) zeile += ziffern[(w >> s) & 0xF];
        }
        Lesezeiger z(zeile, 8);
        std::vector<int32_t> ziel(n, -9);
        ASSERT_TRUE(HexWorteLesen(z, ziel.data(), n)) << n;
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(ziel[n - 1 - i], static_cast<int32_t>(0x1000 * (i % 16) + i)) << n << " " << i;
        EXPECT_EQ(z.pos, 8 + 4 * n);
        for (std::size_t falsch = 0; falsch < 4 * n; ++falsch) {
            std::string kaputt = zeile;
            kaputt[8 + falsch] = 'g';
            Lesezeiger k(kaputt, 8);
            std::vector<int32_t> ziel2(n, -9);
            EXPECT_FALSE(HexWorteLesen(k, ziel2.data(), n)) << n << " " << falsch;
            EXPECT_EQ(k.pos, 8u) << n << " " << falsch;
        }
    }
}

TEST(Feldleser, LeserNacheinanderAufEinerZeile) {
    // An IEC value line and a K-form line taken apart field by field.
    Lesezeiger iec("7.8.1(0012345.6*m3)(24-03-01 06:00)");
    std::string code, wert, einheit, datum;
    ASSERT_EQ(FeldLesen(iec, code, '('), Gelesen);
    ASSERT_EQ(ZahlLesen(iec, wert), Gelesen);
    ASSERT_EQ(FeldLesen(iec, einheit, ')'), Gelesen);
    ASSERT_EQ(iec.Holen(), '(');
    ASSERT_EQ(ZeichenLesen(iec, datum, 8), Gelesen);
    EXPECT_EQ(code, "7.8.1");
    EXPECT_EQ(wert, "0012345.6");
    EXPECT_EQ(einheit, "m3");
    EXPECT_EQ(datum, "24-03-01");
    EXPECT_EQ(iec.Rest(), " 06:00)");

    Lesezeiger k("K03   1234.5 K10 0.01");
    std::string kenn, stand;
    ASSERT_EQ(ZeichenLesen(k, kenn, 3), Gelesen);
    ASSERT_EQ(ZahlLesenMitBlanks(k, stand), Gelesen);
    EXPECT_EQ(kenn, "K03");
    EXPECT_EQ(stand, "   1234.5");
    EXPECT_EQ(k.Rest(), "K10 0.01");
}

TEST(Feldleser, GanzzahlWieAtoiMitSaettigung) {
    struct Fall { const char* text; int wert; };
    const Fall faelle[] = {
        {"", 0},           {"x12", 0},          {" \t+42abc", 42},     {"-7", -7},
        {"2147483647", 2147483647},             {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},       {"-99999999999999999999", -2147483647 - 1},
        {"99999999999999999999", 2147483647},   {"0012", 12},
    };
    for (const Fall& f : faelle) EXPECT_EQ(vako::GanzzahlLesen(f.text), f.wert) << f.text;
}
