// Date and time texts: the date forms, month names and their century window,
// calendar steps, gas-day periods, the file time, and short or odd texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "datum.h"
#include "testdateien.h"

using namespace vako;

namespace {

int Vorzeichen(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

TEST(Datum, UmgestellteDatumsformen) {
    struct Fall { const char* ein; const char* kurz; const char* lang; const char* getauscht; };
    const Fall faelle[] = {
        {"24-03-01", "01.03.24", "01.03.2024", "01-03-24"},
        {"95-03-01", "01.03.95", "01.03.1995", "01-03-95"},
        {"99-12-31", "31.12.99", "31.12.1999", "31-12-99"},
        {"89-06-30", "30.06.89", "30.06.2089", "30-06-89"},
        {"00-01-02", "02.01.00", "02.01.2000", "02-01-00"},
        // the unset battery date
        {"--------", "--.--.--", "--.--.20--", "--------"},
        // only the first year character decides the century
        {" 9-01-01", "01.01. 9", "01.01.20 9", "01-01- 9"},
        {"9x-01-01", "01.01.9x", "01.01.199x", "01-01-9x"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(DatumKurz(f.ein), f.kurz) << f.ein;
        EXPECT_EQ(DatumLang(f.ein), f.lang) << f.ein;
        EXPECT_EQ(DatumTauschen(f.ein), f.getauscht) << f.ein;
        EXPECT_EQ(DatumTauschen(DatumTauschen(f.ein)), f.ein) << f.ein;
    }
}

TEST(Datum, DatumAusTelegramm) {
    struct Fall { const char* ein; const char* aus; };
    const Fall faelle[] = {
        {"010324", "24-03-01"}, {"311299", "99-12-31"}, {"290200", "00-02-29"},
        // a short field gives only what is there
        {"0103", "-03-01"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(DatumAusTelegramm(f.ein), f.aus) << f.ein;
}

TEST(Datum, MonatsNameMitJahrenBis98Im21Jahrhundert) {
    struct Fall { const char* ein; const char* aus; };
    const Fall faelle[] = {
        {"24-03-01", "März 2024"},     {"95-03-01", "März 2095"},   {"99-12-31", "Dezember 1999"},
        {"98-01-15", "Januar 2098"},   {"00-02", "Februar 2000"},   {"24-04", "April 2024"},
        {"24-05", "Mai 2024"},         {"24-06", "Juni 2024"},      {"24-07", "Juli 2024"},
        {"24-08", "August 2024"},      {"24-09", "September 2024"}, {"24-10", "Oktober 2024"},
        {"24-11", "November 2024"},
        // numbers are read as atoi reads them
        {" 7-05-01", "Mai 2007"},      {"-1-05-01", "Mai 1999"},
        // a month outside 1..12 has no name
        {"24-00-01", "? 2024"},        {"24-13-01", "? 2024"},      {"24--1-01", "? 2024"},
        {"24-xx-01", "? 2024"},        {"24", "? 2024"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MonatsName(f.ein), f.aus) << f.ein;
}

struct VortagFall { const char* ein; const char* aus; };

// Dates and the calendar day before each, as the calendar and atoi read them.
const std::vector<VortagFall>& VortagFaelle() {
    static const std::vector<VortagFall> faelle = {
        {"00-01-01", "99-12-31"}, {"24-03-01", "24-02-29"}, {"23-03-01", "23-02-28"},
        {"00-03-01", "00-02-29"}, {"98-03-01", "98-02-28"}, {"24-01-01", "23-12-31"},
        {"24-05-01", "24-04-30"}, {"24-12-25", "24-12-24"},
        // inside a month, at its edges
        {"24-03-02", "24-03-01"}, {"23-02-28", "23-02-27"}, {"24-02-29", "24-02-28"}, {"99-12-28", "99-12-27"},
        {"00-01-02", "00-01-01"}, {"24-04-31", "24-04-30"}, {"24-12-29", "24-12-28"},
        // days of a daylight-saving change
        {"24-03-31", "24-03-30"}, {"24-04-01", "24-03-31"}, {"24-10-28", "24-10-27"},
        // numbers out of range carry like the calendar conversion does
        {"24-03-00", "24-02-28"}, {"24-03--1", "24-02-27"}, {"24-01-32", "24-01-31"},
        {"24-13-01", "24-12-31"}, {"24-00-01", "23-11-30"}, {"24-01-400", "25-02-02"},
        {"24-02-30", "24-02-29"},
        // blanks and a sign as atoi reads them; a non-number is 0
        {"24- 3- 1", "24-02-29"}, {"24-03-+5", "24-03-04"}, {"24-xx-01", "23-11-30"},
        // the separators are never read; a digit and a non-digit read as the digit alone
        {"24x03x05", "24-03-04"}, {"24-03-1x", "24-02-29"}, {"2x-03-05", "02-03-04"},
        {"24-03-051", "24-04-19"},
    };
    return faelle;
}

TEST(Datum, VorigerTag) {
    for (const VortagFall& f : VortagFaelle()) EXPECT_EQ(VorigerTag(f.ein), f.aus) << f.ein;
}

// The day before is recognised exactly in its own text: '-' between the fields, eight
// characters, nothing behind them.
TEST(Datum, IstVorigerTag) {
    using namespace std::string_literals;
    for (const VortagFall& f : VortagFaelle()) {
        const std::string vortag = f.aus;
        EXPECT_TRUE(IstVorigerTag(vortag, f.ein)) << f.ein;
        std::string anderer = vortag;
        anderer[7] = anderer[7] == '9' ? '0' : static_cast<char>(anderer[7] + 1);
        EXPECT_FALSE(IstVorigerTag(anderer, f.ein)) << f.ein;
        std::string schraeg = vortag;
        schraeg[2] = schraeg[5] = '/';
        EXPECT_FALSE(IstVorigerTag(schraeg, f.ein)) << f.ein;
        EXPECT_FALSE(IstVorigerTag(vortag + "\0"s, f.ein)) << f.ein;
        EXPECT_FALSE(IstVorigerTag(vortag.substr(0, 7), f.ein)) << f.ein;
    }
    // A NUL ends the date that is read; the day before a month's first day lies in the month before.
    EXPECT_TRUE(IstVorigerTag("24-03-04", "24-03-05\0zz"s));
    EXPECT_TRUE(IstVorigerTag("24-02-29", "24-03-01"));
    EXPECT_FALSE(IstVorigerTag("24-03-00", "24-03-01"));
}

TEST(Datum, EinUebergrosserTagWirdBegrenztStattUeberzulaufen) {
    EXPECT_EQ(VorigerTag("24-01-99999999999999999999"), VorigerTag("24-01-2147483647"));
    EXPECT_EQ(VorigerTag("24-01--99999999999999999999"), VorigerTag("24-01--2147483648"));
    EXPECT_EQ(NaechsterTagPunkt("01.01.99999999999999999999"), NaechsterTagPunkt("01.01.2147483647"));
}

TEST(Datum, NaechsterTagPunkt) {
    struct Fall { const char* ein; const char* aus; };
    const Fall faelle[] = {
        {"31.12.99", "01.01.00"}, {"28.02.24", "29.02.24"}, {"29.02.24", "01.03.24"},
        {"28.02.23", "01.03.23"}, {"28.02.00", "29.02.00"}, {"31.01.24", "01.02.24"},
        {"30.04.24", "01.05.24"}, {"30.03.24", "31.03.24"},
        {"32.01.24", "02.02.24"}, {"00.03.24", "01.03.24"},
        // the year runs to the end of the text: 2000 is taken as 3900, no leap year
        {"28.02.2000", "01.03.00"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(NaechsterTagPunkt(f.ein), f.aus) << f.ein;
}

TEST(Datum, NaechsterMonatsErster) {
    struct Fall { const char* ein; const char* aus; };
    const Fall faelle[] = {
        {"19-12-15", "20-01-01"}, {"99-12-31", "00-01-01"}, {"98-12-01", "99-01-01"},
        {"24-02-29", "24-03-01"}, {"24-11", "24-12-01"},    {"24-00-05", "24-01-01"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(NaechsterMonatsErster(f.ein), f.aus) << f.ein;
}

TEST(Datum, Wochentag) {
    struct Fall { const char* ein; int tag; };
    const Fall faelle[] = {
        {"20-01-05", 7}, {"20-01-06", 1}, {"24-03-01", 5}, {"24-02-29", 4}, {"24-12-31", 2},
        {"00-01-01", 6},
        // 99 is 1999 (2099-12-31 would be a Thursday), 98 is 2098 (1998-01-01 was a Thursday)
        {"99-12-31", 5}, {"98-01-01", 3},
        // carried like the calendar steps: day 0 of March is 29 February
        {"24-03-00", 4}, {"24-13-01", 3},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Wochentag(f.ein), f.tag) << f.ein;
}

TEST(Datum, KalenderschritteHaengenNichtVonDerZeitzoneAb) {
    const char* zonen[] = {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0/0,M11.1.0/0",
                           "<+14>-14", "<-11>11"};
    for (const char* zone : zonen) {
        testdateien::Umgebungswert tz("TZ", zone);
        EXPECT_EQ(VorigerTag("24-03-11"), "24-03-10") << zone;
        EXPECT_EQ(VorigerTag("24-03-31"), "24-03-30") << zone;
        EXPECT_EQ(VorigerTag("24-10-28"), "24-10-27") << zone;
        EXPECT_EQ(NaechsterTagPunkt("10.03.24"), "11.03.24") << zone;
        EXPECT_EQ(NaechsterTagPunkt("26.10.24"), "27.10.24") << zone;
        EXPECT_EQ(Wochentag("24-03-31"), 7) << zone;
    }
}

TEST(Datum, DatumVergleichen) {
    struct Fall { const char* a; const char* b; int vorzeichen; };
    const Fall faelle[] = {
        {"99-12-31", "00-01-01", -1}, {"98-01-01", "99-01-01", 1},  {"24-03-01", "24-02-29", 1},
        {"24-02-29", "24-03-01", -1}, {"24-03-01", "24-03-01", 0},  {"23-12-31", "24-01-01", -1},
        {"24-03-02", "24-03-01", 1},
        // a shorter text of the same year comes first
        {"24", "24-01-01", -1},       {"24-01", "24-01-01", -1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Vorzeichen(DatumVergleichen(f.a, f.b)), f.vorzeichen) << f.a << " " << f.b;
        EXPECT_EQ(Vorzeichen(DatumVergleichen(f.b, f.a)), -f.vorzeichen) << f.b << " " << f.a;
    }
    // different years give the difference of the years
    EXPECT_EQ(DatumVergleichen("25-01-01", "24-12-31"), 1);
    EXPECT_EQ(DatumVergleichen("99-06-01", "01-06-01"), 1999 - 2001);
}

TEST(Datum, StundenZuMp) {
    struct Fall { int stunden, periode, perioden; };
    const Fall faelle[] = {
        {6, 60, 6}, {6, 15, 24}, {24, 15, 96}, {1, 7, 8}, {-1, 7, -8}, {0, 60, 0},
        // a period that is not positive gives no periods rather than a division by zero
        {6, 0, 0}, {6, -15, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StundenZuMp(f.stunden, f.periode), f.perioden) << f.stunden << " h / " << f.periode;
}

TEST(Datum, MpIndexAusZeit) {
    struct Fall { const char* zeit; int tageswechsel, periode; const char* typ; int r, k; };
    const Fall faelle[] = {
        {"10:30", 6, 60, "DL2", 0, 4},   {"10:30", 6, 60, "PLV", 0, 4},
        {"06:30", 6, 60, "DL2", 1, 24},  {"06:30", 6, 60, "PLV", 1, 24},
        {"05:30", 6, 60, "DL2", 1, 23},  {"05:30", 6, 60, "PLV", 0, 0},
        {"04:00", 6, 60, "DL2", 1, 22},  {"04:00", 6, 60, "PLV", 0, -2},
        {"06:00", 6, 15, "DL2", 1, 96},  {"06:15", 6, 15, "DL2", 0, 1},
        {"05:59", 6, 15, "DL2", 1, 95},  {"23:45", 0, 15, "DL2", 0, 95},
        {"00:00", 0, 15, "DL2", 1, 96},  {"24:00", 0, 15, "PLV", 0, 96},
        // what follows the minute is ignored; a short text lacks its minute
        {"07:15:59", 6, 15, "DL2", 0, 5}, {"07", 6, 15, "DL2", 0, 4},
        // no division by a period that is not positive
        {"07:00", 6, 0, "DL2", 0, 0},
    };
    for (const Fall& f : faelle) {
        int k = 12345;
        EXPECT_EQ(MpIndexAusZeit(f.zeit, &k, f.tageswechsel, f.periode, f.typ), f.r) << f.zeit << " " << f.typ;
        EXPECT_EQ(k, f.k) << f.zeit << " " << f.typ;
    }
}

TEST(Datum, MpZeitText) {
    struct Fall { int i, tageswechsel, periode; const char* aus; };
    const Fall faelle[] = {
        {24, 0, 60, "24:00"}, {18, 6, 60, "24:00"}, {19, 6, 60, "01:00"}, {0, 6, 60, "06:00"},
        {1, 6, 15, "06:15"},  {72, 6, 15, "24:00"}, {73, 6, 15, "00:15"}, {0, 0, 60, "00:00"},
        {96, 0, 15, "24:00"}, {97, 0, 15, "00:15"}, {1, 0, 1440, "24:00"}, {5, 22, 60, "03:00"},
        // odd inputs: hours of three digits, negative counts keep their sign in each field
        {7439, 0, 1, "99:59"}, {7440, 0, 1, "100:00"}, {-1, 0, 30, "00:-30"}, {-3, 0, 30, "-1:-30"},
        {0, -1, 60, "-1:00"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MpZeitText(f.i, f.tageswechsel, f.periode), f.aus) << f.i << " " << f.tageswechsel;
        // The appending form keeps what stands in front.
        std::string zeile = "Datum\\Zeit\t";
        MpZeitAnhaengen(zeile, f.i, f.tageswechsel, f.periode);
        EXPECT_EQ(zeile, std::string("Datum\\Zeit\t") + f.aus) << f.i << " " << f.tageswechsel;
    }
}

TEST(Datum, KurzeTexteWerdenNurSoweitGelesenWieSieReichen) {
    // Each text is a prefix of a longer buffer: a character read behind its end would show.
    const std::string voll = "24-03-01";
    struct Fall { std::size_t laenge; const char* kurz; const char* lang; const char* monat; const char* vorher; int wt; };
    const Fall faelle[] = {
        {7, "0.03.24", "0.03.2024", "März 2024", "24-02-28", 4},
        {5, ".03.24", ".03.2024", "März 2024", "24-02-28", 4},
        {4, ".0.24", ".0.2024", "? 2024", "23-11-29", 4},
        {2, "..24", "..2024", "? 2024", "23-11-29", 4},
        {0, "..", "..20", "? 2000", "99-11-29", 2},
    };
    for (const Fall& f : faelle) {
        // an exact copy on the heap, so that a read behind it is caught by the sanitizer too
        std::vector<char> genau(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(f.laenge));
        const std::string_view text(genau.data(), genau.size());
        const std::string_view vorn(voll.data(), f.laenge);
        for (std::string_view t : {text, vorn}) {
            EXPECT_EQ(DatumKurz(t), f.kurz) << f.laenge;
            EXPECT_EQ(DatumLang(t), f.lang) << f.laenge;
            EXPECT_EQ(MonatsName(t), f.monat) << f.laenge;
            EXPECT_EQ(VorigerTag(t), f.vorher) << f.laenge;
            EXPECT_EQ(Wochentag(t), f.wt) << f.laenge;
        }
    }
}

TEST(Datum, EinNulBeendetDenText) {
    const std::string mitNul("24-03\0" "01", 8);
    EXPECT_EQ(DatumKurz(mitNul), ".03.24");
    EXPECT_EQ(DatumLang(mitNul), ".03.2024");
    EXPECT_EQ(VorigerTag(mitNul), "24-02-28");
    EXPECT_EQ(DatumVergleichen(mitNul, "24-03"), 0);
}

TEST(Datum, DateiZeitInOrtszeitMitSommerzeitkennung) {
    const auto ordner = testdateien::FrischerOrdner("datum-dateizeit");
    const auto pfad = ordner / "telegramm.txt";
    testdateien::Schreiben(pfad, "K01\r\n");
    testdateien::Umgebungswert tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");

    struct Fall { std::chrono::sys_seconds utc; const char* text; bool sommerzeit; };
    using namespace std::chrono;
    const Fall faelle[] = {
        {sys_days{2024y / July / 1} + 10h + 20min + 30s, "12:20:30", true},
        {sys_days{2024y / January / 15} + 10h + 20min + 30s, "11:20:30", false},
        {sys_days{2024y / March / 31} + 0h + 59min + 59s, "01:59:59", false},
        {sys_days{2024y / March / 31} + 1h, "03:00:00", true},
        {sys_days{2023y / December / 31} + 23h + 5min + 9s, "00:05:09", false},
    };
    for (const Fall& f : faelle) {
        std::filesystem::last_write_time(pfad, file_clock::from_sys(f.utc));
        std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
        ASSERT_NE(datei, nullptr);
        const DateizeitText zeit = DateiZeit(datei);
        std::fclose(datei);
        EXPECT_TRUE(zeit.gueltig) << f.text;
        EXPECT_EQ(zeit.text, f.text);
        EXPECT_EQ(zeit.sommerzeit, f.sommerzeit) << f.text;
    }
}

TEST(Datum, DateiZeitOhneDateistatusBleibtLeer) {
    const DateizeitText zeit = DateiZeit(nullptr);
    EXPECT_FALSE(zeit.gueltig);
    EXPECT_EQ(zeit.text, "        ");
    EXPECT_FALSE(zeit.sommerzeit);
}
