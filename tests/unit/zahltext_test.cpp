// The comma routines: decimal comma and the one thousands point in number texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "zahlformat.h"
#include "zahltext.h"

using namespace vako;

// Each case is copied into a string because the routine changes its argument in place. Only the
// first point turns, so 1.234.5 becomes 1,234.5, and texts without a point or without characters
// stay as they are.
TEST(Zahltext, PunktZuKommaErsetztNurDenErstenPunkt) {
    struct Fall { const char* text; const char* erwartet; };
    const Fall faelle[] = {
        {"1.234.5", "1,234.5"},
        {"   0.13", "   0,13"},
        {".5", ",5"},
        {"12", "12"},
        {"", ""},
        {"-3.0", "-3,0"},
    };
    for (const Fall& f : faelle) {
        std::string t = f.text;
        // The change happens in t, while f.text keeps the input for the failure message.
        PunktZuKomma(t);
        EXPECT_EQ(t, f.erwartet) << f.text;
    }
}

// The thousands point takes the place of a leading blank, so the width stays the same: two blanks
// and 12345.67 become one blank and 12.345,67. Quotes in the failure message make the blanks
// visible.
TEST(Zahltext, ZahlDeutschSetztKommaUndEinenTausenderpunkt) {
    struct Fall { const char* text; const char* erwartet; };
    const Fall faelle[] = {
        {"  12345.67", " 12.345,67"},
        {"   1234567", "  1234.567"},  // one point only
        {"1234.5", "1234,5"},          // no blank, no room for a point
        {" -1234.5", " -1234.5"},      // a sign keeps the text as it is
        {"    .5", "    ,5"},
        {" 123.4", " 123,4"},
        {"   1234", "  1.234"},
        {" 1234", "1.234"},
        {"  123456", " 123.456"},
        {"     12", "     12"},
        {"  1234.5.6", " 1.234,5.6"},
        {" abc.5", " abc.5"},
        {"     ", "     "},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        std::string t = f.text;
        ZahlDeutsch(t);
        EXPECT_EQ(t, f.erwartet) << "'" << f.text << "'";
    }
}

// 12345.25 and 0.125 are exact binary ties, so these cases pin rounding away from zero: 12345,3
// and 0,13.
TEST(Zahltext, FormatierterWertInDeutscherForm) {
    struct Fall { const char* format; double wert; const char* erwartet; };
    const Fall faelle[] = {
        {"%11.2lf", 1234567.5, "1234.567,50"},
        {"%9.1lf", 12345.25, " 12.345,3"},
        {"%11.0lf", 999.5, "      1.000"},
        {"%9.2lf", -1234.5, " -1234.50"},
        {"%5.2lf", 0.125, " 0,13"},
    };
    for (const Fall& f : faelle) {
        std::string t = FormatZahl(f.format, f.wert);
        ZahlDeutsch(t);
        EXPECT_EQ(t, f.erwartet) << f.format << " mit " << f.wert;
    }
}

TEST(Zahltext, GleitzahlWertLiestWieStrtod) {
    struct Fall { const char* text; double erwartet; };
    const Fall faelle[] = {
        {"  999.5", 999.5},
        {"   003.5", 3.5},
        {"-12.25kWh", -12.25},
        {"+0.1", 0.1},
        {"1e3", 1000.0},
        {"0x10", 16.0},
        {"", 0.0},
        {"   ", 0.0},
        {"abc", 0.0},
        {"12,5", 12.0},  // the comma is no decimal mark here
        {"1e-400", 0.0},
        // Plain readings and their neighbours of the other forms.
        {"  1234.567", 1234.567},
        {".5", 0.5},
        {"7.", 7.0},
        {"0.30000000000000004", 0.30000000000000004},  // 17 digits: the general way
        {"123456789012345", 123456789012345.0},
        {"2.5E2", 250.0},
        {"0x1A", 26.0},
        {".", 0.0},
        {"-", 0.0},
        // Readings of blanks and a plain decimal, and texts that only nearly are one.
        {"    101.5", 101.5},
        {"      7", 7.0},
        {"\t  12.5", 12.5},
        {"   12.5 ", 12.5},
        {"   12.5x", 12.5},
        {"  1.5e1", 15.0},
        {"  0x1p4", 16.0},
        {"   .", 0.0},
        {"  12.345678901234", 12.345678901234},
        {"  1234567890.1234567", 1234567890.1234567},  // 17 digits
    };
    for (const Fall& f : faelle) EXPECT_EQ(GleitzahlWert(f.text), f.erwartet) << f.text;
    EXPECT_TRUE(std::signbit(GleitzahlWert(" -0.000")));
}

// Readings of every layout the day lists hold (blanks, digits and a '.' in any place of a
// text of up to 16 characters) and texts that differ from one in a single character read
// as strtod reads them in the "C" locale.
TEST(Zahltext, GleitzahlWertVielerMesswerteWieStrtod) {
    std::uint64_t zufall = 0x9E3779B97F4A7C15ULL;
    const auto naechste = [&zufall](std::uint64_t n) {
        zufall ^= zufall << 13;
        zufall ^= zufall >> 7;
        zufall ^= zufall << 17;
        return zufall % n;
    };
    const char stoerer[] = {'x', '-', '+', 'e', '\t', '\0', ',', static_cast<char>(0xB0), '/', ':', '.', ' '};
    for (int i = 0; i < 200000; ++i) {
        const std::size_t laenge = 1 + naechste(16);
        const std::size_t ziffern = 1 + naechste(laenge);
        std::string text(laenge - ziffern, ' ');
        for (std::size_t k = 0; k < ziffern; ++k) text += static_cast<char>('0' + naechste(10));
        if (naechste(4) != 0) text[laenge - 1 - naechste(ziffern)] = '.';
        if (naechste(3) == 0) text[naechste(laenge)] = stoerer[naechste(sizeof stoerer)];
        const std::string bisNul = text.substr(0, text.find('\0'));
        const double erwartet = std::strtod(bisNul.c_str(), nullptr);
        EXPECT_EQ(GleitzahlWert(bisNul), erwartet) << "'" << bisNul << "'";
    }
}
