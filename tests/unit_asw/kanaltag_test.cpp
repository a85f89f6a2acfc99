// Day, line and logbook nodes of Vako_Asw: links in reading order, lookup, deletion of
// whole (and long) lists, the setters, the text tables and the print methods of lines
// and logbook entries with their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "kanaltag.h"
#include "zahlformat.h"

using namespace vako::asw;

namespace {

constexpr const char* Stempel = "240301233000+01";  // local 2024-03-02 00:30:00 MEZ

std::size_t Tabs(const std::string& zeile) { return static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), '\t')); }

}  // namespace

TEST(KanalTag, VerkettungInLesereihenfolge) {
    // Telegrams list their days newest first.
    KanalTag* d5 = new KanalTag(nullptr, "12-03-05");
    KanalTag* d4 = new KanalTag(d5, "12-03-04");
    KanalTag* d3 = new KanalTag(d4, "12-03-03");
    EXPECT_EQ(d3->Vorheriger(), d4);
    EXPECT_EQ(d4->Vorheriger(), d5);
    EXPECT_EQ(d5->Vorheriger(), nullptr);
    EXPECT_EQ(d5->Naechster(), d4);
    EXPECT_EQ(d4->Naechster(), d3);
    EXPECT_EQ(d3->Naechster(), nullptr);
    for (KanalTag* t : {d3, d4, d5}) EXPECT_EQ(t->Erster(), d5);
    EXPECT_EQ(d3->Suchen("12-03-05"), d5);
    EXPECT_EQ(d3->Suchen("12-03-03"), d3);
    EXPECT_EQ(d4->Suchen("12-03-03"), nullptr);  // only along Vorheriger
    EXPECT_EQ(d3->Suchen("12-03-06"), nullptr);
    EXPECT_EQ(d3->Suchen("12-03-0"), nullptr);
    EXPECT_EQ(d3->WochentagNr, 6);  // 2012-03-03 was a Saturday
    EXPECT_EQ(d5->WochentagNr, 1);
    for (const KanalSumme& s : d3->Summen) {
        EXPECT_EQ(s.Gesetzt, 0);
        EXPECT_EQ(s.Status, 0);
        EXPECT_TRUE(s.Text.empty());
    }
    EXPECT_EQ(d3->Zeilen, nullptr);
    EXPECT_EQ(d3->Logbuch, nullptr);
    delete d3;
}

// A channel's numbers keep the ends of their ranges: four hex status digits, the suffix of a
// byte far below 'a' and of the highest letter, flags of every bit and the day-change mark,
// a consumption of many decimals.
TEST(KanalTag, KanalwerteBehaltenDieEndenIhrerBereiche) {
    LastprofilZeile z(nullptr, 1, Stempel, 1);
    z.KanalSetzen(0, "   123.45", -224, 0xFFFF);  // the suffix of the byte 0x80
    z.KanalSetzen(1, "   123.45", 27, 0x8000);
    z.Kanal[0].Flags = 0x8F;
    z.Kanal[1].Flags = -1;
    z.Kanal[0].Verbrauch.Setzen(22, -1234567.890123);
    EXPECT_EQ(z.Kanal[0].Status, 0xFFFF);
    EXPECT_EQ(z.Kanal[0].Suffix, -224);
    EXPECT_EQ(z.Kanal[1].Status, 0x8000);
    EXPECT_EQ(z.Kanal[1].Suffix, 27);
    EXPECT_EQ(z.Kanal[0].Flags, 0x8F);
    EXPECT_EQ(z.Kanal[1].Flags, -1);
    EXPECT_EQ(z.Kanal[0].Verbrauch.Stellen(), 22);
    EXPECT_EQ(z.Kanal[0].Verbrauch.Wert(), -1234567.890123);
    EXPECT_TRUE(z.Kanal[1].Verbrauch.Leer());
    EXPECT_EQ(z.Kanal[1].Verbrauch.Text(), "");
}

TEST(KanalTag, ZeilenUndEintraegeVerkettet) {
    LastprofilZeile* z1 = new LastprofilZeile(nullptr, 2, Stempel, 0x1001);
    LastprofilZeile* z2 = new LastprofilZeile(z1, 1, "240301231500+01x", 1);
    EXPECT_EQ(z2->Vorheriger(), z1);
    EXPECT_EQ(z1->Naechster(), z2);
    EXPECT_EQ(z2->Erster(), z1);
    EXPECT_EQ(z1->Erster(), z1);
    EXPECT_EQ(z2->Zeitstempel, "240301231500+01");  // a stamp holds 15 characters
    EXPECT_EQ(z1->Art(), 1);
    for (const KanalWert& k : z1->Kanal) {
        EXPECT_TRUE(k.Wert.empty());
        EXPECT_EQ(k.Status, 0);
        EXPECT_EQ(k.Berechnet, 0);
    }
    z1->Kanal[1].Berechnet = 1;
    z1->Kanal[1].Verbrauch.Setzen(2, 1.0);
    z1->KanalSetzen(1, "   123.45", 2, 0x8001);
    EXPECT_EQ(z1->Kanal[1].Wert, "   123.45");
    EXPECT_EQ(z1->Kanal[1].Suffix, 2);
    EXPECT_EQ(z1->Kanal[1].Status, 0x8001);
    EXPECT_EQ(z1->Kanal[1].Berechnet, 1);  // the computed fields stay
    EXPECT_EQ(z1->Kanal[1].Verbrauch.Text(), "     1.00");
    z1->KanalSetzen(4, "x", 0, 0);  // no fifth channel
    z1->KanalSetzen(-1, "x", 0, 0);
    delete z2;

    LogbuchEintrag* e1 = new LogbuchEintrag(nullptr, 7, Stempel, 'B', 33);
    LogbuchEintrag* e2 = new LogbuchEintrag(e1, 6, Stempel, 'B', 34);
    EXPECT_EQ(e2->Vorheriger(), e1);
    EXPECT_EQ(e1->Naechster(), e2);
    EXPECT_EQ(e2->Erster(), e1);
    EXPECT_EQ(e1->MwOnr, 0);
    EXPECT_EQ(e1->UnterCode, 0);
    EXPECT_TRUE(e1->Meldungstext.empty());
    e1->TexteSetzen(-1, 3, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(e1->Meldungstext, "abcdefghijklmnopqrstuvw");  // 23 characters
    EXPECT_EQ(e1->MwOnr, -1);
    EXPECT_EQ(e1->UnterCode, 3);
    delete e2;
}

// A stamp ends at its first NUL wherever it stands, and keeps 15 characters at most.
TEST(KanalTag, StempelEndetAmNul) {
    const std::string voll = "2403012330001+01";
    for (std::size_t laenge = 1; laenge <= voll.size(); ++laenge) {
        for (std::size_t nul = 0; nul <= laenge; ++nul) {  // nul == laenge: none
            std::string stempel = voll.substr(0, laenge);
            if (nul < laenge) stempel[nul] = '\0';
            const std::string erwartet = stempel.substr(0, std::min<std::size_t>({nul, laenge, 15}));
            LastprofilZeile z(nullptr, 1, stempel, 1);
            EXPECT_EQ(std::string(z.Zeitstempel), erwartet) << laenge << " " << nul;
            LogbuchEintrag e(nullptr, 1, stempel, 'A', 1);
            EXPECT_EQ(std::string(e.Zeitstempel), erwartet) << laenge << " " << nul;
        }
    }
}

TEST(KanalTag, LoeschenDesGehaltenenTagesLoeschtAlles) {
    // Long lists go without a chain of destructors: 100,000 entries in one logbook day,
    // as many lines in another; the sanitizer build reports any node left.
    KanalTag* tag = nullptr;
    for (int d = 1; d <= 3; ++d) {
        tag = new KanalTag(tag, "24-03-0" + std::to_string(d));
        for (int i = 0; i < (d == 2 ? 100000 : 10); ++i) {
            tag->Zeilen = new LastprofilZeile(tag->Zeilen, i, Stempel, 1);
            tag->Logbuch = new LogbuchEintrag(tag->Logbuch, i, Stempel, 'A', i % 64);
        }
    }
    for (int d = 0; d < 100000; ++d) tag = new KanalTag(tag, "24-01-01");
    delete tag;
}

TEST(KanalTag, GeloeschterKnotenHaengtSichAb) {
    KanalTag* neu = new KanalTag(nullptr, "24-03-03");
    KanalTag* mitte = new KanalTag(neu, "24-03-02");
    KanalTag* alt = new KanalTag(mitte, "24-03-01");
    delete mitte;  // with it the day it owns, read before it
    EXPECT_EQ(alt->Vorheriger(), nullptr);
    EXPECT_EQ(alt->Erster(), alt);
    delete alt;
}

// The reading of a channel holds the 23 characters the readers take at most; a longer one
// set here keeps its first 23, and a NUL ends it.
TEST(KanalTag, KanalwertHaeltHoechstens23Zeichen) {
    LastprofilZeile* z = new LastprofilZeile(nullptr, 1, Stempel, 1);
    z->KanalSetzen(0, std::string(23, '7'), 0, 1);
    EXPECT_EQ(z->Kanal[0].Wert, std::string(23, '7'));
    z->KanalSetzen(0, "12345678901234567890123456789", 0, 1);
    EXPECT_EQ(z->Kanal[0].Wert, "12345678901234567890123");
    z->KanalSetzen(0, std::string("  12\0" "34", 7), 0, 1);
    EXPECT_EQ(z->Kanal[0].Wert, "  12");
    EXPECT_EQ(z->Kanal[0].Wert.size(), 4u);
    std::string aus = "|";
    aus += z->Kanal[0].Wert;
    EXPECT_EQ(aus, "|  12");
    delete z;
}

TEST(KanalTag, Texttabellen) {
    const struct { int index; const char* text; } zeilen[] = {
        {0, "Ok "}, {1, "MEL"}, {3, "ZST"}, {5, "UHR"}, {6, "?6 "}, {8, "ERR"}, {9, "CRC"},
        {10, "???"}, {12, "???"}, {15, "???"}, {-1, "???"}};
    for (const auto& f : zeilen) EXPECT_EQ(Zeilenstatustext(f.index), f.text) << f.index;
    const struct { int index; const char* text; } werte[] = {
        {0, "?0 "}, {1, "Ok "}, {2, "?  "}, {3, "?  "}, {9, "?9 "}, {10, "?A "}, {11, "???"}, {200, "???"}};
    for (const auto& f : werte) EXPECT_EQ(Wertstatustext(f.index), f.text) << f.index;
    const struct { int nr; const char* text; } meldungen[] = {
        {0, "NONE"}, {1, "MP  "}, {15, "NEW "}, {16, "BAA "}, {33, "BAT "}, {44, "MAX "}, {45, "??  "},
        {50, "PMIK"}, {62, "BATU"}, {63, "    "}, {64, "    "}, {70, "    "}, {-1, "    "}};
    for (const auto& f : meldungen) EXPECT_EQ(Meldungstabellentext(f.nr), f.text) << f.nr;
}

TEST(KanalTag, LogbuchzeileUndTabellenzeile) {
    LogbuchEintrag ohne(nullptr, 12, Stempel, 'A', 33);
    ohne.TexteSetzen(-1, 0, "Batterie leer");
    LogbuchEintrag mit(nullptr, 12345, Stempel, 'X', 5);
    mit.TexteSetzen(345, 11, "Alarm");
    LogbuchEintrag fremd(nullptr, 3, "240630220105+02", 'A', 70);
    fremd.TexteSetzen(0, -1, "");

    std::string aus;
    ohne.Ausgeben(aus);
    EXPECT_EQ(aus, "02.03.24 00:30:00 MEZ   A0012    -    33   BAT  Batterie leer\r\n");
    aus.clear();
    mit.Ausgeben(aus);
    EXPECT_EQ(aus, "02.03.24 00:30:00 MEZ   X12345  00345   5-B ALAG Alarm\r\n");
    aus.clear();
    fremd.Ausgeben(aus);
    EXPECT_EQ(aus, "01.07.24 00:01:05 MESZ  A0003  00000  70-FFFFFFFF      \r\n");

    aus.clear();
    ohne.AusgebenExcel(aus);
    EXPECT_EQ(aus, "02.03.2024\t00:30:00\tMEZ \tA0012\t\t 33\t\tBAT \tBatterie leer\r\n");
    aus.clear();
    mit.AusgebenExcel(aus);
    EXPECT_EQ(aus, "02.03.2024\t00:30:00\tMEZ \tX12345\t00345\t  5\tB\tALAG\tAlarm\r\n");
    // Nine cells under "Datum Zeit Zone Onr MwOnr Nr K Meld Meldungstext".
    EXPECT_EQ(Tabs(aus), 8u);
}

// A stamp of no time ("000000...") has the date "00.00.00"; its time is taken apart as read.
TEST(KanalTag, LogbuchzeileOhneZeit) {
    LogbuchEintrag e(nullptr, 1, "000000000000+00", 'A', 0);
    e.TexteSetzen(-1, 0, "x");
    std::string aus;
    e.Ausgeben(aus);
    EXPECT_EQ(aus, "00.00.00 00:00:00 GMT   A0001    -     0   NONE x\r\n");
}

TEST(KanalTag, LastprofilzeileEinKanal) {
    LastprofilZeile z(nullptr, 42, Stempel, 0x00090001);  // status digit 9
    z.KanalSetzen(0, "   123.45", 0, 0x0001);
    const unsigned char markiert[] = {1};
    const unsigned char frei[] = {0};
    std::string aus;
    z.Ausgeben(aus, 1);
    EXPECT_EQ(aus, "02.003000MEZ  CRC   42    123.45 Ok \r\n");
    aus.clear();
    z.AusgebenMarkiert(aus, 1, markiert);
    EXPECT_EQ(aus, "02.003000MEZ  CRC   42    123.45!Ok \r\n");
    aus.clear();
    z.AusgebenMarkiert(aus, 1, frei);
    EXPECT_EQ(aus, "02.003000MEZ  CRC   42    123.45 Ok \r\n");

    z.Kanal[0].Status = 0x8001;  // only the low byte counts
    aus.clear();
    z.Ausgeben(aus, 1);
    EXPECT_EQ(aus, "02.003000MEZ  CRC   42    123.45 Ok \r\n");
    z.Kanal[0].Status = 0x000C;
    z.Status = 0x000C0001;  // status digit 12
    z.Onr = 123456;         // wider than its column: written whole
    aus.clear();
    z.Ausgeben(aus, 1);
    EXPECT_EQ(aus, "02.003000MEZ  ???123456    123.45 ???\r\n");
}

TEST(KanalTag, LastprofilzeileMehrereKanaele) {
    LastprofilZeile z(nullptr, 42, Stempel, 0x00000001);
    z.KanalSetzen(0, "   123.45", 0, 0x0001);
    z.KanalSetzen(1, "     7.00", 0, 0x0002);
    z.KanalSetzen(2, "     0.50", 0, 0x0003);
    const unsigned char marken[] = {1, 1, 0};
    std::string aus;
    z.AusgebenMarkiert(aus, 2, marken);
    // '?' when bit 0 is clear, even with the mark set.
    EXPECT_EQ(aus, "02.003000MEZ  Ok    42    123.45!       7.00?  \r\n");
    aus.clear();
    z.AusgebenMarkiert(aus, 3, marken);
    EXPECT_EQ(aus, "02.003000MEZ  Ok    42    123.45!       7.00?       0.50   \r\n");
    aus.clear();
    z.Ausgeben(aus, 3);
    // '?' whenever the low byte is not 1.
    EXPECT_EQ(aus, "02.003000MEZ  Ok    42    123.45        7.00?       0.50?  \r\n");
    aus.clear();
    z.Ausgeben(aus, 0);
    EXPECT_EQ(aus, "02.003000MEZ  Ok    42 \r\n");
}

TEST(KanalTag, LastprofilzeileAlsTabellenzeile) {
    LastprofilZeile z(nullptr, 42, Stempel, 0x00000001);
    z.Kanal[0].Berechnet = 1;
    z.Kanal[0].Flags = 0;
    z.Kanal[0].Verbrauch.Setzen(2, 1.5);
    z.Kanal[2].Berechnet = 1;
    z.Kanal[2].Flags = 0x82;
    std::array<KanalSumme, KanalAnzahl> summen{};
    summen[0] = {1, 0, "    12.50"};
    summen[2] = {1, 0, "     3.00"};

    std::string aus;
    z.AusgebenExcel(aus, 3);
    EXPECT_EQ(aus, "02.03.2024\t00:30\tMEZ \t00042\t0\t     1,50\t\t\t\t\t130\t\t\r\n");
    EXPECT_EQ(Tabs(aus), 3u + 3u * 3u);
    // Without the day-change bit the row with sums is the plain row.
    std::string mehr;
    z.AusgebenExcelMehr(mehr, 3, summen);
    EXPECT_EQ(mehr, aus);

    z.Status = 0x1001;  // the day-change entry
    z.Kanal[1].Berechnet = 1;
    z.Kanal[1].Flags = 1;
    z.Kanal[1].Verbrauch.Setzen(2, 0.25);
    summen[1] = {1, 8, "     9.00"};  // flags 8: the third cell stays empty
    mehr.clear();
    z.AusgebenExcelMehr(mehr, 3, summen);
    EXPECT_EQ(mehr,
              "02.03.2024\t00:30\tMEZ \t00042\t0\t     1,50\t    12,50\t1\t     0,25\t\t130\t\t     3,00\r\n");
    EXPECT_EQ(Tabs(mehr), 3u + 3u * 3u);
    summen[0].Gesetzt = 0;  // a sum not yet set leaves its cell empty too
    mehr.clear();
    z.AusgebenExcelMehr(mehr, 1, summen);
    EXPECT_EQ(mehr, "02.03.2024\t00:30\tMEZ \t00042\t0\t     1,50\t\r\n");

    // Only interval entries (kind 1) make a row.
    for (int32_t status : {0x0008, 0x1008, 0x0102, 0x0000}) {
        z.Status = status;
        std::string leer;
        z.AusgebenExcel(leer, 3);
        z.AusgebenExcelMehr(leer, 3, summen);
        EXPECT_TRUE(leer.empty()) << status;
    }
}

// Consumptions of one run, many more than the run keeps texts of, each twice and the same
// value with other decimals too, every third row a day-change row with the day sum behind:
// every cell is the value's own text, as the digits give it.
TEST(KanalTag, TabellenzeilenEinesLaufsMitVielenVerbraeuchen) {
    struct Verbrauch {
        int stellen;
        int hundertstel;  // the value times 10^stellen
    };
    std::vector<Verbrauch> verbraeuche;
    for (int runde = 0; runde < 2; ++runde) {
        for (int i = 0; i < 300; ++i) {
            verbraeuche.push_back({2, i});
            verbraeuche.push_back({1, i % 50});       // 0.5 and 5.0 again, with one decimal
            verbraeuche.push_back({0, i % 7});
            verbraeuche.push_back({3, -(i * 37)});   // negative, three decimals
        }
    }
    const auto text = [](const Verbrauch& v) {
        int teiler = 1;
        for (int i = 0; i < v.stellen; ++i) teiler *= 10;
        const int betrag = v.hundertstel < 0 ? -v.hundertstel : v.hundertstel;
        std::string t = std::to_string(betrag / teiler);
        if (v.stellen > 0) {
            const std::string rest = std::to_string(betrag % teiler);
            t += ',' + std::string(static_cast<std::size_t>(v.stellen) - rest.size(), '0') + rest;
        }
        if (v.hundertstel < 0) t = '-' + t;
        return std::string(t.size() < 9 ? 9 - t.size() : 0, ' ') + t;
    };
    LastprofilZeile z(nullptr, 42, Stempel, 0x00000001);
    z.Kanal[0].Berechnet = 1;
    z.Kanal[0].Flags = 0;
    std::array<KanalSumme, KanalAnzahl> summen{};
    summen[0] = {1, 0, "    12.50"};
    std::string aus, erwartet;
    {
        vako::Zahlenschreiber schreiber(aus);
        Tabellenkopf kopf;
        for (std::size_t i = 0; i < verbraeuche.size(); ++i) {
            const Verbrauch& v = verbraeuche[i];
            double wert = v.hundertstel;
            for (int s = 0; s < v.stellen; ++s) wert /= 10;
            z.Kanal[0].Verbrauch.Setzen(v.stellen, wert);
            const bool tageswechsel = i % 3 == 0;
            z.Status = tageswechsel ? 0x1001 : 0x0001;
            z.AusgebenExcelMehr(schreiber, 1, summen, kopf);
            erwartet += "02.03.2024\t00:30\tMEZ \t00042\t0\t" + text(v) + (tageswechsel ? "\t    12,50" : "\t") + "\r\n";
        }
    }
    EXPECT_EQ(aus, erwartet);
}

// Rows written one after the other in one run give what each row gives alone, whether the
// stamp changes in its minute alone (the head taken over), or in its hour, its day, its
// zone or its seconds, or is no stamp of twelve digits.
TEST(KanalTag, TabellenzeilenEinesLaufsWieEinzeln) {
    const char* stempel[] = {
        "240301233000+01", "240301233600+01", "240301234200+01",  // one hour, the date moved by the zone
        "240301224800+01", "240301225400+00", "240301225400+02",  // another hour, other zones
        "240301225412+02", "24030122-500+02", "240301225400+02",  // seconds, a minute atoi reads
        "240229230000+01", "240229230600+01", "241231235400+01",  // leap day and year's end moved on
        "000000000000+01", "000000000600+01",                     // no date
        "2403012254",      "2403012255",                          // shorter stamps
        "240301225400+0",  "240301225500+0",
    };
    std::string einzeln;
    std::string lauf;
    {
        vako::Zahlenschreiber schreiber(lauf);
        Tabellenkopf kopf;
        int onr = 99998;
        for (const char* s : stempel) {
            LastprofilZeile z(nullptr, onr++, s, 0x1001);
            z.Kanal[0].Berechnet = 1;
            z.Kanal[0].Verbrauch.Setzen(1, 0.5);
            z.AusgebenExcel(einzeln, 1);
            z.AusgebenExcel(schreiber, 1, kopf);
        }
    }
    EXPECT_EQ(lauf, einzeln);
    // Hand-checked rows: the head taken over keeps its date and hour, the minute is the new one.
    EXPECT_EQ(lauf.substr(0, lauf.find('\n') + 1), "02.03.2024\t00:30\tMEZ \t99998\t0\t      0,5\t\r\n");
    const std::size_t zweite = lauf.find('\n') + 1;
    EXPECT_EQ(lauf.substr(zweite, lauf.find('\n', zweite) + 1 - zweite),
              "02.03.2024\t00:36\tMEZ \t99999\t0\t      0,5\t\r\n");
    EXPECT_NE(lauf.find("\t100000\t"), std::string::npos);  // an Onr wider than five digits whole
}

// Rows of one run whose stamps differ in the minute alone, with Onrs coming down one at a
// time across their digits, standing still, jumping and leaving five digits: each row's Onr
// cell is "%05d" of its own Onr, the head its own minute.
TEST(KanalTag, TabellenzeilenEinesLaufsMitFolgendenOnr) {
    const int32_t onrs[] = {12, 11, 10, 9, 1, 0, -1, -2, 100, 99, 99, 98, 1000, 990, 99999, 100000, 99999, 20, 19};
    std::string lauf, erwartet;
    {
        vako::Zahlenschreiber schreiber(lauf);
        Tabellenkopf kopf;
        for (std::size_t i = 0; i < std::size(onrs); ++i) {
            const std::string minute = std::to_string(i % 6) + std::to_string(9 - i % 10);
            LastprofilZeile z(nullptr, onrs[i], "24030123" + minute + "00+01", 0x0001);
            z.Kanal[0].Berechnet = 1;
            z.Kanal[0].Verbrauch.Setzen(1, 0.5);
            z.AusgebenExcel(schreiber, 1, kopf);
            char onr[16];
            std::snprintf(onr, sizeof onr, "%05d", static_cast<int>(onrs[i]));
            erwartet += "02.03.2024\t00:" + minute + "\tMEZ \t" + onr + "\t0\t      0,5\t\r\n";
        }
    }
    EXPECT_EQ(lauf, erwartet);
}

// Rows of one run whose stamps change their hour too: the head is each row's own local date
// and time, whether the zone keeps the new hour in the day of the row before, moves both into
// the day after or before, or moves one of them alone.
TEST(KanalTag, TabellenzeilenEinesLaufsMitNeuerStunde) {
    const struct {
        const char* stempel;
        const char* kopf;
    } zeilen[] = {
        {"240301215400+01", "01.03.2024\t22:54\tMEZ \t00500"},
        {"240301204800+01", "01.03.2024\t21:48\tMEZ \t00499"},
        {"240301000600+01", "01.03.2024\t01:06\tMEZ \t00498"},
        {"240301230000+01", "02.03.2024\t00:00\tMEZ \t00497"},  // the day after
        {"240301220000+01", "01.03.2024\t23:00\tMEZ \t00496"},  // back in the day
        {"240301120000+12", "02.03.2024\t00:00\t+12H\t00495"},
        {"240301110000+12", "01.03.2024\t23:00\t+12H\t00494"},
        {"240301100600+12", "01.03.2024\t22:06\t+12H\t00493"},
        {"240301030000-05", "29.02.2024\t22:00\t-05H\t00492"},  // the day before, a leap day
        {"240301020000-05", "29.02.2024\t21:00\t-05H\t00491"},
        {"240301050000-05", "01.03.2024\t00:00\t-05H\t00490"},
        {"240301060600-05", "01.03.2024\t01:06\t-05H\t00489"},
        {"240301065400+02", "01.03.2024\t08:54\tMESZ\t00488"},
        {"240301075400+02", "01.03.2024\t09:54\tMESZ\t00487"},
    };
    std::string lauf, erwartet;
    {
        vako::Zahlenschreiber schreiber(lauf);
        Tabellenkopf kopf;
        int32_t onr = 500;
        for (const auto& zeile : zeilen) {
            LastprofilZeile z(nullptr, onr--, zeile.stempel, 0x0001);
            z.Kanal[0].Berechnet = 1;
            z.Kanal[0].Verbrauch.Setzen(1, 0.5);
            z.AusgebenExcel(schreiber, 1, kopf);
            erwartet += std::string(zeile.kopf) + "\t0\t      0,5\t\r\n";
        }
    }
    EXPECT_EQ(lauf, erwartet);

    // Hours of no day, a letter for a digit: each row as it is alone.
    std::string einzeln;
    lauf.clear();
    {
        vako::Zahlenschreiber schreiber(lauf);
        Tabellenkopf kopf;
        int32_t onr = 500;
        for (const char* s : {"240301215400+01", "240301985400+01", "240301995400+01", "2403019x5400+01",
                              "240301975400+01", "240301975400+0x", "240301965400+01"}) {
            LastprofilZeile z(nullptr, onr--, s, 0x0001);
            z.AusgebenExcel(einzeln, 1);
            z.AusgebenExcel(schreiber, 1, kopf);
        }
    }
    EXPECT_EQ(lauf, einzeln);
}

// Four channels in many rows of one run, each mixing computed channels with and without a
// consumption, with flags of one and more digits or below 0, and a channel not computed;
// consumptions new to the run stand first, in the middle and last of their rows, between
// ones met before, and a day-change row carries its sums. Each row's cells are their own.
TEST(KanalTag, TabellenzeilenEinesLaufsMitVierKanaelen) {
    struct Kanal {
        bool berechnet;
        int flags;
        int stellen;  // -1: no consumption
        double wert;
        const char* zellen;  // the three cells as the row shows them
    };
    struct Zeile {
        bool tageswechsel;
        std::array<Kanal, 4> kanaele;
    };
    const Zeile zeilen[] = {
        {false, {{{true, 0, 1, 0.5, "\t0\t      0,5\t"}, {true, 12, -1, 0.0, "\t12\t\t"},
                  {false, 0, 1, 0.5, "\t\t\t"}, {true, 3, 2, 1.25, "\t3\t     1,25\t"}}}},
        {false, {{{true, 0, 1, 0.5, "\t0\t      0,5\t"}, {true, 12, -1, 0.0, "\t12\t\t"},
                  {false, 0, 1, 0.5, "\t\t\t"}, {true, 3, 2, 7.75, "\t3\t     7,75\t"}}}},
        {false, {{{true, 9, 3, -0.125, "\t9\t   -0,125\t"}, {true, -3, 0, 1234.0, "\t-3\t     1234\t"},
                  {true, 0, 2, 1.25, "\t0\t     1,25\t"}, {true, 3, 2, 7.75, "\t3\t     7,75\t"}}}},
        {true, {{{true, 0, 1, 0.5, "\t0\t      0,5\t    12,50"}, {true, 12, -1, 0.0, "\t12\t\t"},
                 {false, 0, 1, 0.5, "\t\t\t"}, {true, 3, 2, 1.25, "\t3\t     1,25\t"}}}},
        {false, {{{true, 1, 2, 1.25, "\t1\t     1,25\t"}, {true, 0, 1, 2.5, "\t0\t      2,5\t"},
                  {true, 130, 0, 1234.0, "\t130\t     1234\t"}, {true, 0, 1, 0.5, "\t0\t      0,5\t"}}}},
    };
    std::array<KanalSumme, KanalAnzahl> summen{};
    summen[0] = {1, 0, "    12.50"};
    summen[3] = {1, 0, "     2.25"};
    summen[3].Status = 8;  // a sum of such flags leaves its cell empty
    std::string lauf, erwartet;
    {
        vako::Zahlenschreiber schreiber(lauf);
        Tabellenkopf kopf;
        for (int runde = 0; runde < 300; ++runde) {
            for (const Zeile& zeile : zeilen) {
                LastprofilZeile z(nullptr, 42, Stempel, zeile.tageswechsel ? 0x1001 : 0x0001);
                erwartet += "02.03.2024\t00:30\tMEZ \t00042";
                for (std::size_t i = 0; i < 4; ++i) {
                    const Kanal& k = zeile.kanaele[i];
                    z.Kanal[i].Berechnet = k.berechnet ? 1 : 0;
                    z.Kanal[i].Flags = static_cast<int16_t>(k.flags);
                    if (k.stellen >= 0) z.Kanal[i].Verbrauch.Setzen(k.stellen, k.wert);
                    erwartet += k.zellen;
                }
                erwartet += "\r\n";
                z.AusgebenExcelMehr(schreiber, 4, summen, kopf);
            }
        }
    }
    EXPECT_EQ(lauf, erwartet);
}

// The value cells of a row take the first '.' of their text as ',', wherever it stands and
// however long the text is; a text without one stays as it is. A consumption of more
// decimals than the usual formats is written as "%9.*f" writes it. Integer cells keep
// every digit and their sign.
TEST(KanalTag, TabellenzeileMitLangenTextenUndZahlen) {
    LastprofilZeile z(nullptr, 123456, "24030123-500+01", 0x00001001);  // minute "-5", as atoi reads it
    const struct {
        int stellen;
        double wert;
    } verbraeuche[] = {{1, 123456789012.0}, {0, 1234.0}, {1, 12345678.9}, {7, -1.5}};
    const int flags[] = {12, -1, 0, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        z.Kanal[i].Berechnet = 1;
        z.Kanal[i].Flags = flags[i];
        z.Kanal[i].Verbrauch.Setzen(verbraeuche[i].stellen, verbraeuche[i].wert);
    }
    std::array<KanalSumme, KanalAnzahl> summen{};
    summen[0] = {1, 0, "1.2.3"};
    summen[1] = {1, 7, "     12.3456789"};
    summen[2] = {1, 8, "     3.00"};
    summen[3] = {1, 0, "  -12.0000001"};
    std::string aus;
    z.AusgebenExcelMehr(aus, 4, summen);
    EXPECT_EQ(aus,
              "02.03.2024\t00:-5\tMEZ \t123456"
              "\t12\t123456789012,0\t1,2.3"
              "\t-1\t     1234\t     12,3456789"
              "\t0\t12345678,9\t"
              "\t3\t-1,5000000\t  -12,0000001\r\n");
}
