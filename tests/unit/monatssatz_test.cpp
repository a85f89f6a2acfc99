// Month split of the load-profile days: the month each reading closes, the completed
// billing times, the records and their statistics.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "lastprofiltag.h"
#include "monatssatz.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

using namespace vako;
using namespace vako::dll;

namespace {

// `anzahl` consecutive calendar days from the given one, as YY-MM-DD.
std::vector<druck_test::Tag> Tagesfolge(int jahr, unsigned monat, unsigned tag, int anzahl) {
    using namespace std::chrono;
    std::vector<druck_test::Tag> tage;
    // sys_days counts single days, so adding one day crosses month ends and leap days correctly.
    // The conversion back to year, month and day happens afresh for each day.
    sys_days d = year_month_day{year{jahr}, month{monat}, day{tag}};
    for (int i = 0; i < anzahl; ++i, d += days{1}) {
        year_month_day ymd{d};
        tage.push_back({Format("%02d-%02u-%02u", {static_cast<int>(ymd.year()) % 100,
                                                  static_cast<unsigned>(ymd.month()),
                                                  static_cast<unsigned>(ymd.day())}),
                        druck_test::Werte(24, 1)});
    }
    return tage;
}

class Monatssatz : public ::testing::Test {
protected:
    // The defaults are hourly values, 24 * 60 = 1440 minutes, and a day that changes at 06:00. A
    // test that needs another device type or day-change hour overwrites them before it splits the
    // months.
    void SetUp() override {
        ZustandZuruecksetzen();
        gTelegramm.MpProTag = 24;
        gTelegramm.Messperiode = 60;
        gTelegramm.Tageswechsel = 6;
        gTelegramm.Geraetetyp = "XYZ";
        gTelegramm.AnzahlAbschluesse = 0;
        // With GerTypNr 0 a last month of a single day can be dropped, see
        // EinTaegigerLetzterMonatFaelltWeg. The value 1 keeps such months, so the other tests can
        // count on each month they list.
        gAuftrag.GerTypNr = 1;
    }

    void Liste(const std::vector<druck_test::Tag>& tage) {
        druck_test::ListeBauen(tage);
        // Bis must follow the last listed day, because ZaehlerstandSuchen accepts the current
        // reading only if the days reach it. The list must not be empty here.
        gTelegramm.Bis = LastprofilListe->Letzter()->Datum;
    }

    // Fills one table entry but leaves AnzahlAbschluesse alone; the test has to set the count
    // itself, or the entry is not valid. MonatsDatum is left for MonateBilden to work out.
    void Ablesung(int i, const char* datum, const char* zeit, int eigeneZeit) {
        AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(i)];
        e.Datum = datum;
        e.Zeit = zeit;
        e.EigeneZeit = eigeneZeit;
    }
};

}  // namespace

TEST_F(Monatssatz, DreiMonateMitIhrenAblesungen) {
    // The 46 days split into 15 in January, 28 in February and 3 in March.
    Liste(Tagesfolge(2015, 1, 17, 46));  // 17.01. .. 03.03.
    Ablesung(0, "15-03-03", "10:30", 1);
    Ablesung(1, "15-03-01", "06:00", 1);
    Ablesung(2, "15-02-01", "06:00", 1);
    gTelegramm.AnzahlAbschluesse = 3;
    MonateBilden();

    // A reading taken at the day-change hour closes the day before: 15-03-01 06:00 belongs to
    // 15-02-28. The current one at 10:30 lies after the change and stays on its own date.
    EXPECT_EQ(gAbschlusstabelle[0].MonatsDatum, "15-03-03");
    EXPECT_EQ(gAbschlusstabelle[1].MonatsDatum, "15-02-28");
    EXPECT_EQ(gAbschlusstabelle[2].MonatsDatum, "15-01-31");
    ASSERT_EQ(gTelegramm.AnzahlMonate, 3);
    // anfang and ende are indexes into the table of readings, -1 where there is none. The reading
    // that ends a month also starts the next, so January's ende 2 returns as February's anfang.
    // The indexes fall as the months advance, because the table holds the newest reading first.
    struct Erwartet { const char* datum; int tage, anfang, ende; const char* erster; };
    const Erwartet erwartet[] = {
        {"15-01-17", 15, -1, 2, "15-01-17"},
        {"15-02-01", 28, 2, 1, "15-02-01"},
        {"15-03-01", 3, 1, 0, "15-03-01"},
    };
    for (int i = 0; i < 3; ++i) {
        const MonatsSatz& m = MonatsSaetze[static_cast<std::size_t>(i)];
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(m.Datum, e.datum) << i;
        EXPECT_EQ(m.TageAnzahl, e.tage) << i;
        EXPECT_EQ(m.AnfangIndex, e.anfang) << i;
        EXPECT_EQ(m.EndeIndex, e.ende) << i;
        ASSERT_NE(m.ErsterTag, nullptr);
        EXPECT_EQ(m.ErsterTag->Datum, e.erster) << i;
    }
    // the day statistics ran on the whole list
    EXPECT_EQ(LastprofilListe->WochentagNr, 6);  // 17.01.2015 was a Saturday
    EXPECT_EQ(LastprofilListe->Letzter()->Tagessumme, 24);
}

TEST_F(Monatssatz, ZaehlerstandSuchenNachMonat) {
    // The month dates are set by hand, so the search is tested without MonateBilden. Entries 0 and
    // 2 both lie in March: the search takes the first match, and entry 2 would show up if it went
    // on after refusing entry 0.
    gAbschlusstabelle[0].MonatsDatum = "15-03-05";
    gAbschlusstabelle[1].MonatsDatum = "15-02-28";
    gAbschlusstabelle[2].MonatsDatum = "15-03-31";
    gAbschlusstabelle[3].MonatsDatum = "15-01-31";
    struct Fall { const char* bis; int anzahl; const char* tag; int index; };
    const Fall faelle[] = {
        {"15-03-05", 3, "15-03-01", 0},
        {"15-03-09", 3, "15-03-20", 0},
        {"15-03-05", 3, "15-02-10", 1},
        {"15-03-05", 3, "15-01-10", -1},
        // the current reading counts only when the days reach it; no later entry is tried
        {"15-03-04", 3, "15-03-01", -1},
        // entries behind the count are not valid
        {"15-03-05", 3, "15-01-01", -1},
        {"15-03-05", 4, "15-01-01", 3},
        {"15-03-05", 0, "15-03-01", -1},
    };
    for (const Fall& f : faelle) {
        gTelegramm.Bis = f.bis;
        gTelegramm.AnzahlAbschluesse = f.anzahl;
        EXPECT_EQ(ZaehlerstandSuchen(f.tag), f.index) << f.bis << " " << f.anzahl << " " << f.tag;
    }
}

TEST_F(Monatssatz, AblesungenOhneEigeneZeitBekommenDenMonatsanfang) {
    struct Fall { const char* datum; const char* zeit; int eigeneZeit, tageswechsel;
                  const char* monatsDatum; const char* neuDatum; const char* neuZeit; };
    // A reading without its own time is moved to the end of the month it closes: with day change 6
    // that is the first of the next month at 06:00, with day change 0 the last day at 24:00. The
    // day is chosen by the full hour, so 06:15 still counts to the day before with day change 6,
    // and 07:00 no longer does.
    const Fall faelle[] = {
        {"15-03-31", "23:59", 0, 6, "15-03-31", "15-04-01", "06:00"},
        {"15-03-31", "23:59", 0, 0, "15-03-31", "15-03-31", "24:00"},
        {"15-04-01", "06:00", 0, 6, "15-03-31", "15-04-01", "06:00"},
        // before the day-change hour: the gas day of the day before, still December
        {"15-12-15", "12:00", 0, 23, "15-12-14", "16-01-01", "23:00"},
        {"16-02-10", "10:00", 0, 0, "16-02-10", "16-02-29", "24:00"},
        // a reading with its own time stamp keeps it
        {"15-04-01", "06:00", 1, 6, "15-03-31", "15-04-01", "06:00"},
        {"15-04-01", "06:15", 1, 6, "15-03-31", "15-04-01", "06:15"},
        {"15-04-01", "07:00", 1, 6, "15-04-01", "15-04-01", "07:00"},
    };
    for (const Fall& f : faelle) {
        gTelegramm.Tageswechsel = f.tageswechsel;
        Liste({{"15-03-30", druck_test::Werte(24, 1)}});
        // Entry 0 holds the current reading, so the reading under test goes into entry 1.
        Ablesung(0, "15-03-30", "12:00", 1);
        Ablesung(1, f.datum, f.zeit, f.eigeneZeit);
        gTelegramm.AnzahlAbschluesse = 2;
        for (int lauf = 0; lauf < 2; ++lauf) {  // a second split leads to the same month
            MonateBilden();
            const AbschlussEintrag& e = gAbschlusstabelle[1];
            if (lauf == 0) {
                EXPECT_EQ(e.MonatsDatum, f.monatsDatum) << f.datum << " " << f.zeit;
            }
            // Only year and month are compared, since completing the time may move the day. The
            // reading of 15-12-15 becomes 16-01-01 23:00, which the second run assigns to the last
            // day of December instead of the 14th.
            EXPECT_EQ(e.MonatsDatum.substr(0, 5), std::string(f.monatsDatum).substr(0, 5)) << f.datum << " " << lauf;
            EXPECT_EQ(e.Datum, f.neuDatum) << f.datum << " " << f.zeit;
            EXPECT_EQ(e.Zeit, f.neuZeit) << f.datum << " " << f.zeit;
        }
    }
}

TEST_F(Monatssatz, GeraetetypPlvBehaeltZeitenVorDemTageswechselImKalendertag) {
    // "PLV" devices count a time before the day-change hour in its own calendar day, so
    // such a reading on the 1st closes the new month, not the one before.
    struct Fall { const char* typ; const char* zeit; int eigeneZeit;
                  const char* monatsDatum; const char* neuDatum; const char* neuZeit; };
    // For "PLV" only the hours before the day change stay in their calendar day: 05:00 on 1 April
    // is April, while 06:30, in the day-change hour itself, still closes 31 March. In the last
    // case the reading belongs to April, so its completed time is the end of April, 15-05-01
    // 06:00.
    const Fall faelle[] = {
        {"PLV", "05:00", 1, "15-04-01", "15-04-01", "05:00"},
        {"XYZ", "05:00", 1, "15-03-31", "15-04-01", "05:00"},
        {"PLV", "06:30", 1, "15-03-31", "15-04-01", "06:30"},
        {"PLV", "07:00", 1, "15-04-01", "15-04-01", "07:00"},
        {"PLV", "05:00", 0, "15-04-01", "15-05-01", "06:00"},
    };
    for (const Fall& f : faelle) {
        gTelegramm.Geraetetyp = f.typ;
        // One day on each side of the month end makes March record 0 and April record 1.
        Liste({{"15-03-31", druck_test::Werte(24, 1)}, {"15-04-01", druck_test::Werte(24, 1)}});
        Ablesung(0, "15-04-01", "12:00", 1);
        Ablesung(1, "15-04-01", f.zeit, f.eigeneZeit);
        gTelegramm.AnzahlAbschluesse = 2;
        MonateBilden();
        const AbschlussEintrag& e = gAbschlusstabelle[1];
        EXPECT_EQ(e.MonatsDatum, f.monatsDatum) << f.typ << " " << f.zeit;
        EXPECT_EQ(e.Datum, f.neuDatum) << f.typ << " " << f.zeit;
        EXPECT_EQ(e.Zeit, f.neuZeit) << f.typ << " " << f.zeit;
        // March closes with this reading only when it belongs to March
        const bool maerz = std::string(f.monatsDatum) == "15-03-31";
        // If the reading under test falls into April, so do both entries, and March is left
        // without a closing reading.
        EXPECT_EQ(MonatsSaetze[0].EndeIndex, maerz ? 1 : -1) << f.typ << " " << f.zeit;
        MonateBilden();  // the completed time stamp leads back to the same month
        EXPECT_EQ(gAbschlusstabelle[1].MonatsDatum.substr(0, 5), std::string(f.monatsDatum).substr(0, 5));
    }
}

TEST_F(Monatssatz, EinTaegigerLetzterMonatFaelltWeg) {
    struct Fall { int jahrTag[3]; int anzahl, gerTypNr, tageswechsel, monate; };
    // The last month goes only if it has a single day, GerTypNr is 0 and the day-change hour is
    // not 0; the cases change one condition at a time. A list of just four days keeps it, and so
    // does a list with no other month. The single day of February at the start of the first case
    // is kept, which leaves February and March.
    const Fall faelle[] = {
        {{2015, 2, 28}, 33, 0, 6, 2},  // 28.02. .. 01.04.: the April gas day is dropped
        {{2015, 2, 28}, 33, 1, 6, 3},
        {{2015, 2, 28}, 33, 0, 0, 3},
        {{2015, 3, 29}, 4, 0, 6, 2},   // four days only
        {{2015, 4, 1}, 1, 0, 6, 1},    // the only month
        {{2015, 2, 27}, 35, 0, 6, 3},  // the last month has two days
    };
    for (const Fall& f : faelle) {
        gAuftrag.GerTypNr = static_cast<int16_t>(f.gerTypNr);
        gTelegramm.Tageswechsel = f.tageswechsel;
        Liste(Tagesfolge(f.jahrTag[0], static_cast<unsigned>(f.jahrTag[1]), static_cast<unsigned>(f.jahrTag[2]),
                         f.anzahl));
        MonateBilden();
        EXPECT_EQ(gTelegramm.AnzahlMonate, f.monate) << f.anzahl << " " << f.gerTypNr << " " << f.tageswechsel;
        // Dropping a month shortens only the month records; the day count stays as it was.
        EXPECT_EQ(gTelegramm.AnzahlTage, f.anzahl);
    }
}

TEST_F(Monatssatz, HoechstensDreizehnMonate) {
    // The 424 days are 365 + 31 + 28 and cover 14 months. The records are filled from the oldest
    // month on, so February 2015 is the one that gets none.
    Liste(Tagesfolge(2014, 1, 1, 424));  // 01.01.2014 .. 28.02.2015
    MonateBilden();
    ASSERT_EQ(gTelegramm.AnzahlMonate, 13);
    EXPECT_EQ(MonatsSaetze[12].Datum, "15-01-01");
    EXPECT_EQ(MonatsSaetze[12].TageAnzahl, 31);
    EXPECT_EQ(MonatsSaetze[1].Datum, "14-02-01");
    EXPECT_EQ(MonatsSaetze[1].TageAnzahl, 28);
}

namespace {

// maxIndex and minIndex are period numbers from 1; 0 means that the day has no such period.
// Weekdays run from 1 for Monday to 7 for Sunday.
struct Handtag {
    int wochentag, wertAnzahl, tagessumme, maxIndex, maxWert, minIndex, minWert;
};

// Days whose statistics are set by hand, so the month statistics alone are seen.
MonatsSatz SatzAusTagen(const std::vector<Handtag>& tage, int tageAnzahl) {
    std::vector<druck_test::Tag> leer;
    // The days need neither values nor different dates, since the figures that the month
    // statistics read are written over them below.
    for (std::size_t i = 0; i < tage.size(); ++i) leer.push_back({"15-06-01", {}});
    druck_test::ListeBauen(leer);
    LastprofilTag* t = LastprofilListe;
    for (const Handtag& h : tage) {
        t->WochentagNr = h.wochentag;
        t->WertAnzahl = h.wertAnzahl;
        t->Tagessumme = h.tagessumme;
        t->MaxIndex = h.maxIndex;
        t->MinIndex = h.minIndex;
        // Index 0 stands for "no period", so there is no value to store for it.
        if (h.maxIndex) t->WertSetzen(h.maxIndex, h.maxWert);
        if (h.minIndex) t->WertSetzen(h.minIndex, h.minWert);
        t = t->Folgetag;
    }
    MonatsSatz m;
    // The first day and the number of days are all that Statistik gets; it walks the list from
    // there. The returned record still points into the global list, so its ErsterTag must not be
    // used after the next call has rebuilt that list.
    m.ErsterTag = LastprofilListe;
    m.TageAnzahl = tageAnzahl;
    m.Statistik();
    return m;
}

}  // namespace

TEST_F(Monatssatz, MonatsstatistikBehaeltBeiGleichstandDenFrueherenTag) {
    const std::vector<Handtag> tage = {
        {3, 24, 100, 2, 40, 5, 3},
        {6, 24, 300, 1, -1, 4, 3},    // -1 is the largest unsigned value; 3 ties with day 1
        {7, 0, -50, 0, 0, 0, 0},      // no values: no extreme day, still summed
        {1, 10, 300, 3, 40, 1, 2},    // ties with day 2's total
        {5, 24, -20, 0, 0, 0, 0},
    };
    MonatsSatz m = SatzAusTagen(tage, 5);
    // The results are day numbers within the month, from 1. Days 2 and 4 tie at 300 and the
    // earlier one stays. Day 3 has the lowest total, -50, but no values, so day 5 with -20 is the
    // smallest.
    EXPECT_EQ(m.TagMaxSumme, 2);
    EXPECT_EQ(m.TagMinSumme, 5);
    EXPECT_EQ(m.TagMaxMp, 2);
    EXPECT_EQ(m.TagMinMp, 4);
    // Monday to Friday are days 1, 4 and 5: 100 + 300 - 20 = 380. The weekend is days 2 and 3: 300
    // - 50 = 250, so the empty day does enter the sum.
    EXPECT_EQ(m.SummeMoFr, 380);
    EXPECT_EQ(m.SummeSaSo, 250);
    EXPECT_EQ(m.Monatssumme, 630);

    // the record ends after its own days
    MonatsSatz vier = SatzAusTagen(tage, 4);
    // Without day 5 the smallest total is the 100 of day 1; the -50 of day 3 is still passed over.
    EXPECT_EQ(vier.TagMinSumme, 1);
    EXPECT_EQ(vier.SummeMoFr, 400);
    EXPECT_EQ(vier.Monatssumme, 650);
}

TEST_F(Monatssatz, MonatOhneWerteHatKeineExtremtage) {
    // A negative value count is treated like 0. A result of 0 means "no day", which cannot be
    // confused with a real day because days count from 1.
    MonatsSatz m = SatzAusTagen({{1, 0, 0, 0, 0, 0, 0}, {2, -3, 0, 0, 0, 0, 0}}, 2);
    EXPECT_EQ(m.TagMaxSumme, 0);
    EXPECT_EQ(m.TagMinSumme, 0);
    EXPECT_EQ(m.TagMaxMp, 0);
    EXPECT_EQ(m.TagMinMp, 0);
    EXPECT_EQ(m.Monatssumme, 0);
}

TEST_F(Monatssatz, MonateStatistikFuelltNurDieSaetzeInGebrauch) {
    Liste({{"15-05-31", druck_test::Werte(24, 2, {{5, 9}})}, {"15-06-01", druck_test::Werte(24, 1)}});
    // The 77 is a marker in the first record behind the two in use. It is set before both calls,
    // so it would also reveal a split that clears unused records.
    MonatsSaetze[2].TagMaxSumme = 77;
    // The split must come first: it sets AnzahlMonate and the first day of each record, on which
    // the statistics depend.
    MonateBilden();
    MonateStatistik();
    ASSERT_EQ(gTelegramm.AnzahlMonate, 2);
    EXPECT_EQ(MonatsSaetze[0].Monatssumme, 23 * 2 + 9);
    EXPECT_EQ(MonatsSaetze[0].TagMaxMp, 1);
    EXPECT_EQ(MonatsSaetze[1].Monatssumme, 24);
    EXPECT_EQ(MonatsSaetze[2].TagMaxSumme, 77);
}
