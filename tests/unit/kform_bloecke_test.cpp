// The K-form blocks: K15 load-profile days over continuation lines, K16 water days,
// K43 month-change readings, their messages, and how the reader goes on behind them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "auftrag.h"
#include "kform_testhilfe.h"
#include "lastprofiltag.h"
#include "quellelesen_k.h"
#include "telegrammdaten.h"
#include "wassertag.h"

using namespace vako;
using namespace vako::dll;
using namespace kform_test;

namespace {

// A value of a day line: six digits.
std::string Wert6(int v) {
    std::string text = std::to_string(v);
    return std::string(6 - text.size(), '0') + text;
}

// A K15 day: the day line and as many continuation lines as the values need; each line
// carries values up to column 156, where its K23 field stands.
std::string K15Tag(const std::string& ttmmjj, const std::vector<int>& werte) {
    std::string text;
    std::string zeile = "K15000" + ttmmjj;
    for (int w : werte) {
        if (zeile.size() == 156) {
            text += zeile + K23() + "\r";
            zeile.clear();
        }
        zeile += Wert6(w);
    }
    return text + zeile + K23() + "\r";
}

// The values base + 1 .. base + n.
std::vector<int> Folge(int basis, int n) {
    std::vector<int> v;
    for (int j = 1; j <= n; ++j) v.push_back(basis + j);
    return v;
}

std::vector<std::string> Tage(const LastprofilTag* kopf) {
    std::vector<std::string> tage;
    for (const LastprofilTag* t = kopf; t; t = t->Naechster()) tage.push_back(t->Datum);
    return tage;
}

std::vector<std::string> Tage(const WasserTag* kopf) {
    std::vector<std::string> tage;
    for (const WasserTag* t = kopf; t; t = t->Naechster()) tage.push_back(t->Datum);
    return tage;
}

std::vector<int> Werte(const LastprofilTag& tag) {
    std::vector<int> v;
    for (int j = 1; j <= tag.Laenge(); ++j) v.push_back(tag.Wert(j));
    return v;
}

class KBloecke : public ::testing::Test {
protected:
    void SetUp() override { ZustandZuruecksetzen(); }
    void TearDown() override { ZustandZuruecksetzen(); }
};

// ---- K15 ----

TEST_F(KBloecke, DreiTageMit96WertenUeberJeVierZeilen) {
    kform_test::Lesen(Kopfzeile(" 00960003") + K15Tag("030324", Folge(3000, 96)) + K15Tag("020324", Folge(2000, 96)) +
                      K15Tag("010324", Folge(1000, 96)));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(LastprofilListe), (std::vector<std::string>{"24-03-01", "24-03-02", "24-03-03"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 3);
    const LastprofilTag* tag = LastprofilListe;
    for (int basis : {1000, 2000, 3000}) {
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(Werte(*tag), Folge(basis, 96)) << tag->Datum;
        EXPECT_EQ(tag->WertAnzahl, 96);
        EXPECT_EQ(tag->Wert(0), 0);
        tag = tag->Naechster();
    }
}

TEST_F(KBloecke, DateiendeZwischenTagenIstKeinFehler) {
    kform_test::Lesen(Kopfzeile(" 00240003") + K15Tag("020324", Folge(200, 24)) + K15Tag("010324", Folge(100, 24)));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(LastprofilListe), (std::vector<std::string>{"24-03-01", "24-03-02"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(Werte(*LastprofilListe->Naechster()), Folge(200, 24));
}

TEST_F(KBloecke, WerteLesenNachDerStandardwandlung) {
    std::string tag = "K15000010324";
    for (const char* w : {"-00001", "abcdef", "  12  ", "+00034", "999999", "00ü000"}) tag += w;
    for (int j = 0; j < 18; ++j) tag += "000000";
    kform_test::Lesen(Kopfzeile(" 00240001") + Zeile({tag, K23()}));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    ASSERT_NE(LastprofilListe, nullptr);
    std::vector<int> erwartet = {-1, 0, 12, 34, 999999, 0};
    erwartet.resize(24, 0);
    EXPECT_EQ(Werte(*LastprofilListe), erwartet);
}

// Six characters that are nearly six digits, at every place of the groups of four values
// that a line is read in, at the places read one by one, where a value stands with a
// field behind it, at the start of a continuation line and last in a line before its CR:
// each gives the number of its leading digits, as the standard conversion does.
TEST_F(KBloecke, FastZiffernLesenSichWieDieStandardwandlung) {
    struct Fall {
        const char* text;
        int wert;
    };
    const Fall faelle[] = {
        {"000000", 0},          {"999999", 999999}, {"012345", 12345},  {"/99999", 0},      {"9/9999", 9},
        {"99999/", 99999},      {":00000", 0},      {"12:456", 12},     {"1234?6", 1234},   {"00@000", 0},
        {"5555p5", 5555},       {"1°2345", 1},      {"¹12345", 0},      {"4444¹4", 4444},   {"   123", 123},
        {"-12345", -12345},     {"+00012", 12},     {" 1 2 3", 1},      {"00000 ", 0},      {"77777\t", 77777},
        {"12345º", 12345},      {"ÿ99999", 0},      {"8888\x7f" "8", 8888}, {"0\xa0" "0000", 0}, {"99999\x80", 99999},
    };
    // 96 values over four lines: 24 behind the day and 26 with K23 behind them, 24 more
    // with K23, the last 22 ended by CR.
    const std::size_t proZeile[] = {24, 26, 24, 22};
    const int stellen[] = {0, 1, 2, 3, 5, 22, 23, 24, 25, 26, 27, 47, 48, 49, 50, 73, 74, 75, 76, 77, 93, 94, 95};
    for (const Fall& f : faelle) {
        for (int stelle : stellen) {
            ZustandZuruecksetzen();
            std::vector<std::string> texte(96, "000007");
            texte[static_cast<std::size_t>(stelle)] = f.text;
            std::string block = "K15000010324";
            std::size_t j = 0;
            for (std::size_t z = 0; z < 4; ++z) {
                for (std::size_t k = 0; k < proZeile[z]; ++k) block += texte[j++];
                block += (z < 3 ? K23() : std::string()) + "\r";
            }
            kform_test::Lesen(Kopfzeile(" 00960001") + block);
            ASSERT_EQ(gAuftrag.Fehler, 0) << f.text << " at " << stelle << ": " << Fehlertext();
            ASSERT_NE(LastprofilListe, nullptr);
            std::vector<int> erwartet(96, 7);
            erwartet[static_cast<std::size_t>(stelle)] = f.wert;
            EXPECT_EQ(Werte(*LastprofilListe), erwartet) << f.text << " at " << stelle;
        }
    }
}

// Values of all ten digits at every place of a group of four, and groups that follow each
// other without a break: each value whole.
TEST_F(KBloecke, ZiffernGruppenGebenJedenWertGanz) {
    const std::vector<int> muster = {123456, 987654, 100000, 1, 909090, 654321, 10, 999999,
                                     500005, 43210,  876543, 0,  246813, 135792, 70707, 888888};
    std::vector<int> werte;
    for (int r = 0; r < 6; ++r) werte.insert(werte.end(), muster.begin(), muster.end());
    kform_test::Lesen(Kopfzeile(" 00960001") + K15Tag("010324", werte));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(Werte(*LastprofilListe), werte);
}

// Every byte but those that end a line or begin a field, at every place of the first two
// groups of four values that a line is read in: that value as the standard conversion reads
// its six characters, the others whole.
TEST_F(KBloecke, JedesZeichenAnJederStelleDerViererGruppen) {
    for (std::size_t stelle = 0; stelle < 48; ++stelle) {
        for (int b = 1; b < 256; ++b) {
            const char c = static_cast<char>(b);
            if (c == '\r' || c == '\n' || (c == 'K' && stelle % 6 == 0)) continue;
            ZustandZuruecksetzen();
            std::vector<std::string> texte(24, "000007");
            std::string& text = texte[stelle / 6];
            text[stelle % 6] = c;
            std::string block = "K15000010324";
            for (const std::string& t : texte) block += t;
            kform_test::Lesen(Kopfzeile(" 00240001") + block + K23() + "\r");
            ASSERT_EQ(gAuftrag.Fehler, 0) << stelle << " " << b << ": " << Fehlertext();
            ASSERT_NE(LastprofilListe, nullptr);
            std::vector<int> erwartet(24, 7);
            erwartet[stelle / 6] = vako::dll::KZahl(text);
            ASSERT_EQ(Werte(*LastprofilListe), erwartet) << stelle << " " << b;
        }
    }
}

TEST_F(KBloecke, LastprofilFehlerMeldenSich) {
    struct Fall {
        const char* name;
        std::string block;
        const char* meldung;
        std::vector<std::string> tage;  // the days in the list afterwards
    };
    const std::string tag2 = K15Tag("020324", Folge(200, 48));
    const std::string tag1 = K15Tag("010324", Folge(100, 48));
    // The first line of a day of 48 values: 24 values and K23.
    const std::string ersteZeile2 = tag2.substr(0, tag2.find('\r') + 1);
    const Fall faelle[] = {
        {"zweite Tageszeile ohne K15", tag2 + "K16000010324" + tag1.substr(12), "Fehler in Lastprofil-Tage(K15)",
         {"24-03-02"}},
        {"neue K15-Zeile vor dem letzten Wert", ersteZeile2 + tag1, "Lastprofil-Werte unvollständig", {"24-03-02"}},
        {"anderes K-Feld zwischen den Werten", ersteZeile2 + Zeile({Feld("K03", "000000001")}),
         "Lastprofil-Werte unvollständig", {"24-03-02"}},
        {"Dateiende nach K23", ersteZeile2, "Lastprofil-Werte unvollständig", {"24-03-02"}},
        {"Werte vom Zeilenende abgeschnitten", "K15000020324000001000002\r", "Lastprofil-Werte unvollständig",
         {"24-03-02"}},
        {"NUL in einem Wert", std::string("K15000020324000001000\0" "000", 25) + K23() + "\r",
         "Lastprofil-Werte unvollständig", {"24-03-02"}},
        {"K-Feld mitten in der Zeile", "K15000020324000001K03000000001" + K23() + "\r",
         "Lastprofil-Werte unvollständig", {"24-03-02"}},
        {"Tag abgeschnitten", "K150000203\r", "Fehler bei Lastprofil.Tage", {}},
        {"K15 nicht am Zeilenanfang", Zeile({Fuellfeld(), "K15000020324"}) + tag1, "Fehler in Lastprofil-Tage(K15)",
         {}},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        kform_test::Lesen(Kopfzeile(" 00480002") + f.block);
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.name;
        EXPECT_EQ(Fehlertext(), f.meldung) << f.name;
        EXPECT_EQ(Tage(LastprofilListe), f.tage) << f.name;
    }
}

// A job that prints no values (AuswertungInfo, the index) reads the days without them: the
// same lines are taken, the same errors found at the same day, over block boundaries too.
TEST_F(KBloecke, TageOhneWerteWieMitWerten) {
    const std::string tag2 = K15Tag("020324", Folge(200, 48));
    const std::string tag1 = K15Tag("010324", Folge(100, 48));
    const std::string ersteZeile2 = tag2.substr(0, tag2.find('\r') + 1);
    // A year of 96 values a day reaches far over the reader's 64 KB blocks.
    std::string jahr;
    for (int d = 365; d >= 1; --d) jahr += K15Tag(Wert6(d).substr(0, 2) + "0324", Folge(d, 96));
    // A value that is no number is read as the standard conversion reads it; another K field
    // where the line's checksum field should stand fails.
    std::string jahrBuchstabe = jahr;
    jahrBuchstabe[jahr.size() / 2 + 3] = 'x';
    std::string jahrFalsch = jahr;
    jahrFalsch[jahr.find("K23", jahr.size() / 2) + 1] = '0';
    struct Fall {
        std::string kopf, block;
        int fehler;  // Fehler of the reading with values
    };
    std::vector<Fall> faelle = {
        {Kopfzeile(" 00480002"), tag2 + tag1, 0},
        {Kopfzeile(" 00480002"), tag2 + "K16000010324" + tag1.substr(12), 1},
        {Kopfzeile(" 00480002"), ersteZeile2 + tag1, 1},
        {Kopfzeile(" 00480002"), ersteZeile2 + Zeile({Feld("K03", "000000001")}), 1},
        {Kopfzeile(" 00480002"), ersteZeile2, 1},
        {Kopfzeile(" 00480002"), "K15000020324000001000002\r", 1},
        {Kopfzeile(" 00480002"), std::string("K15000020324000001000\0" "000", 25) + K23() + "\r", 1},
        {Kopfzeile(" 00480002"), "K15000020324000001K03000000001" + K23() + "\r", 1},
        {Kopfzeile(" 00480002"), "K150000203\r", 1},
        {Kopfzeile(" 00960365"), jahr, 0},
        {Kopfzeile(" 00960365"), jahrBuchstabe, 0},
        {Kopfzeile(" 00960365"), jahrFalsch, 1},
        {Kopfzeile(" 00960365"), jahr.substr(0, jahr.size() - 500), 0},
        // A head line again behind the days: its K18 code is checked against the days built.
        {Kopfzeile(" 00480002"), tag2 + tag1 + Kopfzeile(" 00480002"), 0},
        {Kopfzeile(" 00480002"), tag2 + tag1 + Kopfzeile(" 00960002"), 1},
    };
    // Any character that is no digit, anywhere in a run of values (the first nine, past the
    // steps of eight and four values that are counted at once): a value that begins with 'K'
    // stops the values of the line, one that holds a 'K' is read as a number.
    std::vector<Fall> zeichenfaelle;
    for (const char c : std::string("xK/: \x80\xb9") + '\0') {
        for (std::size_t stelle = 0; stelle < 54; ++stelle) {
            std::string block = tag2 + tag1;
            block[12 + stelle] = c;
            const bool kFeld = c == 'K' && stelle % 6 == 0;
            zeichenfaelle.push_back({Kopfzeile(" 00480002"), block, kFeld || c == '\0' ? 1 : 0});
        }
    }
    faelle.insert(faelle.end(), zeichenfaelle.begin(), zeichenfaelle.end());
    for (const auto& [kopf, block, erwartet] : faelle) {
        ZustandZuruecksetzen();
        kform_test::Lesen(kopf + block);
        const int fehler = gAuftrag.Fehler;
        EXPECT_EQ(fehler, erwartet) << block.substr(0, 40);
        const std::string meldung = Fehlertext();
        const int anzahl = gTelegramm.AnzahlTage;
        const std::vector<std::string> tage = Tage(LastprofilListe);
        ZustandZuruecksetzen();
        WerteLesen = false;
        kform_test::Lesen(kopf + block);
        WerteLesen = true;
        const std::string name = block.substr(0, 40);
        EXPECT_EQ(gAuftrag.Fehler, fehler) << name;
        EXPECT_EQ(Fehlertext(), meldung) << name;
        EXPECT_EQ(gTelegramm.AnzahlTage, anzahl) << name;
        EXPECT_EQ(Tage(LastprofilListe), tage) << name;
    }
}

// A K15 day whose last line is filled up with zero values to column 156, as devices send it.
std::string K15TagAufgefuellt(const std::string& ttmmjj, const std::vector<int>& werte) {
    std::string text = K15Tag(ttmmjj, werte);
    const std::size_t letzte = text.rfind('\r', text.size() - 2) + 1;
    const std::size_t k23 = text.size() - 1 - K23().size();
    text.insert(k23, std::string(156 - (k23 - letzte), '0'));
    return text;
}

// The head line of a later day and a day's zero-filled last line: a byte changed at a value's
// place of the head line is read as the standard conversion reads that value's six
// characters; a byte of the filling or behind "K23", but the CR, changes no value and finds
// no error. With values and without.
TEST_F(KBloecke, TageszeileUndAufgefuellteLetzteZeile) {
    const std::vector<int> werte1 = Folge(200, 96);
    const std::string tag1 = K15TagAufgefuellt("020324", werte1);
    const std::string tag2 = K15TagAufgefuellt("010324", std::vector<int>(96, 7));
    ASSERT_EQ(tag1.find('\r'), 168u);
    ASSERT_EQ(tag1.substr(tag1.size() - 49, 36), std::string(36, '0'));
    const std::string kopf = Kopfzeile(" 00960002");
    struct Fall {
        std::size_t stelle;  // in the telegram
        std::size_t wert;    // the value of the second day whose text holds it, or 96 for none
    };
    std::vector<Fall> faelle;
    const std::size_t zweiterTag = kopf.size() + tag1.size();
    for (std::size_t s = 0; s < 144; ++s)
        if (s < 48 || s >= 120) faelle.push_back({zweiterTag + 12 + s, s / 6});
    for (std::size_t s = 3; s < 12; ++s) faelle.push_back({zweiterTag + 156 + s, 96});
    for (std::size_t s = 0; s < 48; ++s) faelle.push_back({kopf.size() + tag1.size() - 49 + s, 96});
    // Bytes at both ends of the ranges of digits and field characters, and the line ends.
    const std::string bytes = std::string("\0\n\x01\x0e +-/059:Kx\x7f\x80\xb0\xb9\xff", 20);
    for (const Fall& f : faelle) {
        for (const char c : bytes) {
            const int b = static_cast<unsigned char>(c);
            if (f.wert < 96 && (c == '\n' || c == '\0' || (c == 'K' && (f.stelle - zweiterTag - 12) % 6 == 0))) continue;
            std::string telegramm = kopf + tag1 + tag2;
            telegramm[f.stelle] = c;
            std::vector<int> erwartet(96, 7);
            if (f.wert < 96) erwartet[f.wert] = KZahl(telegramm.substr(zweiterTag + 12 + f.wert * 6, 6));
            for (const bool mitWerten : {true, false}) {
                ZustandZuruecksetzen();
                WerteLesen = mitWerten;
                kform_test::Lesen(telegramm);
                WerteLesen = true;
                ASSERT_EQ(gAuftrag.Fehler, 0) << f.stelle << " " << b << " " << mitWerten << ": " << Fehlertext();
                ASSERT_EQ(Tage(LastprofilListe), (std::vector<std::string>{"24-03-01", "24-03-02"})) << f.stelle << " " << b;
                if (!mitWerten) continue;
                ASSERT_EQ(Werte(*LastprofilListe), erwartet) << f.stelle << " " << b;
                ASSERT_EQ(Werte(*LastprofilListe->Naechster()), werte1) << f.stelle << " " << b;
            }
        }
    }
}

// Continuation lines whose values are read before the line is found: the values and
// messages are those of the line as it stands, whatever follows the values.
TEST_F(KBloecke, FolgezeilenMitUngewoehnlichemEnde) {
    struct Fall {
        const char* name;
        std::string folgezeilen;  // behind the day line of 24 values
        std::vector<int> werte;   // the day's 48 values afterwards
        const char* meldung;      // "" for none
    };
    const std::string werte24 = [] {
        std::string t;
        for (int j = 25; j <= 48; ++j) t += Wert6(j);
        return t;
    }();
    std::vector<int> halb = Folge(0, 24);
    halb.resize(48, 0);
    const Fall faelle[] = {
        {"CR LF", werte24 + K23() + "\r\n", Folge(0, 48), ""},
        {"LF in den Werten", werte24.substr(0, 100) + "\n" + werte24.substr(100) + K23() + "\r", Folge(0, 48), ""},
        {"LF im Prüffeld", werte24 + "K23  00\n000 0\r", Folge(0, 48), ""},
        {"Bytes über 127 im Prüffeld", werte24 + "K23ÿ°\x8d\x8a" "00 0\r", Folge(0, 48), ""},
        {"NUL im Prüffeld", werte24 + std::string("K23 \0 00000\r", 13), Folge(0, 48), ""},
        {"CR im Prüffeld", werte24 + "K23  0\r", Folge(0, 48), ""},
        {"Zeile endet hinter den Werten", werte24 + "\r", Folge(0, 48), ""},
        {"zwei Zeilen zu zwölf Werten", werte24.substr(0, 72) + K23() + "\r" + werte24.substr(72) + K23() + "\r",
         Folge(0, 48), ""},
        {"mehr Werte als der Tag", werte24 + Wert6(49) + Wert6(50) + K23() + "\r", Folge(0, 48), ""},
        {"CR in den Werten", werte24.substr(0, 99) + "\r" + werte24.substr(99) + K23() + "\r",
         [] {
             std::vector<int> v = Folge(0, 40);
             v.resize(48, 0);
             return v;
         }(),
         "Lastprofil-Werte unvollständig"},
        {"NUL in den Werten", werte24.substr(0, 99) + std::string(1, '\0') + werte24.substr(100) + K23() + "\r",
         [] {
             std::vector<int> v = Folge(0, 40);
             v.resize(48, 0);
             return v;
         }(),
         "Lastprofil-Werte unvollständig"},
        {"Werte ohne CR am Dateiende", werte24 + K23(), halb, "Lastprofil-Werte unvollständig"},
        {"Zeile über 176 Zeichen", std::string(30 * 6, '1') + K23() + "\r",
         [] {
             std::vector<int> v = Folge(0, 24);
             v.resize(53, 111111);
             v.resize(48);
             return v;
         }(),
         ""},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        std::string tag1 = "K15000010324";
        for (int j = 1; j <= 24; ++j) tag1 += Wert6(j);
        kform_test::Lesen(Kopfzeile(" 00480001") + tag1 + K23() + "\r" + f.folgezeilen);
        EXPECT_EQ(Fehlertext(), f.meldung) << f.name;
        ASSERT_NE(LastprofilListe, nullptr) << f.name;
        EXPECT_EQ(Werte(*LastprofilListe), f.werte) << f.name;
    }
}

// A day over a run of continuation lines (24 + 26 + 26 + 20 values), the third of them
// unusual: the lines before it are read as usual, and it as it stands.
TEST_F(KBloecke, FolgezeilenlaufMitUngewoehnlicherLetzterZeile) {
    struct Fall {
        const char* name;
        std::string letzte;      // the line of values 77 to 96
        const char* ende2;       // what ends the two lines before it
        int gelesen;             // values read, the rest stays 0
        const char* meldung;     // "" for none
    };
    std::string werte[4];  // values 1-24, 25-50, 51-76, 77-96
    const int grenzen[] = {0, 24, 50, 76, 96};
    for (int z = 0; z < 4; ++z)
        for (int j = grenzen[z] + 1; j <= grenzen[z + 1]; ++j) werte[z] += Wert6(j);
    const std::string k23 = K23();
    const Fall faelle[] = {
        {"CR", werte[3] + k23 + "\r", "\r", 96, ""},
        {"CR LF", werte[3] + k23 + "\r\n", "\r\n", 96, ""},
        {"LF in den Werten", werte[3].substr(0, 100) + "\n" + werte[3].substr(100) + k23 + "\r", "\r", 96, ""},
        {"NUL im Prüffeld", werte[3] + std::string("K23 \0 00000\r", 13), "\r\n", 96, ""},
        {"Bytes über 127 im Prüffeld", werte[3] + "K23ÿ°\x8d\x8a" "00 0\r", "\r", 96, ""},
        {"CR im Prüffeld", werte[3] + "K23  0\r", "\r", 96, ""},
        {"Zeichen hinter dem Prüffeld", werte[3] + k23 + "\r", "9Z\r", 96, ""},
        {"CR in den Werten", werte[3].substr(0, 99) + "\r" + werte[3].substr(99) + k23 + "\r", "\r", 92,
         "Lastprofil-Werte unvollständig"},
        {"NUL in den Werten", werte[3].substr(0, 99) + std::string(1, '\0') + werte[3].substr(100) + k23 + "\r", "\r",
         92, "Lastprofil-Werte unvollständig"},
        {"anderes Feld als K23 davor", "K85 0012    " + werte[3] + k23 + "\r", "\r", 76,
         "Lastprofil-Werte unvollständig"},
        // the line before ends at a CR inside its field; twelve places on stands another CR
        {"CR im Prüffeld davor", "K23  0\rK85 0\r" + werte[3] + k23 + "\r", "\r", 76,
         "Lastprofil-Werte unvollständig"},
        {"Werte ohne CR am Dateiende", werte[3] + k23, "\r", 76, "Lastprofil-Werte unvollständig"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        std::string text = "K15000010324" + werte[0] + k23 + f.ende2 + werte[1] + k23 + f.ende2 + werte[2];
        // The field ending the line before the last one is K23 but where the case puts its own.
        text += f.letzte.starts_with('K') ? f.letzte : k23 + f.ende2 + f.letzte;
        kform_test::Lesen(Kopfzeile(" 00960001") + text);
        EXPECT_EQ(Fehlertext(), f.meldung) << f.name;
        ASSERT_NE(LastprofilListe, nullptr) << f.name;
        std::vector<int> erwartet = Folge(0, f.gelesen);
        erwartet.resize(96, 0);
        EXPECT_EQ(Werte(*LastprofilListe), erwartet) << f.name;
    }
}

// Six characters read by the standard decimal conversion: blanks, a sign, the digits up to
// the first other character.
int Standardwandlung(const std::string& sechs) { return static_cast<int>(std::strtol(sechs.c_str(), nullptr, 10)); }

// A year of 240 values a day, each day's last line filled up with zeros to its checksum field
// and every line ended by CR LF, behind a few blanks that move the reader's 64 KB blocks over
// the lines: every day with its date and each of its values whole, with values and without.
TEST_F(KBloecke, JahrVonSechsminutenwerten) {
    constexpr int tage = 365;
    std::string jahr;
    std::vector<std::string> erwarteteTage;  // newest first, as the list holds them
    std::vector<std::vector<int>> erwarteteWerte;
    for (int d = tage - 1; d >= 0; --d) {
        const std::string tt = Wert6(d % 28 + 1).substr(4), mm = Wert6(d / 28 % 12 + 1).substr(4);
        const std::string jj = std::to_string(23 + d / 336);
        std::vector<int> werte;
        for (int j = 0; j < 240; ++j) werte.push_back(static_cast<int>((d * 104729LL + j * 7919LL) % 1000000));
        for (const char c : K15TagAufgefuellt(tt + mm + jj, werte)) {
            jahr += c;
            if (c == '\r') jahr += '\n';
        }
        erwarteteTage.insert(erwarteteTage.begin(), jj + "-" + mm + "-" + tt);
        erwarteteWerte.insert(erwarteteWerte.begin(), werte);
    }
    ASSERT_EQ(jahr.substr(168, 2), "\r\n");
    ASSERT_EQ(jahr.find("K23", 170), 170u + 156u);
    for (const std::size_t vorweg : {0, 1, 85}) {
        const std::string telegramm =
            Kopfzeile(" 02400365") + (vorweg ? std::string(vorweg, ' ') + "\r" : std::string()) + jahr;
        for (const bool mitWerten : {true, false}) {
            ZustandZuruecksetzen();
            WerteLesen = mitWerten;
            kform_test::Lesen(telegramm);
            WerteLesen = true;
            ASSERT_EQ(Fehlertext(), "") << vorweg << " " << mitWerten;
            ASSERT_EQ(Tage(LastprofilListe), erwarteteTage) << vorweg << " " << mitWerten;
            if (!mitWerten) continue;
            std::size_t d = 0;
            for (const LastprofilTag* t = LastprofilListe; t; t = t->Naechster(), ++d) {
                ASSERT_EQ(Werte(*t), erwarteteWerte[d]) << vorweg << " " << t->Datum;
            }
        }
    }
}

// A byte changed at every place of a full head line and of a full continuation line of a day
// of 96 values (24 + 26 + 26 + 20), but where the change would end the line or begin a field:
// the value that holds it is read as the standard conversion reads its six characters, every
// other value whole; a byte of the checksum field behind "K23" changes nothing. With values
// and without, and the line behind the day is read as the next one.
TEST_F(KBloecke, JedesZeichenVollerZeilen) {
    const std::string kopf = Kopfzeile(" 00960001");
    const std::string tag = K15Tag("010324", Folge(0, 96));
    const std::string hinten = Zeile({Feld("K85", " 0012    ")});
    const std::size_t zweite = tag.find('\r') + 1;
    ASSERT_EQ(zweite, 169u);
    ASSERT_EQ(tag.find('\r', zweite), zweite + 168);
    struct Zeilenart {
        std::size_t anfang;      // of the line in the day
        std::size_t werteAb;     // first byte of its values
        std::size_t ersterWert;  // index of the value there
    };
    const Zeilenart zeilen[] = {{0, 12, 0}, {zweite, 0, 24}};
    const std::string bytes = std::string("\0\n\x01\x0e +-/059:Kx\x7f\x80\xb0\xb9\xff", 20);
    for (const Zeilenart& z : zeilen) {
        for (std::size_t s = z.werteAb; s < 168; ++s) {
            if (s >= 156 && s < 159) continue;  // "K23"
            for (const char c : bytes) {
                const bool imWert = s < 156;
                const std::size_t wertStelle = (s - z.werteAb) % 6;
                if (imWert && (c == '\0' || c == '\n' || (c == 'K' && wertStelle == 0))) continue;
                std::string text = tag;
                text[z.anfang + s] = c;
                std::vector<int> erwartet = Folge(0, 96);
                if (imWert) {
                    const std::size_t w = (s - z.werteAb) / 6;
                    erwartet[z.ersterWert + w] = Standardwandlung(text.substr(z.anfang + z.werteAb + w * 6, 6));
                }
                const int b = static_cast<unsigned char>(c);
                for (const bool mitWerten : {true, false}) {
                    ZustandZuruecksetzen();
                    WerteLesen = mitWerten;
                    kform_test::Lesen(kopf + text + hinten);
                    WerteLesen = true;
                    ASSERT_EQ(Fehlertext(), "") << z.anfang << " " << s << " " << b << " " << mitWerten;
                    ASSERT_EQ(Tage(LastprofilListe), std::vector<std::string>{"24-03-01"}) << s << " " << b;
                    ASSERT_EQ(gAuftrag.KanNr, 2) << z.anfang << " " << s << " " << b << " " << mitWerten;
                    if (mitWerten) {
                        ASSERT_EQ(Werte(*LastprofilListe), erwartet) << z.anfang << " " << s << " " << b;
                    }
                }
            }
        }
    }
}

// The same run with the end of the 64 KB block at every place of its lines: each value whole,
// and the line behind the day read as the next one.
TEST_F(KBloecke, FolgezeilenlaufAnDerBlockgrenze) {
    const std::string kopf = Kopfzeile(" 00960001");
    std::string tag = "K15000010324";
    for (int j = 1; j <= 24; ++j) tag += Wert6(j);
    tag += K23() + "\r\n";
    const std::size_t vorDenFolgezeilen = tag.size();
    for (int j = 25; j <= 96; ++j) {
        tag += Wert6(j);
        if (j == 50 || j == 76 || j == 96) tag += K23() + "\r\n";
    }
    const std::size_t block = 64 * 1024;
    for (std::size_t imLauf = 0; imLauf + vorDenFolgezeilen <= tag.size(); imLauf += 7) {
        ZustandZuruecksetzen();
        // The block ends `imLauf` bytes into the continuation lines.
        const std::size_t fuellung = block - imLauf - kopf.size() - vorDenFolgezeilen;
        std::string fueller;
        while (fueller.size() + 101 < fuellung) fueller += std::string(100, ' ') + "\r";
        fueller += std::string(fuellung - fueller.size() - 1, ' ') + "\r";
        kform_test::Lesen(kopf + fueller + tag + Zeile({Feld("K85", " 0012    ")}));
        EXPECT_EQ(Fehlertext(), "") << imLauf;
        ASSERT_NE(LastprofilListe, nullptr) << imLauf;
        EXPECT_EQ(Werte(*LastprofilListe), Folge(0, 96)) << imLauf;
        EXPECT_EQ(gAuftrag.KanNr, 2) << imLauf;
    }
}

// A continuation line at every place around the end of the 64 KB the reader takes at a
// time, its CR LF split by it too: each value whole.
TEST_F(KBloecke, FolgezeileAnDerBlockgrenze) {
    const std::string kopf = Kopfzeile(" 00480001");
    std::string tag1 = "K15000010324";
    for (int j = 1; j <= 24; ++j) tag1 += Wert6(j);
    tag1 += K23() + "\r\n";
    std::string folge;
    for (int j = 25; j <= 48; ++j) folge += Wert6(j);
    folge += K23() + "\r\n";
    const std::size_t block = 64 * 1024;
    for (std::size_t vorBlockende : {0, 1, 2, 5, 6, 7, 8, 12, 23, 24, 25, 48, 143, 144, 150, 155, 156, 157, 160, 167,
                                     168, 169, 170, 171, 175}) {
        ZustandZuruecksetzen();
        // Lines of blanks, which hold no field, move the continuation line to its place.
        const std::size_t fuellung = block - vorBlockende - kopf.size() - tag1.size();
        std::string fueller;
        while (fueller.size() + 101 < fuellung) fueller += std::string(100, ' ') + "\r";
        fueller += std::string(fuellung - fueller.size() - 1, ' ') + "\r";
        ASSERT_EQ(kopf.size() + fueller.size() + tag1.size() + vorBlockende, block);
        kform_test::Lesen(kopf + fueller + tag1 + folge + Zeile({Feld("K85", " 0012    ")}));
        EXPECT_EQ(Fehlertext(), "") << vorBlockende;
        ASSERT_NE(LastprofilListe, nullptr) << vorBlockende;
        EXPECT_EQ(Werte(*LastprofilListe), Folge(0, 48)) << vorBlockende;
        EXPECT_EQ(gAuftrag.KanNr, 2) << vorBlockende;  // the line behind the block is read whole
    }
}

TEST_F(KBloecke, OhneAngekuendigteTageBleibtDieListeLeer) {
    kform_test::Lesen(Kopfzeile(" 00240000") + K15Tag("010324", Folge(0, 24)));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(LastprofilListe, nullptr);
    EXPECT_EQ(gTelegramm.AnzahlTage, 0);
}

TEST_F(KBloecke, BlockVorK18LiestKeinenTag) {
    // What an earlier job left must not count for this telegram.
    gTelegramm.MpProTag = 24;
    gTelegramm.TageImKopf = 2;
    const std::string kopfOhneK18 = Zeile({Feld("K01", "001WASSER"), Feld("K41", "002WERK01"), Feld("K02", "000010324"),
                                           Feld("K42", "000101500"), Feld("K11", "13       "),
                                           Feld("K10", "1 -112345"), K23()});
    kform_test::Lesen(kopfOhneK18 + K15Tag("020324", Folge(200, 24)) + K15Tag("010324", Folge(100, 24)) +
                      Zeile({Feld("K18", " 00240002"), K23()}));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(LastprofilListe, nullptr);
    EXPECT_EQ(gTelegramm.AnzahlTage, 0);
}

TEST_F(KBloecke, ZweitesK18MitAnderemCodeNachDenTagenSchlaegtFehl) {
    const std::string block = K15Tag("010324", Folge(100, 24));
    kform_test::Lesen(Kopfzeile(" 00240001") + block + Zeile({Feld("K18", " 00960001"), K23()}));
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(Fehlertext(), "Fehler bei HSP-Org(K18)");
    EXPECT_EQ(gTelegramm.MpProTag, 24);

    // The same code again is no contradiction.
    ZustandZuruecksetzen();
    kform_test::Lesen(Kopfzeile(" 00240001") + block + Zeile({Feld("K18", " 00240001"), K23()}));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(Werte(*LastprofilListe), Folge(100, 24));
}

TEST_F(KBloecke, ZeileHinterDemBlockWirdGanzGelesen) {
    kform_test::Lesen(Kopfzeile(" 00240001") + K15Tag("010324", Folge(100, 24)) +
                      Zeile({Feld("K03", "000004711"), Feld("K85", " 0012    "), K23()}) +
                      Zeile({Feld("K85", " 0002    ")}));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "000004711");
    EXPECT_EQ(gAuftrag.KanNr, 1);  // the last line is read too
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 1);
}

TEST_F(KBloecke, AnzahlTageFolgtDerListe) {
    // Two day lines where one is announced: the second starts a block of its own, and
    // the count is that of the whole list.
    kform_test::Lesen(Kopfzeile(" 00240001") + K15Tag("020324", Folge(200, 24)) + K15Tag("010324", Folge(100, 24)));
    EXPECT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(LastprofilListe), (std::vector<std::string>{"24-03-01", "24-03-02"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
}

// ---- K16 ----

// A water day line: day, quantity, windows (text and value), maxima, minima.
std::string K16Tag(const std::string& ttmmjj, const std::string& menge, const std::vector<std::string>& fenster,
                   const std::vector<int>& maxima, const std::vector<int>& minima) {
    std::string zeile = "K16000" + ttmmjj + "000" + menge;
    for (std::size_t j = 0; j < fenster.size(); j += 2) zeile += fenster[j] + fenster[j + 1];
    for (int m : maxima) zeile += "0000" + Wert6(m);
    for (int m : minima) zeile += "0000" + Wert6(m);
    return zeile + "0000" + K23() + "\r";
}

const std::vector<std::string> Fenster = {"063015", "000250", "235020", "000010",
                                          "000000", "000000", "065075", "000007"};

TEST_F(KBloecke, WassertagMitAllenWerten) {
    const std::string tag = K16Tag("010324", "000012345", Fenster, {5, 20, 30, 40}, {1, 2, 3, 4});
    ASSERT_EQ(tag.size(), 169u);
    kform_test::Lesen(Kopfzeile(" 00240001") + tag);
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    ASSERT_NE(WasserListe, nullptr);
    const WasserTag& w = *WasserListe;
    EXPECT_EQ(w.Datum, "24-03-01");
    EXPECT_EQ(w.WochentagNr, 5);
    EXPECT_EQ(w.Tagesmenge, 12345);
    EXPECT_EQ(w.Fenster, (std::array<std::string, 4>{"063015", "235020", "000000", "065075"}));
    EXPECT_EQ(w.FensterWert, (std::array<int32_t, 4>{250, 10, 0, 7}));
    EXPECT_EQ(w.Maxima, (std::array<int32_t, 4>{5, 20, 30, 40}));
    EXPECT_EQ(w.Minima, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(w.Naechster(), nullptr);
    EXPECT_EQ(gTelegramm.AnzahlTage, 1);
    EXPECT_EQ(LastprofilListe, nullptr);
}

TEST_F(KBloecke, WassertageAeltesterZuerstUndDateiende) {
    kform_test::Lesen(Kopfzeile(" 00240003") + K16Tag("030324", "-00000123", Fenster, {1, 1, 1, 1}, {0, 0, 0, 0}) +
                      K16Tag("020324", "  1000   ", Fenster, {2, 2, 2, 2}, {0, 0, 0, 0}));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(Tage(WasserListe), (std::vector<std::string>{"24-03-02", "24-03-03"}));
    EXPECT_EQ(gTelegramm.AnzahlTage, 2);
    EXPECT_EQ(WasserListe->Tagesmenge, 1000);
    EXPECT_EQ(WasserListe->Naechster()->Tagesmenge, -123);
}

TEST_F(KBloecke, WasserFehlerMeldenSichUndDerTagBleibt) {
    const std::string voll = K16Tag("010324", "000012345", Fenster, {5, 20, 30, 40}, {1, 2, 3, 4});
    struct Fall {
        std::size_t laenge;  // characters of the full line kept before the CR
        const char* meldung;
        bool tag;  // a node is in the list
        std::array<int32_t, 4> maxima;
    };
    const Fall faelle[] = {
        {10, "Fehler bei Waserwerte.Tage", false, {}},
        {20, "Fehler bei Wasserwerte-Tagesmenge(K16)", true, {}},
        {27, "Wasser-Werte unvollständig ZF-Z", true, {}},
        {33, "Wasser-Werte unvollständig ZF-W", true, {}},
        {60, "Wasser-Werte unvollständig ZF-Z", true, {}},
        {80, "Wasser-Werte unvollständig Max", true, {}},
        {92, "Wasser-Werte unvollständig Max", true, {5, 20, 0, 0}},
        {120, "Wasser-Werte unvollständig Min", true, {5, 20, 30, 40}},
        {150, "Wasser-Werte unvollständig Min", true, {5, 20, 30, 40}},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        kform_test::Lesen(Kopfzeile(" 00240001") + voll.substr(0, f.laenge) + "\r");
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.laenge;
        EXPECT_EQ(Fehlertext(), f.meldung) << f.laenge;
        ASSERT_EQ(WasserListe != nullptr, f.tag) << f.laenge;
        if (WasserListe) {
            EXPECT_EQ(WasserListe->Maxima, f.maxima) << f.laenge;
        }
    }
    // A line cut after the second maximum keeps what was read before it.
    ZustandZuruecksetzen();
    kform_test::Lesen(Kopfzeile(" 00240001") + voll.substr(0, 92) + "\r");
    ASSERT_NE(WasserListe, nullptr);
    EXPECT_EQ(WasserListe->Tagesmenge, 12345);
    EXPECT_EQ(WasserListe->FensterWert, (std::array<int32_t, 4>{250, 10, 0, 7}));
    EXPECT_EQ(WasserListe->Minima, (std::array<int32_t, 4>{}));
}

TEST_F(KBloecke, WasserzeileOhneK16) {
    const std::string tag = K16Tag("020324", "000000001", Fenster, {1, 1, 1, 1}, {0, 0, 0, 0});
    kform_test::Lesen(Kopfzeile(" 00240002") + tag + "K15" + tag.substr(3));
    EXPECT_EQ(Fehlertext(), "Fehler in Wasserwerte-Kopf(K16)");
    EXPECT_EQ(Tage(WasserListe), (std::vector<std::string>{"24-03-02"}));
}

// ---- K43 ----

// A month-change entry: two characters, DDMMYY, HHMM, three characters, reading.
std::string Eintrag(const std::string& ttmmjj, const std::string& hhmm, const std::string& stand) {
    return "  " + ttmmjj + hhmm + "   " + stand;
}
const std::string Listenende = "  0000000000000000000000";

TEST_F(KBloecke, MonatsZaehlerstaendeBisZumListenende) {
    kform_test::Lesen(Kopfzeile(" 00240000") + Zeile({Feld("K16", "000000000"), K23()}) +
                      Zeile({Feld("K03", "001299999"), Feld("K43", "000000000"),
                             Eintrag("010324", "0600", "001234567"), Eintrag("010224", "0615", "  1000.25"), Listenende,
                             K23()}));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 3);
    const AbschlussEintrag& e1 = gAbschlusstabelle[1];
    EXPECT_EQ(e1.Datum, "24-03-01");
    EXPECT_EQ(e1.Zeit, "06:00");
    EXPECT_EQ(e1.Zaehlerstand, "001234567");
    EXPECT_EQ(e1.EigeneZeit, 1);
    const AbschlussEintrag& e2 = gAbschlusstabelle[2];
    EXPECT_EQ(e2.Datum, "24-02-01");
    EXPECT_EQ(e2.Zeit, "06:15");
    EXPECT_EQ(e2.Zaehlerstand, "  1000.25");
    EXPECT_EQ(e2.EigeneZeit, 1);
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "001299999");
}

TEST_F(KBloecke, HoechstensDreizehnMonateUeberFolgezeilen) {
    // 15 entries: five in the K43 line behind K03, six in the next (its K23 at 144), four more.
    std::vector<std::string> eintraege;
    for (int m = 15; m >= 1; --m) {
        std::string mm = std::string(m < 10 ? "0" : "") + std::to_string(m);
        int monat = (m - 1) % 12 + 1;
        std::string monatText = std::string(monat < 10 ? "0" : "") + std::to_string(monat);
        eintraege.push_back(Eintrag("01" + monatText + (m > 12 ? "24" : "23"), "0600", "0000000" + mm));
    }
    std::string telegramm = Kopfzeile(" 00240000") + Zeile({Feld("K16", "000000000"), K23()});
    std::string zeile = Feld("K03", "000000099") + Feld("K43", "000000000");
    for (int i = 0; i < 5; ++i) zeile += eintraege[static_cast<std::size_t>(i)];
    telegramm += zeile + K23() + "\r";
    zeile.clear();
    for (int i = 5; i < 11; ++i) zeile += eintraege[static_cast<std::size_t>(i)];
    telegramm += zeile + K23() + "\r";
    zeile.clear();
    for (int i = 11; i < 15; ++i) zeile += eintraege[static_cast<std::size_t>(i)];
    telegramm += zeile + Listenende + K23() + "\r";
    kform_test::Lesen(telegramm);
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 14);
    EXPECT_EQ(gAbschlusstabelle[1].Datum, "24-03-01");
    EXPECT_EQ(gAbschlusstabelle[1].Zaehlerstand, "000000015");
    EXPECT_EQ(gAbschlusstabelle[5].Zaehlerstand, "000000011");
    EXPECT_EQ(gAbschlusstabelle[6].Datum, "23-10-01");
    EXPECT_EQ(gAbschlusstabelle[13].Datum, "23-03-01");
    EXPECT_EQ(gAbschlusstabelle[13].Zaehlerstand, "000000003");
    EXPECT_EQ(gAbschlusstabelle[13].EigeneZeit, 1);
}

TEST_F(KBloecke, MonatsZaehlerstandFehlerBehaeltFertigeEintraege) {
    struct Fall {
        const char* name;
        std::string rest;  // behind the two good entries
        std::string folgezeilen;
    };
    const Fall faelle[] = {
        {"anderes K-Feld", Feld("K85", " 0012    ") + "\r", ""},
        {"Dateiende nach K23", K23() + "\r", ""},
        {"Eintrag abgeschnitten", "  0103230600   0012\r", ""},
        {"Folgezeile beginnt mit K15", K23() + "\r", "K15000010324000001\r"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        kform_test::Lesen(Kopfzeile(" 00240000") + Zeile({Feld("K16", "000000000"), K23()}) + Feld("K03", "000000099") +
                          Feld("K43", "000000000") + Eintrag("010324", "0600", "000000002") +
                          Eintrag("010224", "0600", "000000001") + f.rest + f.folgezeilen);
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.name;
        EXPECT_EQ(Fehlertext(), "Monats-ZSt(K43) unvollständig") << f.name;
        EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 3) << f.name;
        EXPECT_EQ(gAbschlusstabelle[2].Zaehlerstand, "000000001") << f.name;
    }
}

TEST_F(KBloecke, NachMonatsblockGehtDasLesenWeiter) {
    // A list that runs on over a continuation line: the next line is read as usual.
    kform_test::Lesen(Kopfzeile(" 00240000") + Zeile({Feld("K16", "000000000"), K23()}) +
                      Zeile({Feld("K03", "000000099"), Feld("K43", "000000000"), Eintrag("010324", "0600", "000000002"),
                             K23()}) +
                      Zeile({Eintrag("010224", "0600", "000000001"), Listenende, K23()}) +
                      Zeile({Feld("K85", " 0012    ")}));
    ASSERT_EQ(gAuftrag.Fehler, 0) << Fehlertext();
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 3);
    EXPECT_EQ(gAbschlusstabelle[2].Datum, "24-02-01");
    EXPECT_EQ(gAuftrag.KanNr, 2);
}

}  // namespace
