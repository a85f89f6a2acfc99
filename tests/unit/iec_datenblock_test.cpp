// The IEC data-block head with its day lines, the current reading and the two streams
// of month-change values, each handler called on one line as the reader hands it over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "iec_leser.h"
#include "lastprofiltag.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::dll;

namespace {

using Handler = void (*)();

// The four hex digits of a raw word, upper case.
std::string Wort(int wert) {
    // The shift runs 12, 8, 4, 0, so the most significant digit comes first: 0x1A2B gives 1, A, 2,
    // B. Leading zeros stay, because a day line has no separators and its words are told apart by
    // their width of four alone. Bits above the lowest 16 are cut off.
    const char* ziffern = "0123456789ABCDEF";
    std::string w;
    for (int stelle = 12; stelle >= 0; stelle -= 4) w += ziffern[(wert >> stelle) & 0xF];
    return w;
}

// A day line: the date, then the words as given (the last period first).
std::string Tageszeile(const std::string& datum, const std::vector<std::string>& woerter) {
    // There is no separator after the date: the first word begins at position 8, and 24 words make
    // 96 digits. The length of `datum` is not checked, so a caller must pass eight characters.
    std::string z = datum;
    for (const std::string& w : woerter) z += w;
    return z + "\r\n";
}

// The 24 words of a day whose period p holds basis + p, last period first.
std::vector<std::string> Stunden(int basis) {
    // Period p stands at index 24 - p, which is how the tests aim at a single period.
    // Stunden(0x100) begins with "0118" for period 24 and ends with "0101" for period 1, so a
    // value tells both its day and its period.
    std::vector<std::string> w;
    for (int p = 24; p >= 1; --p) w.push_back(Wort(basis + p));
    return w;
}

// Fixture for single handlers: it fills the reader's globals as if a line had just been read,
// calls the handler and leaves the results in the globals for the checks. The telegram file stays
// open after the call, so a test can still see where reading stopped.
class Datenblock : public ::testing::Test {
protected:
    void SetUp() override {
        ZustandZuruecksetzen();
        // As the reader leaves them at its start.
        gTelegramm.AnzahlAbschluesse = 1;
        // Both counters are the index of the next table entry to fill. They begin at 1 because
        // entry 0 belongs to the current reading, which AktZstLesen writes. The reset has to come
        // first, then these values.
        AnzahlVormZst = 1;
        ordner_ = testdateien::OrdnerDesTests("datenblock");
    }
    // The file is closed while `gIecLeser` still holds its pointer; the reset afterwards leaves no
    // days or readings for the next test.
    void TearDown() override {
        Schliessen();
        ZustandZuruecksetzen();
    }

    // Works with no file open as well, so it can run before the first call and again at the end.
    // Clearing the block matters because fopen may hand out the address of the file just closed,
    // and a comparison of file pointers would then take the old bytes for those of the new file.
    void Schliessen() {
        if (gIecLeser.Quelldatei) std::fclose(gIecLeser.Quelldatei);
        gIecLeser.Quelldatei = nullptr;
        // What was read ahead of the closed file is none of the next one.
        gIecLeser.Block = Zeilenblock();
    }

    // Hands `zeile` to the handler with the cursor behind its code (up to the first
    // '('); the lines that follow it in the telegram are `danach`.
    void Aufrufen(Handler handler, const std::string& zeile, const std::string& danach = "") {
        // Closes the file of the call before, so a test may call several handlers in a row. The
        // other globals stay as they are, which the tests with two blocks or two streams rely on;
        // a test that wants a fresh state resets it itself.
        Schliessen();
        const std::filesystem::path datei = ordner_ / "telegramm.txt";
        testdateien::Schreiben(datei, danach);
        // Binary mode keeps CR and LF as two separate bytes, and some day lines are judged by the
        // place of their CR.
        gIecLeser.Quelldatei = std::fopen(datei.string().c_str(), "rb");
        // A failed assertion here leaves this helper only, not the calling test: the handler does
        // not run and the checks that follow see the state from before.
        ASSERT_NE(gIecLeser.Quelldatei, nullptr);
        gIecLeser.Zeilenpuffer = zeile;
        // The cursor is built on the global buffer, not on `zeile`, so the buffer must be filled
        // first. For "P.01(0.01;..." the '(' is at 4 and the cursor starts at 5. Without a '('
        // find returns npos, and npos + 1 wraps to 0, the start of the line.
        gIecLeser.Zeiger = Lesezeiger(gIecLeser.Zeilenpuffer, zeile.find('(') + 1);
        handler();
    }

    // The rest of the telegram behind the handler's last line: what the reader read ahead,
    // then the file.
    std::string Restdatei() {
        // The file position alone would not show where the handler stopped, since the reader
        // fetches whole blocks. The unread part of the block therefore comes first, and only if
        // the block belongs to the open file. The call reads the file to its end, so it belongs
        // behind the last handler call.
        const Zeilenblock& block = gIecLeser.Block;
        std::string rest;
        if (block.Datei == gIecLeser.Quelldatei && block.Pos < block.Ende)
            rest.assign(block.Bytes.get() + block.Pos, block.Ende - block.Pos);
        for (int c; (c = std::fgetc(gIecLeser.Quelldatei)) != EOF;) rest += static_cast<char>(c);
        return rest;
    }

    // The dates of the day list, oldest first.
    static std::string Tagesliste() {
        // Follows the links from the head of the list, so the result shows the order as well as
        // the content. An empty list gives an empty text.
        std::string daten;
        for (const LastprofilTag* t = LastprofilListe; t; t = t->Naechster()) daten += (daten.empty() ? "" : ",") + t->Datum;
        return daten;
    }

    static std::string Fehlertext() { return std::string(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText)); }

    std::filesystem::path ordner_;
};

}  // namespace

// The telegram brings the newest day first while the list runs from the oldest. The three bases
// 0x100, 0x200 and 0x300 make a mixed-up day visible in its values.
TEST_F(Datenblock, KopfUndDreiTageNeuesterZuerst) {
    std::vector<std::string> aeltester = Stunden(0x100);
    // Lower and mixed case must be read like upper case. Index 19 is period 5, and "ffff" is also
    // the largest value of a word, 65535, which must not turn negative.
    aeltester[24 - 5] = "ffff";
    std::vector<std::string> neuester = Stunden(0x300);
    // Index 17 is period 7; 0xA0B1 is 41137.
    neuester[24 - 7] = "A0b1";
    const std::string danach = Tageszeile("24-03-03", neuester) + Tageszeile("24-03-02", Stunden(0x200)) +
                               Tageszeile("24-03-01", aeltester) + "180(  1.5)\r\n";
    Aufrufen(WertekopfLesen, "P.01(0.01;m3;24;3;)\r\n", danach);

    EXPECT_EQ(gAuftrag.Fehler, 0);
    const Telegrammdaten& t = gTelegramm;
    EXPECT_DOUBLE_EQ(t.Faktor, 0.01);
    EXPECT_EQ(t.FaktorText, "     0.01");
    // The three formats differ in their width only. The number of decimals follows the factor,
    // here two for 0.01.
    EXPECT_EQ(t.Wertformat5, "%5.2lf");
    EXPECT_EQ(t.Wertformat9, "%9.2lf");
    EXPECT_EQ(t.Wertformat11, "%11.2lf");
    EXPECT_EQ(t.Einheit, "m3  ");
    EXPECT_EQ(t.MpProTag, 24);
    EXPECT_EQ(t.Messperiode, 60);
    EXPECT_EQ(t.MpText, "60 Min");
    EXPECT_EQ(t.TageImKopf, 3);
    EXPECT_EQ(t.AnzahlTage, 3);

    const LastprofilTag* a = LastprofilListe;
    ASSERT_NE(a, nullptr);
    const LastprofilTag* b = a->Naechster();
    ASSERT_NE(b, nullptr);
    const LastprofilTag* c = b->Naechster();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Tagesliste(), "24-03-01,24-03-02,24-03-03");
    for (const LastprofilTag* tag : {a, b, c}) {
        // Right after the block both counts equal the periods of a day. In a whole reading
        // WertAnzahl can drop below that for a day still running, as the tests of the full
        // telegram show.
        EXPECT_EQ(tag->WertAnzahl, 24);
        EXPECT_EQ(tag->Laenge(), 24);
    }
    // The first word of a line is period 24, the last period 1.
    EXPECT_EQ(a->Wert(1), 257);
    EXPECT_EQ(a->Wert(5), 65535);
    EXPECT_EQ(a->Wert(24), 280);
    EXPECT_EQ(b->Wert(12), 524);
    EXPECT_EQ(c->Wert(1), 769);
    EXPECT_EQ(c->Wert(7), 41137);
    EXPECT_EQ(c->Wert(24), 792);
    // The reader goes on with the line behind the last day.
    EXPECT_EQ(Restdatei(), "180(  1.5)\r\n");
}

// Each head announces zero days, so the line behind it must still be unread afterwards.
TEST_F(Datenblock, KopfFelder) {
    struct Fall {
        const char* kopf;
        double faktor;
        const char* faktorText;
        const char* format9;
        const char* einheit;
        int mpProTag, messperiode;
        const char* mpText;
    };
    // The factor text is right-aligned in nine columns and the unit is cut or filled to four
    // characters. The period is 1440 minutes divided by the periods per day: 96 gives 15, and 240
    // gives 6, printed with two digits. A factor from 1 up shows no decimals, 0.1 and 0.5 show
    // one, and 0.01, 0.025 or an empty factor show two.
    const Fall faelle[] = {
        {"1;kWh;24;0;", 1.0, "        1", "%9.0lf", "kWh ", 24, 60, "60 Min"},
        {"0.1;Kubikmeter;96;0;", 0.1, "      0.1", "%9.1lf", "Kubi", 96, 15, "15 Min"},
        {" 2.5E-2;m3;240;0;", 0.025, "   2.5E-2", "%9.2lf", "m3  ", 240, 6, "06 Min"},
        {"0.5;m3; 48;0;", 0.5, "      0.5", "%9.1lf", "m3  ", 48, 30, "30 Min"},
        {";;1;0;", 0.0, "         ", "%9.2lf", "    ", 1, 1440, "24 Std"},
        // a factor wider than its column is kept whole
        {"1234567890.5;m3;24;0;", 1234567890.5, "1234567890.5", "%9.0lf", "m3  ", 24, 60, "60 Min"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        Aufrufen(WertekopfLesen, std::string("P.01(") + f.kopf + ")\r\n", "180(1)\r\n");
        const Telegrammdaten& t = gTelegramm;
        EXPECT_EQ(gAuftrag.Fehler, 0) << f.kopf;
        EXPECT_DOUBLE_EQ(t.Faktor, f.faktor) << f.kopf;
        EXPECT_EQ(t.FaktorText, f.faktorText) << f.kopf;
        EXPECT_EQ(t.Wertformat9, f.format9) << f.kopf;
        EXPECT_EQ(t.Einheit, f.einheit) << f.kopf;
        EXPECT_EQ(t.MpProTag, f.mpProTag) << f.kopf;
        EXPECT_EQ(t.Messperiode, f.messperiode) << f.kopf;
        EXPECT_EQ(t.MpText, f.mpText) << f.kopf;
        EXPECT_EQ(t.TageImKopf, 0) << f.kopf;
        EXPECT_EQ(t.AnzahlTage, 0) << f.kopf;
        EXPECT_EQ(LastprofilListe, nullptr) << f.kopf;
        EXPECT_EQ(Restdatei(), "180(1)\r\n") << f.kopf;
    }
}

// 72 periods would be 20 minutes each, a length the head does not accept. The number per day is
// stored before that is noticed, while the period and its text keep their old values, and the day
// line behind the head is not taken.
TEST_F(Datenblock, UnbekannteMessperiode) {
    // Values set beforehand, to tell "left alone" from "cleared".
    gTelegramm.Messperiode = 15;
    gTelegramm.MpText = "15 Min";
    Aufrufen(WertekopfLesen, "P.01(0.01;m3;72;1;)\r\n", Tageszeile("24-03-01", Stunden(0)));
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Fehler bei Wertekopf");
    EXPECT_EQ(gTelegramm.MpProTag, 72);
    EXPECT_EQ(gTelegramm.Messperiode, 15);
    EXPECT_EQ(gTelegramm.MpText, "15 Min");
    EXPECT_EQ(LastprofilListe, nullptr);
}

// The message tells which stage failed: the head, fetching a day line, its date, or its words.
// `tage` and `liste` pin down what is left of the block, since a failure does not remove the days
// already taken.
TEST_F(Datenblock, FehlerImKopfUndInDenTagen) {
    const std::string tag1 = Tageszeile("24-03-02", Stunden(0));
    // Without its last word the day lacks period 1: 23 words instead of 24.
    std::vector<std::string> kurz = Stunden(0);
    kurz.pop_back();
    std::vector<std::string> falsch = Stunden(0);
    // Index 10 is period 14. The G is no hex digit, and the word has its full width, so only the
    // digit check can notice it.
    falsch[10] = "0G12";
    struct Fall {
        std::string kopf;
        std::string danach;
        const char* meldung;
        int tage;            // AnzahlTage afterwards
        const char* liste;   // the days in the list afterwards
    };
    // The two last cases end with one day although its words are bad: a day is entered and counted
    // before its words are read. A line too short for a date fails earlier and adds no day. In the
    // case with two announced days and a blank second line, the first day stays.
    const Fall faelle[] = {
        {"P.01(0.01;m3;24;\r\n", tag1, "Fehler bei Wertekopf", 0, ""},
        {"P.01(0.01m3\r\n", tag1, "Fehler bei Wertekopf", 0, ""},
        {"P.01(0.01;" + std::string(30, 'm') + ";24;1;\r\n", tag1, "Fehler bei Wertekopf", 0, ""},
        {"P.01(0.01;m3;24;2;)\r\n", tag1, "Lastprofil-Tage unvollständig", 1, "24-03-02"},
        {"P.01(0.01;m3;24;1;)\r\n", "", "Lastprofil-Tage unvollständig", 0, ""},
        // a last line without line feed is not read
        {"P.01(0.01;m3;24;1;)\r\n", "24-03-01" + std::string(96, '0'), "Lastprofil-Tage unvollständig", 0, ""},
        {"P.01(0.01;m3;24;1;)\r\n", "24-03\r\n", "Fehler bei Lastprofil.Tage", 0, ""},
        {"P.01(0.01;m3;24;2;)\r\n", tag1 + "\n", "Fehler bei Lastprofil.Tage", 1, "24-03-02"},
        {"P.01(0.01;m3;24;1;)\r\n", Tageszeile("24-03-01", kurz), "Lastprofil-Werte unvollständig", 1, "24-03-01"},
        {"P.01(0.01;m3;24;1;)\r\n", Tageszeile("24-03-01", falsch), "Lastprofil-Werte unvollständig", 1, "24-03-01"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        Aufrufen(WertekopfLesen, f.kopf, f.danach);
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.kopf << f.danach;
        EXPECT_EQ(Fehlertext(), f.meldung) << f.kopf << f.danach;
        EXPECT_EQ(gTelegramm.AnzahlTage, f.tage) << f.kopf << f.danach;
        EXPECT_EQ(Tagesliste(), f.liste) << f.kopf << f.danach;
    }
}

// With one value per day the word may be preceded by two extra characters. They are recognised by
// a CR at position 14, counted from 0: eight for the date and six behind it. "001A2B" is then read
// as 1A2B; without the CR at that place the word begins right behind the date, and the same
// characters give 001A.
TEST_F(Datenblock, EinWertProTag) {
    struct Fall { std::string zeile; int wert; };
    const Fall faelle[] = {
        {"24-03-01001A2B\r\n", 0x1A2B},    // six characters: the first two are skipped
        {"24-03-01FF1a2b\r\n", 0x1A2B},
        {"24-03-011A2B\r\n", 0x1A2B},      // a line too short for the test
        {"24-03-011A2B0000\r\n", 0x1A2B},  // no carriage return at position 14
        {"24-03-01001A2B\n", 0x001A},      // a bare line feed is not the mark
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        Aufrufen(WertekopfLesen, "P.01(1;m3;1;1;)\r\n", f.zeile);
        EXPECT_EQ(gAuftrag.Fehler, 0) << f.zeile;
        ASSERT_NE(LastprofilListe, nullptr) << f.zeile;
        EXPECT_EQ(LastprofilListe->Datum, "24-03-01");
        EXPECT_EQ(LastprofilListe->Laenge(), 1);
        EXPECT_EQ(LastprofilListe->Wert(1), f.wert) << f.zeile;
    }
}

// A job that prints no values (AuswertungInfo, the index) only checks the words of the day
// lines: it fails exactly where the reading with values fails, with the same message and
// the same days. Hex digits are 0-9, A-F and a-f; the characters around those ranges, NUL,
// and bytes from 0x80 on are none, wherever in the line they stand.
TEST_F(Datenblock, TageOhneWerteScheiternWieMitWerten) {
    struct Fall {
        std::string kopf;
        std::string zeile;
        bool gut;
    };
    // The good lines include one with all digits in both cases: 12 + 16 + 68 characters make the
    // 96 of 24 words. The two bad ones are one digit short, one in a day of a single value and one
    // at the very end of a full day.
    std::vector<Fall> faelle = {
        {"P.01(0.01;m3;24;1;)\r\n", Tageszeile("24-03-01", Stunden(0)), true},
        {"P.01(0.01;m3;24;1;)\r\n", "24-03-01" + std::string(12, '0') + "abcdef09ABCDEF78" + std::string(68, 'f') + "\r\n", true},
        {"P.01(1;m3;1;1;)\r\n", "24-03-01001A2B\r\n", true},
        {"P.01(1;m3;1;1;)\r\n", "24-03-01Fa9f\r\n", true},
        {"P.01(1;m3;1;1;)\r\n", "24-03-011A2\r\n", false},
        {"P.01(0.01;m3;24;1;)\r\n", "24-03-01" + std::string(95, '0') + "\r\n", false},
    };
    // The first characters are the direct neighbours of the three digit ranges. 0x10 and 0x19 are
    // '0' and '9' without bit 0x20, 0xC1 and 0xE6 are 'A' and 'f' with bit 0x80, so a check that
    // masks bits would take them for digits. The NUL is appended separately because a C string
    // ends at it.
    const std::string falsche = std::string("Gg@`/: \x10\x19\x7F\x80\xC1\xE6\xFF") + '\0';
    for (char c : falsche) {
        // The places cover the first and last digit of the line and, taken modulo 4, each of the
        // four digits of a word: 0, 1, 1, 2 and 3.
        for (std::size_t stelle : {0u, 5u, 13u, 50u, 95u}) {
            std::string zeile = Tageszeile("24-03-01", Stunden(0x1200));
            // The eight characters of the date come first, so place 95 is the last digit before
            // the CR.
            zeile[8 + stelle] = c;
            faelle.push_back({"P.01(0.01;m3;24;1;)\r\n", zeile, false});
        }
        // The same characters in a day of one value, which has a line layout of its own. `c` is
        // added as a char, so a NUL does not shorten the line.
        faelle.push_back({"P.01(1;m3;1;1;)\r\n", std::string("24-03-01A") + c + "BC\r\n", false});
    }
    for (const Fall& f : faelle) {
        for (bool mitWerten : {true, false}) {
            ZustandZuruecksetzen();
            // Set after the reset and just before the call, so that nothing between can change it.
            WerteLesen = mitWerten;
            Aufrufen(WertekopfLesen, f.kopf, f.zeile);
            // A global that outlives the case: it goes back on before the checks, so later
            // readings deliver values again.
            WerteLesen = true;
            EXPECT_EQ(gAuftrag.Fehler, f.gut ? 0 : 1) << f.zeile << mitWerten;
            EXPECT_EQ(Fehlertext(), f.gut ? "" : "Lastprofil-Werte unvollständig") << f.zeile << mitWerten;
            EXPECT_EQ(gTelegramm.AnzahlTage, 1) << f.zeile << mitWerten;
            EXPECT_EQ(Tagesliste(), "24-03-01") << f.zeile << mitWerten;
        }
    }
}

// The second call works on the state of the first without a reset. The new head must drop the two
// old days and their 24 periods, otherwise days of different length would share one list.
TEST_F(Datenblock, ZweiterBlockErsetztDenErsten) {
    Aufrufen(WertekopfLesen, "P.01(0.01;m3;24;2;)\r\n",
             Tageszeile("24-03-02", Stunden(0)) + Tageszeile("24-03-01", Stunden(0)));
    // A quarter-hour day has 96 words. Only its two ends differ from zero: 0x0060 is 96 for period
    // 96, and 1 stands for period 1, so a reversed order would show at once.
    std::vector<std::string> viertel(96, "0000");
    viertel[0] = "0060";   // period 96
    viertel[95] = "0001";  // period 1
    Aufrufen(WertekopfLesen, "P.01(1;kWh;96;1;)\r\n", Tageszeile("24-04-01", viertel));
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(gTelegramm.AnzahlTage, 1);
    EXPECT_EQ(gTelegramm.MpProTag, 96);
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(Tagesliste(), "24-04-01");
    EXPECT_EQ(LastprofilListe->Laenge(), 96);
    EXPECT_EQ(LastprofilListe->Wert(1), 1);
    EXPECT_EQ(LastprofilListe->Wert(96), 96);
}

TEST_F(Datenblock, UeberlangeTageszeile) {
    std::string zeile = Tageszeile("24-03-01", Stunden(0x100));
    // Inserted before the CR LF, so the line stays one line. The surplus consists of valid hex
    // digits: if it were counted as words, the values would shift, but the 96 digits behind the
    // date are all the day takes.
    zeile.insert(zeile.size() - 2, std::string(5000, '7'));
    Aufrufen(WertekopfLesen, "P.01(1;m3;24;1;)\r\n", zeile + "180(1)\r\n");
    EXPECT_EQ(gAuftrag.Fehler, 0);
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(Tagesliste(), "24-03-01");
    EXPECT_EQ(LastprofilListe->Wert(24), 280);
    EXPECT_EQ(LastprofilListe->Wert(1), 257);
}

// The number ends at '*' or ')' and is set right-aligned in nine columns; a longer one is kept
// whole. An empty number, a letter in front or a missing end is an error.
TEST_F(Datenblock, AktuellerZaehlerstand) {
    struct Fall { const char* zeile; const char* stand; };  // null: the handler's message
    const Fall faelle[] = {
        {"180(12345.6*m3)\r\n", "  12345.6"},
        {"7.8.1(  12345.6*m3)\r\n", "  12345.6"},
        {"280(       12.5*m3)\r\n", "     12.5"},  // surplus blanks only are dropped
        {"180(123456789012.5*m3)\r\n", "123456789012.5"},
        {"180(0)\r\n", "        0"},
        {"180(*m3)\r\n", nullptr},
        {"180(x12)\r\n", nullptr},
        {"180(12345", nullptr},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        // A mark in the entry shows that a failed line leaves the old reading in place.
        gAbschlusstabelle[0].Zaehlerstand = "alt";
        Aufrufen(AktZstLesen, f.zeile);
        if (f.stand) {
            EXPECT_EQ(gAuftrag.Fehler, 0) << f.zeile;
            EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, f.stand) << f.zeile;
        } else {
            EXPECT_EQ(gAuftrag.Fehler, 1) << f.zeile;
            EXPECT_EQ(Fehlertext(), "Fehler bei Akt.ZSt") << f.zeile;
            EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "alt") << f.zeile;
        }
    }
}

namespace {

// Copy of the table fields the month-change handlers can write, so a case can state all of them,
// also those that must not change.
struct Eintrag {
    std::string Datum, Zeit, Zaehlerstand;
    int EigeneZeit;
    std::string Maximum, MaxDatum, MaxZeit;
};

// What entry 1 holds before each case: every field marked as untouched.
const Eintrag Alt{"d", "z", "s", 7, "m", "md", "mz"};

// The entry comes by value, so `Alt` itself is not changed. Each case names just the fields its
// handler writes and expects the marks in the others.
Eintrag Mit(Eintrag e, void (*aendern)(Eintrag&)) {
    aendern(e);
    return e;
}

}  // namespace

// A handler writes to the entry its stream's counter points at, then advances that counter. The
// class of the device decides the stream for two of the handlers: readings with time stamp go to B
// for QEB and to A otherwise, maxima the other way round.
TEST_F(Datenblock, Monatswerte) {
    struct Fall {
        bool qeb;
        Handler handler;
        const char* zeile;
        const char* meldung;  // null: no error
        int a, b;             // the two counters afterwards
        Eintrag eintrag;      // entry 1 afterwards
    };
    // A date of zeros means no value: the counter stays, so the next line uses the same entry,
    // even if a reading was already written there. Errors are not undone either: when the ')' is
    // missing, the date is already stored while the time is not. Dates are filled to eight
    // characters and times cut to five, so "24-2-1 6:00:30" gives "24-2-1  " and "6:00:".
    const Fall faelle[] = {
        // billing date and time, stream A, for every device
        {false, VormAsLesen, "1C001(24-02-01 06:00)\r\n", nullptr, 2, 1,
         Mit(Alt, [](Eintrag& e) { e.Datum = "24-02-01"; e.Zeit = "06:00"; e.EigeneZeit = 0; })},
        {true, VormAsLesen, "2C012(24-02-01 06:00)\r\n", nullptr, 2, 1,
         Mit(Alt, [](Eintrag& e) { e.Datum = "24-02-01"; e.Zeit = "06:00"; e.EigeneZeit = 0; })},
        {false, VormAsLesen, "1C001(24-2-1 6:00:30)\r\n", nullptr, 2, 1,
         Mit(Alt, [](Eintrag& e) { e.Datum = "24-2-1  "; e.Zeit = "6:00:"; e.EigeneZeit = 0; })},
        {false, VormAsLesen, "1C001(00-00-00 00:00)\r\n", nullptr, 1, 1, Alt},
        {false, VormAsLesen, "1C001(24-02-01 06:00\r\n", "Fehler bei Vorm.AS", 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Datum = "24-02-01"; })},
        {false, VormAsLesen, "1C001(24-02-01)\r\n", "Fehler bei Vorm.AS", 1, 1, Alt},
        // reading, stream B, for every device
        {false, VormZstLesen, "18001(12345.6)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; })},
        {true, VormZstLesen, "28001(12345.6*m3)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "12345.6*m3"; })},
        {false, VormZstLesen, "18001(12345.6\r\n", "Fehler bei Vorm.ZSt", 1, 1, Alt},
        // reading with optional time stamp of a QEB device, stream B
        {true, VormZstAsLesen, "7.8.1*01(12345.6*m3)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; })},
        {true, VormZstAsLesen, "7.8.1*01(12345.6;24-02-29 06:00)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; e.Datum = "24-02-29"; e.Zeit = "06:00"; e.EigeneZeit = 1; })},
        {true, VormZstAsLesen, "7.12.*12(   12345.6;24-02-29 06:00:00)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; e.Datum = "24-02-29"; e.Zeit = "06:00"; e.EigeneZeit = 1; })},
        {true, VormZstAsLesen, "7.8.1*01(12345.6;00-00-00 00:00)\r\n", nullptr, 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; })},
        {true, VormZstAsLesen, "7.8.1*01(*m3)\r\n", "Fehler bei Vorm.ZStAS", 1, 1, Alt},
        {true, VormZstAsLesen, "7.8.1*01(12345.6;24-02-29 06:00\r\n", "Fehler bei Vorm.ZStAS", 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; e.Datum = "24-02-29"; })},
        // reading with time stamp of another device, stream A
        {false, VormZstAsLesen, "7.8.1*01(12345.6;24-02-29 06:00)\r\n", nullptr, 2, 1,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; e.Datum = "24-02-29"; e.Zeit = "06:00"; e.EigeneZeit = 1; })},
        {false, VormZstAsLesen, "7.8.1*01(12345.6;00-00-00 00:00)\r\n", nullptr, 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Zaehlerstand = "  12345.6"; })},
        {false, VormZstAsLesen, "7.8.1*01(12345.6*m3)\r\n", "Fehler bei Vorm.ZStAS", 1, 1, Alt},
        // maximum: stream B for other devices, stream A and billing time for QEB
        {false, VormMaxLesen, "7.6.1*1(45.1;24-02-12 08:15)\r\n", nullptr, 1, 2,
         Mit(Alt, [](Eintrag& e) { e.Maximum = "     45.1"; e.MaxDatum = "24-02-12"; e.MaxZeit = "08:15"; })},
        {true, VormMaxLesen, "7.6.1*1(45.1;24-02-12 08:15)\r\n", nullptr, 2, 1,
         Mit(Alt, [](Eintrag& e) {
             // The one time stamp goes into two pairs of fields, and EigeneZeit becomes 0 here,
             // while a time stamp sent with a reading sets it to 1.
             e.Maximum = "     45.1"; e.MaxDatum = "24-02-12"; e.MaxZeit = "08:15";
             e.Datum = "24-02-12"; e.Zeit = "08:15"; e.EigeneZeit = 0;
         })},
        {true, VormMaxLesen, "7.13.*01(45.1;00-00-00 00:00)\r\n", nullptr, 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Maximum = "     45.1"; })},
        {false, VormMaxLesen, "7.6.1*1(45.1;24-02-12 08:15\r\n", "Fehler bei Vorm.Max", 1, 1,
         Mit(Alt, [](Eintrag& e) { e.Maximum = "     45.1"; e.MaxDatum = "24-02-12"; })},
        {false, VormMaxLesen, "7.6.1*1(45.1)\r\n", "Fehler bei Vorm.Max", 1, 1, Alt},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        // The handlers look at the device class at each call. It must be set after the reset, as
        // must the counters below.
        gTelegramm.Geraeteklasse = f.qeb ? 2 : 0;
        gTelegramm.AnzahlAbschluesse = 1;
        AnzahlVormZst = 1;
        // Entry 1 is the one both counters point at, so the same entry can be checked whichever
        // stream the handler uses.
        AbschlussEintrag& e = gAbschlusstabelle[1];
        e.Datum = Alt.Datum; e.Zeit = Alt.Zeit; e.Zaehlerstand = Alt.Zaehlerstand; e.EigeneZeit = Alt.EigeneZeit;
        e.Maximum = Alt.Maximum; e.MaxDatum = Alt.MaxDatum; e.MaxZeit = Alt.MaxZeit;
        Aufrufen(f.handler, f.zeile);
        const std::string fall = std::string(f.qeb ? "QEB " : "") + f.zeile;
        EXPECT_EQ(gAuftrag.Fehler, f.meldung ? 1 : 0) << fall;
        EXPECT_EQ(Fehlertext(), f.meldung ? f.meldung : "") << fall;
        EXPECT_EQ(gTelegramm.AnzahlAbschluesse, f.a) << fall;
        EXPECT_EQ(AnzahlVormZst, f.b) << fall;
        EXPECT_EQ(e.Datum, f.eintrag.Datum) << fall;
        EXPECT_EQ(e.Zeit, f.eintrag.Zeit) << fall;
        EXPECT_EQ(e.Zaehlerstand, f.eintrag.Zaehlerstand) << fall;
        EXPECT_EQ(e.EigeneZeit, f.eintrag.EigeneZeit) << fall;
        EXPECT_EQ(e.Maximum, f.eintrag.Maximum) << fall;
        EXPECT_EQ(e.MaxDatum, f.eintrag.MaxDatum) << fall;
        EXPECT_EQ(e.MaxZeit, f.eintrag.MaxZeit) << fall;
    }
}

// The number in the code does not choose the entry: 1C003 and 18003 both land in entry 2. The zero
// date of 1C002 leaves counter A at 2, so the next date moves up. Date and reading come together
// only because each stream counts its own values.
TEST_F(Datenblock, ZweiStroemeFuellenDieEintraegeNacheinander) {
    Aufrufen(VormAsLesen, "1C001(24-03-01 06:00)\r\n");
    Aufrufen(VormZstLesen, "18001(1500.5)\r\n");
    Aufrufen(VormAsLesen, "1C002(00-00-00 00:00)\r\n");
    Aufrufen(VormAsLesen, "1C003(24-02-01 06:00)\r\n");
    Aufrufen(VormZstLesen, "18003(1200)\r\n");
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 3);
    EXPECT_EQ(AnzahlVormZst, 3);
    EXPECT_EQ(gAbschlusstabelle[1].Datum, "24-03-01");
    EXPECT_EQ(gAbschlusstabelle[1].Zaehlerstand, "   1500.5");
    EXPECT_EQ(gAbschlusstabelle[2].Datum, "24-02-01");
    EXPECT_EQ(gAbschlusstabelle[2].Zaehlerstand, "     1200");
}

// Entries 1 to 13 take month-change values. A counter of 13 still allows a write and becomes 14;
// from 14 on the handler does nothing.
TEST_F(Datenblock, NachDreizehnWertenIgnoriert) {
    struct Fall { bool qeb; Handler handler; const char* zeile; bool stromA; };
    const Fall faelle[] = {
        {false, VormAsLesen, "1C099(24-02-01 06:00)\r\n", true},
        {false, VormZstLesen, "18099(99)\r\n", false},
        {true, VormZstAsLesen, "7.8.1*99(99;24-02-01 06:00)\r\n", false},
        {false, VormZstAsLesen, "7.8.1*99(99;24-02-01 06:00)\r\n", true},
        {true, VormMaxLesen, "7.6.1*99(9;24-02-01 06:00)\r\n", true},
        {false, VormMaxLesen, "7.6.1*99(9;24-02-01 06:00)\r\n", false},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        gTelegramm.Geraeteklasse = f.qeb ? 2 : 0;
        // The thirteenth value still goes in, into the last entry.
        gTelegramm.AnzahlAbschluesse = 13;
        AnzahlVormZst = 13;
        Aufrufen(f.handler, f.zeile);
        EXPECT_EQ(gAuftrag.Fehler, 0) << f.zeile;
        EXPECT_EQ(gTelegramm.AnzahlAbschluesse, f.stromA ? 14 : 13) << f.zeile;
        EXPECT_EQ(AnzahlVormZst, f.stromA ? 13 : 14) << f.zeile;
        // A copy, not a reference, since it must keep the state before the fourteenth value.
        const AbschlussEintrag letzter = gAbschlusstabelle[13];
        // A fourteenth is ignored, even when it is malformed.
        gTelegramm.AnzahlAbschluesse = 14;
        AnzahlVormZst = 14;
        // The line has neither a number nor a ')'. That no error is set shows that the counter is
        // tested before the line is parsed.
        Aufrufen(f.handler, "1C0xx(kaputt");
        EXPECT_EQ(gAuftrag.Fehler, 0) << f.zeile;
        EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 14) << f.zeile;
        EXPECT_EQ(AnzahlVormZst, 14) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[13].Datum, letzter.Datum) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[13].Zaehlerstand, letzter.Zaehlerstand) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[13].Maximum, letzter.Maximum) << f.zeile;
    }
}

namespace {

// The whole reading of a telegram file as a job asks for it, without configuration file.
class Lesung : public Datenblock {
protected:
    // The base comes first, because it provides the folder the environment variable is set to. The
    // subfolder "programdata" is not created here, so the lookup of a configuration finds nothing
    // there.
    void SetUp() override {
        Datenblock::SetUp();
        KennzifferTabelleZuruecksetzen();
        setenv("PROGRAMDATA", (ordner_ / "programdata").string().c_str(), 1);
    }
    // Undone in reverse order: the code table of this class first, then the file and state of the
    // base.
    void TearDown() override {
        KennzifferTabelleZuruecksetzen();
        Datenblock::TearDown();
    }

    // Unlike Aufrufen, this passes only the path and lets QuelleLesen open and read the file. The
    // code "P.01(" in the job is what makes the block head of the telegram recognised. The tests
    // use type number 0 for values moved to gas days and 1 for values left as they come.
    void Lesen(const std::string& telegramm, int gerTypNr) {
        const std::filesystem::path datei = ordner_ / "lesung.txt";
        testdateien::Schreiben(datei, telegramm);
        TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, datei.string());
        TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, "P.01(");
        gAuftrag.GerTypNr = static_cast<int16_t>(gerTypNr);
        QuelleLesen();
    }

    // Three days of hours and the header around them, newest day first.
    static std::string Telegramm(const std::string& block) {
        // The time of the device, the day-change hour 6 and the month-change lines stand before
        // the block, so they are known even when the block ends the reading early.
        return "/QJX5QED1234567\r\n"
               "0.0.(Station 7)\r\n"
               "94.(6)\r\n"
               "29.(24-03-03)\r\n"
               "28.(10:30:00)\r\n"
               "7.8.1(  4711.5*m3)\r\n"
               "1C001(24-03-01 06:00)\r\n"
               "18001(4000.2)\r\n"
               "7.6.1*1(12.5;24-02-12 08:15)\r\n" +
               block + "!\r\n";
    }
    static std::string DreiTage() {
        return "P.01(0.01;m3;24;3;)\r\n" + Tageszeile("24-03-03", Stunden(0x300)) +
               Tageszeile("24-03-02", Stunden(0x200)) + Tageszeile("24-03-01", Stunden(0x100));
    }
};

}  // namespace

// With a day change at 6, period p of a gas day is calendar period p + 6. Periods 1 to 18 come
// from the same line, 19 to 24 from periods 1 to 6 of the following day, hence 0x118 is followed
// by 0x201.
TEST_F(Lesung, TelegrammMitGastag) {
    Lesen(Telegramm(DreiTage()), 0);
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const Telegrammdaten& t = gTelegramm;
    EXPECT_EQ(t.Von, "24-03-01");
    EXPECT_EQ(t.Bis, "24-03-03");
    EXPECT_EQ(t.AnzahlTage, 3);
    EXPECT_EQ(Tagesliste(), "24-03-01,24-03-02,24-03-03");
    const LastprofilTag& erster = *LastprofilListe;
    const LastprofilTag& letzter = *LastprofilListe->Letzter();
    // Gas day 24-03-01 runs from 06:00 to 06:00 of the next day.
    EXPECT_EQ(erster.Wert(1), 0x107);
    EXPECT_EQ(erster.Wert(18), 0x118);
    EXPECT_EQ(erster.Wert(19), 0x201);
    EXPECT_EQ(erster.Wert(24), 0x206);
    EXPECT_EQ(erster.WertAnzahl, 24);
    // 10:30 on the device date: four periods of its gas day have ended.
    EXPECT_EQ(letzter.Wert(1), 0x307);
    // 10:30 minus 06:00 is four and a half hours, and the period still running does not count.
    EXPECT_EQ(letzter.WertAnzahl, 4);

    const AbschlussEintrag& jetzt = gAbschlusstabelle[0];
    EXPECT_EQ(jetzt.Zaehlerstand, "   4711.5");
    // The device date and time are given to entry 0, with the time cut to hours and minutes.
    EXPECT_EQ(jetzt.Datum, "24-03-03");
    EXPECT_EQ(jetzt.Zeit, "10:30");
    EXPECT_EQ(jetzt.EigeneZeit, 1);
    // Billing date from one stream, reading and maximum from the other.
    EXPECT_EQ(t.AnzahlAbschluesse, 2);
    EXPECT_EQ(gAbschlusstabelle[1].Datum, "24-03-01");
    EXPECT_EQ(gAbschlusstabelle[1].Zeit, "06:00");
    EXPECT_EQ(gAbschlusstabelle[1].EigeneZeit, 0);
    EXPECT_EQ(gAbschlusstabelle[1].Zaehlerstand, "   4000.2");
    // This device is not QEB, so the maximum shares stream B with the reading. The reading took
    // entry 1, which leaves entry 2 for the maximum, although its line carries the number 1.
    EXPECT_EQ(gAbschlusstabelle[2].Maximum, "     12.5");
    EXPECT_EQ(gAbschlusstabelle[2].MaxDatum, "24-02-12");
    EXPECT_EQ(gAbschlusstabelle[2].MaxZeit, "08:15");
}

// The same telegram with the other type number: the words keep their places, so the first day runs
// from 0x101 to 0x118 and takes nothing from the day after it.
TEST_F(Lesung, TelegrammOhneGastag) {
    Lesen(Telegramm(DreiTage()), 1);
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    const LastprofilTag& erster = *LastprofilListe;
    const LastprofilTag& letzter = *LastprofilListe->Letzter();
    EXPECT_EQ(erster.Wert(1), 0x101);
    EXPECT_EQ(erster.Wert(24), 0x118);
    EXPECT_EQ(erster.WertAnzahl, 24);
    // Such days already run from the day-change hour: four periods have ended at 10:30.
    EXPECT_EQ(letzter.WertAnzahl, 4);
}

TEST_F(Lesung, FehlerImBlockBeendetDieLesung) {
    std::vector<std::string> kurz = Stunden(0x200);
    // Drops the last four words, periods 4 to 1, so the second day breaks off after its date and
    // 20 values.
    kurz.resize(20);
    const std::string block = "P.01(0.01;m3;24;2;)\r\n" + Tageszeile("24-03-03", Stunden(0x300)) +
                              Tageszeile("24-03-02", kurz) + "94.(0)\r\n";
    // The line behind the block would set the day-change hour to 0. Since the error ends the
    // reading, the hour stays at 6 and the range of dates is not filled in, while both days, the
    // broken one too, remain in the list.
    Lesen(Telegramm(block), 0);
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Lastprofil-Werte unvollständig");
    EXPECT_EQ(gTelegramm.Tageswechsel, 6);  // the line behind the block is not read
    EXPECT_EQ(gTelegramm.Von, "");
    EXPECT_EQ(Tagesliste(), "24-03-02,24-03-03");
}
