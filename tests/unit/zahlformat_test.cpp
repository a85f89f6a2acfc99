// The locale-free number formatter: fixed-point values with their ties, integers,
// texts, characters, flags and widths; the short way of the plain values, raw counts
// times a factor and the writer of many values against the general way.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zahlformat.h"
#include "zahltext.h"

using vako::Format;
using vako::FormatZahl;

namespace {

// A format with a single directive for a double, the value, and the whole text expected, blanks
// included.
struct GleitFall {
    const char* format;
    double wert;
    const char* erwartet;
};

// Takes the two ends of a table, so that tables of different lengths share one loop. A mismatch is
// reported with its format and value, and the remaining cases still run.
void Pruefe(const GleitFall* anfang, const GleitFall* ende) {
    for (const GleitFall* f = anfang; f != ende; ++f)
        EXPECT_EQ(FormatZahl(f->format, f->wert), f->erwartet) << f->format << " mit " << f->wert;
}

}  // namespace

// These values are sums of powers of two, so the double lies exactly in the middle between two
// results. The rule is away from zero for both signs: 0.125 gives 0.13 and 2.5 gives 3, where
// rounding to even would give 0.12 and 2.
TEST(Zahlformat, ExakteMittenRundenVonNullWeg) {
    // Rounding up may carry through all digits and lengthen the number, as 99.5 does when it
    // becomes 100; the padding has to be worked out after that, hence seven blanks before -100 at
    // width 11.
    const GleitFall faelle[] = {
        {"%.2lf", 0.125, "0.13"},
        {"%5.2lf", 0.125, " 0.13"},
        {"%.2lf", -0.125, "-0.13"},
        {"%.2lf", 0.375, "0.38"},
        {"%.0lf", 0.5, "1"},
        {"%.0lf", 1.5, "2"},
        {"%.0lf", 2.5, "3"},
        {"%.0lf", 4.5, "5"},
        {"%.0lf", -2.5, "-3"},
        {"%.1lf", 0.25, "0.3"},
        {"%.1lf", 1234.25, "1234.3"},
        {"%.3lf", 0.0625, "0.063"},
        {"%.0lf", 9.5, "10"},
        {"%.0lf", 99.5, "100"},
        {"%11.0lf", -99.5, "       -100"},
        // 2^-30 is a tie at 29 decimals
        {"%.29lf", std::ldexp(1.0, -30), "0.00000000093132257461547851563"},
    };
    Pruefe(std::begin(faelle), std::end(faelle));
}

// What decides is the exact binary value, not the decimal text it was typed as. Arithmetic in
// double would spoil that: 2.675 times 100 is rounded to 267.5 and would give 2.68, though the
// value lies below the middle and 2.67 is right.
TEST(Zahlformat, WerteNebenDerMitteRundenZumNaechsten) {
    // The largest double below 0.5 and the odd number 2^52 + 1 catch rounding by adding 0.5 and
    // cutting off: both sums are themselves rounded up, to 1 and to 4503599627370498.
    const GleitFall faelle[] = {
        {"%.2lf", 2.675, "2.67"},  // really 2.67499999...
        {"%.2lf", 1.005, "1.00"},  // really 1.00499999...
        {"%.1lf", 0.35, "0.3"},    // really 0.34999999...
        {"%.1lf", 0.45, "0.5"},    // really 0.45000000...1
        {"%.0lf", 0.49999999999999994, "0"},
        {"%.0lf", 0.5000000000000001, "1"},
        {"%.0lf", 4503599627370497.0, "4503599627370497"},
        {"%.2lf", 0.004, "0.00"},
        {"%.2lf", 0.006, "0.01"},
        {"%.20lf", 0.1, "0.10000000000000000555"},
        {"%.2lf", 1e-320, "0.00"},
        {"%.3lf", 0.0005, "0.001"},  // really 0.00050000000000000000104...
        {"%.3lf", 1.0005, "1.000"},  // really 1.00049999999999994493...
        {"%.2lf", 9007199254740991.0, "9007199254740991.00"},
        {"%.1lf", 4503599627370495.5, "4503599627370495.5"},
    };
    Pruefe(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, BreitenUndFlags) {
    // A width is a minimum and never cuts a number. Zero padding goes between sign and digits, so
    // -2.25 at width 5 becomes -02.3; the minus flag puts the blanks behind the number; the hash
    // flag keeps the point even without decimals.
    const GleitFall faelle[] = {
        {"%9.2lf", 1234.5, "  1234.50"},
        {"%9.1lf", -3.0, "     -3.0"},
        {"%11.0lf", 12345678.0, "   12345678"},
        {"%5.0lf", 7.0, "    7"},
        {"%5.2lf", 123456.789, "123456.79"},  // wider than its width: written whole
        {"%lf", 0.1, "0.100000"},
        {"%f", 2.0, "2.000000"},
        {"%-8.1lf|", 2.25, "2.3     |"},
        {"%05.1lf", -2.25, "-02.3"},
        {"%+.1lf", 2.25, "+2.3"},
        {"% .1lf", 2.25, " 2.3"},
        {"%#.0lf", 3.0, "3."},
        {"Wert %6.2lf m3", 1.5, "Wert   1.50 m3"},
    };
    Pruefe(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, SonderwerteWiePrintf) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN loses its sign, infinity keeps it. Zero keeps it too, also when rounding made the
    // zero: -0.001 with two decimals is -0.00, and -0.4 without decimals is -0.
    const GleitFall faelle[] = {
        {"%5.2lf", nan, "  nan"},
        {"%.2lf", -nan, "nan"},
        {"%5.2lf", inf, "  inf"},
        {"%9.2lf", -inf, "     -inf"},
        {"%05.1lf", inf, "  inf"},  // no zero padding of a word
        {"%F", inf, "INF"},
        {"%.2lf", -0.0, "-0.00"},
        {"%5.2lf", -0.001, "-0.00"},
        {"%.0lf", -0.4, "-0"},
        {"%.2lf", 0.0, "0.00"},
    };
    Pruefe(std::begin(faelle), std::end(faelle));
}

TEST(Zahlformat, GrosseWerteUndGenauigkeitenBleibenGanz) {
    // The double next to 1e300 has 301 digits before the point, and each is written as the exact
    // value has it, not filled up with zeros after the first 17. The width of 9 plays no part
    // here.
    EXPECT_EQ(FormatZahl("%9.2lf", 1e300),
              "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371"
              "375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737"
              "830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842"
              "838115669472196386865459400540160.00");
    // The value ends after three decimals, so 57 zeros follow to reach the precision of 60.
    EXPECT_EQ(FormatZahl("%.60lf", 0.125), "0.125" + std::string(57, '0'));
    EXPECT_EQ(FormatZahl("%40.1lf", 2.25), std::string(37, ' ') + "2.3");
}

TEST(Zahlformat, Ganzzahlen) {
    // The value is handed over as a long long whatever the directive says, so these cases also
    // show what a missing length modifier does.
    struct Fall {
        const char* format;
        long long wert;
        const char* erwartet;
    };
    // For the unsigned conversions the length modifier matters when the value is negative: -1
    // gives eight f without one, four with h, two with hh and sixteen with ll. A positive value
    // keeps its digits beyond 32 bits, and %d writes even LLONG_MIN whole. The minus flag beats
    // the zero flag, and zero with precision 0 gives no digit.
    const Fall faelle[] = {
        {"%d", 42, "42"},
        {"%d", -42, "-42"},
        {"%2d", 5, " 5"},
        {"%02d", 5, "05"},
        {"%02d", -5, "-5"},
        {"%03d", -5, "-05"},
        {"%5d", -123, " -123"},
        {"%3d", 12345, "12345"},
        {"%-5d|", 42, "42   |"},
        {"%-05d|", 42, "42   |"},
        {"%+d", 5, "+5"},
        {"% d", 5, " 5"},
        {"%.3d", 7, "007"},
        {"%5.3d", -7, " -007"},
        {"%05.3d", 7, "  007"},  // a precision switches the zero padding off
        {"%.0d", 0, ""},
        {"%i", 17, "17"},
        {"Seite:%2d", 12, "Seite:12"},
        {"%d", LLONG_MIN, "-9223372036854775808"},
        {"%x", 255, "ff"},
        {"%X", 255, "FF"},
        {"%04x", 0xAB, "00ab"},
        {"%#x", 255, "0xff"},
        {"%x", -1, "ffffffff"},
        {"%hx", -1, "ffff"},
        {"%hhx", -1, "ff"},
        {"%llx", -1, "ffffffffffffffff"},
        {"%u", -1, "4294967295"},
        {"%o", 8, "10"},
        {"%x", 0x123456789LL, "123456789"},  // never cut to 32 bits
    };
    for (const Fall& f : faelle) EXPECT_EQ(Format(f.format, {f.wert}), f.erwartet) << f.format;
}

TEST(Zahlformat, MehrereArgumenteUndArten) {
    EXPECT_EQ(Format("%02d:%02d", {7, 30}), "07:30");
    EXPECT_EQ(Format("%02d.%02d.%04d", {1, 3, 2024}), "01.03.2024");
    EXPECT_EQ(Format("%s %d", {"Seite", 3}), "Seite 3");
    EXPECT_EQ(Format("%lu", {4000000000UL}), "4000000000");
    EXPECT_EQ(Format("%lu", {18446744073709551615ULL}), "18446744073709551615");
    // The argument remembers that it is unsigned: read as a signed number, the same bits would
    // print as -1.
    EXPECT_EQ(Format("%d", {18446744073709551615ULL}), "18446744073709551615");
    EXPECT_EQ(Format("%5.2lf;%d", {0.125, 4}), " 0.13;4");
    // A star takes its width from the arguments before the value is taken: 5 and 42 serve the
    // first directive, 4 and 7 the second.
    EXPECT_EQ(Format("%*d|%-*d|", {5, 42, 4, 7}), "   42|7   |");
    EXPECT_EQ(Format("100%%", {}), "100%");
}

TEST(Zahlformat, ArgumenteWerdenUmgerechnetNichtUmgedeutet) {
    EXPECT_EQ(Format("%.2lf", {3}), "3.00");
    EXPECT_EQ(Format("%5.1lf", {-2}), " -2.0");
    // A double for an integer directive is cut toward zero, so 2.9 and -2.9 give 2 and -2, not 3
    // and -3.
    EXPECT_EQ(Format("%d", {2.9}), "2");
    EXPECT_EQ(Format("%d", {-2.9}), "-2");
    // NaN and values beyond the range need a rule of their own, because a plain cast of them to an
    // integer is undefined in C++. NaN becomes 0, and 1e30 stops at the largest long long.
    EXPECT_EQ(Format("%d", {std::numeric_limits<double>::quiet_NaN()}), "0");
    EXPECT_EQ(Format("%d", {1e30}), "9223372036854775807");
    // The conversion goes both ways: a character under %d gives its code, and a code under %c
    // gives its character.
    EXPECT_EQ(Format("%d", {'A'}), "65");
    EXPECT_EQ(Format("%c", {65}), "A");
}

TEST(Zahlformat, TexteUndZeichen) {
    const std::string text = "abc";
    EXPECT_EQ(Format("%s", {text}), "abc");
    EXPECT_EQ(Format("%-10s|", {"abc"}), "abc       |");
    EXPECT_EQ(Format("%10s|", {"abc"}), "       abc|");
    // For texts the precision is an upper limit that cuts, whereas the width in the next line only
    // pads and leaves a longer text whole.
    EXPECT_EQ(Format("%.2s", {"abcdef"}), "ab");
    EXPECT_EQ(Format("%2s", {"abcdef"}), "abcdef");
    EXPECT_EQ(Format("%s", {"Meßwert äöü"}), "Meßwert äöü");
    // A null pointer counts as an empty text and is not followed.
    EXPECT_EQ(Format("%s", {static_cast<const char*>(nullptr)}), "");
    EXPECT_EQ(Format("%s|", {std::string_view("ab\0cd", 5)}), "ab|");  // a C text ends at its NUL
    EXPECT_EQ(Format("%c", {'x'}), "x");
    EXPECT_EQ(Format("%3c", {'x'}), "  x");
    EXPECT_EQ(Format("%-3c|", {'x'}), "x  |");
    // A byte above 127 is negative where char is signed; it must come out as the same single byte.
    EXPECT_EQ(Format("%c", {'\xDF'}), "\xDF");
    EXPECT_EQ(Format("%s", {'x'}), "x");
}

TEST(Zahlformat, FehlendeArgumenteUndUnbekannteAngaben) {
    // Each directive without an argument is written as if it had got zero or an empty text, with
    // its width and precision kept. For %c that is a NUL byte, the tenth character here, so the
    // expected string needs its length given.
    EXPECT_EQ(Format("%d|%s|%5.2lf|%c", {}), std::string("0|| 0.00|\0", 10));
    // An unknown directive is copied as it stands and uses up no argument: the 5 still reaches the
    // %d behind it.
    EXPECT_EQ(Format("%q %d", {5}), "%q 5");
    EXPECT_EQ(Format("Rest%", {}), "Rest%");
    // Arguments without a directive are ignored.
    EXPECT_EQ(Format("ohne Angabe", {1, 2}), "ohne Angabe");
}

// ZahlFormat takes the format text once and then serves many values. Text and Anhaengen must agree
// with the general formatter, also for formats that are no single plain number.
TEST(Zahlformat, ZerlegtesFormatSchreibtWieFormatZahl) {
    struct Fall {
        const char* format;
        std::initializer_list<std::pair<double, const char*>> werte;
    };
    const Fall faelle[] = {
        {"%9.2lf", {{0.125, "     0.13"}, {-0.0, "    -0.00"}, {1234567.5, "1234567.50"}, {12.345, "    12.35"}}},
        {"%5.1lf", {{0.25, "  0.3"}, {-2.25, " -2.3"}, {99999.95, "99999.9"}, {99999.96, "100000.0"}}},  // .95 is really .9499...
        {"%5.0lf", {{2.5, "    3"}, {0.49999999999999994, "    0"}}},
        {"%-+8.1f", {{1.25, "+1.3    "}, {-0.05, "-0.1    "}}},
        {"%08.3f", {{-1.0625, "-001.063"}}},
        {"%#.0f", {{7.0, "7."}}},
        {"Wert %.1f kWh", {{0.35, "Wert 0.3 kWh"}}},
        {"%.6f", {{1.0 / 3.0, "0.333333"}}},
        {"%6.2f", {{std::numeric_limits<double>::infinity(), "   inf"}, {std::nan(""), "   nan"}}},
        {"%9.0lf", {{1e20, "100000000000000000000"}}},
        {"%d|%5.1f", {{2.5, "2|  0.0"}}},  // two directives: the general way
        {"%*.1f", {{1.5, "0.0"}}},         // the value is the width; the number is missing
    };
    for (const Fall& f : faelle) {
        const vako::ZahlFormat format(f.format);
        // Starts with a bar and collects the values of a row one behind the other, so a call that
        // replaced or padded over the earlier text would show.
        std::string zeile = "|";
        std::string erwartet = "|";
        for (const auto& [wert, text] : f.werte) {
            EXPECT_EQ(format.Text(wert), text) << f.format << " mit " << wert;
            format.Anhaengen(zeile, wert);
            erwartet += text;
        }
        EXPECT_EQ(zeile, erwartet) << f.format;
    }
}

namespace {

// One value in the three forms the printouts and tables use.
struct FormenFall {
    const char* format;
    double wert;
    const char* punkt;    // as printf writes it
    const char* komma;    // first '.' made ','
    // The width stays as it is: the point takes the place of a leading blank, so two blanks and
    // 1234.50 become one blank and 1.234,50. Only one point is set, as in 1234.567,50, and none
    // where the number fills its width. A negative number, or one with a word before it, keeps
    // even its decimal point.
    const char* deutsch;  // decimal comma and one thousands point where a blank gives room
};

// Used as values in the first table and as factors in the second.
const double Nan = std::numeric_limits<double>::quiet_NaN();
const double Unendlich = std::numeric_limits<double>::infinity();

// Plain right-aligned formats take the short way, everything else the general one; both
// must give the same text. Ties, values near 2^53, -0, NaN and texts wider than their width.
const FormenFall FormenFaelle[] = {
    {"%5.2lf", 0.125, " 0.13", " 0,13", " 0,13"},
    {"%.2lf", 0.125, "0.13", "0,13", "0,13"},
    {"%5.2lf", 9.995, " 9.99", " 9,99", " 9,99"},  // really 9.99499999...
    {"%9.2lf", 1234.5, "  1234.50", "  1234,50", " 1.234,50"},
    {"%9.0lf", 0.5, "        1", "        1", "        1"},
    {"%9.0lf", 2.5, "        3", "        3", "        3"},
    {"%9.1lf", 0.05, "      0.1", "      0,1", "      0,1"},  // really 0.05000000...3
    {"%9.1lf", 0.25, "      0.3", "      0,3", "      0,3"},
    {"%9.2lf", 0.005, "     0.01", "     0,01", "     0,01"},
    {"%9.2lf", 0.015, "     0.01", "     0,01", "     0,01"},  // really 0.01499999...
    {"%.3lf", 0.0005, "0.001", "0,001", "0,001"},
    {"%.3lf", 0.0625, "0.063", "0,063", "0,063"},
    {"%8.3lf", 1.0005, "   1.000", "   1,000", "   1,000"},
    {"%.3lf", 5e-324, "0.000", "0,000", "0,000"},
    {"%5.1lf", 0.0, "  0.0", "  0,0", "  0,0"},
    {"%.0lf", 9007199254740991.0, "9007199254740991", "9007199254740991", "9007199254740991"},
    {"%20.2lf", 9007199254740991.0, " 9007199254740991.00", " 9007199254740991,00", "9007199254740.991,00"},
    {"%.0lf", 4503599627370495.5, "4503599627370496", "4503599627370496", "4503599627370496"},
    {"%.1lf", 4503599627370495.5, "4503599627370495.5", "4503599627370495,5", "4503599627370495,5"},
    {"%.2lf", 9007199254740992.0, "9007199254740992.00", "9007199254740992,00", "9007199254740992,00"},
    {"%9.1lf", 1000000000000000.25, "1000000000000000.3", "1000000000000000,3", "1000000000000000,3"},
    {"%5.2lf", -0.0, "-0.00", "-0,00", "-0.00"},
    {"%9.2lf", -1234.5, " -1234.50", " -1234,50", " -1234.50"},
    {"%9.2lf", Nan, "      nan", "      nan", "      nan"},
    {"%9.2lf", -Nan, "      nan", "      nan", "      nan"},
    {"%9.2lf", Unendlich, "      inf", "      inf", "      inf"},
    {"%5.2lf", 123456.789, "123456.79", "123456,79", "123456,79"},
    {"%11.2lf", 1234567.5, " 1234567.50", " 1234567,50", "1234.567,50"},
    {"%9.1lf", 999.95, "   1000.0", "   1000,0", "  1.000,0"},
    {"%11.0lf", 999.5, "       1000", "       1000", "      1.000"},
    {"%7.0lf", 1234.0, "   1234", "   1234", "  1.234"},
    {"%6.0lf", 12345.0, " 12345", " 12345", "12.345"},
    {"%5.0lf", 12345.0, "12345", "12345", "12345"},
    {"%#5.0lf", 7.0, "   7.", "   7,", "   7,"},
    {"%-6.1lf", 1.25, "1.3   ", "1,3   ", "1,3   "},
    {"%06.1lf", 2.25, "0002.3", "0002,3", "0002,3"},
    {"%.4lf", 0.00005, "0.0001", "0,0001", "0,0001"},
    {"Wert %.1lf", 0.35, "Wert 0.3", "Wert 0,3", "Wert 0.3"},
};

}  // namespace

TEST(Zahlformat, KurzerWegSchreibtWieDerAllgemeine) {
    for (const FormenFall& f : FormenFaelle) {
        const vako::ZahlFormat format(f.format);
        // The reference text. It is not const because the German form is later made from it in
        // place.
        std::string allgemein = Format(f.format, {f.wert});
        EXPECT_EQ(allgemein, f.punkt) << f.format << " mit " << f.wert;
        EXPECT_EQ(format.Text(f.wert), f.punkt) << f.format << " mit " << f.wert;
        // The bar stands for text already in the line: both calls must append behind it and leave
        // it alone.
        std::string komma = "|", deutsch = "|";
        format.MitKommaAnhaengen(komma, f.wert);
        format.DeutschAnhaengen(deutsch, f.wert);
        EXPECT_EQ(komma, std::string("|") + f.komma) << f.format << " mit " << f.wert;
        EXPECT_EQ(deutsch, std::string("|") + f.deutsch) << f.format << " mit " << f.wert;
        // The copy has to be made before ZahlDeutsch runs, since each of the two conversions
        // starts from the text with the decimal point.
        std::string allgemeinKomma = allgemein;
        vako::PunktZuKomma(allgemeinKomma);
        vako::ZahlDeutsch(allgemein);
        EXPECT_EQ(allgemeinKomma, f.komma) << f.format << " mit " << f.wert;
        EXPECT_EQ(allgemein, f.deutsch) << f.format << " mit " << f.wert;
    }
}

// A long run through one writer, with values of both ways and texts between them, gives
// the texts one after the other and nothing behind them.
TEST(Zahlformat, ZahlenschreiberReihtWerteUndTexteAneinander) {
    std::string zeile = "Kopf";
    std::string erwartet = "Kopf";
    {
        // The writer works on a string that already holds text and must keep it. The inner block
        // lets the string be checked twice, after Ende and again after the writer's destructor.
        vako::Zahlenschreiber schreiber(zeile, 100);
        for (int runde = 0; runde < 100; ++runde) {
            for (const FormenFall& f : FormenFaelle) {
                // Made anew for each case and gone at the end of the pass, while the writer lives
                // on: the writer must not lean on a format object from an earlier call.
                const vako::ZahlFormat format(f.format);
                schreiber.Zeichen('\t');
                schreiber.Anhaengen(format, f.wert);
                schreiber.Text(";");
                schreiber.MitKommaAnhaengen(format, f.wert);
                // An empty text adds nothing, so the comma form and the German form stand side by
                // side in the expected line.
                schreiber.Text("");
                schreiber.DeutschAnhaengen(format, f.wert);
                erwartet += std::string("\t") + f.punkt + ";" + f.komma + f.deutsch;
            }
        }
        schreiber.Text("\r\n");
        erwartet += "\r\n";
        // Completes the string; it is compared only after this call, while the writer still
        // exists.
        schreiber.Ende();
        EXPECT_EQ(zeile, erwartet);
    }
    EXPECT_EQ(zeile, erwartet);  // the writer's end leaves the text as it is
}

namespace {

// A raw count times a factor in the three forms. The texts are those of the exact value
// of the double product, ties away from zero, worked out apart from the library.
struct RohFall {
    const char* format;
    // Few factors are exact: 0.001 as a double lies slightly above a thousandth. The product is
    // rounded to a double as well, and its exact value decides the text: 1005 times 0.001 ends
    // just above 1.005 and gives 1.01, though the literal 1.005 lies below it and gives 1.00.
    double faktor;
    // Unsigned, so the counts reach 4294967295; each of them fits into a double without loss.
    std::uint32_t roh;
    const char* punkt;
    const char* komma;
    const char* deutsch;
};

// Factors 10^-k with k decimals or more, with fewer (ties of the exact value included,
// where the double product lies on either side), other factors, widths too small, counts
// up to 2^32 - 1, negative and zero factors, NaN and infinity.
const RohFall RohFaelle[] = {
    {"%5.1lf", 0.1, 0u, "  0.0", "  0,0", "  0,0"},
    {"%5.1lf", 0.1, 8u, "  0.8", "  0,8", "  0,8"},
    {"%5.1lf", 0.1, 10u, "  1.0", "  1,0", "  1,0"},
    {"%5.1lf", 0.1, 9999u, "999.9", "999,9", "999,9"},
    {"%5.1lf", 0.1, 12345u, "1234.5", "1234,5", "1234,5"},
    {"%5.1lf", 0.1, 99999u, "9999.9", "9999,9", "9999,9"},
    {"%5.1lf", 0.1, 4294967295u, "429496729.5", "429496729,5", "429496729,5"},
    {"%5.2lf", 0.01, 0u, " 0.00", " 0,00", " 0,00"},
    {"%5.2lf", 0.01, 5u, " 0.05", " 0,05", " 0,05"},
    {"%5.2lf", 0.01, 99u, " 0.99", " 0,99", " 0,99"},
    {"%5.2lf", 0.01, 999u, " 9.99", " 9,99", " 9,99"},
    {"%5.2lf", 0.01, 9999u, "99.99", "99,99", "99,99"},
    {"%5.2lf", 0.01, 99999u, "999.99", "999,99", "999,99"},
    {"%5.2lf", 0.01, 4294967295u, "42949672.95", "42949672,95", "42949672,95"},
    {"%5.2lf", 0.1, 8u, " 0.80", " 0,80", " 0,80"},
    {"%5.2lf", 0.1, 999u, "99.90", "99,90", "99,90"},
    {"%5.2lf", 0.1, 1000u, "100.00", "100,00", "100,00"},
    {"%5.2lf", 0.1, 4294967295u, "429496729.50", "429496729,50", "429496729,50"},
    {"%8.3lf", 0.001, 1u, "   0.001", "   0,001", "   0,001"},
    {"%8.3lf", 0.001, 999u, "   0.999", "   0,999", "   0,999"},
    {"%8.3lf", 0.001, 1000u, "   1.000", "   1,000", "   1,000"},
    {"%8.3lf", 0.001, 9999999u, "9999.999", "9999,999", "9999,999"},
    {"%8.3lf", 0.001, 4294967295u, "4294967.295", "4294967,295", "4294967,295"},
    {"%5.0lf", 1.0, 0u, "    0", "    0", "    0"},
    {"%5.0lf", 1.0, 7u, "    7", "    7", "    7"},
    {"%5.0lf", 1.0, 12345u, "12345", "12345", "12345"},
    {"%5.0lf", 1.0, 123456u, "123456", "123456", "123456"},
    {"%5.0lf", 1.0, 4294967295u, "4294967295", "4294967295", "4294967295"},
    {"%#5.0lf", 1.0, 7u, "   7.", "   7,", "   7,"},
    {"%9.1lf", 0.1, 9999u, "    999.9", "    999,9", "    999,9"},
    {"%9.1lf", 0.1, 10000u, "   1000.0", "   1000,0", "  1.000,0"},
    {"%9.1lf", 0.1, 12345u, "   1234.5", "   1234,5", "  1.234,5"},
    {"%9.1lf", 0.1, 99999999u, "9999999.9", "9999999,9", "9999999,9"},
    {"%9.1lf", 0.1, 123456789u, "12345678.9", "12345678,9", "12345678,9"},
    {"%9.1lf", 0.1, 4294967295u, "429496729.5", "429496729,5", "429496729,5"},
    {"%11.2lf", 0.01, 123456u, "    1234.56", "    1234,56", "   1.234,56"},
    {"%11.2lf", 0.01, 12345678u, "  123456.78", "  123456,78", " 123.456,78"},
    {"%11.2lf", 0.01, 123456789u, " 1234567.89", " 1234567,89", "1234.567,89"},
    {"%11.2lf", 0.01, 4294967295u, "42949672.95", "42949672,95", "42949672,95"},
    {"%9.0lf", 1.0, 999u, "      999", "      999", "      999"},
    {"%9.0lf", 1.0, 1000u, "     1000", "     1000", "    1.000"},
    {"%9.0lf", 1.0, 123456789u, "123456789", "123456789", "123456789"},
    {"%9.0lf", 1.0, 1234567890u, "1234567890", "1234567890", "1234567890"},
    {"%.1lf", 0.1, 0u, "0.0", "0,0", "0,0"},
    {"%.1lf", 0.1, 12345u, "1234.5", "1234,5", "1234,5"},
    {"%1.1lf", 0.1, 7u, "0.7", "0,7", "0,7"},
    {"%1.1lf", 0.1, 12345u, "1234.5", "1234,5", "1234,5"},
    {"%5.2lf", 0.001, 1u, " 0.00", " 0,00", " 0,00"},
    {"%5.2lf", 0.001, 4u, " 0.00", " 0,00", " 0,00"},
    {"%5.2lf", 0.001, 5u, " 0.01", " 0,01", " 0,01"},
    {"%5.2lf", 0.001, 6u, " 0.01", " 0,01", " 0,01"},
    {"%5.2lf", 0.001, 14u, " 0.01", " 0,01", " 0,01"},
    {"%5.2lf", 0.001, 15u, " 0.01", " 0,01", " 0,01"},
    {"%5.2lf", 0.001, 16u, " 0.02", " 0,02", " 0,02"},
    {"%5.2lf", 0.001, 25u, " 0.03", " 0,03", " 0,03"},
    {"%5.2lf", 0.001, 35u, " 0.04", " 0,04", " 0,04"},
    {"%5.2lf", 0.001, 45u, " 0.04", " 0,04", " 0,04"},
    {"%5.2lf", 0.001, 995u, " 0.99", " 0,99", " 0,99"},
    {"%5.2lf", 0.001, 1005u, " 1.01", " 1,01", " 1,01"},
    {"%5.2lf", 0.001, 1015u, " 1.02", " 1,02", " 1,02"},
    {"%5.2lf", 0.001, 4294967285u, "4294967.29", "4294967,29", "4294967,29"},
    {"%5.2lf", 0.001, 4294967294u, "4294967.29", "4294967,29", "4294967,29"},
    {"%5.2lf", 0.001, 4294967295u, "4294967.29", "4294967,29", "4294967,29"},
    {"%5.0lf", 0.1, 4u, "    0", "    0", "    0"},
    {"%5.0lf", 0.1, 5u, "    1", "    1", "    1"},
    {"%5.0lf", 0.1, 6u, "    1", "    1", "    1"},
    {"%5.0lf", 0.1, 15u, "    2", "    2", "    2"},
    {"%5.0lf", 0.1, 25u, "    3", "    3", "    3"},
    {"%5.0lf", 0.1, 35u, "    4", "    4", "    4"},
    {"%5.0lf", 0.1, 4294967295u, "429496730", "429496730", "429496730"},
    {"%5.0lf", 0.01, 49u, "    0", "    0", "    0"},
    {"%5.0lf", 0.01, 50u, "    1", "    1", "    1"},
    {"%5.0lf", 0.01, 51u, "    1", "    1", "    1"},
    {"%5.0lf", 0.01, 150u, "    2", "    2", "    2"},
    {"%5.0lf", 0.01, 250u, "    3", "    3", "    3"},
    {"%5.0lf", 0.01, 4294967250u, "42949673", "42949673", "42949673"},
    {"%5.1lf", 0.001, 49u, "  0.0", "  0,0", "  0,0"},
    {"%5.1lf", 0.001, 50u, "  0.1", "  0,1", "  0,1"},
    {"%5.1lf", 0.001, 51u, "  0.1", "  0,1", "  0,1"},
    {"%5.1lf", 0.001, 150u, "  0.1", "  0,1", "  0,1"},
    {"%5.1lf", 0.001, 250u, "  0.3", "  0,3", "  0,3"},
    {"%5.1lf", 0.001, 4294967250u, "4294967.3", "4294967,3", "4294967,3"},
    {"%5.1lf", 0.5, 1u, "  0.5", "  0,5", "  0,5"},
    {"%5.1lf", 0.5, 3u, "  1.5", "  1,5", "  1,5"},
    {"%5.1lf", 0.5, 4294967295u, "2147483647.5", "2147483647,5", "2147483647,5"},
    {"%5.0lf", 0.5, 1u, "    1", "    1", "    1"},
    {"%5.0lf", 0.5, 3u, "    2", "    2", "    2"},
    {"%5.0lf", 0.5, 5u, "    3", "    3", "    3"},
    {"%5.2lf", 0.015, 1u, " 0.01", " 0,01", " 0,01"},
    {"%5.2lf", 0.015, 3u, " 0.04", " 0,04", " 0,04"},
    {"%5.2lf", 0.015, 100u, " 1.50", " 1,50", " 1,50"},
    {"%5.1lf", 10.0, 1u, " 10.0", " 10,0", " 10,0"},
    {"%5.1lf", 10.0, 12345u, "123450.0", "123450,0", "123450,0"},
    {"%5.1lf", 0.1000000000000000194, 5u, "  0.5", "  0,5", "  0,5"},
    {"%5.1lf", 0.1000000000000000194, 25u, "  2.5", "  2,5", "  2,5"},
    {"%5.1lf", -0.1, 0u, " -0.0", " -0,0", " -0.0"},
    {"%5.1lf", -0.1, 5u, " -0.5", " -0,5", " -0.5"},
    {"%5.1lf", -0.1, 12345u, "-1234.5", "-1234,5", "-1234.5"},
    {"%5.1lf", 0.0, 0u, "  0.0", "  0,0", "  0,0"},
    {"%5.1lf", 0.0, 4294967295u, "  0.0", "  0,0", "  0,0"},
    {"%5.1lf", Nan, 1u, "  nan", "  nan", "  nan"},
    {"%5.1lf", Unendlich, 1u, "  inf", "  inf", "  inf"},
    {"%5.1lf", Unendlich, 0u, "  nan", "  nan", "  nan"},  // 0 * inf
    {"%-6.1lf", 0.1, 12u, "1.2   ", "1,2   ", "1,2   "},
    {"%06.1lf", 0.1, 12u, "0001.2", "0001,2", "0001,2"},
    {"%+5.1lf", 0.1, 12u, " +1.2", " +1,2", " +1.2"},
    {"%5.4lf", 0.1, 12u, "1.2000", "1,2000", "1,2000"},
    {"Wert %.1lf", 0.1, 12u, "Wert 1.2", "Wert 1,2", "Wert 1.2"},
};

// Writes one count through a writer of its own; form 0 gives the text with the point, 1 the one
// with the comma, 2 the German one. Other numbers write nothing.
std::string RohText(const RohFall& f, int form) {
    const vako::Rohwertformat format(f.format, f.faktor);
    std::string text = "|";
    vako::Zahlenschreiber schreiber(text);
    if (form == 0) schreiber.Anhaengen(format, f.roh);
    if (form == 1) schreiber.MitKommaAnhaengen(format, f.roh);
    if (form == 2) schreiber.DeutschAnhaengen(format, f.roh);
    // Must come before the text is read. The bar put in front is then taken off again; had it been
    // overwritten, the rest would no longer match.
    schreiber.Ende();
    return text.substr(1);
}

}  // namespace

// For each case the written-out text is compared with the general format applied to the product,
// and with the raw-count format in its own Text and through the writer. A failure thus tells which
// of the ways departs.
TEST(Zahlformat, RohwerteSchreibenWieIhrProdukt) {
    for (const RohFall& f : RohFaelle) {
        // The count converts exactly, so the only rounding is that of the product. This is also
        // where the odd cases arise: 0 times -0.1 is a negative zero, and 0 times infinity is NaN.
        const double produkt = static_cast<double>(f.roh) * f.faktor;
        const vako::ZahlFormat allgemein(f.format);
        std::string punkt, komma, deutsch;
        allgemein.Anhaengen(punkt, produkt);
        allgemein.MitKommaAnhaengen(komma, produkt);
        allgemein.DeutschAnhaengen(deutsch, produkt);
        EXPECT_EQ(punkt, f.punkt) << f.format << " " << f.faktor << " " << f.roh;
        EXPECT_EQ(komma, f.komma) << f.format << " " << f.faktor << " " << f.roh;
        EXPECT_EQ(deutsch, f.deutsch) << f.format << " " << f.faktor << " " << f.roh;
        EXPECT_EQ(vako::Rohwertformat(f.format, f.faktor).Text(f.roh), f.punkt) << f.format << " " << f.roh;
        EXPECT_EQ(RohText(f, 0), f.punkt) << f.format << " " << f.faktor << " " << f.roh;
        EXPECT_EQ(RohText(f, 1), f.komma) << f.format << " " << f.faktor << " " << f.roh;
        EXPECT_EQ(RohText(f, 2), f.deutsch) << f.format << " " << f.faktor << " " << f.roh;
    }
}

// A run of counts between two texts is each count's text in turn, whatever the texts, and
// also across many rooms' worth of values with wide ones among them.
TEST(Zahlformat, RohwertreihenSchreibenJedenWertWieAllein) {
    // Separators before and behind each value. Either may be empty, and one holds digits of its
    // own, which must not mix with those of the numbers.
    const std::pair<std::string_view, std::string_view> texte[] = {{"\t", ""}, {"", ";00000;"}, {"", ""}, {"ab", "c"}};
    // Walks the table in groups: a is the first entry of a group, e the one behind its last. Only
    // neighbours with the same format and factor form a group, since a run has a single format.
    for (std::size_t a = 0; a < std::size(RohFaelle);) {
        std::size_t e = a;
        // The factors are compared by their bits because NaN is not equal to itself: with a plain
        // comparison the NaN entry would not even match itself, e would stay at a, and the outer
        // loop would not move on. The bits also keep 0.0 apart from -0.0. The formats are compared
        // by their characters, not by their addresses.
        while (e < std::size(RohFaelle) && std::string_view(RohFaelle[e].format) == RohFaelle[a].format &&
               std::bit_cast<std::uint64_t>(RohFaelle[e].faktor) == std::bit_cast<std::uint64_t>(RohFaelle[a].faktor))
            ++e;
        const vako::Rohwertformat format(RohFaelle[a].format, RohFaelle[a].faktor);
        // Once through the group, then 400 times, so that short runs and long ones go through the
        // same checks.
        for (const int runden : {1, 400}) {
            // A run takes signed 32-bit numbers but means counts: 4294967295 is stored here as -1
            // and must still be written as the large count, not as a negative number.
            std::vector<std::int32_t> roh;
            for (int r = 0; r < runden; ++r)
                for (std::size_t i = a; i < e; ++i) roh.push_back(static_cast<std::int32_t>(RohFaelle[i].roh));
            for (const auto& [vor, nach] : texte) {
                // Both strings start with text that the writer has to keep in front of the run.
                std::string punkt = "Kopf", komma = "Kopf";
                std::string erwartetPunkt = punkt, erwartetKomma = komma;
                for (int r = 0; r < runden; ++r) {
                    for (std::size_t i = a; i < e; ++i) {
                        erwartetPunkt += std::string(vor) + RohFaelle[i].punkt + std::string(nach);
                        erwartetKomma += std::string(vor) + RohFaelle[i].komma + std::string(nach);
                    }
                }
                {
                    // This writer gets no call of Ende: its destructor at the end of the block
                    // completes the string. The second one is ended by hand and still exists when
                    // the strings are compared.
                    vako::Zahlenschreiber schreiber(punkt);
                    // The texts go around each value, the first and the last included; they are
                    // not merely set between two values.
                    schreiber.ReiheAnhaengen(format, roh.data(), roh.size(), vor, nach);
                    schreiber.Text("\r\n");
                }
                vako::Zahlenschreiber schreiber(komma);
                schreiber.ReiheMitKommaAnhaengen(format, roh.data(), roh.size(), vor, nach);
                schreiber.Text("\r\n");
                schreiber.Ende();
                EXPECT_EQ(punkt, erwartetPunkt + "\r\n") << RohFaelle[a].format << " " << RohFaelle[a].faktor;
                EXPECT_EQ(komma, erwartetKomma + "\r\n") << RohFaelle[a].format << " " << RohFaelle[a].faktor;
            }
        }
        a = e;
    }
}

// Widths beyond those of the tables take each value alone; the texts stay the same.
TEST(Zahlformat, RohwertreihenMitBreitenSpalten) {
    // At width 70 the blanks are what is left of it: 67 before 0,1, then 64 before 1234,5 and 59
    // before 429496729,5.
    const vako::Rohwertformat format("%70.1lf", 0.1);
    const std::int32_t roh[] = {1, 12345, -1};  // -1: the count 2^32 - 1
    std::string text;
    vako::Zahlenschreiber schreiber(text);
    schreiber.ReiheMitKommaAnhaengen(format, roh, std::size(roh), "\t", "");
    // A single value after a run, through the same writer and format. It gets no tab in front, and
    // its thousands point takes one blank: 63 are left before 1.234,5.
    schreiber.DeutschAnhaengen(format, 12345u);
    schreiber.Ende();
    // Built by appends: the same text as a chain of + makes GCC 12 warn falsely (-Wrestrict).
    std::string erwartet = "\t";
    erwartet.append(67, ' ').append("0,1\t").append(64, ' ').append("1234,5\t");
    erwartet.append(59, ' ').append("429496729,5").append(63, ' ').append("1.234,5");
    EXPECT_EQ(text, erwartet);
}

// One writer takes runs of different formats and separators in turn: each run's cells are
// those of its own format, whatever the runs before it wrote.
TEST(Zahlformat, RohwertreihenWechselnderFormateInEinemSchreiber) {
    // The same five counts serve the three formats, so a cell from the wrong one would show at
    // once: 7 is 0,7 in tenths, 0,07 in hundredths and 7 as a whole number.
    const vako::Rohwertformat zehntel("%5.1lf", 0.1), hundertstel("%5.2lf", 0.01), ganz("%5.0lf", 1.0);
    const std::int32_t roh[] = {7, 123, 255, 256, 1000};
    std::string text;
    vako::Zahlenschreiber schreiber(text);
    schreiber.ReiheMitKommaAnhaengen(zehntel, roh, std::size(roh), "\t", "");
    schreiber.ReiheMitKommaAnhaengen(hundertstel, roh, std::size(roh), "\t", "");
    // The same format as in the run before, now with the decimal point: a cell kept from the comma
    // run would show as 0,07.
    schreiber.ReiheAnhaengen(hundertstel, roh, 2, "\t", "");
    // Back to the first format after others have been in use, with another separator: neither the
    // hundredths nor the old tab may come through.
    schreiber.ReiheMitKommaAnhaengen(zehntel, roh, 2, ";", "");
    schreiber.ReiheMitKommaAnhaengen(ganz, roh, std::size(roh), "\t", "");
    schreiber.Ende();
    EXPECT_EQ(text, "\t  0,7\t 12,3\t 25,5\t 25,6\t100,0"
                    "\t 0,07\t 1,23\t 2,55\t 2,56\t10,00"
                    "\t 0.07\t 1.23"
                    ";  0,7; 12,3"
                    "\t    7\t  123\t  255\t  256\t 1000");
}

// The integer cells of the rows: the printf texts of %d, %5d and %05d, signs and the
// smallest value included, and a value wider than its width written whole.
TEST(Zahlformat, GanzAnhaengenWiePrintf) {
    struct Fall {
        long long wert;
        int breite;
        char fuell;
        const char* erwartet;
    };
    // With the fill character 0 the sign goes first and the zeros follow, as in -0005; with a
    // blank the sign stays at the number. LLONG_MIN is listed because its amount does not fit into
    // a long long, so plain negation would overflow.
    const Fall faelle[] = {
        {0, 0, ' ', "0"},       {7, 2, '0', "07"},        {42, 5, '0', "00042"},   {-5, 5, '0', "-0005"},
        {-5, 5, ' ', "   -5"},  {123456, 5, '0', "123456"}, {99, 2, '0', "99"},    {100, 2, '0', "100"},
        {-12, 0, ' ', "-12"},   {LLONG_MIN, 0, ' ', "-9223372036854775808"},       {12, 5, ' ', "   12"},
    };
    for (const Fall& f : faelle) {
        std::string text = "x";
        vako::GanzAnhaengen(text, f.wert, f.breite, f.fuell);
        EXPECT_EQ(text, std::string("x") + f.erwartet) << f.wert << " " << f.breite << " '" << f.fuell << "'";
    }
    // And the same text as the formatter's for the widths the rows use.
    for (long long v = -1200; v <= 1200; v += 7) {
        // Width 0 means no padding. At 31 and 40 the text is mostly fill characters, since these
        // values have at most five characters with their sign.
        for (const int breite : {0, 2, 3, 5, 31, 40}) {
            std::string blank, null;
            vako::GanzAnhaengen(blank, v, breite, ' ');
            vako::GanzAnhaengen(null, v, breite, '0');
            // The star takes the width from the argument list, so one format text serves each
            // width; the line below does the same with the zero flag.
            EXPECT_EQ(blank, Format("%*d", {breite, v})) << v;
            EXPECT_EQ(null, Format("%0*d", {breite, v})) << v;
        }
    }
}

// A text set in place is the value's text whatever the string held before: the short way's
// values, values that overflow their width, and values of the general way alike.
TEST(Zahlformat, SetzenErsetztDenTextGanz) {
    struct Fall {
        const char* format;
        double wert;
        const char* erwartet;
    };
    // Among these are values whose text outgrows its width, such as 1234.5 at width 3, negative
    // ones, a negative zero, and a product that overflows to infinity.
    const Fall faelle[] = {
        {"%9.1f", 1.5, "      1.5"},      {"%9.1f", 0.25, "      0.3"},        {"%9.0f", 2.5, "        3"},
        {"%9.2f", 0.125, "     0.13"},    {"%9.3f", 12.0, "   12.000"},        {"%9.1f", 0.0, "      0.0"},
        {"%9.1f", 12345678.0, "12345678.0"}, {"%9.1f", -0.5, "     -0.5"},     {"%9.1f", -0.0, "     -0.0"},
        {"%9.4f", 0.00005, "   0.0001"},  {"%9.1f", 1e300 * 1e10, "      inf"}, {"%3.1f", 1234.5, "1234.5"},
        {"%#9.0f", 7.0, "       7."},
    };
    for (const Fall& f : faelle) {
        const vako::ZahlFormat format(f.format);
        // The string beforehand is empty, shorter than the result, or longer with its 40
        // characters, whose rest would show behind the number. The loop takes a copy because
        // Setzen changes it.
        for (std::string vorher : {std::string(), std::string("x"), std::string(40, '#')}) {
            format.Setzen(vorher, f.wert);
            EXPECT_EQ(vorher, f.erwartet) << f.format << " mit " << f.wert;
        }
    }
}

// The integer cells written into a row's room: the printf texts, also for widths around
// the largest a number is padded to without being counted, and nothing written behind.
TEST(Zahlformat, GanzSchreibenWiePrintf) {
    // Besides small values, the numbers on both sides of 10^18, where the digits go from 18 to 19,
    // and the two ends of the range. LLONG_MIN is the longest text with 20 characters, sign
    // included.
    const long long werte[] = {0, 7, 42, 99999, 100000, -5, 123456789012345678LL, 999999999999999999LL,
                               1000000000000000000LL, LLONG_MAX, LLONG_MIN};
    for (const long long v : werte) {
        // The widths lie below, at and above the length of the long values. At width 25 even
        // LLONG_MIN is padded, and at width 0 GanzRaum must still leave room for its 20
        // characters.
        for (const int breite : {0, 1, 2, 5, 17, 18, 19, 20, 25}) {
            for (const char fuell : {' ', '0'}) {
                // As much room as GanzRaum asks for, and one byte more as a guard, checked below:
                // a write just past the room would overwrite its mark.
                std::string raum(vako::GanzRaum(breite) + 1, '#');
                // Gives back the place behind the last character written. The text is taken from
                // these two pointers and needs no closing NUL.
                char* const ende = vako::GanzSchreiben(raum.data(), v, breite, fuell);
                const std::string text(raum.data(), ende);
                EXPECT_EQ(text, Format(fuell == '0' ? "%0*lld" : "%*lld", {breite, v})) << v << " " << breite;
                EXPECT_EQ(raum.back(), '#') << v << " " << breite;
            }
        }
    }
}
