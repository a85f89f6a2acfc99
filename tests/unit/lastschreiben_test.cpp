// The load-profile printout: whole printouts for every measuring period compared with
// hand-checked files, the lines of too wide values, the rows per page and the failures.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "lastprofiltag.h"
#include "lastschreiben.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::dll;

namespace {

using druck_test::ZeilenVon;

std::string Erwartet(const std::string& name) { return druck_test::Erwartet("last", name); }

struct Tagesplan {
    std::string erster;
    int anzahl;
    std::function<int32_t(int k, int p)> wert;  // k = day from 1, p = period from 1
    std::vector<std::pair<int, int>> wertAnzahl = {};  // (day, count) of short days
};

class Lastprofilausdruck : public druck_test::Ausdruck {
protected:
    Lastprofilausdruck() : Ausdruck("last.txt", LastSchreiben) {}

    // Measuring period (N, minutes, label), day change and scale with its decimals.
    static void Periode(int mpProTag, int minuten, const char* text, int tageswechsel, double faktor, int dezimalen) {
        druck_test::Messperiode(mpProTag, minuten, text);
        druck_test::Skala(tageswechsel, faktor, dezimalen);
    }

    void Liste(const Tagesplan& plan) {
        std::vector<druck_test::Tag> tage;
        std::vector<std::string> daten = druck_test::TageAb(plan.erster, plan.anzahl);
        for (int k = 1; k <= plan.anzahl; ++k) {
            druck_test::Tag tag{daten[static_cast<std::size_t>(k - 1)], {}};
            for (int p = 1; p <= gTelegramm.MpProTag; ++p) tag.werte.push_back(plan.wert(k, p));
            for (const auto& kurz : plan.wertAnzahl)
                if (kurz.first == k) tag.wertAnzahl = kurz.second;
            tage.push_back(tag);
        }
        Ausdruck::Liste(tage);
    }
};

}  // namespace

// 60 minutes with a day change: two weeks a page (start days 1, 15 and 29), the page
// number in the heading, the dashed line after 24:00, a short day, a new month.
TEST_F(Lastprofilausdruck, SechzigMinutenMitTageswechsel) {
    Periode(24, 60, "60 Min", 6, 0.1, 1);
    Liste({"15-06-01", 32, [](int k, int p) { return k == 3 && p == 8 ? 123456 : (k * 13 + p * 7) % 90 + 10; },
           {{10, 18}, {32, 4}}});
    EXPECT_EQ(Drucken(), Erwartet("60min_tageswechsel6.txt"));
}

// 60 minutes without day change: rows 01:00..24:00, 28 empty lines for the missing
// second block, page number in the footer, the zone line.
TEST_F(Lastprofilausdruck, SechzigMinutenOhneTageswechsel) {
    Periode(24, 60, "60 Min", 0, 1.0, 0);
    gTelegramm.Zeitzonen.Eintrag[0] = {"15-03-29", 0};
    Liste({"15-03-27", 3, [](int k, int p) { return p * 10 + k; }, {{3, 10}}});
    EXPECT_EQ(Drucken(), Erwartet("60min_tageswechsel0.txt"));
}

// A month of ten days: one page with a block of seven days, an empty line and a block of
// the last three, whose short day closes its sum row with the brackets.
TEST_F(Lastprofilausdruck, SechzigMinutenZehnTageEineSeite) {
    Periode(24, 60, "60 Min", 0, 1.0, 0);
    Liste({"15-11-01", 10, [](int k, int p) { return 10 * k + p; }, {{10, 20}}});
    EXPECT_EQ(Drucken(), Erwartet("60min_zehn_tage.txt"));
}

TEST_F(Lastprofilausdruck, DreissigMinutenEineWocheJeSeite) {
    Periode(48, 30, "30 Min", 6, 1.0, 0);
    Liste({"15-03-01", 10, [](int k, int p) { return (k * 3 + p) % 40; }, {{10, 10}}});
    EXPECT_EQ(Drucken(), Erwartet("30min.txt"));
}

// 15 minutes with the day change at noon: the calendar day changes at the first row of
// the second page, where no dashed line stands; the sum only on the second page.
TEST_F(Lastprofilausdruck, FuenfzehnMinutenZweiSeitenJeWoche) {
    Periode(96, 15, "15 Min", 12, 0.01, 2);
    gTelegramm.Zeitzonen.Eintrag[0] = {"15-10-25", 1};
    Liste({"15-10-24", 3, [](int k, int p) { return (k * 5 + p) * 3; }});
    EXPECT_EQ(Drucken(), Erwartet("15min_tageswechsel12.txt"));
}

TEST_F(Lastprofilausdruck, SechsMinutenFuenfSeitenJeWoche) {
    Periode(240, 6, "06 Min", 6, 1.0, 0);
    Liste({"15-01-05", 2, [](int k, int p) { return (p + k * 3) % 60; }, {{2, 100}}});
    EXPECT_EQ(Drucken(), Erwartet("06min.txt"));
}

// A value wider than its cell is written whole and moves the rest of the row; a short
// day whose sum fills its cell gets its brackets outside the cell.
TEST_F(Lastprofilausdruck, ZuBreiteWerteSchiebenDieZeile) {
    Periode(24, 60, "60 Min", 0, 100000.0, 0);
    Liste({"15-05-04", 2, [](int k, int p) { return k == 1 ? (p == 1 ? 65535 : 1) : (p == 1 ? 500 : 499); },
           {{2, 2}}});
    std::string text = Drucken();
    EXPECT_EQ(text, Erwartet("breite_werte.txt"));
    std::vector<std::string> zeilen = ZeilenVon(text);
    ASSERT_GT(zeilen.size(), 34u);
    EXPECT_EQ(zeilen[9], "01:00" "6553500000" "50000.000");
    EXPECT_EQ(zeilen[10], "02:00" "  100.000" "49900.000");
    EXPECT_EQ(zeilen[11], "03:00" "  100.000" "         ");
    EXPECT_EQ(zeilen[34], "Summe" "6555800000" "(99900.000)");
}

// Counts from the kept cells' limit on, in the middle of a block's rows: a count of 4096
// or more that fits its cell, one wider than the cell, the largest kept one, and the same
// in a block of two days. Each such row is whole, and the rows around it are as usual.
TEST_F(Lastprofilausdruck, GrosseZaehlerMittenImBlock) {
    Periode(24, 60, "60 Min", 0, 1.0, 0);
    Liste({"15-06-01", 9, [](int k, int p) {
               if (k == 4 && p == 5) return 4096;
               if (k == 6 && p == 5) return 1234567890;
               if (k == 7 && p == 9) return 4095;
               if (k == 2 && p == 24) return 123456789;
               if (k == 9 && p == 12) return 70000;
               return k + p;
           }});
    const std::vector<std::string> zeilen = ZeilenVon(Drucken());
    // The n-th row (from 1) that begins with the time.
    auto zeile = [&zeilen](const std::string& zeit, int n) {
        for (const std::string& z : zeilen)
            if (z.compare(0, zeit.size(), zeit) == 0 && --n == 0) return z;
        return std::string("(keine)");
    };
    auto zellen = [](std::initializer_list<const char*> texte) {
        std::string z;
        for (const char* t : texte) z += t;
        return z;
    };
    const char* b = "        ";  // eight blanks: a cell of one digit is b + digit
    EXPECT_EQ(zeile("04:00", 1), "04:00" + zellen({b, "5", b, "6", b, "7", b, "8", b, "9", "       10", "       11"}));
    EXPECT_EQ(zeile("05:00", 1),
              "05:00" + zellen({b, "6", b, "7", b, "8", "    4.096", "       10", "1234567890", "       12"}));
    EXPECT_EQ(zeile("06:00", 1), "06:00" + zellen({b, "7", b, "8", b, "9", "       10", "       11", "       12",
                                                   "       13"}));
    EXPECT_EQ(zeile("09:00", 1), "09:00" + zellen({"       10", "       11", "       12", "       13", "       14",
                                                   "       15", "    4.095"}));
    EXPECT_EQ(zeile("24:00", 1), "24:00" + zellen({"       25", "123456789", "       27", "       28", "       29",
                                                   "       30", "       31"}));
    EXPECT_EQ(zeile("11:00", 2), "11:00" + zellen({"       19", "       20"}));
    EXPECT_EQ(zeile("12:00", 2), "12:00" + zellen({"       20", "   70.000"}));
    EXPECT_EQ(zeile("13:00", 2), "13:00" + zellen({"       21", "       22"}));
}

// A day change of 24 hours: the day runs from midnight; no dashed line inside it.
TEST_F(Lastprofilausdruck, TageswechselVierundzwanzig) {
    Periode(24, 60, "60 Min", 24, 1.0, 0);
    Liste({"15-05-04", 1, [](int, int p) { return p; }});
    std::vector<std::string> zeilen = ZeilenVon(Drucken());
    ASSERT_GT(zeilen.size(), 35u);
    EXPECT_EQ(zeilen[0], "Testanlage Nord" + std::string(45, ' ') + "Seite: 1");
    EXPECT_EQ(zeilen[9], "01:00        1");
    EXPECT_EQ(zeilen[32], "24:00       24");
    EXPECT_EQ(zeilen[33], druck_test::Strich);
    EXPECT_EQ(zeilen[34], "Summe      300");
}

TEST(LastprofilZeilen, ProSeite) {
    const std::pair<int, int> faelle[] = {{24, 24}, {48, 48}, {96, 48}, {240, 50}};
    for (const auto& f : faelle) EXPECT_EQ(LastprofilZeilenProSeite(f.first), f.second) << f.first;
}

TEST_F(Lastprofilausdruck, FehlerOhneDatei) {
    struct Fall { const char* name; std::function<void()> setzen; const char* meldung; };
    const Fall faelle[] = {
        {"keine Tage", [] { gTelegramm.AnzahlTage = 0; }, "Keine Meßwerte vorhanden"},
        {"ein Wert je Tag", [] {
             gTelegramm.MpProTag = 1;
             gTelegramm.Messperiode = 1440;
         }, "Kein Lastprofil bei Meßperiode 24h möglich"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Periode(24, 60, "60 Min", 0, 1.0, 0);
        Liste({"15-05-04", 2, [](int, int p) { return p; }});
        f.setzen();
        ScheitertOhneDatei(f.meldung, f.name);
    }
}

TEST_F(Lastprofilausdruck, ZielNichtBeschreibbar) {
    Periode(24, 60, "60 Min", 0, 1.0, 0);
    Liste({"15-05-04", 1, [](int, int p) { return p; }});
    ZielImFehlendenOrdner();
}

// Whatever the values and counts, the printout is written to its end.
TEST_F(Lastprofilausdruck, UnsinnigeDatenDruckenOhneAbsturz) {
    struct Fall { const char* name; std::function<void()> setzen; };
    const Fall faelle[] = {
        {"riesiger Faktor", [] { gTelegramm.Faktor = 1e300; }},
        {"negativer Faktor", [] { gTelegramm.Faktor = -2.5; }},
        {"kein Format", [] { gTelegramm.Wertformat9.clear(); gTelegramm.Wertformat11.clear(); }},
        {"Anzahl hinter dem Feld", [] { LastprofilListe->WertAnzahl = 500; }},
        {"Tageswechsel 24", [] { gTelegramm.Tageswechsel = 24; }},
        {"leere Texte", [] {
             gTelegramm.Einheit.clear();
             gTelegramm.Geraetename.clear();
             gTelegramm.GeraeteZeit.clear();
             LastprofilListe->Datum.clear();
         }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Periode(240, 6, "06 Min", 6, 1.0, 0);
        Liste({"15-06-30", 3, [](int k, int p) { return k == 1 ? -7 : (k == 2 ? 0x7FFFFFFF : p); }, {{3, -5}}});
        f.setzen();
        std::string text = Drucken();
        std::vector<std::string> zeilen = ZeilenVon(text);
        ASSERT_FALSE(zeilen.empty()) << f.name;
        EXPECT_EQ(zeilen.back(), std::string(60, ' ') + "Seite: 5") << f.name;
    }
}
