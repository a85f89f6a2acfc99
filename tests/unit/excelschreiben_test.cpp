// The tab-separated table of Vako_Dll: the whole file of a small reading, the choice
// of the month-change readings, the period end times and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "excelschreiben.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::dll;
using testdateien::Lesen;

namespace {

// Fills one entry of the table but leaves the number of valid entries alone, so a test can also
// place an entry behind that number and check that it is ignored.
void Abschluss(int i, const char* datum, const char* zeit, const char* zaehlerstand) {
    AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(i)];
    e.Datum = datum;
    e.Zeit = zeit;
    e.Zaehlerstand = zaehlerstand;
    e.EigeneZeit = 1;
}

// A reading of 60-minute periods with day change at 6 o'clock.
class ExcelTabelle : public ::testing::Test {
protected:
    // The defaults describe one complete reading, and each test changes only what it is about. The
    // day list stays empty here; tests that need days build them themselves.
    void SetUp() override {
        ZustandZuruecksetzen();
        ordner_ = testdateien::OrdnerDesTests("excel");
        ziel_ = ordner_ / "tabelle.txt";
        // The order holds its texts in fixed arrays with a separate length field, so buffer, size
        // and length are passed together.
        TextSetzen(gAuftrag.Ziel, sizeof gAuftrag.Ziel, &gAuftrag.LenZiel, ziel_.string());
        TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, "Gas;Druck");
        // Variants count from 1, so 2 picks "Druck" out of "Gas;Druck".
        GewaehlteVariante = 2;
        gAuftrag.KanNr = 3;
        Telegrammdaten& t = gTelegramm;
        t.Geraetename = "Messstelle 7";
        t.Geraetetyp = "DL2";
        t.Einheit = "m3  ";
        // The factor exists twice: this text goes into the header, while the number below scales
        // the values. Tests that change only the number therefore still expect 0,1 in the header.
        t.FaktorText = "      0.1";
        t.Faktor = 0.1;
        t.Wertformat5 = "%5.1lf";
        t.MpText = "60 Min";
        t.MpProTag = 24;
        t.Messperiode = 60;
        t.Tageswechsel = 6;
        t.BattKap = " 87 %";
        t.BattWechsel = "29-06-30";
        t.GeraeteDatum = "24-03-03";
        t.GeraeteZeit = "10:20:30";
        t.Von = "24-02-29";
        t.Bis = "24-03-02";
        t.AnzahlAbschluesse = 3;
        // Entry 0 is the newest and a higher index is older. The table prints them the other way
        // round, oldest first.
        Abschluss(0, "24-03-03", "10:20", "   1234.5");
        Abschluss(1, "24-03-01", "06:00", "   1200.0");
        Abschluss(2, "24-02-01", "06:00", "   1100.0");
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    std::filesystem::path ordner_;
    std::filesystem::path ziel_;
};

const std::string Zeile1 =
    "Meßstelle\tGerät\tMessung\tKanal\tEinheit\tImpulswert\tMeßperiode\tTGW-Std\tAnzTage\tBattKap\t"
    "BattWechsel\r\n";
// The columns carry the end of each period, so with day change 6 the first is 07:00 and the last
// 06:00. Midnight appears as 24:00, followed by 01:00.
const std::string Zeiten60ab6 =
    "Datum\\Zeit\t07:00\t08:00\t09:00\t10:00\t11:00\t12:00\t13:00\t14:00\t15:00\t16:00\t17:00\t18:00\t"
    "19:00\t20:00\t21:00\t22:00\t23:00\t24:00\t01:00\t02:00\t03:00\t04:00\t05:00\t06:00\r\n";

// Cells for periods without a value: a tab and five blanks, the width of the value format, so that
// each row keeps its full number of columns.
std::string Fuenf(int anzahl) {
    std::string s;
    for (int i = 0; i < anzahl; ++i) s += "\t     ";
    return s;
}

}  // namespace

TEST_F(ExcelTabelle, GanzeDatei) {
    std::vector<int32_t> erster;
    for (int i = 1; i <= 24; ++i) erster.push_back(10 * i);
    // Twelve values but a count of 10, so 110 and 120 must not appear. The value -1 is read as
    // unsigned: 4294967295 * 0.1 gives 429496729,5, which simply outgrows the width of five.
    std::vector<int32_t> dritter = {5, 1005, 123456, -1, 50, 60, 70, 80, 90, 100, 110, 120};
    druck_test::ListeBauen({{"24-02-29", erster, 24}, {"24-03-01", {7}, 1}, {"24-03-02", dritter, 10}});
    ExcelSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    // The first day 24-02-29 shares its month with entry 2 of 24-02-01 but not the day, so the
    // columns start one entry newer, at entry 1, and run to entry 0. The middle day has no row of
    // its own but is still counted in AnzTage.
    const std::string erwartet =
        Zeile1 +
        "Messstelle 7\tDL2\tDruck\t3\tm3  \t      0,1\t60 Min\t6\t3\t 87 %\t30.06.2029\r\n"
        "Abschluß-Zähler\t   1200,0\t   1234,5\r\n"
        "Abschluß-Datum\t01.03.2024\t03.03.2024\r\n"
        "Abschluß-Zeit\t06:00\t10:20\r\n" +
        Zeiten60ab6 +
        "29.02.2024\t  1,0\t  2,0\t  3,0\t  4,0\t  5,0\t  6,0\t  7,0\t  8,0\t  9,0\t 10,0\t 11,0\t 12,0"
        "\t 13,0\t 14,0\t 15,0\t 16,0\t 17,0\t 18,0\t 19,0\t 20,0\t 21,0\t 22,0\t 23,0\t 24,0\r\n"
        // 01.03. holds one value: no row
        "02.03.2024\t  0,5\t100,5\t12345,6\t429496729,5\t  5,0\t  6,0\t  7,0\t  8,0\t  9,0\t 10,0" +
        Fuenf(14) + "\r\n";
    EXPECT_EQ(Lesen(ziel_), erwartet);
}

// The search goes from entry 0 towards the older ones and stops at the first entry in the month of
// the first day. On the same day that entry's index is the result, otherwise the index one lower.
// Thus 24-01-15 meets entry 3 and gives 2, and 24-03-02 meets entry 0 and gives -1. Without a
// match the result is 0.
TEST_F(ExcelTabelle, WahlDerAbschluesse) {
    gTelegramm.AnzahlAbschluesse = 5;
    Abschluss(0, "24-03-03", "10:20", "        5");
    Abschluss(1, "24-03-01", "06:00", "        4");
    Abschluss(2, "24-02-01", "06:00", "        3");
    Abschluss(3, "24-01-01", "06:00", "        2");
    Abschluss(4, "23-12-01", "06:00", "        1");
    Abschluss(5, "23-11-15", "06:00", "        0");  // behind the count: not valid
    struct Fall { const char* erster; int anzahl; int n; };
    const Fall faelle[] = {
        {"24-01-01", 5, 3},   // the same day
        {"24-01-15", 5, 2},   // the month of entry 3 on another day
        {"24-03-03", 5, 0},
        {"24-03-01", 5, -1},  // entry 0 lies in its month and is looked at first
        {"24-03-02", 5, -1},
        {"22-05-05", 5, 0},   // no entry matches
        {"23-11-15", 5, 0},
        {"23-11-15", 14, 5},
        {"24-01-01", 0, -1},  // no valid entry at all
        {"24-01-01", 3, 0},
    };
    for (const Fall& f : faelle) {
        gTelegramm.AnzahlAbschluesse = f.anzahl;
        EXPECT_EQ(ExcelAbschlussWaehlen(f.erster), f.n) << f.erster << " " << f.anzahl;
    }

    gTelegramm.AnzahlAbschluesse = 5;
    LastprofilTag tag(nullptr, "24-01-01", 24);
    std::string zeilen;
    // The tag of 24-01-01 selects entry 3, so the columns run from entry 3 down to entry 0.
    ExcelAbschluesseSchreiben(zeilen, &tag);
    EXPECT_EQ(zeilen,
              "Abschluß-Zähler\t        2\t        3\t        4\t        5\r\n"
              "Abschluß-Datum\t01.01.2024\t01.02.2024\t01.03.2024\t03.03.2024\r\n"
              "Abschluß-Zeit\t06:00\t06:00\t06:00\t10:20\r\n");
    zeilen.clear();
    // With no valid entry the choice is -1: the three labels are still written, but without
    // columns.
    gTelegramm.AnzahlAbschluesse = 0;
    ExcelAbschluesseSchreiben(zeilen, &tag);
    EXPECT_EQ(zeilen, "Abschluß-Zähler\r\nAbschluß-Datum\r\nAbschluß-Zeit\r\n");
}

// A variant beyond the list takes the last name, so 9 gives "Druck". A long name is cut to 11
// characters, and an empty list leaves the cell empty.
TEST_F(ExcelTabelle, MessungAusDerKanalliste) {
    struct Fall { const char* kanName; int variante; const char* messung; };
    const Fall faelle[] = {
        {"", 1, ""},
        {"Gas;Druck", 1, "Gas"},
        {"Gas;Druck", 9, "Druck"},
        {"Gasverbrauch Nord", 1, "Gasverbrauc"},
    };
    for (const Fall& f : faelle) {
        TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, f.kanName);
        GewaehlteVariante = f.variante;
        std::string kopf;
        ExcelKopfSchreiben(kopf);
        // AnzTage is 0 because no day list was built in this test.
        EXPECT_EQ(kopf, Zeile1 + "Messstelle 7\tDL2\t" + f.messung +
                            "\t3\tm3  \t      0,1\t60 Min\t6\t0\t 87 %\t30.06.2029\r\n")
            << f.kanName;
    }
}

// The quarter hours up to midnight fill 18 * 4 = 72 columns, the last of them 24:00. The next is
// 00:15, not 24:15, and column 96 closes the day at 06:00.
TEST_F(ExcelTabelle, PeriodenendenVonViertelstunden) {
    gTelegramm.MpProTag = 96;
    gTelegramm.Messperiode = 15;
    std::string zeilen;
    ExcelZeitenSchreiben(zeilen);
    EXPECT_EQ(zeilen,
              "Datum\\Zeit\t"
              "06:15\t06:30\t06:45\t07:00\t07:15\t07:30\t07:45\t08:00\t08:15\t08:30\t08:45\t09:00\t"
              "09:15\t09:30\t09:45\t10:00\t10:15\t10:30\t10:45\t11:00\t11:15\t11:30\t11:45\t12:00\t"
              "12:15\t12:30\t12:45\t13:00\t13:15\t13:30\t13:45\t14:00\t14:15\t14:30\t14:45\t15:00\t"
              "15:15\t15:30\t15:45\t16:00\t16:15\t16:30\t16:45\t17:00\t17:15\t17:30\t17:45\t18:00\t"
              "18:15\t18:30\t18:45\t19:00\t19:15\t19:30\t19:45\t20:00\t20:15\t20:30\t20:45\t21:00\t"
              "21:15\t21:30\t21:45\t22:00\t22:15\t22:30\t22:45\t23:00\t23:15\t23:30\t23:45\t24:00\t"
              "00:15\t00:30\t00:45\t01:00\t01:15\t01:30\t01:45\t02:00\t02:15\t02:30\t02:45\t03:00\t"
              "03:15\t03:30\t03:45\t04:00\t04:15\t04:30\t04:45\t05:00\t05:15\t05:30\t05:45\t06:00\r\n");
}

// A row needs at least two values; counts of 1, 0 and below give no text at all, not even a date.
// Two values out of three periods leave one blank cell, and the decimal point becomes a comma: 5 *
// 0.01 prints as " 0,05".
TEST_F(ExcelTabelle, TageszeileJeNachWertzahl) {
    struct Fall { double faktor; const char* format; std::vector<int32_t> werte; int anzahl; const char* zeile; };
    const Fall faelle[] = {
        {1.0, "%5.0lf", {7, 12345, 0}, 3, "01.03.2024\t    7\t12345\t    0\r\n"},
        {0.01, "%5.2lf", {1234, 5}, 2, "01.03.2024\t12,34\t 0,05\t     \r\n"},
        {1.0, "%5.0lf", {-2147483647 - 1, 1}, 2, "01.03.2024\t2147483648\t    1\t     \r\n"},
        {1.0, "%5.0lf", {7}, 1, ""},
        {1.0, "%5.0lf", {}, 0, ""},
        {1.0, "%5.0lf", {1, 2, 3}, -4, ""},
    };
    gTelegramm.MpProTag = 3;
    for (const Fall& f : faelle) {
        gTelegramm.Faktor = f.faktor;
        gTelegramm.Wertformat5 = f.format;
        LastprofilTag tag(nullptr, "24-03-01", 3);
        for (std::size_t i = 0; i < f.werte.size(); ++i) tag.WertSetzen(static_cast<int>(i) + 1, f.werte[i]);
        // The count is set apart from the stored values, which lets a case hold three values and
        // still claim -4.
        tag.WertAnzahl = f.anzahl;
        std::string zeile;
        ExcelTagSchreiben(zeile, tag);
        EXPECT_EQ(zeile, f.zeile) << f.anzahl;
    }
}

TEST_F(ExcelTabelle, WerteNurBisZurLaengeDesTages) {
    // a day built for fewer periods than the reading now says: the rest stays blank
    LastprofilTag tag(nullptr, "24-03-01", 2);
    tag.WertSetzen(1, 10);
    tag.WertSetzen(2, 20);
    // The count claims 24 and the reading 4 periods, but the day has only two slots. The row must
    // stop reading there and fill up to MpProTag with blank cells.
    tag.WertAnzahl = 24;
    gTelegramm.MpProTag = 4;
    std::string zeile;
    ExcelTagSchreiben(zeile, tag);
    EXPECT_EQ(zeile, "01.03.2024\t  1,0\t  2,0\t     \t     \r\n");
}

TEST_F(ExcelTabelle, KeineTage) {
    gTelegramm.AnzahlTage = 0;
    ExcelSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Keine Meßwerte vorhanden");
    // The day count is checked before the target is opened, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(ziel_));
}

TEST_F(ExcelTabelle, ZielNichtZuOeffnen) {
    // One day with two values is needed to get past the check for missing days and as far as
    // opening the file.
    druck_test::ListeBauen({{"24-03-01", {1, 2}, 2}});
    // The folder "fehlt" does not exist, and opening a file for writing does not create folders.
    auto ziel = (ordner_ / "fehlt" / "t.txt").string();
    TextSetzen(gAuftrag.Ziel, sizeof gAuftrag.Ziel, &gAuftrag.LenZiel, ziel);
    ExcelSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
}

TEST_F(ExcelTabelle, ZuWenigTageInDerListe) {
    gTelegramm.MpProTag = 2;
    gTelegramm.Faktor = 1.0;
    gTelegramm.Wertformat5 = "%5.0lf";
    gTelegramm.AnzahlAbschluesse = 0;
    druck_test::ListeBauen({{"24-03-01", {1, 2}, 2}});
    // This must follow ListeBauen, which sets the count itself. Now two days are announced but
    // only one is in the list.
    gTelegramm.AnzahlTage = 2;
    ExcelSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Interner Fehler aufgetreten");
    // The shortage shows only while the rows are being written, so the file remains with its
    // header and the one row that could be written.
    EXPECT_EQ(Lesen(ziel_), Zeile1 +
                                "Messstelle 7\tDL2\tDruck\t3\tm3  \t      0,1\t60 Min\t6\t2\t 87 %\t30.06.2029\r\n"
                                "Abschluß-Zähler\r\nAbschluß-Datum\r\nAbschluß-Zeit\r\n"
                                "Datum\\Zeit\t07:00\t08:00\r\n"
                                "01.03.2024\t    1\t    2\r\n");
}

TEST_F(ExcelTabelle, MehrTageAlsGezaehlt) {
    gTelegramm.MpProTag = 2;
    gTelegramm.Faktor = 1.0;
    gTelegramm.Wertformat5 = "%5.0lf";
    gTelegramm.AnzahlAbschluesse = 0;
    druck_test::ListeBauen({{"24-03-01", {1, 2}, 2}, {"24-03-02", {3, 4}, 2}, {"24-03-03", {5, 6}, 2}});
    // The count decides, not the length of the list: the third day is left out, and this is no
    // error.
    gTelegramm.AnzahlTage = 2;
    ExcelSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(Lesen(ziel_), Zeile1 +
                                "Messstelle 7\tDL2\tDruck\t3\tm3  \t      0,1\t60 Min\t6\t2\t 87 %\t30.06.2029\r\n"
                                "Abschluß-Zähler\r\nAbschluß-Datum\r\nAbschluß-Zeit\r\n"
                                "Datum\\Zeit\t07:00\t08:00\r\n"
                                "01.03.2024\t    1\t    2\r\n"
                                "02.03.2024\t    3\t    4\r\n");
}
