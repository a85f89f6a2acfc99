// Finishing a reading: first and last day, the current reading's time stamp, the
// move to gas days (with gaps, day-change hour 24 and one value a day) and the trimming
// of the newest days at the device time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "auftrag.h"
#include "einlesungabschliessen.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"
#include "wassertag.h"

using namespace vako;
using namespace vako::dll;

namespace {

// Values from..to, one per period.
using Abschnitt = std::pair<int, int>;
// Both ends of a pair are included, so {{107, 124}, {201, 206}} gives 18 + 6 = 24 values and {0,
// 0} gives a single zero. A pair whose first number is the larger one adds nothing.
std::vector<int32_t> Folge(std::initializer_list<Abschnitt> abschnitte) {
    std::vector<int32_t> w;
    for (const Abschnitt& a : abschnitte)
        for (int v = a.first; v <= a.second; ++v) w.push_back(v);
    return w;
}

// The code under test works on global state, so the fixture clears that state before and after
// each test. Its helpers build the day list, set the device clock and turn the result into values
// that compare easily.
class Abschliessen : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, because it would wipe the settings below. Some tests call
        // SetUp again between cases to drop the day list and results of the case before.
        ZustandZuruecksetzen();
        Telegrammdaten& t = gTelegramm;
        t.Geraetetyp = "QED";
        // 24 periods of 60 minutes fill the 1440 minutes of a day. With day change at 6, the move
        // to gas days is 6 * 60 / 60 = 6 periods. A test that changes the period count must change
        // the period length with it.
        t.MpProTag = 24;
        t.Messperiode = 60;
        t.Tageswechsel = 6;
        gAuftrag.GerTypNr = 0;
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    // Days oldest first as the readers leave them; the day at position i (from 1)
    // holds i * 100 + p in period p.
    static void TageBauen(std::initializer_list<const char*> daten) {
        const int n = gTelegramm.MpProTag;
        std::vector<const char*> d(daten);
        // Each new node goes in front of the list, so building from the last date to the first
        // leaves the oldest day at the head. The test and decrement in one expression let the
        // unsigned index stop after 0 without wrapping.
        for (std::size_t i = d.size(); i-- > 0;) {
            LastprofilListe = new LastprofilTag(LastprofilListe, d[i], n);
            // Here i counts from 0, hence the + 1: the first date gets 101, 102 and so on, the
            // second 201, 202. A value found in the wrong place after the move thus tells which
            // day and period it came from.
            for (int p = 1; p <= n; ++p) LastprofilListe->WertSetzen(p, static_cast<int32_t>((i + 1) * 100) + p);
        }
        gTelegramm.AnzahlTage = static_cast<int>(d.size());
    }

    static void Geraetezeit(const char* datum, const char* zeit) {
        gTelegramm.GeraeteDatum = datum;
        gTelegramm.GeraeteZeit = zeit;
    }

    // Days are counted from 1, oldest first. Asking for a day behind the end throws, so a list
    // that came out too short fails the test instead of following a null pointer.
    static const LastprofilTag& Tag(int nr) {
        const LastprofilTag* t = LastprofilListe;
        for (int i = 1; i < nr && t; ++i) t = t->Naechster();
        if (!t) throw std::runtime_error("kein solcher Tag");
        return *t;
    }

    // Periods are numbered from 1, so slot 0 is left out. The result covers every slot and not
    // just the first WertAnzahl, which lets tests see what stands behind the valid values.
    static std::vector<int32_t> Werte(int nr) {
        const std::vector<int32_t>& w = Tag(nr).Werte;
        return std::vector<int32_t>(w.begin() + 1, w.end());
    }

    // "date:count" of every day, oldest first.
    static std::string Tage() {
        std::string s;
        for (const LastprofilTag* t = LastprofilListe; t; t = t->Naechster())
            s += (s.empty() ? "" : " ") + t->Datum + ":" + std::to_string(t->WertAnzahl);
        return s;
    }
};

}  // namespace

// Without days both ends of the range become the placeholder, and the time stamp is not written:
// entry 0 keeps its old texts and EigeneZeit stays 0, although a device time is set.
TEST_F(Abschliessen, OhneTage) {
    AbschlussEintrag& e = gAbschlusstabelle[0];
    e.Datum = "alt";
    e.Zeit = "alt";
    Geraetezeit("24-03-03", "10:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.Von, "--.--.--");
    EXPECT_EQ(gTelegramm.Bis, "--.--.--");
    EXPECT_EQ(e.Datum, "alt");
    EXPECT_EQ(e.Zeit, "alt");
    EXPECT_EQ(e.EigeneZeit, 0);
}

TEST_F(Abschliessen, NurWassertage) {
    // Newest date first, since each node is put in front; the list ends up oldest first.
    for (const char* d : {"24-03-03", "24-03-02", "24-03-01"}) WasserListe = new WasserTag(WasserListe, d);
    gTelegramm.AnzahlTage = 3;
    Geraetezeit("24-03-03", "10:30:15");
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.Von, "24-03-01");
    EXPECT_EQ(gTelegramm.Bis, "24-03-03");
    EXPECT_EQ(gAbschlusstabelle[0].Datum, "24-03-03");
    // The seconds are cut off: 10:30:15 becomes 10:30.
    EXPECT_EQ(gAbschlusstabelle[0].Zeit, "10:30");
    EXPECT_EQ(gAbschlusstabelle[0].EigeneZeit, 1);
    // The newest day carries the device date, yet the count stays at 3, so the trimming leaves
    // water days alone.
    EXPECT_EQ(gTelegramm.AnzahlTage, 3);
}

TEST_F(Abschliessen, GastagUeberDenMonatswechsel) {
    TageBauen({"24-02-28", "24-02-29", "24-03-01"});
    Geraetezeit("24-03-10", "10:30:00");  // long after: nothing to trim
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.Von, "24-02-28");
    EXPECT_EQ(gTelegramm.Bis, "24-03-01");
    // Period 1 of the gas day is the old period 7, and its last six periods are the first six of
    // the next calendar day. 24-02-29 must count as the day after 24-02-28, and 24-03-01 as the
    // day after that.
    EXPECT_EQ(Werte(1), Folge({{107, 124}, {201, 206}}));
    EXPECT_EQ(Werte(2), Folge({{207, 224}, {301, 306}}));
    // The last day cannot be completed; its old tail is no longer valid.
    EXPECT_EQ(Werte(3), Folge({{307, 324}, {319, 324}}));
    EXPECT_EQ(Tage(), "24-02-28:24 24-02-29:24 24-03-01:18");
}

TEST_F(Abschliessen, GastagMitEinemKuerzerenTag) {
    // A day node with fewer slots than the period count: missing periods read as 0,
    // periods beyond its slots are not stored.
    TageBauen({"24-02-28", "24-03-01"});
    // The new node takes over the first day's successor before that link is redirected to it; the
    // other way round, 24-03-01 would be lost from the list.
    LastprofilTag* kurz = new LastprofilTag(LastprofilListe->Folgetag, "24-02-29", 4);
    for (int p = 1; p <= 4; ++p) kurz->WertSetzen(p, 900 + p);
    LastprofilListe->Folgetag = kurz;
    // The node was hooked in by hand, so the count set by TageBauen has to be raised as well.
    gTelegramm.AnzahlTage = 3;
    Geraetezeit("24-03-10", "10:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(Werte(1), Folge({{107, 124}, {901, 904}, {0, 0}, {0, 0}}));
    // The four slots take the old periods 7 to 10, which this short day does not have, hence four
    // zeros.
    EXPECT_EQ(Werte(2), std::vector<int32_t>({0, 0, 0, 0}));
    EXPECT_EQ(Werte(3), Folge({{207, 224}, {219, 224}}));
    EXPECT_EQ(Tage(), "24-02-28:24 24-02-29:4 24-03-01:18");
}

// Type numbers 1 and 3 keep calendar days even with day change 6, and day change 0 leaves nothing
// to move. In all three cases values and counts stay as they were built.
TEST_F(Abschliessen, OhneGastag) {
    struct Fall { int gerTypNr; int tageswechsel; };
    const Fall faelle[] = {{1, 6}, {3, 6}, {0, 0}};
    for (const Fall& f : faelle) {
        SetUp();
        gAuftrag.GerTypNr = static_cast<int16_t>(f.gerTypNr);
        gTelegramm.Tageswechsel = f.tageswechsel;
        TageBauen({"24-03-01", "24-03-02"});
        Geraetezeit("24-03-10", "10:30:00");
        EinlesungAbschliessen();
        EXPECT_EQ(Werte(1), Folge({{101, 124}})) << f.gerTypNr << " " << f.tageswechsel;
        EXPECT_EQ(Werte(2), Folge({{201, 224}})) << f.gerTypNr << " " << f.tageswechsel;
        EXPECT_EQ(Tage(), "24-03-01:24 24-03-02:24") << f.gerTypNr << " " << f.tageswechsel;
    }
}

TEST_F(Abschliessen, GastagMitLuecke) {
    // 24-02-29 is missing.
    TageBauen({"24-02-27", "24-02-28", "24-03-01"});
    Geraetezeit("24-03-10", "10:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(Werte(1), Folge({{107, 124}, {201, 206}}));
    // The next node is 24-03-01, not the following day, so its hours must not be borrowed. The day
    // keeps 24 - 6 = 18 valid periods, with its own old tail 219 to 224 behind them.
    EXPECT_EQ(Werte(2), Folge({{207, 224}, {219, 224}}));
    EXPECT_EQ(Werte(3), Folge({{307, 324}, {319, 324}}));
    EXPECT_EQ(Tage(), "24-02-27:24 24-02-28:18 24-03-01:18");
}

TEST_F(Abschliessen, KuerzenAmGeraetezeitpunkt) {
    struct Fall {
        const char* name;
        const char* typ;
        int gerTypNr;
        const char* datum;
        const char* zeit;
        const char* tage;  // the list afterwards
        const char* bis;
    };
    // A count is the number of whole periods since 6 o'clock: 10:30 gives 4, 23:59:59 gives 17.
    // Before 6 o'clock the device-date day goes and the day before is cut, 05:30 giving 23. A cut
    // only lowers a count, so a newest day already at 18 stays at 18. For PLV the device-date day
    // stays and its count may reach zero or below: 04:00 is 120 minutes early, giving -2, while
    // 05:30 gives 0.
    const Fall faelle[] = {
        {"im Gastag des Geraetedatums", "QED", 0, "24-03-03", "10:30:00", "24-03-01:24 24-03-02:24 24-03-03:4", "24-03-03"},
        {"kurz vor Mitternacht", "QED", 0, "24-03-03", "23:59:59", "24-03-01:24 24-03-02:24 24-03-03:17", "24-03-03"},
        {"vor dem Tageswechsel", "QED", 0, "24-03-03", "05:30:00", "24-03-01:24 24-03-02:23", "24-03-02"},
        {"genau am Tageswechsel", "QED", 0, "24-03-03", "06:00:00", "24-03-01:24 24-03-02:24", "24-03-02"},
        {"neuester Tag ist der Vortag", "QED", 0, "24-03-04", "05:30:00", "24-03-01:24 24-03-02:24 24-03-03:18", "24-03-03"},
        {"Vortag ohne Verschiebung", "QED", 1, "24-03-04", "05:30:00", "24-03-01:24 24-03-02:24 24-03-03:23", "24-03-03"},
        {"Vortag, Zeit im neuen Gastag", "QED", 0, "24-03-04", "10:30:00", "24-03-01:24 24-03-02:24 24-03-03:18", "24-03-03"},
        {"neuester Tag aelter", "QED", 0, "24-03-10", "05:30:00", "24-03-01:24 24-03-02:24 24-03-03:18", "24-03-03"},
        {"unsinnige Zeit", "QED", 0, "24-03-03", "99:99:99", "24-03-01:24 24-03-02:24 24-03-03:18", "24-03-03"},
        {"PLV vor dem Tageswechsel", "PLV", 0, "24-03-03", "05:30:00", "24-03-01:24 24-03-02:24 24-03-03:0", "24-03-03"},
        {"PLV weit vor dem Tageswechsel", "PLV", 0, "24-03-03", "04:00:00", "24-03-01:24 24-03-02:24 24-03-03:-2", "24-03-03"},
        {"Kalendertage gekuerzt", "QED", 1, "24-03-03", "10:30:00", "24-03-01:24 24-03-02:24 24-03-03:4", "24-03-03"},
        {"ohne Geraetedatum", "QED", 0, "", "", "24-03-01:24 24-03-02:24 24-03-03:18", "24-03-03"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        gTelegramm.Geraetetyp = f.typ;
        gAuftrag.GerTypNr = static_cast<int16_t>(f.gerTypNr);
        TageBauen({"24-03-01", "24-03-02", "24-03-03"});
        Geraetezeit(f.datum, f.zeit);
        EinlesungAbschliessen();
        EXPECT_EQ(Tage(), f.tage) << f.name;
        EXPECT_EQ(gTelegramm.Von, "24-03-01") << f.name;
        EXPECT_EQ(gTelegramm.Bis, f.bis) << f.name;
        EXPECT_EQ(gAbschlusstabelle[0].Datum, f.datum) << f.name;
        // Even a senseless or empty time is copied as it is, shortened to five characters:
        // 99:99:99 becomes 99:99.
        EXPECT_EQ(gAbschlusstabelle[0].Zeit, std::string(f.zeit).substr(0, 5)) << f.name;
        EXPECT_EQ(gAbschlusstabelle[0].EigeneZeit, 1) << f.name;
    }
    // The count follows the list when the device-date day goes.
    SetUp();
    TageBauen({"24-03-01", "24-03-02", "24-03-03"});
    Geraetezeit("24-03-03", "05:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
    // Day 2 has received 301 to 306 from the day that was then removed, so the move must run
    // before the trimming. The cut to 23 lowers the count only; value 306 is still in its slot.
    EXPECT_EQ(Werte(2), Folge({{207, 224}, {301, 306}}));
}

// With the day before missing there is nothing to fall back on, so the device-date day stays in
// the list with count 0 and remains the last day. 24-03-01 has 18 values because of the gap.
TEST_F(Abschliessen, VortagFehltVorDemGeraetedatum) {
    TageBauen({"24-03-01", "24-03-03"});
    Geraetezeit("24-03-03", "05:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(Tage(), "24-03-01:18 24-03-03:0");
    EXPECT_EQ(gTelegramm.Bis, "24-03-03");
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
}

TEST_F(Abschliessen, TageswechselVierundzwanzigVerschiebtGanzeTage) {
    gTelegramm.Tageswechsel = 24;
    TageBauen({"24-03-01", "24-03-02", "24-03-03"});
    Geraetezeit("24-03-10", "10:30:00");
    EinlesungAbschliessen();
    // Day change 24 moves by 24 periods, so each day takes over all values of its successor. The
    // last day has none and ends with count 0, but it stays in the list.
    EXPECT_EQ(Werte(1), Folge({{201, 224}}));
    EXPECT_EQ(Werte(2), Folge({{301, 324}}));
    EXPECT_EQ(Tage(), "24-03-01:24 24-03-02:24 24-03-03:0");

    // The gas day named after the day before holds the device date's hours.
    SetUp();
    gTelegramm.Tageswechsel = 24;
    TageBauen({"24-03-01", "24-03-02", "24-03-03"});
    Geraetezeit("24-03-03", "10:30:00");
    EinlesungAbschliessen();
    // The gas day 24-03-02 runs from midnight to midnight of 24-03-03, so at 10:30 it has 10 whole
    // hours. The day 24-03-03 would only begin at the next midnight and is removed.
    EXPECT_EQ(Tage(), "24-03-01:24 24-03-02:10");
    EXPECT_EQ(Werte(2), Folge({{301, 324}}));
    EXPECT_EQ(gTelegramm.Bis, "24-03-02");
}

// With a single value a day there is no part of a day to move, so the values keep their dates
// despite day change 6.
TEST_F(Abschliessen, EinWertProTagBleibtStehen) {
    gTelegramm.MpProTag = 1;
    gTelegramm.Messperiode = 1440;
    TageBauen({"24-03-01", "24-03-02", "24-03-03"});
    Geraetezeit("24-03-10", "10:30:00");
    EinlesungAbschliessen();
    EXPECT_EQ(Werte(1), (std::vector<int32_t>{101}));
    EXPECT_EQ(Werte(2), (std::vector<int32_t>{201}));
    EXPECT_EQ(Werte(3), (std::vector<int32_t>{301}));
    EXPECT_EQ(Tage(), "24-03-01:1 24-03-02:1 24-03-03:1");

    // The running day at the device date is not complete.
    SetUp();
    gTelegramm.MpProTag = 1;
    gTelegramm.Messperiode = 1440;
    TageBauen({"24-03-01", "24-03-02", "24-03-03"});
    Geraetezeit("24-03-03", "10:30:00");
    EinlesungAbschliessen();
    // At 10:30 no whole period of 1440 minutes has passed since 6 o'clock, so the device-date day
    // goes. The value of 24-03-02 is complete and stays.
    EXPECT_EQ(Tage(), "24-03-01:1 24-03-02:1");
    EXPECT_EQ(gTelegramm.Bis, "24-03-02");
}

TEST_F(Abschliessen, LangeKetteHinterDemVortag) {
    // A hostile telegram: the device-date day a hundred thousand times.
    for (int i = 0; i < 100000; ++i) LastprofilListe = new LastprofilTag(LastprofilListe, "24-03-03", 24);
    LastprofilListe = new LastprofilTag(LastprofilListe, "24-03-02", 24);
    gTelegramm.AnzahlTage = 100001;
    Geraetezeit("24-03-03", "05:30:00");
    EinlesungAbschliessen();
    // Only the day before is left, cut to the 23 whole hours between 06:00 and 05:30, and the day
    // count has to fall from 100001 to 1 along with the list.
    EXPECT_EQ(Tage(), "24-03-02:23");
    EXPECT_EQ(gTelegramm.AnzahlTage, 1);
    EXPECT_EQ(gTelegramm.Bis, "24-03-02");
}

namespace {

// The text "JJ-MM-TT" of a calendar day; two-digit years stand for 2000-2098, 99 for 1999.
std::string JjMmTt(std::chrono::year_month_day t) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d-%02u-%02u", static_cast<int>(t.year()) % 100, static_cast<unsigned>(t.month()),
                  static_cast<unsigned>(t.day()));
    return s;
}

}  // namespace

TEST_F(Abschliessen, GastagNurMitDemKalendertagDanach) {
    // Two days in a row of the list join into a gas day exactly when the second is the
    // calendar day after the first: every day of the years the texts stand for, with the
    // day after, the day after that, and the day before; then texts of days beyond their
    // month, which count as the days they run into, and texts of other forms.
    using namespace std::chrono;
    std::vector<std::pair<std::string, std::string>> verbunden, getrennt;
    for (sys_days d = sys_days{1999y / January / 1}; d < sys_days{2098y / December / 31}; d += days{1}) {
        verbunden.emplace_back(JjMmTt(d), JjMmTt(d + days{1}));
        getrennt.emplace_back(JjMmTt(d), JjMmTt(d + days{2}));
        getrennt.emplace_back(JjMmTt(d + days{1}), JjMmTt(d));
    }
    // The day before is a text of two year digits: 99 (1999) follows 98 as 00 follows 99.
    verbunden.emplace_back("98-12-31", "99-01-01");
    verbunden.emplace_back("99-12-31", "00-01-01");
    verbunden.emplace_back("99-02-28", "99-03-01");  // 1999 is no leap year
    for (const char* p : {"24-02-29 24-02-30", "23-02-28 23-02-29", "24-04-30 24-04-31", "24-12-31 24-13-01",
                          "24-03-14 24x03y15", "24-01-31 24x02y01", "23-12-30 24-00-31", "24-03-14 24-03-15 "})
        verbunden.emplace_back(std::string(p, 8), std::string(p + 9));
    for (const char* p : {"24-02-29 24-02-31", "23-12-31 24-00-31", "24-03-14 24-3-15", "24-03-1  24-03-15",
                          "24-02-28 24-03-01", "23-02-29 23-03-01", "00-02-28 00-03-01", "24-03-14 24-03-1x"})
        getrennt.emplace_back(std::string(p, 8), std::string(p + 9));
    for (const bool erwartet : {true, false}) {
        for (const auto& [erster, zweiter] : erwartet ? verbunden : getrennt) {
            ZustandZuruecksetzen();
            SetUp();
            LastprofilListe = new LastprofilTag(nullptr, zweiter, 24);
            LastprofilListe = new LastprofilTag(LastprofilListe, erster, 24);
            gTelegramm.AnzahlTage = 2;
            TageswechselVerschieben();
            // A day without the one after it loses the periods of its gas day that lie there.
            EXPECT_EQ(LastprofilListe->WertAnzahl, erwartet ? 24 : 18) << erster << " " << zweiter;
        }
    }
}
