// The water report: whole pages written by hand, windows on the day of the read-out,
// paging by seven days, values too wide for their column and the failures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "telegrammdaten.h"
#include "wasserschreiben.h"
#include "wassertag.h"

using namespace vako;
using namespace vako::dll;
using druck_test::Strich;
using druck_test::Zeilen;

namespace {

// A short name for the many runs of blanks in the expected lines.
const auto B = druck_test::Blanks;

// A day as plain input; a test names the date and changes just the fields it is about. The numbers
// are raw counts, which the factor 0.1 of SetUp turns into m3: 12345 is printed as 1.234,5.
struct Tag {
    std::string datum;
    int32_t menge = 12345;
    // Four digits of start time and two of length in minutes: 065075 starts at 06:50 and lasts 75
    // minutes, so it prints as 06:50-08:05. 000000 leaves its cell blank.
    std::array<std::string, 4> fenster{"063015", "235020", "000000", "065075"};
    std::array<int32_t, 4> fensterWert{250, 10, 0, 7};
    std::array<int32_t, 4> maxima{5, 20, 30, 40};
    std::array<int32_t, 4> minima{1, 2, 3, 4};
};

// WasserListe from days given oldest first, as the K16 block leaves it.
void ListeBauen(const std::vector<Tag>& tage, int anzahlTage = -1) {
    delete WasserListe;
    // The pointer has to be cleared after the delete, because the loop hands it to the first new
    // node as its successor.
    WasserListe = nullptr;
    // Built from the newest day back, since a new node goes in front of the list: for days 1, 2, 3
    // the nodes are made as 3, 2, 1 and the head is day 1.
    for (auto it = tage.rbegin(); it != tage.rend(); ++it) {
        auto* w = new WasserTag(WasserListe, it->datum);
        w->Tagesmenge = it->menge;
        w->Fenster = it->fenster;
        w->FensterWert = it->fensterWert;
        w->Maxima = it->maxima;
        w->Minima = it->minima;
        WasserListe = w;
    }
    // -1 takes the count from the days given; a test passes 0 or 2 to make the count disagree with
    // the nodes.
    gTelegramm.AnzahlTage = anzahlTage >= 0 ? anzahlTage : static_cast<int>(tage.size());
}

class Wasserbericht : public ::testing::Test {
protected:
    void SetUp() override {
        // The report works on global state, so a test starts from a reset one. OhneTageKeineDatei
        // also calls this by hand, to clear the first error before its second run.
        ZustandZuruecksetzen();
        Telegrammdaten& t = gTelegramm;
        // The blanks at the end matter: the expected header keeps those of the device name, while
        // the unit appears without them as [m3].
        t.Geraetename = "WASSERWERK01  ";
        t.Einheit = "m3  ";
        t.Faktor = 0.1;
        t.Wertformat5 = "%5.1lf";
        t.Wertformat9 = "%9.1lf";
        t.Wertformat11 = "%11.1lf";
        // In EinTagEineSeite this differs from the printed day 24-03-01, so the windows there do
        // not depend on the device time.
        t.GeraeteDatum = "24-03-05";
        t.GeraeteZeit = "07:00:00";
        t.Von = "24-03-01";
        t.Bis = "24-03-01";
        TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, "k_wasser.txt");
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    // Points the order at a file, runs the report and returns what it wrote. The words for a
    // missing file keep "no file" apart from "an empty file".
    std::string Schreiben() {
        auto pfad = ordner_.Datei("wasser.txt");
        druck_test::ZielSetzen(pfad.string());
        WasserSchreiben();
        return std::filesystem::exists(pfad) ? druck_test::DateiLesen(pfad) : "(keine Datei)";
    }

    std::string Fehlertext() const { return std::string(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText)); }

    druck_test::TempOrdner ordner_;
};

// The header of page `seite` for the days 01.03.2024 to `bis`, in m3.
std::string Kopf(int seite, const std::string& bis = "01.03.2024") {
    // The page number takes two places after "Seite:", and the last, empty entry stands for the
    // blank line below the dashes.
    return Zeilen({"Sondermesswerte \"Wasser\"              Tarifgerät Nummer WASSERWERK01  ",
                   "Daten aus Datei k_wasser.txt",
                   "Zeitraum: 01.03.2024 - " + bis + B(27) + "Seite:" + (seite < 10 ? " " : "") + std::to_string(seite),
                   "Mengenangaben in [m3] ; Max/Min-Werte in [m3/h] umgerechnet", Strich, ""});
}

const std::string TagKopfEnde = " Tagesmenge     Max/1'     Max/5'    Max/15'    Max/60'";
const std::string MinKopf = B(29) + "Min/1'     Min/5'    Min/15'    Min/60'";
// The 13 blanks stand below weekday and date. Maxima are amounts per interval scaled to an hour: 5
// * 0.1 * 60 = 30,0 for one minute, 20 * 0.1 * 12 = 24,0 for five, 30 * 0.1 * 4 = 12,0 for fifteen
// and 40 * 0.1 = 4,0 for sixty.
const std::string MaxZeile = B(13) + "    1.234,5" + B(2) + "     30,0" + B(2) + "     24,0" + B(2) + "     12,0" + B(2) +
                             "      4,0";
// 26 blanks cover the date (13), the daily quantity (11) and the gap (2), so the minima stand
// under the maxima. The scaling is the same: 1 * 0.1 * 60 = 6,0 and 2 * 0.1 * 12 = 2,4.
const std::string MinZeile = B(26) + "      6,0" + B(2) + "      2,4" + B(2) + "      1,2" + B(2) + "      0,4";

TEST_F(Wasserbericht, EinTagEineSeite) {
    ListeBauen({{"24-03-01"}});
    // Compared as a whole, so a form feed before or after a single page would fail too.
    std::string erwartet =
        Kopf(1) + Zeilen({"Fr 01.03.2024" + TagKopfEnde, MaxZeile, MinKopf, MinZeile,
                          B(9) + "F1: 06:30-06:45       25,0" + B(7) + "F2: 23:50-24:10        1,0",
                          B(9) + "F3: " + B(22) + B(7) + "F4: 06:50-08:05        0,7", Strich});
    EXPECT_EQ(Schreiben(), erwartet);
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
}

TEST_F(Wasserbericht, FensterAmTagDerAblesung) {
    // F1 ends 06:45, F2 24:10, F4 08:05; on the device date a window that has not ended
    // at the device time stays blank.
    struct Fall {
        const char* datum;
        const char* zeit;
        std::string f1, f2, f4;
    };
    const std::string f1 = "F1: 06:30-06:45       25,0";
    const std::string f2 = "F2: 23:50-24:10        1,0";
    const std::string f4 = "F4: 06:50-08:05        0,7";
    const std::string f1leer = "F1: " + B(22);
    const std::string f2leer = "F2: " + B(22);
    const std::string f4leer = "F4: " + B(22);
    // The end minute itself counts as over: F4 is blank at 08:00 and printed at 08:05. F2 runs
    // past midnight, so on its own day it needs a clock of 24:10. The last case has another device
    // date, and there the time plays no part, even at 00:00.
    const Fall faelle[] = {
        {"24-03-01", "08:00:00", f1, f2leer, f4leer},
        {"24-03-01", "08:05:00", f1, f2leer, f4},
        {"24-03-01", "06:44:59", f1leer, f2leer, f4leer},
        {"24-03-01", "24:10:00", f1, f2, f4},
        {"24-02-29", "00:00:00", f1, f2, f4},
    };
    for (const Fall& f : faelle) {
        gTelegramm.GeraeteDatum = f.datum;
        gTelegramm.GeraeteZeit = f.zeit;
        ListeBauen({{"24-03-01"}});
        std::string text = Schreiben();
        const std::string zeilen = B(9) + f.f1 + B(7) + f.f2 + "\r\n" + B(9) + "F3: " + B(22) + B(7) + f.f4 + "\r\n";
        EXPECT_NE(text.find(zeilen), std::string::npos) << f.datum << " " << f.zeit << "\n" << text;
    }
}

TEST_F(Wasserbericht, FensterZeitenUndLeereZellen) {
    struct Fall {
        const char* fenster;
        std::string zelle;
    };
    // The text of the window decides, not its value, which is 250 throughout: a length of 00 or
    // one that is not a number gives a blank cell, while a blank before the digit, as in "0000 1",
    // is read as one minute.
    const Fall faelle[] = {
        {"063015", "06:30-06:45       25,0"},
        {"065075", "06:50-08:05       25,0"},
        {"235020", "23:50-24:10       25,0"},
        {"000000", B(22)},
        {"120000", B(22)},
        {"0000 1", "00:00-00:01       25,0"},
        {"2359xx", B(22)},
    };
    for (const Fall& f : faelle) {
        Tag tag{"24-03-01"};
        tag.fenster = {f.fenster, "000000", "000000", "000000"};
        tag.fensterWert = {250, 0, 0, 0};
        ListeBauen({tag});
        std::string text = Schreiben();
        EXPECT_NE(text.find(B(9) + "F1: " + f.zelle + B(7) + "F2: " + B(22) + "\r\n"), std::string::npos)
            << f.fenster << "\n" << text;
    }
}

TEST_F(Wasserbericht, SiebenTageJeSeite) {
    std::vector<Tag> tage;
    for (int d = 1; d <= 15; ++d) tage.push_back({std::string("24-03-") + (d < 10 ? "0" : "") + std::to_string(d)});
    ListeBauen(tage);
    gTelegramm.Bis = "24-03-15";
    std::string text = Schreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();

    std::vector<std::string> seiten;
    std::size_t anfang = 0;
    // Cut at the form feeds; the rest behind the last one is a page too, so two form feeds give
    // three pages, and one at the end of the file would show up as a fourth.
    for (std::size_t ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', anfang)) {
        seiten.push_back(text.substr(anfang, ff - anfang));
        anfang = ff + 1;
    }
    seiten.push_back(text.substr(anfang));
    // Has to stop the test here, because the loop below uses s as an index into the three lists of
    // days.
    ASSERT_EQ(seiten.size(), 3u);
    const std::vector<std::vector<std::string>> tageJeSeite = {
        {"Fr 01.03.2024", "Sa 02.03.2024", "So 03.03.2024", "Mo 04.03.2024", "Di 05.03.2024", "Mi 06.03.2024",
         "Do 07.03.2024"},
        {"Fr 08.03.2024", "Sa 09.03.2024", "So 10.03.2024", "Mo 11.03.2024", "Di 12.03.2024", "Mi 13.03.2024",
         "Do 14.03.2024"},
        {"Fr 15.03.2024"},
    };
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        const std::string kopf = Kopf(static_cast<int>(s) + 1, "15.03.2024");
        EXPECT_EQ(seiten[s].substr(0, kopf.size()), kopf) << s;
        // The day lines of the page, in order.
        std::vector<std::string> gefunden;
        // The 13 bytes before the column titles are weekday and date, as in "Fr 01.03.2024".
        for (std::size_t p = seiten[s].find(TagKopfEnde); p != std::string::npos;
             p = seiten[s].find(TagKopfEnde, p + 1))
            gefunden.push_back(seiten[s].substr(p - 13, 13));
        EXPECT_EQ(gefunden, tageJeSeite[s]) << s;
        // Every page ends with the dashed line of its last day.
        EXPECT_EQ(seiten[s].substr(seiten[s].size() - 70), Strich + "\r\n") << s;
    }
}

TEST_F(Wasserbericht, ZuBreiteWerteSchiebenDieZeile) {
    // 999999999 * 1000 has 12 digits in a column of 11, so the rest of the line moves one place to
    // the right and no thousands point finds room. The minimum of -1 counts as 4294967295; times
    // 1000 and 60 that is 257698037700000.
    gTelegramm.Faktor = 1000.0;
    gTelegramm.Wertformat9 = "%9.0lf";
    gTelegramm.Wertformat11 = "%11.0lf";
    Tag tag{"24-03-01"};
    tag.menge = 999999999;
    tag.maxima = {0, 0, 0, 0};
    tag.minima = {-1, 0, 0, 0};  // read as an unsigned count
    ListeBauen({tag});
    std::string text = Schreiben();
    const std::string maxZeile = B(13) + "999999999000" + B(2) + "        0" + B(2) + "        0" + B(2) + "        0" +
                                 B(2) + "        0\r\n";
    const std::string minZeile = B(26) + "257698037700000" + B(2) + "        0" + B(2) + "        0" + B(2) +
                                 "        0\r\n";
    EXPECT_NE(text.find(maxZeile), std::string::npos) << text;
    EXPECT_NE(text.find(minZeile), std::string::npos) << text;
}

TEST_F(Wasserbericht, EinheitInKlammern) {
    struct Fall {
        const char* einheit;
        const char* menge;
        const char* rate;
    };
    const Fall faelle[] = {
        {"m3  ", "[m3]", "[m3/h]"},
        {"kWh ", "[kWh]", "[kWh/h]"},
        {"°C  ", "[°C]", "[°C/h]"},
        {"Imp ", "[Imp]", "[Imp/h]"},
        {"", "[]", "[/h]"},
    };
    for (const Fall& f : faelle) {
        // The second argument picks the form: 0 for a quantity, 1 for a rate per hour.
        EXPECT_EQ(EinheitKlammern(f.einheit, 0), f.menge);
        EXPECT_EQ(EinheitKlammern(f.einheit, 1), f.rate);
    }
    gTelegramm.Einheit = "kWh ";
    ListeBauen({{"24-03-01"}});
    EXPECT_NE(Schreiben().find("\r\nMengenangaben in [kWh] ; Max/Min-Werte in [kWh/h] umgerechnet\r\n"),
              std::string::npos);
}

TEST_F(Wasserbericht, OhneTageKeineDatei) {
    ListeBauen({});
    EXPECT_EQ(Schreiben(), "(keine Datei)");
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Keine Meßwerte vorhanden");

    SetUp();
    // A list with a node but a count of 0 is refused like an empty one.
    ListeBauen({{"24-03-01"}}, 0);
    EXPECT_EQ(Schreiben(), "(keine Datei)");
    EXPECT_EQ(Fehlertext(), "Keine Meßwerte vorhanden");
}

TEST_F(Wasserbericht, ZielNichtAnlegbar) {
    ListeBauen({{"24-03-01"}});
    // The folder above the file does not exist, so with a day at hand it is the opening of the
    // target that fails.
    druck_test::ZielSetzen((std::filesystem::temp_directory_path() / "vako_gibt_es_nicht" / "x" / "w.txt").string());
    WasserSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Ziel-Datei kann nicht geöffnet werden");
}

TEST_F(Wasserbericht, ListeKuerzerAlsAnzahlTage) {
    // The count promises two days but the list holds one: the day that exists is still written in
    // full, and the error is reported besides.
    ListeBauen({{"24-03-01"}}, 2);
    std::string erwartet =
        Kopf(1) + Zeilen({"Fr 01.03.2024" + TagKopfEnde, MaxZeile, MinKopf, MinZeile,
                          B(9) + "F1: 06:30-06:45       25,0" + B(7) + "F2: 23:50-24:10        1,0",
                          B(9) + "F3: " + B(22) + B(7) + "F4: 06:50-08:05        0,7", Strich});
    EXPECT_EQ(Schreiben(), erwartet);
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Interner Fehler aufgetreten");
}

}  // namespace
