// Time stamps of Vako_Asw: local date and time with the zone applied, the day and month
// steps across month, leap-day and year ends, gas day and month, the printed forms, the
// check of the pairs, the raster test and the stamp built from a local time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "zeitstempel.h"

using namespace vako::asw;

namespace {

struct Teile {
    int jahr, monat, tag, stunde, minute, sekunde, zone;
};

void PruefeTeile(const Zeitstempelteile& t, const Teile& e, const std::string& was) {
    EXPECT_EQ(t.Jahr, e.jahr) << was;
    EXPECT_EQ(t.Monat, e.monat) << was;
    EXPECT_EQ(t.Tag, e.tag) << was;
    EXPECT_EQ(t.Stunde, e.stunde) << was;
    EXPECT_EQ(t.Minute, e.minute) << was;
    EXPECT_EQ(t.Sekunde, e.sekunde) << was;
    EXPECT_EQ(t.Zone, e.zone) << was;
}

Zeitstempelteile Datum(int jahr, int monat, int tag) {
    Zeitstempelteile t;
    t.Jahr = jahr - 1900;
    t.Monat = monat - 1;
    t.Tag = tag;
    return t;
}

}  // namespace

TEST(Zeitstempel, ZerlegenInOrtszeit) {
    const struct { const char* stempel; Teile teile; } faelle[] = {
        {"240301233000+01", {124, 2, 2, 0, 30, 0, 1}},
        {"240301013000-05", {124, 1, 29, 20, 30, 0, 20}},  // 2024 is a leap year
        {"230301013000-05", {123, 1, 28, 20, 30, 0, 20}},
        {"991231230000+02", {100, 0, 1, 1, 0, 0, 2}},      // into the year 2000
        {"240301120000+15", {124, 2, 2, 0, 0, 0, 12}},     // the zone is clamped to 12 ...
        {"240301120000-15", {124, 2, 1, 0, 0, 0, 13}},     // ... and to -12
        {"240301120000", {124, 2, 1, 12, 0, 0, 0}},        // no zone: GMT
        {"240301120000+00", {124, 2, 1, 12, 0, 0, 0}},
        {"241231230000+01", {125, 0, 1, 0, 0, 0, 1}},
        {"250101003000-01", {124, 11, 31, 23, 30, 0, 24}},
        {"990101120000+01", {99, 0, 1, 13, 0, 0, 1}},      // 99 is 1999
        {"980101120000 +2", {198, 0, 1, 14, 0, 0, 2}},      // blanks before the zone
    };
    for (const auto& f : faelle) {
        Zeitstempelteile t;
        ZeitstempelZerlegen(f.stempel, t);
        PruefeTeile(t, f.teile, f.stempel);
        // The local hour and minute alone, as the load-profile printout takes them.
        int stunde = -1;
        int minute = -1;
        ZeitstempelUhrzeit(f.stempel, stunde, minute);
        EXPECT_EQ(stunde, f.teile.stunde) << f.stempel;
        EXPECT_EQ(minute, f.teile.minute) << f.stempel;
    }
}

// A stamp is a text that ends at its first NUL: pairs and zone behind it count as absent.
TEST(Zeitstempel, TextEndetAnDerNul) {
    using namespace std::string_view_literals;
    const struct { std::string_view stempel; Teile teile; } faelle[] = {
        {"240301123000+01\0+05"sv, {124, 2, 1, 13, 30, 0, 1}},
        {"240301123000+0\0""5"sv, {124, 2, 1, 12, 30, 0, 0}},
        {"240301123000\0+01"sv, {124, 2, 1, 12, 30, 0, 0}},
        {"2403011230\0""00+01"sv, {124, 2, 1, 12, 30, 0, 0}},
        {"240301123\0""000+01"sv, {124, 2, 1, 12, 3, 0, 0}},
        {"24030112x000+01"sv, {124, 2, 1, 13, 0, 0, 1}},  // a pair that is no number reads as atoi reads it
        {"240301 12000+01"sv, {124, 2, 1, 2, 20, 0, 1}},  // " 1" reads as 1
    };
    for (const auto& f : faelle) {
        const std::string was(f.stempel.substr(0, f.stempel.find('\0')));
        Zeitstempelteile t;
        ZeitstempelZerlegen(f.stempel, t);
        PruefeTeile(t, f.teile, was);
        int stunde = -1;
        int minute = -1;
        ZeitstempelUhrzeit(f.stempel, stunde, minute);
        EXPECT_EQ(stunde, f.teile.stunde) << was;
        EXPECT_EQ(minute, f.teile.minute) << was;
    }
    EXPECT_EQ(ZeitstempelPruefen("240301123000+01\0"sv), 0);
    EXPECT_EQ(ZeitstempelPruefen("2403011230\0""00+01"sv), 6);
    EXPECT_EQ(ZeitstempelPruefen("24030\0""1123000+01"sv), 3);
}

// Along a walk the hour is taken over only from a stamp that differs in the minute alone:
// a new hour, zone, day or second, a stamp cut by a NUL, a minute that is no number or a
// stamp without zone is read whole, and the one after it too.
TEST(Zeitstempel, UhrzeitfolgeWieEinzelnGelesen) {
    using namespace std::string_view_literals;
    const struct { std::string_view stempel; int stunde, minute; } folge[] = {
        {"240301233000+01"sv, 0, 30},
        {"240301233600+01"sv, 0, 36},
        {"240301234200+02"sv, 1, 42},   // another zone
        {"240302234200+02"sv, 1, 42},   // another day
        {"240302224800+02"sv, 0, 48},   // another hour
        {"240302225430+02"sv, 0, 54},   // another second
        {"2403022300\0""0+02"sv, 23, 0},  // cut before its minute: no minute, no zone
        {"240302230600+02"sv, 1, 6},
        {"24030223x200+02"sv, 1, 0},    // a minute that is no number reads as atoi reads it
        {"240302231800+02"sv, 1, 18},
        {"240302232400"sv, 23, 24},     // no zone
        {"240302233000+02"sv, 1, 30},
        {"240302233600-12"sv, 11, 36},
        {"240302234200-12"sv, 11, 42},
    };
    Uhrzeitfolge uhrzeiten;
    for (const auto& f : folge) {
        const std::string was(f.stempel.substr(0, f.stempel.find('\0')));
        int stunde = -1;
        int minute = -1;
        uhrzeiten.Lesen(f.stempel, stunde, minute);
        EXPECT_EQ(stunde, f.stunde) << was;
        EXPECT_EQ(minute, f.minute) << was;
    }
}

TEST(Zeitstempel, TagUndMonatSchritte) {
    const struct { Zeitstempelteile ein; Teile vor; Teile zurueck; } faelle[] = {
        {Datum(1999, 2, 28), {99, 2, 1, 0, 0, 0, 0}, {99, 1, 27, 0, 0, 0, 0}},
        {Datum(2000, 2, 28), {100, 1, 29, 0, 0, 0, 0}, {100, 1, 27, 0, 0, 0, 0}},
        {Datum(2024, 12, 31), {125, 0, 1, 0, 0, 0, 0}, {124, 11, 30, 0, 0, 0, 0}},
        {Datum(2024, 3, 1), {124, 2, 2, 0, 0, 0, 0}, {124, 1, 29, 0, 0, 0, 0}},
        {Datum(2025, 1, 1), {125, 0, 2, 0, 0, 0, 0}, {124, 11, 31, 0, 0, 0, 0}},
        {Datum(2023, 3, 1), {123, 2, 2, 0, 0, 0, 0}, {123, 1, 28, 0, 0, 0, 0}},
        {Datum(2024, 4, 30), {124, 4, 1, 0, 0, 0, 0}, {124, 3, 29, 0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        Zeitstempelteile vor = f.ein, zurueck = f.ein;
        ZeitTagVor(vor);
        ZeitTagZurueck(zurueck);
        const std::string was = std::to_string(f.ein.Jahr) + "/" + std::to_string(f.ein.Monat) + "/" +
                                std::to_string(f.ein.Tag);
        PruefeTeile(vor, f.vor, "vor " + was);
        PruefeTeile(zurueck, f.zurueck, "zurueck " + was);
    }
}

TEST(Zeitstempel, MonateAusserhalbDerTabelleHaben31Tage) {
    // Month pairs 00 and 13 to 19 pass the check; the month table is never read outside.
    Zeitstempelteile t;
    ZeitstempelZerlegen("241330233000+01", t);  // month 12 (the pair 13), day 30 + 1 hour
    PruefeTeile(t, {124, 12, 31, 0, 30, 0, 1}, "Monat 13");
    ZeitstempelZerlegen("241931233000+01", t);  // month 18, its 31st day: the next month
    PruefeTeile(t, {125, 0, 1, 0, 30, 0, 1}, "Monat 19");
    ZeitstempelZerlegen("241901003000-01", t);  // day back from month 18 into month 17
    PruefeTeile(t, {124, 17, 31, 23, 30, 0, 24}, "Monat 19 zurueck");
    ZeitstempelZerlegen("240001003000-01", t);  // month -1: back into December of the year before
    PruefeTeile(t, {123, 11, 31, 23, 30, 0, 24}, "Monat 00 zurueck");
    EXPECT_EQ(ZeitstempelDatum("241931233000+01", 0), "25-01-01");
}

TEST(Zeitstempel, GedruckteFormen) {
    const struct { const char* stempel; const char* zeit; const char* kurz; const char* tagZeit; const char* voll; }
        faelle[] = {
            {"240301233000+01", "00:30:00 MEZ ", "02.003000MEZ ", "02.03 00:30", "02.03.2024 00:30"},
            {"240301013000-05", "20:30:00 -05H", "29.203000-05H", "29.02 20:30", "29.02.2024 20:30"},
            {"240630220105+02", "00:01:05 MESZ", "01.000105MESZ", "01.07 00:01", "01.07.2024 00:01"},
            {"991231120000", "12:00:00 GMT ", "31.120000GMT ", "31.12 12:00", "31.12.1999 12:00"},
            {"240301120000+15", "00:00:00 +12H", "02.000000+12H", "02.03 00:00", "02.03.2024 00:00"},
            {"240301120000-12", "00:00:00 -12H", "01.000000-12H", "01.03 00:00", "01.03.2024 00:00"},
        };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZeitstempelZeit(f.stempel), f.zeit) << f.stempel;
        EXPECT_EQ(ZeitstempelKurz(f.stempel), f.kurz) << f.stempel;
        EXPECT_EQ(ZeitstempelTagZeit(f.stempel), f.tagZeit) << f.stempel;
        EXPECT_EQ(ZeitstempelVoll(f.stempel), f.voll) << f.stempel;
    }
}

TEST(Zeitstempel, Zonentexte) {
    EXPECT_EQ(Zonentext(0), "GMT ");
    EXPECT_EQ(Zonentext(1), "MEZ ");
    EXPECT_EQ(Zonentext(2), "MESZ");
    EXPECT_EQ(Zonentext(12), "+12H");
    EXPECT_EQ(Zonentext(13), "-12H");
    EXPECT_EQ(Zonentext(24), "-01H");
    for (int z = -12; z <= 12; ++z) {
        const std::string stempel = "240301120000" + std::string(z < 0 ? "-" : "+") +
                                    (std::abs(z) < 10 ? "0" : "") + std::to_string(std::abs(z));
        Zeitstempelteile t;
        ZeitstempelZerlegen(stempel, t);
        EXPECT_EQ(t.Zone, z >= 0 ? z : z + 25) << stempel;
        EXPECT_EQ(Zonentext(t.Zone).size(), 4u) << stempel;
    }
}

TEST(Zeitstempel, Gastag) {
    const struct { const char* stempel; int tw; const char* datum; const char* monat; } faelle[] = {
        {"991231230000+02", 6, "99-12-31", "9912"},
        {"240301050000+01", 6, "24-02-29", "2402"},   // local 06:00:00: the day before
        {"240301050001+01", 6, "24-03-01", "2403"},   // one second later
        {"240301045959+01", 6, "24-02-29", "2402"},   // one second earlier
        {"240301230000+01", -1, "24-03-02", "2403"},  // -1: the plain local date
        {"240301230000+01", 0, "24-03-01", "2403"},   // 00:00:00 belongs to the day before
        {"240301230001+01", 0, "24-03-02", "2403"},
        {"240101050000+01", 6, "23-12-31", "2312"},   // first of the year at the day change
        {"000000000000", 6, "00-00-00", "0000"},      // no time; the month takes the pairs as read
        {"000000120000+01", 0, "00-00-00", "0000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZeitstempelDatum(f.stempel, f.tw), f.datum) << f.stempel << " " << f.tw;
        EXPECT_EQ(ZeitstempelMonat(f.stempel, f.tw), f.monat) << f.stempel << " " << f.tw;
    }
}

TEST(Zeitstempel, Pruefen) {
    const struct { const char* stempel; int ergebnis; } faelle[] = {
        {"240301233000+01", 0}, {"241301233000+01", 0},  // only the first digit of a pair is limited
        {"241901233000+01", 0}, {"242001233000+01", 2}, {"2403012360", 5},
        {"24A301233000", 2},    {"240341233000", 3},    {"240301303000", 4},
        {"240301236000", 5},    {"240301233060", 6},    {"240301233000", 0},
        {"A40301233000", 1},    {"2403012330", 6},      {"", 1},
        {"24 301233000", 2},    {"240301233000xyz", 0},  // the zone is not tested
    };
    for (const auto& f : faelle) EXPECT_EQ(ZeitstempelPruefen(f.stempel), f.ergebnis) << f.stempel;
}

TEST(Zeitstempel, NichtImRaster) {
    EXPECT_EQ(ZeitstempelNichtImRaster("240301233000+01", 15), 0);
    EXPECT_EQ(ZeitstempelNichtImRaster("240301231000+01", 15), 1);
    EXPECT_EQ(ZeitstempelNichtImRaster("240301230000+01", 0), 0);
    EXPECT_EQ(ZeitstempelNichtImRaster("240301231500+01", 0), 1);
    EXPECT_EQ(ZeitstempelNichtImRaster("240301231500+01", 1440), 1);
    EXPECT_EQ(ZeitstempelNichtImRaster("240301231559+01", 5), 0);  // seconds do not count
}

TEST(Zeitstempel, Bilden) {
    const struct { const char* datum; const char* zeit; int zone; const char* stempel; } faelle[] = {
        {"24-03-01", "00:30", 1, "240229233000+01"},
        {"24-03-01", "12:30:15", 2, "240301103015+02"},
        {"24-03-01", "12:30", 0, "240301123000+00"},
        {"00-01-01", "00:00:00", 1, "991231230000+01"},
        {"24-03-01", "01:00", 1, "240301000000+01"},
    };
    for (const auto& f : faelle) {
        const std::string stempel = ZeitstempelBilden(f.datum, f.zeit, f.zone);
        EXPECT_EQ(stempel, f.stempel) << f.datum << " " << f.zeit;
        // Taken apart again, the stamp gives the local date and time it was built from.
        EXPECT_EQ(ZeitstempelDatum(stempel, -1), f.datum) << stempel;
        EXPECT_EQ(ZeitstempelZeit(stempel).substr(0, 5), std::string(f.zeit).substr(0, 5)) << stempel;
    }
}
