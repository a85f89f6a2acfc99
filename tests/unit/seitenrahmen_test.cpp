// The page frame of the printouts: column lines, page header and footer, battery line,
// zone texts and the zone of a date.
#include <gtest/gtest.h>

#include <climits>

#include <functional>
#include <string>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "monatssatz.h"
#include "seitenrahmen.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::dll;
using druck_test::Zeilen;

namespace {

using druck_test::Blanks;
using druck_test::Strich;

// Pressure in 15-minute values with a day change at 6, the device in summer time, the
// second channel chosen.
class Seitenrahmen : public ::testing::Test {
protected:
    // The two setup calls come first and the assignments after them, so these values win over
    // whatever the calls put in place. Tests change single fields from this state; one that needs
    // a zone table adds it with Zonen.
    void SetUp() override {
        ZustandZuruecksetzen();
        druck_test::LesungSetzen();
        Telegrammdaten& t = gTelegramm;
        t.Version = "7";
        t.Einheit = "bar ";
        druck_test::Messperiode(96, 15, "15 Min");
        t.Tageswechsel = 6;
        t.GeraeteZeit = "09:59:58";
        t.Zeitzonen.GeraeteZone = 1;
        // The header takes its month by index into this table: the tests that pass month 1 expect
        // "April 2015", so entry 1 must hold the April date.
        MonatsSaetze[0].Datum = "15-03-01";
        MonatsSaetze[1].Datum = "15-04-01";
        // Counts from 1: with 2 the page header names "Druck", the second channel.
        GewaehlteVariante = 2;
    }

    // What `schreiben` puts into the output file.
    std::string Ausgabe(const std::function<void()>& schreiben) {
        // The folder object must live until the file has been read back, so it belongs to this
        // function and not to the callback. Closing comes before reading, because text still in
        // the file's buffer would otherwise be absent from the result.
        druck_test::TempOrdner ordner;
        auto pfad = ordner.Datei("seite.txt");
        EXPECT_TRUE(Ausgabedatei.Oeffnen(pfad.string()));
        schreiben();
        Ausgabedatei.Schliessen();
        return druck_test::DateiLesen(pfad);
    }

    // Fills the change table from entry 0 and leaves the entries behind the last given point as
    // they were. The order of the list is the order in the table, newest change first.
    void Zonen(std::initializer_list<std::pair<const char*, int>> punkte) {
        std::size_t k = 0;
        for (const auto& p : punkte) {
            gTelegramm.Zeitzonen.Eintrag[k].WechselDatum = p.first;
            // The zone in force up to the change, not the one it starts: {"15-10-25", 1} means
            // summer time before 25 October 2015 and MEZ from then on.
            gTelegramm.Zeitzonen.Eintrag[k].ZoneBisher = p.second;
            ++k;
        }
    }
};

}  // namespace

// Columns count from 0. The text fills 3 and 4, the mark stands in 10, and Bis(12) pads with
// blanks to 12 characters.
TEST(Spaltenzeile, TexteStehenInIhrenSpalten) {
    Spaltenzeile z;
    z.Setzen(3, "ab", 2);
    z.Zeichen(10, 'x');
    EXPECT_EQ(z.Bis(12), "   ab     x ");
    EXPECT_EQ(z.Verschiebung(), 0);
    EXPECT_EQ(Spaltenzeile().Bis(70), Blanks(70));
    EXPECT_EQ(Spaltenzeile().Bis(0), "");
}

// Five characters in a width of 3 give a shift of 2. The mark meant for column 10 lands in 12, and
// Bis(12) returns 14 characters, since the limit moves with the shift.
TEST(Spaltenzeile, ZuBreiterTextSchiebtDenRestNachRechts) {
    Spaltenzeile z;
    z.Setzen(3, "12345", 3);
    z.Zeichen(10, 'x');
    EXPECT_EQ(z.Bis(12), "   12345    x ");
    EXPECT_EQ(z.Verschiebung(), 2);

    // Beyond the 70 columns the line simply grows.
    Spaltenzeile lang;
    // Twelve characters in a width of 9 shift by 3: the mark for column 75 lands in 78, one blank
    // after the text that ends in 76, and the line is 76 + 3 = 79 characters long.
    lang.Setzen(65, "ABCDEFGHIJKL", 9);
    lang.Zeichen(75, '!');
    EXPECT_EQ(lang.Bis(76), Blanks(65) + "ABCDEFGHIJKL" + Blanks(1) + "!");
}

TEST(Seitentexte, WochentagsUndZonentexte) {
    const std::pair<int, const char*> tage[] = {{0, "??"}, {1, "Mo"}, {2, "Di"}, {3, "Mi"}, {4, "Do"},
                                                {5, "Fr"}, {6, "Sa"}, {7, "So"}, {8, "??"}, {-1, "??"}};
    for (const auto& t : tage) EXPECT_EQ(WochentagText(t.first), t.second) << t.first;
    EXPECT_EQ(ZonenText(0), "MEZ");
    EXPECT_EQ(ZonenText(1), "MESZ");
}

// A date takes the ZoneBisher of the nearest change after it: 15-06-01 lies before 15-10-25 and
// gets 1. After the newest change the opposite of its ZoneBisher holds, so 15-12-01 gets 0. A date
// older than the whole table takes the value of the oldest entry. On the day of a change the
// border is 03:00, in spring and in autumn: 02:59 still has the old zone, 03:00 the new one.
TEST_F(Seitenrahmen, ZeitzoneBestimmenLiestDieTabelleNeuesteZuerst) {
    Zonen({{"15-10-25", 1}, {"15-03-29", 0}, {"14-10-26", 1}});
    struct Fall { const char* datum; const char* zeit; int zone; };
    const Fall faelle[] = {
        {"15-06-01", "12:00", 1}, {"15-12-01", "12:00", 0}, {"15-03-29", "02:00", 0},
        {"15-03-29", "03:00", 1}, {"14-01-01", "12:00", 1}, {"14-10-26", "02:59", 1},
        {"14-10-26", "03:00", 0}, {"15-10-25", "01:00", 1}, {"15-10-25", "24:00", 0},
        {"15-03-28", "23:00", 0}, {"16-01-01", "00:00", 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZeitzoneBestimmen(f.datum, f.zeit), f.zone) << f.datum << " " << f.zeit;
}

// The empty entry neither counts as a change nor ends the table. 14-01-01 shows this: stopping at
// the gap would give 1, from the October entry, while the March entry behind it gives 0.
TEST_F(Seitenrahmen, ZeitzoneBestimmenUebergehtLeereWechselpunkte) {
    Zonen({{"15-10-25", 1}, {"", 1}, {"14-03-30", 0}});
    struct Fall { const char* datum; int zone; };
    const Fall faelle[] = {{"14-01-01", 0}, {"14-06-01", 1}, {"15-06-01", 1}, {"15-11-01", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(ZeitzoneBestimmen(f.datum, "12:00"), f.zone) << f.datum;
}

TEST_F(Seitenrahmen, ZeitzoneOhneWechselIstDieGeraetezone) {
    gTelegramm.Zeitzonen.GeraeteZone = 1;
    EXPECT_EQ(ZeitzoneBestimmen("15-01-01", "12:00"), 1);
    gTelegramm.Zeitzonen.GeraeteZone = 0;
    EXPECT_EQ(ZeitzoneBestimmen("15-07-01", "12:00"), 0);
    // Entry 0 decides whether the table counts at all.
    gTelegramm.Zeitzonen.Eintrag[1] = {"15-03-29", 0};
    // Read as a change, entry 1 would make July summer time. With entry 0 empty the device zone 0
    // is returned instead.
    EXPECT_EQ(ZeitzoneBestimmen("15-07-01", "12:00"), 0);
}

// The result is brought to 0 or 1, so the 7 never comes out as a zone number, and after the change
// the opposite is 0. The zone text treats it the same way and names MEZ as the zone that begins.
TEST_F(Seitenrahmen, ZoneBisherUngleichNullZaehltAlsSommerzeit) {
    Zonen({{"15-10-25", 7}});
    EXPECT_EQ(ZeitzoneBestimmen("15-10-24", "12:00"), 1);
    EXPECT_EQ(ZeitzoneBestimmen("15-10-26", "12:00"), 0);
    EXPECT_EQ(ZeitzoneText(), "MEZ ab 25.10.2015");
}

// Each part names the zone that starts at the change, thus the opposite of ZoneBisher, in table
// order. An empty entry is left out together with its comma, and an empty table gives an empty
// text, for which the page header prints no line.
TEST_F(Seitenrahmen, ZeitzoneTextNenntDieGesetztenWechsel) {
    EXPECT_EQ(ZeitzoneText(), "");
    Zonen({{"15-10-25", 1}, {"15-03-29", 0}});
    EXPECT_EQ(ZeitzoneText(), "MEZ ab 25.10.2015, MESZ ab 29.03.2015");
    Zonen({{"15-10-25", 1}, {"", 0}, {"14-10-26", 1}});
    EXPECT_EQ(ZeitzoneText(), "MEZ ab 25.10.2015, MEZ ab 26.10.2014");
}

// Month 1 and page 2 on a device that is not of class 2. The fill before the title fits a name
// field of 14 characters: 12 for the label, 14 for the name with its two blanks, 17 blanks and 25
// for the title make the 68 columns.
TEST_F(Seitenrahmen, SeitenkopfMitFabriknummerUndZeitzone) {
    Zonen({{"15-10-25", 1}, {"15-03-29", 0}});
    std::string kopf = Ausgabe([] { SeitenKopfSchreiben("Lastprofil", 1, 2); });
    EXPECT_EQ(kopf, "\f" + Zeilen({
                               Blanks(26) + "Testanlage Nord",
                               "",
                               "Gerätecode: Station 4711  " + Blanks(17) + "Lastprofil vom April 2015",
                               Strich,
                               "Messung:       Druck in bar" + Blanks(8) + "Gerätetyp:  MRG     FabNr:      7",
                               "Meßperiode MP: 15 Min              PC-Zeit Datenabruf: 10:20:30 MEZ",
                               "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 09:59:58 MESZ",
                               "Zeitzone: MEZ ab 25.10.2015, MESZ ab 29.03.2015",
                               Strich,
                           }));
}

// The same page with the optional parts gone: no form feed, no FabNr, no zone line. The
// five-character name is not padded to 14, so 13 blanks follow it directly and the title stands
// further left. Six blanks keep the place of the period text, so the right half of that line does
// not move.
TEST_F(Seitenrahmen, SeitenkopfDerQebKlasseOhneVersionUndKanalname) {
    Telegrammdaten& t = gTelegramm;
    t.Geraeteklasse = 2;
    t.Geraetename = "QEB-1";
    t.Geraetetyp = "QEB";
    t.Version = "";
    t.MpProTag = 24;
    druck_test::UeberschriftSetzen("Kopf");
    druck_test::KanNameSetzen("");
    GewaehlteVariante = 1;
    std::string kopf = Ausgabe([] { SeitenKopfSchreiben("RUNEK-Ausdruck", 1, 0); });
    EXPECT_EQ(kopf, Zeilen({
                        Blanks(32) + "Kopf",
                        "",
                        "Gerätecode: QEB-1" + Blanks(13) + "RUNEK-Ausdruck vom April 2015",
                        Strich,
                        "Messung:        in bar " + Blanks(10) + "  Gerätetyp:          QEB",
                        "Meßperiode MP: " + Blanks(6) + "              PC-Zeit Datenabruf: 10:20:30 MEZ",
                        "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 09:59:58 MESZ",
                        Strich,
                    }));
}

// A page number above 1 brings the form feed for both classes tried. A month after the first
// brings it too, even on page 0 or 1, but not for class 2, where only the page number counts.
TEST_F(Seitenrahmen, SeitenvorschubVorJederSpaeterenSeite) {
    struct Fall { int monat, seite, klasse; bool vorschub; };
    const Fall faelle[] = {
        {0, 0, 0, false}, {0, 1, 0, false}, {1, 0, 0, true}, {1, 0, 2, false},
        {0, 2, 0, true},  {0, 2, 2, true},  {1, 1, 2, false}, {1, 1, 0, true},
    };
    for (const Fall& f : faelle) {
        gTelegramm.Geraeteklasse = f.klasse;
        std::string kopf = Ausgabe([&] { SeitenKopfSchreiben("Lastprofil", f.monat, f.seite); });
        ASSERT_FALSE(kopf.empty());
        EXPECT_EQ(kopf[0] == '\f', f.vorschub) << f.monat << " " << f.seite << " " << f.klasse;
    }
}

// The number stands in the heading only with 24 values a day, a day change at 6 and a page above
// 0; taking away one of the three centres the heading. Centring puts (68 - length) / 2 blanks in
// front, rounded down: 24 for 20 characters, 32 for 3. With a number the fill behind the text is
// 60 - length, so 20 gives 40. Too long a length gives no fill, and -5 counts as 0.
TEST_F(Seitenrahmen, UeberschriftZentriertOderMitSeitennummer) {
    struct Fall { int mpProTag, tageswechsel, seite; const char* text; int laenge; std::string zeile; };
    const std::string zwanzig = "Zwanzig Zeichen Text";
    const Fall faelle[] = {
        {24, 6, 3, zwanzig.c_str(), 20, zwanzig + Blanks(40) + "Seite: 3"},
        {24, 6, 12, zwanzig.c_str(), 20, zwanzig + Blanks(40) + "Seite:12"},
        {24, 0, 3, zwanzig.c_str(), 20, Blanks(24) + zwanzig},
        {96, 6, 3, zwanzig.c_str(), 20, Blanks(24) + zwanzig},
        {24, 6, 0, zwanzig.c_str(), 20, Blanks(24) + zwanzig},
        {96, 0, 0, "", 0, Blanks(34)},
        {96, 0, 0, "Abc", 3, Blanks(32) + "Abc"},
        // the fill follows the length word, not the text
        {96, 0, 0, "abc", 40, Blanks(14) + "abc"},
        {96, 0, 0, "abc", 70, "abc"},
        {24, 6, 1, "abc", 62, "abcSeite: 1"},
        {24, 6, 1, "abc", -5, "abc" + Blanks(60) + "Seite: 1"},
    };
    for (const Fall& f : faelle) {
        gTelegramm.MpProTag = f.mpProTag;
        gTelegramm.Tageswechsel = f.tageswechsel;
        druck_test::UeberschriftSetzen(f.text);
        // Set after UeberschriftSetzen, so that it can differ from the real length of the text.
        gAuftrag.LenUeberschrift = static_cast<int16_t>(f.laenge);
        std::string kopf = Ausgabe([&] { SeitenKopfSchreiben("Lastprofil", 0, f.seite); });
        if (f.seite > 1) kopf.erase(0, 1);  // the form feed of a later page
        // The heading is followed by an empty line, so the first double line end marks where to
        // cut; the 4 keeps both line ends in the comparison.
        EXPECT_EQ(kopf.substr(0, kopf.find("\r\n\r\n") + 4), f.zeile + "\r\n\r\n")
            << f.mpProTag << " " << f.tageswechsel << " " << f.seite << " " << f.laenge;
    }
}

// The blanks behind the unit make up 10 minus the length of the channel name: 3 for "Volumen", 5
// for "Druck", none from 10 characters on. Two fixed blanks follow, and one more comes from the
// unit "bar " itself. With a version the device type is filled to 8 characters and the number set
// right in 6; longer texts are not cut but push on what follows.
TEST_F(Seitenrahmen, MessungszeileMitKanalnamenUndGeraetetyp) {
    struct Fall { const char* kanName; int variante; const char* version; const char* typ; std::string zeile; };
    const Fall faelle[] = {
        {"Volumen;Druck", 1, "", "MRG", "Messung:       Volumen in bar" + Blanks(6) + "Gerätetyp:          MRG"},
        {"Volumen;Druck", 5, "", "MRG", "Messung:       Druck in bar" + Blanks(8) + "Gerätetyp:          MRG"},
        // no channel name: nothing between the label and " in", then all ten blanks
        {"", 1, "", "MRG", "Messung:        in bar " + Blanks(10) + "  Gerätetyp:          MRG"},
        // a long element is cut to 11 characters, which still leaves no fill
        {"Betriebsvolumen", 1, "", "MRG", "Messung:       Betriebsvol in bar   Gerätetyp:          MRG"},
        {"Volumen", 1, "123456", "AB", "Messung:       Volumen in bar" + Blanks(6) + "Gerätetyp:  AB      FabNr: 123456"},
        {"Volumen", 1, "1234567", "ABCDEFGHI", "Messung:       Volumen in bar" + Blanks(6) + "Gerätetyp:  ABCDEFGHIFabNr: 1234567"},
    };
    for (const Fall& f : faelle) {
        druck_test::KanNameSetzen(f.kanName);
        GewaehlteVariante = f.variante;
        gTelegramm.Version = f.version;
        gTelegramm.Geraetetyp = f.typ;
        std::string kopf = Ausgabe([] { SeitenKopfSchreiben("Lastprofil", 0, 0); });
        std::size_t anfang = kopf.find("Messung:");
        // Ends the test here, because substr would throw if the label were not found.
        ASSERT_NE(anfang, std::string::npos);
        EXPECT_EQ(kopf.substr(anfang, kopf.find("\r\n", anfang) - anfang), f.zeile) << f.kanName;
    }
}

// The counterpart of the heading test: the settings that put the number into the heading (24
// values, day change at 6) leave the footer empty, so a page carries its number once. Page 0 has
// no number in either place.
TEST_F(Seitenrahmen, SeitenfussNurWoDerKopfKeineNummerTraegt) {
    struct Fall { int mpProTag, tageswechsel, seite; std::string fuss; };
    const Fall faelle[] = {
        {96, 6, 3, "\r\n" + Blanks(60) + "Seite: 3\r\n"},
        {24, 0, 12, "\r\n" + Blanks(60) + "Seite:12\r\n"},
        {24, 6, 3, ""},
        {48, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        gTelegramm.MpProTag = f.mpProTag;
        gTelegramm.Tageswechsel = f.tageswechsel;
        EXPECT_EQ(Ausgabe([&] { SeitenFussSchreiben(f.seite); }), f.fuss) << f.mpProTag << " " << f.seite;
    }
}

TEST_F(Seitenrahmen, BatteriezeileMitLangemWechseldatum) {
    EXPECT_EQ(Ausgabe([] { BatterieZeileSchreiben(); }),
              Zeilen({Strich, "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019"}));
    gTelegramm.BattKap = "?? % ";
    // The date is rearranged by position, not checked: the dashes end up in the places of day,
    // month and year, with the fixed dots and "20" between them.
    gTelegramm.BattWechsel = "--------";
    EXPECT_EQ(Ausgabe([] { BatterieZeileSchreiben(); }),
              Zeilen({Strich, "Batterie- Restkapazität: ?? %      Vorauss. Wechseldatum: --.--.20--"}));
}

TEST_F(Seitenrahmen, AusgabedateiSchreibtBinaerMitCrLf) {
    EXPECT_EQ(Ausgabe([] {
                  // The bare line feed inside the text stays a single byte and only the line's own
                  // end becomes CR LF. A file opened in text mode could change these bytes on some
                  // platforms.
                  Ausgabedatei.Zeile("a\n");
                  Ausgabedatei.Seitenvorschub();
                  Ausgabedatei.Zeilenenden(2);
              }),
              std::string("a\n\r\n\f\r\n\r\n"));
}

TEST_F(Seitenrahmen, ZielNichtBeschreibbar) {
    druck_test::TempOrdner ordner;
    // Two ways to fail: a folder that does not exist, and an empty file name.
    const std::string ziele[] = {(ordner.Datei("fehlt") / "x.txt").string(), ""};
    for (const std::string& ziel : ziele) {
        // Cleared for each target, otherwise the flag of the first failure would satisfy the check
        // for the second.
        gAuftrag.Fehler = 0;
        druck_test::ZielSetzen(ziel);
        EXPECT_FALSE(AusgabeOeffnen()) << ziel;
        EXPECT_EQ(gAuftrag.Fehler, 1);
        EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
    }
}

TEST_F(Seitenrahmen, WerttexteMitKommaUndTausenderpunkt) {
    gTelegramm.Faktor = 1.0;
    gTelegramm.Wertformat9 = "%9.0lf";
    gTelegramm.Wertformat11 = "%11.0lf";
    // One dot only, before the last three whole digits, and it takes one of the leading blanks: "
    // 1234567" becomes "   1234.567", still 11 characters. The ten-digit period value below
    // overflows its nine columns and gets no dot.
    EXPECT_EQ(Tagessummentext11(1234567), "   1234.567");
    EXPECT_EQ(Tagessummentext11(-5), "         -5");
    // period values are unsigned: a raw count with its top bit set is a large number
    EXPECT_EQ(Periodenwerttext9(-1), "4294967295");
    EXPECT_EQ(Tagessummentext9(-1), "       -1");
    gTelegramm.Faktor = 0.01;
    gTelegramm.Wertformat9 = "%9.2lf";
    gTelegramm.Wertformat11 = "%11.2lf";
    EXPECT_EQ(Tagessummentext11(1234567), "  12.345,67");
    EXPECT_EQ(Periodenwerttext9(5), "     0,05");
}

// The largest count, 2147483647, uses its single leading blank for the dot and just fills the 11
// columns. The last two cases stand on either side of the rounding border: 1234.566 becomes
// 1.234,57 and 1234.564 becomes 1.234,56.
TEST_F(Seitenrahmen, TagessummenDerMonatszeilen) {
    // Day totals of the month printout appended to a line: 0 and up as the count they are,
    // below 0 as the signed product, rounded to the format's decimals.
    struct Fall {
        double faktor;
        const char* format11;
        int32_t summe;
        const char* text;
    };
    const Fall faelle[] = {
        {1.0, "%11.0lf", 0, "          0"},
        {1.0, "%11.0lf", INT32_MAX, "2147483.647"},
        {1.0, "%11.0lf", -7, "         -7"},
        {0.01, "%11.2lf", 0, "       0,00"},
        {0.01, "%11.2lf", 1234567, "  12.345,67"},
        {0.01, "%11.2lf", -1, "      -0.01"},  // a sign keeps the text as it is
        {0.1, "%11.1lf", 99999, "    9.999,9"},
        {0.001, "%11.2lf", 1234566, "   1.234,57"},
        {0.001, "%11.2lf", 1234564, "   1.234,56"},
    };
    for (const Fall& f : faelle) {
        gTelegramm.Faktor = f.faktor;
        gTelegramm.Wertformat9 = "%9.0lf";
        gTelegramm.Wertformat11 = f.format11;
        // Made anew in each pass, after factor and formats are set, so each case is printed with
        // its own settings.
        const Werttexte werte;
        std::string zeile = "Mo 01";
        {
            // The block ends the writer before the string is compared, so the check sees the
            // finished line. The text is appended: "Mo 01" must stay in front.
            Zahlenschreiber s(zeile);
            werte.Tagessumme11Anhaengen(s, f.summe);
        }
        EXPECT_EQ(zeile, std::string("Mo 01") + f.text) << f.faktor << " " << f.summe;
    }
}

// Line lengths run from 0 to 96 and the letters repeat after 26 lines, so a lost, doubled or
// swapped piece shows up in the comparison. In all about 254,000 bytes are written; the expected
// text grows in the same loop.
TEST_F(Seitenrahmen, LangeAusgabeKommtGanzUndInDerReihenfolge) {
    // Far more than the file's buffer, in pieces of every size.
    std::string erwartet;
    const std::string ausgabe = Ausgabe([&] {
        for (int i = 0; i < 5000; ++i) {
            const std::string zeile(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26));
            Ausgabedatei.Zeile(zeile);
            Ausgabedatei.Text("|");
            erwartet += zeile + "\r\n|";
        }
        Ausgabedatei.Strichlinie();
        erwartet += Strich + "\r\n";
    });
    EXPECT_EQ(ausgabe, erwartet);
}

// Each cell is nine characters wide, so 5, 123456 and 0 stand in their columns. The raw -1 is read
// as 4294967295, times 0.01 gives 42949672,95, and these 11 characters move the last cell by two.
TEST_F(Seitenrahmen, PeriodenwertzellenEinerZeile) {
    gTelegramm.Faktor = 0.01;
    gTelegramm.Wertformat9 = "%9.2lf";
    const Werttexte werte;
    std::string zeile = "00:15";
    {
        Zahlenschreiber zellen(zeile);
        for (int32_t roh : {5, 123456, -1, 0}) werte.Periodenwert9Anhaengen(zellen, roh);
    }
    // a raw count with its top bit set is a large number and moves the rest right
    EXPECT_EQ(zeile, "00:15     0,05 1.234,5642949672,95     0,00");
    // The sign of the product decides, not that of the raw value: 5 becomes -0.05 and keeps its
    // point, while -123456 becomes positive and gets comma and thousands dot.
    gTelegramm.Faktor = -0.01;  // a sign keeps the text as it is
    const Werttexte negativ;
    std::string periode, summe;
    {
        Zahlenschreiber p(periode), s(summe);
        negativ.Periodenwert9Anhaengen(p, 5);
        negativ.Tagessumme11Anhaengen(s, -123456);
    }
    EXPECT_EQ(periode, "    -0.05");
    EXPECT_EQ(summe, "   1.234,56");
}
