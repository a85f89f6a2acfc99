// The month printout: whole pages compared with hand-written files, the failures,
// and the lines that a too wide value or a one-day month change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "lastprofiltag.h"
#include "monatschreiben.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::dll;

namespace {

using druck_test::ZeilenVon;

std::string Erwartet(const std::string& name) { return druck_test::Erwartet("monat", name); }

// 60-minute values of 0.1 m3 without day change, the clocks in summer time.
class Monatsausdruck : public druck_test::Ausdruck {
protected:
    // The base class gets the output name and the function under test, so the tests below only
    // fill the global state and call Drucken().
    Monatsausdruck() : Ausdruck("monat.txt", MonatSchreiben) {}

    // Some tests call this again inside their loops, so that each case starts from these values
    // and not from what the case before left behind.
    void SetUp() override {
        Ausdruck::SetUp();
        druck_test::Messperiode(24, 60, "60 Min");
        // With the factor 0.1 a stored 10 prints as 1,0: a day of 22 values of 10, one of 50 and
        // one of 2 adds up to 272 and prints as 27,2.
        druck_test::Skala(0, 0.1, 1);
        gTelegramm.Wertformat5 = "%5.1lf";
        gTelegramm.PcZeitZone = 1;
        gTelegramm.Zeitzonen.GeraeteZone = 1;
    }
};

}  // namespace

TEST_F(Monatsausdruck, ZweiMonateMitUnvollstaendigemLetztenTag) {
    // The clock change lies one day before the first listed day, so the whole list falls after it.
    gTelegramm.Zeitzonen.Eintrag[0] = {"15-03-29", 0};
    // Only the first ten values of the last day count. The 999 behind them are markers: a page
    // that read past the day's count of 10 would show them in its extremes and sums. The ten
    // values add up to 9 * 3 + 9 = 36, which is 3.6 m3.
    std::vector<int32_t> letzter = druck_test::Werte(24, 999);
    for (int i = 0; i < 10; ++i) letzter[static_cast<std::size_t>(i)] = 3;
    letzter[3] = 9;
    Liste({
        {"15-03-30", druck_test::Werte(24, 10, {{8, 50}, {3, 2}})},
        {"15-03-31", druck_test::Werte(24, 20, {{18, 100}, {5, 1}})},
        {"15-04-01", druck_test::Werte(24, 5, {{12, 7}, {1, 0}})},
        {"15-04-02", letzter, 10},
    });
    // The table runs from the newest reading to the oldest: entry 0 is the current one, entry 1
    // the one at the start of April. Both are valid only through the count set below.
    gAbschlusstabelle[0] = {"15-04-02", "10:15", "", "   1234.5", 1, "", "", ""};
    gAbschlusstabelle[1] = {"15-04-01", "00:00", "", "   1200.3", 1, "", "", ""};
    gTelegramm.AnzahlAbschluesse = 2;
    EXPECT_EQ(Drucken(), Erwartet("zwei_monate.txt"));
}

TEST_F(Monatsausdruck, MittelwerteOhneMonatsauswertung) {
    Telegrammdaten& t = gTelegramm;
    // The texts are filled up with blanks to their fixed widths, 14 characters for the name and 4
    // for the unit, just as the IEC reader stores them.
    t.Geraetename = "DRUCK-07      ";
    t.Geraetetyp = "XYZ";
    t.Version = "";
    t.Einheit = "bar ";
    druck_test::Messperiode(1, 1440, "24 Std");
    druck_test::Skala(6, 1.0, 0);
    t.PcZeit = "        ";
    t.PcZeitZone = 0;
    t.GeraeteZeit = "09:00:00";
    t.Zeitzonen.GeraeteZone = 0;
    // These two texts are what the IEC reader leaves when a telegram carries no battery code, so
    // the page must cope with them.
    t.BattKap = "?? % ";
    t.BattWechsel = "--------";
    gAuftrag.GerTypNr = 0;
    druck_test::UeberschriftSetzen("");
    druck_test::KanNameSetzen("");
    Liste({{"15-06-05", {4}}, {"15-06-06", {5}}, {"15-06-07", {3}}, {"15-06-08", {6}}});
    EXPECT_EQ(Drucken(), Erwartet("mittelwert.txt"));
}

TEST_F(Monatsausdruck, MittelwerteinheitenErkennt) {
    struct Fall { const char* einheit; bool mittelwert; };
    const Fall faelle[] = {
        {"bar ", true}, {"mbar", true}, {"°C  ", true}, {"K   ", true}, {"m3  ", false}, {"kWh ", false},
    };
    // Everything but the unit is the same in each round, so the unit alone decides between means
    // and consumptions, even with one value a day.
    for (const Fall& f : faelle) {
        gTelegramm.MpProTag = 1;
        gTelegramm.Messperiode = 1440;
        gTelegramm.Einheit = f.einheit;
        Liste({{"15-06-05", {4}}});
        std::vector<std::string> zeilen = ZeilenVon(Drucken());
        ASSERT_GT(zeilen.size(), 11u);
        EXPECT_EQ(zeilen[8], f.mittelwert ? "Datum        Tagesmittel" : "Datum      Tagesverbrauch") << f.einheit;
        // consumptions get the month summary; the battery line follows the days of means
        EXPECT_EQ(zeilen[12], f.mittelwert ? "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019"
                                           : "Monatsauswertung 06.2015")
            << f.einheit;
    }
}

TEST_F(Monatsausdruck, TageswerteEinesVerbrauchsOhneMpZeilen) {
    // one value a day of a consumption: the summary stops after the extreme days
    druck_test::Messperiode(1, 1440, "24 Std");
    Liste({{"15-06-05", {4}}, {"15-06-06", {6}}});
    std::vector<std::string> zeilen = ZeilenVon(Drucken());
    // The iterator arithmetic below needs at least four lines; on a shorter page it would leave
    // the vector, so the test has to stop here.
    ASSERT_GE(zeilen.size(), 4u);
    const std::vector<std::string> schluss(zeilen.end() - 4, zeilen.end());
    const std::vector<std::string> erwartet = {
        "Qmax/d (*)                     0,6 m3    Sa 06.06.2015",
        "Qmin/d (&)                     0,4 m3    Fr 05.06.2015 ",
        druck_test::Strich,
        "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019",
    };
    EXPECT_EQ(schluss, erwartet);
    // The whole page is searched, not just its end. With one value a day an extreme period would
    // only repeat the extreme day.
    for (const std::string& z : zeilen) EXPECT_EQ(z.find("/MP ("), std::string::npos) << z;
}

TEST_F(Monatsausdruck, EinTagMitZuBreitenWertenSchiebtDieZeile) {
    Telegrammdaten& t = gTelegramm;
    // The day's total is 22 * 80000 + 200000 + 10 = 1960010, times the factor 196001000000. That
    // is 12 digits for a column of 11, so the rest of the line moves one place to the right. The
    // largest value, 20000000000, has 11 digits in a column of 9 and moves it by two more.
    t.Faktor = 100000.0;
    t.Wertformat9 = "%9.0lf";
    t.Wertformat11 = "%11.0lf";
    t.Zeitzonen.GeraeteZone = 0;
    Liste({{"15-07-15", druck_test::Werte(24, 80000, {{7, 200000}, {20, 10}})}});
    std::vector<std::string> zeilen = ZeilenVon(Drucken());
    // The exact line count comes first, because the checks below address the lines by fixed index.
    ASSERT_EQ(zeilen.size(), 25u);
    // the day is both the largest and the smallest total: '&' wins
    EXPECT_EQ(zeilen[10], std::string("Mi 15      ") + "196001000000" + " &" + "     " + "20000000000" + " 07:00 +" +
                              "     " + " 1000.000" + " 20:00 -");
    EXPECT_EQ(zeilen[15], "Monatssumme            196001000000 m3  ");
    // The summary names the same day as largest and as smallest, although the day line above has
    // room for only one mark.
    EXPECT_EQ(zeilen[19], "Qmax/d (*)             196001000000 m3    Mi 15.07.2015");
    EXPECT_EQ(zeilen[20], "Qmin/d (&)             196001000000 m3    Mi 15.07.2015 ");
    EXPECT_EQ(zeilen[21], "Qmax/MP (+)            20000000000 m3    Mi 15.07.2015 07:00 MEZ");
    EXPECT_EQ(zeilen[22], std::string("Qmin/MP (-)            ") + "   1000.000" + " m3    Mi 15.07.2015 20:00 MEZ");
}

TEST_F(Monatsausdruck, TageszeileMitSchmalenFormatenUndBreiterZeit) {
    // One day, the largest and the smallest total ('&' wins): value 5 in period p, 0.2 in 3.
    struct Fall {
        const char* name;
        std::function<void()> setzen;
        int maxPeriode;
        std::string zeile;
    };
    const Fall faelle[] = {
        // formats narrower than their columns: each value is filled up with blanks behind it
        {"schmale Formate",
         [] {
             // The total comes out as " 27,2", five characters, and six blanks behind it fill the
             // column of 11. The period values take four characters and get five blanks to reach
             // 9.
             gTelegramm.Wertformat11 = "%5.1lf";
             gTelegramm.Wertformat9 = "%4.1lf";
         },
         8, std::string("Mi 15      ") + " 27,2      " + " &     " + " 5,0     " + " 08:00 +     " + " 0,2     " +
                " 03:00 -"},
        // a day-change hour of -11: period 1 ends at "-10:00", one place wider than its column
        {"breite Zeit", [] { gTelegramm.Tageswechsel = -11; }, 1,
         std::string("Mi 15      ") + "       27,2" + " &     " + "      5,0" + " -10:00 +     " + "      0,2" +
             " -8:00 -"},
        {"alles passt", [] {}, 8,
         std::string("Mi 15      ") + "       27,2" + " &     " + "      5,0" + " 08:00 +     " + "      0,2" +
             " 03:00 -"},
    };
    for (const Fall& f : faelle) {
        // The last case sets nothing and expects the normal widths and times, so it depends on the
        // formats and the day-change hour of the earlier cases being undone here.
        SetUp();
        gTelegramm.Zeitzonen.GeraeteZone = 0;
        Liste({{"15-07-15", druck_test::Werte(24, 10, {{f.maxPeriode, 50}, {3, 2}})}});
        // The case's change comes after the list is built, so nothing done while building can
        // overwrite it.
        f.setzen();
        std::vector<std::string> zeilen = ZeilenVon(Drucken());
        ASSERT_GT(zeilen.size(), 10u) << f.name;
        EXPECT_EQ(zeilen[10], f.zeile) << f.name;
    }
}

TEST_F(Monatsausdruck, KleineZaehlwerteMitBreitenTexten) {
    // Two days of the same values, 100 in each period, 200 in period 7 and 50 in period 20,
    // with factors that give small counts texts of 9 to 11, 16 and 17 characters: each written whole,
    // the second day's extremes the same texts as the first's. The first day has every marker.
    struct Fall {
        const char* name;
        double faktor;
        std::string summe, groesster, kleinster;
    };
    const Fall faelle[] = {
        {"mit Tausenderpunkt", 1000.0, "   2450.000", "  200.000", "   50.000"},
        {"zehn und elf Stellen", 1e8, "245000000000", "20000000000", "5000000000"},
        {"sechzehn Stellen", 1e13, "24500000000000000", "2000000000000000", "500000000000000"},
        {"siebzehn Stellen", 1e14, "245000000000000000", "20000000000000000", "5000000000000000"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        gTelegramm.Faktor = f.faktor;
        gTelegramm.Wertformat9 = "%9.0lf";
        gTelegramm.Wertformat11 = "%11.0lf";
        gTelegramm.Zeitzonen.GeraeteZone = 0;
        const std::vector<int32_t> werte = druck_test::Werte(24, 100, {{7, 200}, {20, 50}});
        Liste({{"15-07-15", werte}, {"15-07-16", werte}});
        std::vector<std::string> zeilen = ZeilenVon(Drucken());
        ASSERT_GT(zeilen.size(), 11u) << f.name;
        const std::string rechts = [](const std::string& text, std::size_t breite) {
            return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
        }(f.summe, 11);
        const auto zahl = [](const std::string& text) {
            return text.size() < 9 ? std::string(9 - text.size(), ' ') + text : text;
        };
        EXPECT_EQ(zeilen[10], "Mi 15      " + rechts + " &     " + zahl(f.groesster) + " 07:00 +     " +
                                  zahl(f.kleinster) + " 20:00 -")
            << f.name;
        EXPECT_EQ(zeilen[11], "Do 16      " + rechts + "       " + zahl(f.groesster) + " 07:00       " +
                                  zahl(f.kleinster) + " 20:00  ")
            << f.name;
    }
}

TEST_F(Monatsausdruck, TageDesVorigenJahrhunderts) {
    // a year digit '9' is 19YY in the summary's long dates
    Liste({{"99-12-31", druck_test::Werte(24, 10)}});
    std::vector<std::string> zeilen = ZeilenVon(Drucken());
    const std::vector<std::string> qmax = {"Qmax/d (*)                    24,0 m3    Fr 31.12.1999",
                                           "Qmin/d (&)                    24,0 m3    Fr 31.12.1999 "};
    ASSERT_GE(zeilen.size(), 6u);
    // A consumption with several values a day ends in six fixed lines: the two extreme days, the
    // two extreme periods, the rule and the battery line. The first two of them are compared.
    const std::vector<std::string> gefunden(zeilen.end() - 6, zeilen.end() - 4);
    EXPECT_EQ(gefunden, qmax);
}

TEST_F(Monatsausdruck, KeineTageKeineDatei) {
    gTelegramm.AnzahlTage = 0;
    ScheitertOhneDatei("Keine Meßwerte vorhanden");
}

TEST_F(Monatsausdruck, ZielNichtBeschreibbar) {
    // The data are valid, so the target is the only thing left that can fail.
    Liste({{"15-06-05", druck_test::Werte(24, 1)}});
    ZielImFehlendenOrdner();
}

TEST_F(Monatsausdruck, UnsinnigeDatenDruckenOhneAbsturz) {
    struct Fall { const char* name; std::function<void()> setzen; };
    const Fall faelle[] = {
        {"Tageswechsel 24", [] { gTelegramm.Tageswechsel = 24; }},
        {"riesiger Faktor", [] { gTelegramm.Faktor = 1e300; }},
        {"negativer Faktor", [] { gTelegramm.Faktor = -2.5; }},
        {"kein Format", [] { gTelegramm.Wertformat9.clear(); gTelegramm.Wertformat11.clear(); }},
        {"Index hinter dem Feld", [] { LastprofilListe->WertAnzahl = 500; }},
        {"leere Texte", [] {
             gTelegramm.Einheit.clear();
             gTelegramm.Geraetename.clear();
             gTelegramm.BattWechsel.clear();
             gTelegramm.GeraeteZeit.clear();
         }},
        {"Zaehlerstaende ohne Datum", [] {
             gTelegramm.AnzahlAbschluesse = 99;
             for (AbschlussEintrag& e : gAbschlusstabelle) e = AbschlussEintrag{};
         }},
    };
    // The test fixes no figures. It asks only that printing gets through and that the page ends as
    // usual, with the battery line and a line feed.
    for (const Fall& f : faelle) {
        SetUp();
        // The list itself is hostile too: negative values, a day whose total 24 * 2147483647 is
        // far beyond 32 bits, and a day without values two months later, with no day in August.
        Liste({{"15-06-30", druck_test::Werte(24, -7)}, {"15-07-01", druck_test::Werte(24, 0x7FFFFFFF)},
               {"15-09-15", {}, 0}});
        // This has to follow Liste, since one case writes through LastprofilListe, which must
        // already point to a day.
        f.setzen();
        std::string text = Drucken();
        std::vector<std::string> zeilen = ZeilenVon(text);
        ASSERT_FALSE(zeilen.empty()) << f.name;
        // rfind with start position 0 can match only at the beginning, so this tests the prefix
        // and leaves the rest of the line open.
        EXPECT_EQ(zeilen.back().rfind("Batterie- Restkapazität: ", 0), 0u) << f.name;
        EXPECT_EQ(text.back(), '\n') << f.name;
    }
}
