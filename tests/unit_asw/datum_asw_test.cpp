// Date and time routines of Vako_Asw: compact dates, its long date with the century "--",
// period indices and end times with the period as argument, seconds, next day, weekday
// and the file time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "datum_asw.h"
#include "testdateien.h"

using namespace vako::asw;

TEST(DatumAsw, KompakteDaten) {
    EXPECT_EQ(DatumAusKompakt("240301"), "24-03-01");
    EXPECT_EQ(DatumKompakt("24-03-01"), "240301");
    EXPECT_EQ(DatumAusKompakt("2403"), "24-03-");  // a short text gives what is there
    EXPECT_EQ(DatumKompakt("24-03"), "2403");
}

TEST(DatumAsw, DatumLangMitJahrhundertfenster) {
    const struct { const char* ein; const char* aus; } faelle[] = {
        {"24-03-01", "01.03.2024"}, {"95-12-31", "31.12.1995"}, {"89-06-30", "30.06.2089"},
        {"99-01-01", "01.01.1999"}, {"--.--.--", "--.--.----"}, {"--------", "--.--.----"},
        {" 4-01-01", "01.01.20 4"}, {"x4-01-01", "01.01.19x4"}, {"", "..20"},
    };
    for (const auto& f : faelle) EXPECT_EQ(DatumLang(f.ein), f.aus) << f.ein;
}

TEST(DatumAsw, MpIndexAusZeit) {
    const struct { const char* zeit; int tw, p, index, ergebnis; } faelle[] = {
        {"06:00", 6, 60, 24, 1}, {"06:15", 6, 60, 24, 1}, {"07:00", 6, 60, 1, 0},
        {"05:00", 6, 60, 23, 1}, {"06:00", 6, 1440, 1, 1}, {"05:00", 6, 1440, 1, 1},
        {"10:30:00", 6, 60, 4, 0}, {"06:15:00+01", 6, 15, 1, 0}, {"06:00", 6, 15, 96, 1},
        {"00:00", 0, 15, 96, 1}, {"23:45", 0, 15, 95, 0},
        // a channel without a period counts in hours
        {"07:00", 6, 0, 1, 0}, {"06:00", 6, 0, 24, 1},
    };
    for (const auto& f : faelle) {
        int index = -99;
        EXPECT_EQ(MpIndexAusZeit(f.zeit, &index, f.tw, f.p), f.ergebnis) << f.zeit << " " << f.tw << " " << f.p;
        EXPECT_EQ(index, f.index) << f.zeit << " " << f.tw << " " << f.p;
        // The same time given as hour and minute numbers.
        const std::string zeit = f.zeit;
        index = -99;
        EXPECT_EQ(MpIndexAusStundeMinute(std::stoi(zeit.substr(0, 2)), std::stoi(zeit.substr(3, 2)), &index, f.tw, f.p),
                  f.ergebnis)
            << f.zeit << " " << f.tw << " " << f.p;
        EXPECT_EQ(index, f.index) << f.zeit << " " << f.tw << " " << f.p;
    }
}

TEST(DatumAsw, MpZeitText) {
    const struct { int i, tw, p; const char* text; int ergebnis; } faelle[] = {
        {96, 0, 15, "24:00", 0}, {96, 6, 15, "06:00", 1}, {18, 6, 60, "24:00", 0},
        {19, 6, 60, "01:00", 1}, {1, 0, 15, "00:15", 0}, {0, 6, 60, "06:00", 0},
    };
    for (const auto& f : faelle) {
        std::string aus;
        EXPECT_EQ(MpZeitText(f.i, aus, f.tw, f.p), f.ergebnis) << f.i << " " << f.tw;
        EXPECT_EQ(aus, f.text) << f.i << " " << f.tw;
    }
}

TEST(DatumAsw, Sekunden) {
    EXPECT_EQ(SekundenDesTages("01:02:03"), 3723);
    EXPECT_EQ(SekundenDesTages("23:59:59"), 86399);
    EXPECT_EQ(SekundenDerStunde("23:59:59"), 3599);
    EXPECT_EQ(SekundenDerStunde("07:10:05 MEZ "), 605);
    EXPECT_EQ(SekundenDesTages("12:30"), 45000);  // no seconds count as 0
}

TEST(DatumAsw, NaechsterTag) {
    const struct { const char* ein; const char* aus; } faelle[] = {
        {"99-12-31", "00-01-01"}, {"24-02-28", "24-02-29"}, {"23-02-28", "23-03-01"},
        {"24-02-29", "24-03-01"}, {"24-03-31", "24-04-01"}, {"24-10-27", "24-10-28"},
        {"00-02-28", "00-02-29"}, {"98-12-31", "99-01-01"},
        // numbers out of range carry over as a calendar normalisation does
        {"24-02-30", "24-03-02"}, {"24-13-01", "25-01-02"}, {"24-01-00", "24-01-01"},
    };
    for (const auto& f : faelle) EXPECT_EQ(NaechsterTag(f.ein), f.aus) << f.ein;
}

TEST(DatumAsw, Wochentag) {
    EXPECT_EQ(Wochentag("24-03-03"), 7);
    EXPECT_EQ(Wochentag("24-03-04"), 1);
    EXPECT_EQ(Wochentag("99-12-31"), 5);
    EXPECT_EQ(Wochentag("24-03-31"), 7);  // a day of a change to summer time
    EXPECT_EQ(Wochentag("12-02-29"), 3);
}

TEST(DatumAsw, KalenderUnabhaengigVonDerZeitzone) {
    // Days on which summer time begins and ends, in zones east and west of UTC.
    for (const char* zone : {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "UTC0"}) {
        testdateien::Umgebungswert tz("TZ", zone);
        EXPECT_EQ(NaechsterTag("24-03-31"), "24-04-01") << zone;
        EXPECT_EQ(NaechsterTag("24-10-27"), "24-10-28") << zone;
        EXPECT_EQ(NaechsterTag("24-03-10"), "24-03-11") << zone;
        EXPECT_EQ(NaechsterTag("24-11-03"), "24-11-04") << zone;
        EXPECT_EQ(Wochentag("24-03-31"), 7) << zone;
        EXPECT_EQ(Wochentag("24-11-03"), 7) << zone;
    }
}

TEST(DatumAsw, DateiZeitInOrtszeitOhneSommerzeitkennung) {
    const auto pfad = testdateien::FrischerOrdner("datum-asw-dateizeit") / "telegramm.txt";
    testdateien::Schreiben(pfad, "/ABC5\r\n");
    testdateien::Umgebungswert tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    using namespace std::chrono;
    std::filesystem::last_write_time(pfad, file_clock::from_sys(sys_days{2024y / July / 1} + 10h + 20min + 30s));
    std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(DateiZeit(datei), "12:20:30");
    std::fclose(datei);
    EXPECT_EQ(DateiZeit(nullptr), "        ");
}
