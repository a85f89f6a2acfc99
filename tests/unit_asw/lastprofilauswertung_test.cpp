// The load-profile evaluation of Vako_Asw on day lists built by hand: the register wrap,
// the consumption flags, clock-set pairs, day sums, month rows and the two lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auftrag.h"
#include "auswertung_testhilfe.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::asw;
using namespace vako::asw::testhilfe;

namespace {

class Lastprofilauswertung : public ::testing::Test {
protected:
    void SetUp() override { Frisch(); }
    void TearDown() override { Frisch(); }

    // One channel of kind E with a 15-minute load profile, day change at 6.
    static void EinKanal(int periode = 15, int art = 1) {
        gTelegramm.AnzahlKanaele = 1;
        gTelegramm.Tageswechsel = 6;
        gTelegramm.Kanal[0].MpLastprofil = periode;
        gTelegramm.Kanal[0].Art = art;
    }
};

TEST_F(Lastprofilauswertung, ZaehlerDifferenzMitEinemUeberlauf) {
    struct Fall { const char* a; const char* b; double d; };
    const Fall faelle[] = {
        {"    003.5", "    999.5", 4.0},      // 1003.5 - 999.5
        {"    003.5", "    005.5", -2.0},     // no wrap: b does not begin with 9
        {"     12.0", "    999.5", -987.5},   // the first digit of a is not 0
        {"    099.0", "   9999.0", -8900.0},  // 1099 - 9999 stays negative
        {"0", "9", 1.0},                      // a digit in front of the text: 10 - 9
        {"  0999.0", "  9999.0", 1000.0},
        {"    abc", "    9.0", -9.0},         // no digit: no wrap, reads as 0
        {"    005.5", "    003.5", 2.0},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(ZaehlerDifferenz(f.a, f.b), f.d) << f.a << " - " << f.b;
}

// Along a walk the newer reading's value is kept for the next step; a reference that is not
// the reading just read (an intermediate reading between them) is read anew.
TEST_F(Lastprofilauswertung, ZaehlerdifferenzenEinesGangs) {
    const std::string r[] = {"    998.5", "    999.5", "    003.5", "    004.0", "    010.0"};
    Zaehlerdifferenzen gang;
    EXPECT_EQ(gang.Differenz(r[1], r[0]), 1.0);
    EXPECT_EQ(gang.Differenz(r[2], r[1]), 4.0);  // the wrap against the kept reading
    EXPECT_EQ(gang.Differenz(r[3], r[2]), 0.5);
    EXPECT_EQ(gang.Differenz(r[4], r[1]), 10.5);  // not the kept one: read anew (a wrap)
    const std::string gleich = r[4];               // the same text in another place
    EXPECT_EQ(gang.Differenz(r[3], gleich), -6.0);
}

// A walk whose newer readings differ from the ones before in every way a reading is taken
// apart: in the last digit alone, in the last digits, across the '.', in the first of the last
// eight characters or before them, not at all, by a blank, by bytes beside the digits (':',
// '/', a digit's byte with the high bit set) and by the '.' moved; texts of 8, 9, 12, 16 and
// 17 characters.
// Each difference and each count of decimals is the one of the two values written here.
TEST_F(Lastprofilauswertung, ZaehlerdifferenzenJederArtVonAbweichung) {
    struct Lesung {
        std::string text;
        double wert;  // the value as strtod reads the text
        int stellen;
    };
    const std::vector<Lesung> gang_[] = {
        {{"0001126527.8", 1126527.8, 1}, {"0001126528.1", 1126528.1, 1}, {"0001126528.1", 1126528.1, 1},
         {"0001126600.0", 1126600.0, 1}, {"0001199999.9", 1199999.9, 1}, {"0001200000.0", 1200000.0, 1},
         {"0002200000.0", 2200000.0, 1}, {"000220000x.0", 220000.0, 1}, {"0002200001.5", 2200001.5, 1},
         {"0002200001:5", 2200001.0, 0}, {"0002200002.5", 2200002.5, 1}, {"000220000\xB3.5", 220000.0, 1},
         {"0002200003.5", 2200003.5, 1}, {"0002200003/5", 2200003.0, 0}, {"0002200003.5", 2200003.5, 1},
         {"00022000035.", 22000035.0, 0}, {"000220000.35", 220000.35, 2}, {"000220000.40", 220000.40, 2}},
        {{"   1234.5", 1234.5, 1}, {"   1234.9", 1234.9, 1}, {"   1234.0", 1234.0, 1}, {"   1234.:", 1234.0, 1},
         {"   1234.1", 1234.1, 1}, {"   1234.\xB5", 1234.0, 1}, {"   1234.2", 1234.2, 1}, {"   12345.", 12345.0, 0},
         {"   123451", 123451.0, 0}, {"   123459", 123459.0, 0}, {"  11234.9", 11234.9, 1}, {"  11235.0", 11235.0, 1}},
        {{"  1234.5", 1234.5, 1}, {"  1299.5", 1299.5, 1}, {"  1299.7", 1299.7, 1}},
        {{"123456789.012345", 123456789.012345, 6}, {"123456789.112345", 123456789.112345, 6},
         {"123456799.012345", 123456799.012345, 6}},
        {{" 12345678901234.4", 12345678901234.4, 1}, {" 12345678901234.5", 12345678901234.5, 1},
         {" 12345670901234.5", 12345670901234.5, 1},
         {" 12345670901x34.5", 12345670901.0, 1}, {" 12345670901134.5", 12345670901134.5, 1}},
    };
    // The first step of a walk reads both texts whole; every later one reads the newer text
    // against the one kept from the step before.
    for (const std::vector<Lesung>& gang : gang_) {
        Zaehlerdifferenzen differenzen;
        for (std::size_t i = 1; i < gang.size(); ++i) {
            const Lesung& neu = gang[i];
            const Lesung& alt = gang[i - 1];
            EXPECT_EQ(differenzen.Differenz(neu.text, alt.text), neu.wert - alt.wert) << neu.text << " - " << alt.text;
            EXPECT_EQ(differenzen.Stellen(), neu.stellen) << neu.text;
        }
    }
}

// Every flag of a consumption, as the lines of one day set them one after the other.
TEST_F(Lastprofilauswertung, FlagsDerVerbraeucheEinesTages) {
    EinKanal();
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301061500+00", 1, {{"    100.0", 0, 0x0001}});  // first reference only
    liste.Zeile("24-03-01", "240301063000+00", 1, {{"    101.5", 0, 0x0001}});  // 1.5
    liste.Zeile("24-03-01", "240301064500+00", 1, {{"    101.0", 0, 0x0001}});  // -0.5: negative
    liste.Zeile("24-03-01", "240301070000+00", 1, {{"    102.0", 0, 0x0101}});  // error bit
    liste.Zeile("24-03-01", "240301070700+00", 1, {{"    103.0", 0, 0x0001}});  // off the raster
    liste.Zeile("24-03-01", "240301071500+00", 1, {{"    104.0", 0, 0x8001}});  // invalid, after an erroneous reference
    liste.Zeile("24-03-01", "240301073000+00", 1, {{"    105.0", 0, 0x0001}});  // after an invalid reference
    liste.Zeile("24-03-01", "240301074000+00", 10, {{"    105.5", 0, 0x0002}}); // intermediate reading
    liste.Zeile("24-03-01", "240301074500+00", 1, {{"    106.0", 0, 0x0001}});  // 0.5 + 0.5
    liste.Zeile("24-03-01", "240301075000+00", 11, {{"    200.0", 0, 0x0002}}); // new reference
    liste.Zeile("24-03-01", "240301080000+00", 1, {{"    201.0", 0, 0x0001}});  // 1.0 against 200
    liste.Zeile("24-03-01", "240301080500+00", 10, {{"    300.0", 0, 0x0001}}); // not selected: no effect
    liste.Zeile("24-03-01", "240301081500+00", 1, {{"    202.0", 2, 0x0001}});  // suffix b after none
    liste.Zeile("24-03-01", "240301083000+00", 1, {{"    203.0", 2, 0x0001}});  // same suffix again
    liste.Fertig();
    KanalVerbrauchBerechnen(0);

    struct Erwartet { int zeile; int berechnet; int flags; const char* verbrauch; };
    const Erwartet erwartet[] = {
        {0, 0, 0, ""},           {1, 1, 0x00, "      1.5"}, {2, 1, 0x02, "     -0.5"},
        {3, 1, 0x01, "      1.0"}, {4, 0, 0, ""},           {5, 1, 0x81, ""},
        {6, 1, 0x01, "      1.0"}, {7, 0, 0, ""},           {8, 1, 0x02, "      1.0"},
        {9, 0, 0, ""},           {10, 1, 0x00, "      1.0"}, {11, 0, 0, ""},
        {12, 1, 0x08, "      1.0"}, {13, 1, 0x00, "      1.0"},
    };
    for (const Erwartet& e : erwartet) {
        const KanalWert& k = liste.ZeileNr(e.zeile)->Kanal[0];
        EXPECT_EQ(k.Berechnet, e.berechnet) << "Zeile " << e.zeile;
        EXPECT_EQ(k.Flags, e.flags) << "Zeile " << e.zeile;
        EXPECT_EQ(k.Verbrauch.Text(), e.verbrauch) << "Zeile " << e.zeile;
    }
    // The day sum takes every computed interval, the invalid one too, and with 0x80 no text.
    const KanalSumme& summe = KanalTagListe->Summen[0];
    EXPECT_EQ(summe.Gesetzt, 1);
    EXPECT_EQ(summe.Status, 0x8B);
    EXPECT_EQ(summe.Text, "");
}

// The reference and the decimals carry over to the next day; q and flags do not.
TEST_F(Lastprofilauswertung, BezugGehtInDenNaechstenTag) {
    EinKanal();
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301061500+00", 1, {{"    100.0", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301063000+00", 1, {{"   100.25", 0, 0x0001}});
    liste.Zeile("24-03-01", "240302054500+00", 1, {{"   100.50", 0, 0x0101}});  // error bit on the day's last
    liste.Zeile("24-03-01", "240302055000+00", 10, {{"   100.60", 0, 0x0002}}); // left open at the day's end
    liste.Zeile("24-03-02", "240302061500+00", 1, {{"   101.00", 0, 0x0001}});
    liste.Fertig();
    KanalVerbrauchBerechnen(0);

    EXPECT_EQ(liste.ZeileNr(1)->Kanal[0].Verbrauch.Text(), "     0.25");
    EXPECT_EQ(liste.ZeileNr(2)->Kanal[0].Flags, 0x01);
    const KanalWert& morgen = liste.ZeileNr(4)->Kanal[0];
    EXPECT_EQ(morgen.Berechnet, 1);
    EXPECT_EQ(morgen.Flags, 0x00);  // the open 0x02 of the day before is dropped
    EXPECT_EQ(morgen.Verbrauch.Text(), "     0.40");  // against the intermediate reading, the last reference
    const KanalTag* erster = KanalTagListe;
    EXPECT_EQ(erster->Summen[0].Text, "     0.50");
    EXPECT_EQ(erster->Summen[0].Status, 0x01);
    EXPECT_EQ(erster->Vorheriger()->Summen[0].Text, "     0.40");
    EXPECT_EQ(erster->Vorheriger()->Summen[0].Status, 0x00);
}

// The first interval entry only becomes the reference; its own flags pass to the next computed
// interval of the same day. An entry off the raster may become the first reference too.
TEST_F(Lastprofilauswertung, ErsterEintragIstNurBezug) {
    EinKanal();
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301071500+00", 1, {{"     50.0", 0, 0x8001}});
    liste.Zeile("24-03-01", "240301073000+00", 1, {{"     51.0", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301074500+00", 1, {{"     53.0", 0, 0x0001}});
    liste.Fertig();
    KanalVerbrauchBerechnen(0);
    EXPECT_EQ(liste.ZeileNr(0)->Kanal[0].Berechnet, 0);
    EXPECT_EQ(liste.ZeileNr(1)->Kanal[0].Flags, 0x81);  // its own 0x80 and the reference's 0x8000
    EXPECT_EQ(liste.ZeileNr(1)->Kanal[0].Verbrauch.Text(), "");
    EXPECT_EQ(liste.ZeileNr(2)->Kanal[0].Flags, 0x00);
    EXPECT_EQ(liste.ZeileNr(2)->Kanal[0].Verbrauch.Text(), "      2.0");

    Frisch();
    EinKanal();
    Tagesliste raster;
    raster.Zeile("24-03-01", "240301070700+00", 1, {{"     50.0", 0, 0x8001}});  // minute 7: not computed
    raster.Zeile("24-03-01", "240301071500+00", 1, {{"     51.0", 0, 0x0001}});
    raster.Fertig();
    KanalVerbrauchBerechnen(0);
    EXPECT_EQ(raster.ZeileNr(0)->Kanal[0].Berechnet, 0);
    EXPECT_EQ(raster.ZeileNr(1)->Kanal[0].Flags, 0x01);  // only the reference's status bits
    EXPECT_EQ(raster.ZeileNr(1)->Kanal[0].Verbrauch.Text(), "      1.0");
}

// A clock-set pair between two interval entries marks the second one.
TEST_F(Lastprofilauswertung, UhrStellenInnerhalbUndJenseitsDerToleranz) {
    struct Fall { int periode; int art; int erste; const char* vorher; int zweite; const char* nachher; int flags; };
    const Fall faelle[] = {
        {60, 1, 8, "240301100020+00", 9, "240301100050+00", 0x01},  // 30 s, tolerance 36
        {60, 0, 8, "240301100020+00", 9, "240301100050+00", 0x01},
        {60, 1, 8, "240301100020+00", 9, "240301100120+00", 0x04},  // 60 s
        {60, 0, 6, "240301100020+00", 7, "240301100056+00", 0x01},  // 36 s: still within
        {60, 0, 6, "240301100020+00", 7, "240301100057+00", 0x04},
        {15, 1, 8, "240301100020+00", 9, "240301100029+00", 0x01},  // tolerance 9
        {15, 1, 8, "240301100020+00", 9, "240301100030+00", 0x04},
        {15, 0, 8, "240301100020+00", 9, "240301100050+00", 0x01},  // NE: 36 s whatever the period
        {15, 1, 8, "240301101450+00", 9, "240301101510+00", 0x04},  // other interval
        {60, 1, 6, "240301235950+00", 7, "240302000010+00", 0x04},  // other date, same gas day
        {60, 1, 0, "", 9, "240301100050+00", 0x04},                 // no first entry
        // The largest period a telegram can give: its tolerance of 1288490188 s computed whole.
        {2147483647, 1, 8, "240301100020+00", 9, "240301100120+00", 0x01},
    };
    for (const Fall& f : faelle) {
        Frisch();
        EinKanal(f.periode, f.art);
        Tagesliste liste;
        liste.Zeile("24-03-01", "240301090000+00", 1, {{"     10.0", 0, 0x0001}});
        if (f.erste) liste.Zeile("24-03-01", f.vorher, f.erste, {{"     10.5", 0, 0x0001}});
        liste.Zeile("24-03-01", f.nachher, f.zweite, {{"     10.5", 0, 0x0001}});
        liste.Zeile("24-03-02", "240302110000+00", 1, {{"     11.0", 0, 0x0001}});
        liste.Fertig();
        KanalVerbrauchBerechnen(0);
        // The pair's day ends before the next interval: its flags go with the day.
        const LastprofilZeile* letzte = liste.ZeileNr(f.erste ? 3 : 2);
        EXPECT_EQ(letzte->Kanal[0].Flags, 0) << f.vorher << " " << f.nachher;
        Frisch();
        EinKanal(f.periode, f.art);
        Tagesliste eintag;
        eintag.Zeile("24-03-01", "240301090000+00", 1, {{"     10.0", 0, 0x0001}});
        if (f.erste) eintag.Zeile("24-03-01", f.vorher, f.erste, {{"     10.5", 0, 0x0001}});
        eintag.Zeile("24-03-01", f.nachher, f.zweite, {{"     10.5", 0, 0x0001}});
        eintag.Zeile("24-03-01", "240301110000+00", 1, {{"     11.0", 0, 0x0001}});
        eintag.Fertig();
        KanalVerbrauchBerechnen(0);
        const KanalWert& k = eintag.ZeileNr(f.erste ? 3 : 2)->Kanal[0];
        EXPECT_EQ(k.Flags, f.flags) << f.periode << " " << f.vorher << " " << f.nachher;
        EXPECT_EQ(k.Verbrauch.Text(), "      1.0");
    }
}

// Kinds 28 and 29 act as 10 and 11; the first stamp of a clock-set pair outlives its gas day.
TEST_F(Lastprofilauswertung, Arten28Und29UndUhrStellenUeberDenTageswechsel) {
    EinKanal(60, 1);
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301070000+00", 1, {{"     10.0", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301073000+00", 28, {{"     10.4", 0, 0x0002}});  // intermediate
    liste.Zeile("24-03-01", "240301080000+00", 1, {{"     11.0", 0, 0x0001}});   // 0.4 + 0.6, flag 0x02
    liste.Zeile("24-03-01", "240301083000+00", 29, {{"     50.0", 0, 0x0002}});  // new reference
    liste.Zeile("24-03-01", "240301090000+00", 1, {{"     51.0", 0, 0x0001}});   // 1.0 against 50
    liste.Zeile("24-03-01", "240302060000+00", 8, {{"     51.5", 0, 0x0001}});   // 06:00:00: the day before
    liste.Zeile("24-03-02", "240302060020+00", 9, {{"     51.6", 0, 0x0001}});   // same hour, 20 s later
    liste.Zeile("24-03-02", "240302070000+00", 1, {{"     52.0", 0, 0x0001}});
    liste.Fertig();
    KanalVerbrauchBerechnen(0);
    EXPECT_EQ(liste.ZeileNr(2)->Kanal[0].Flags, 0x02);
    EXPECT_EQ(liste.ZeileNr(2)->Kanal[0].Verbrauch.Text(), "      1.0");
    EXPECT_EQ(liste.ZeileNr(4)->Kanal[0].Flags, 0x00);
    EXPECT_EQ(liste.ZeileNr(4)->Kanal[0].Verbrauch.Text(), "      1.0");
    // Within the tolerance: 0x01, not the 0x04 of a second entry without a first one.
    EXPECT_EQ(liste.ZeileNr(7)->Kanal[0].Flags, 0x01);
    EXPECT_EQ(liste.ZeileNr(7)->Kanal[0].Verbrauch.Text(), "      1.0");
}

// A consumption or sum wider than its nine places is written whole.
TEST_F(Lastprofilauswertung, BreiteWerteBleibenGanz) {
    EinKanal();
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301061500+00", 1, {{"        0.5", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301063000+00", 1, {{"123456789012.5", 0, 0x0001}});
    liste.Fertig();
    KanalVerbrauchBerechnen(0);
    EXPECT_EQ(liste.ZeileNr(1)->Kanal[0].Verbrauch.Text(), "123456789012.0");
    EXPECT_EQ(KanalTagListe->Summen[0].Text, "123456789012.0");
}

// The raster test reads the stamp's own minute pair, as atoi reads it, whatever its zone;
// a stamp too short for one has minute 0. A period of 0 minutes counts as 60.
TEST_F(Lastprofilauswertung, RasterNachDerMinuteDesStempels) {
    struct Fall {
        int periode;
        const char* stempel;
        bool gerechnet;
    };
    const Fall faelle[] = {
        {15, "240301064500-05", true},  {15, "240301064400+00", false}, {7, "240301061400+00", true},
        {7, "240301061500+00", false},  {15, "2403010630", true},       {15, "24030106", true},
        {15, "24030106 500+00", false}, {5, "24030106-500+00", true},   {0, "240301070000+00", true},
        {0, "240301073000+00", false},
    };
    for (const Fall& f : faelle) {
        Frisch();
        EinKanal(f.periode);
        Tagesliste liste;
        liste.Zeile("24-03-01", "240301060000+00", 1, {{"    100.0", 0, 0x0001}});
        liste.Zeile("24-03-01", f.stempel, 1, {{"    101.0", 0, 0x0001}});
        liste.Fertig();
        KanalVerbrauchBerechnen(0);
        const KanalWert& k = liste.ZeileNr(1)->Kanal[0];
        EXPECT_EQ(k.Berechnet, f.gerechnet ? 1 : 0) << f.periode << " " << f.stempel;
        EXPECT_EQ(k.Verbrauch.Text(), f.gerechnet ? "      1.0" : "") << f.periode << " " << f.stempel;
    }
}

// Without the lines' texts the evaluation gives the same flags, day sums and month rows;
// only the lines' Verbrauch is left as it was.
TEST_F(Lastprofilauswertung, NurSummenLaesstDieZeilentexte) {
    for (const Auswertungsumfang umfang : {Auswertungsumfang::MitZeilen, Auswertungsumfang::NurSummen}) {
        Frisch();
        EinKanal(60);
        gTelegramm.AnzahlTage = 1;
        Tagesliste liste;
        liste.Zeile("24-03-01", "240301070000+00", 1, {{"     10.5", 0, 0x0001}});
        liste.Zeile("24-03-01", "240301080000+00", 1, {{"     11.0", 0, 0x0001}});
        liste.Zeile("24-03-01", "240301090000+00", 1, {{"     11.0", 0, 0x0101}});  // error bit
        liste.Zeile("24-03-01", "240301100000+00", 1, {{"     12.5", 0, 0x0001}});
        liste.Fertig();
        liste.ZeileNr(1)->Kanal[0].Verbrauch.Setzen(1, 7.0);
        LastprofilAuswerten(umfang);
        const bool texte = umfang == Auswertungsumfang::MitZeilen;
        const char* verbraeuche[] = {"      0.5", "      0.0", "      1.5"};
        const int flags[] = {0, 1, 1};  // the last against an erroneous reference
        for (std::size_t i = 1; i <= 3; ++i) {
            const KanalWert& k = liste.ZeileNr(i)->Kanal[0];
            EXPECT_EQ(k.Berechnet, 1) << i;
            EXPECT_EQ(k.Flags, flags[i - 1]) << i;
            EXPECT_EQ(k.Verbrauch.Text(), texte ? verbraeuche[i - 1] : i == 1 ? "      7.0" : "") << i;
        }
        EXPECT_EQ(KanalTagListe->Summen[0].Text, "      2.0");
        EXPECT_EQ(KanalTagListe->Summen[0].Status, 1);
        ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 1);
        EXPECT_EQ(KanalMonate[0].Summen[0].Text, "      2.0");
        EXPECT_EQ(KanalMonate[0].Summen[0].Status, 1);
        EXPECT_EQ(KanalMonate[0].MaxTag[0], KanalTagListe);
    }
}

// A consumption text set again replaces the old one whole, for the decimals of the formats
// kept ready and for more of them.
TEST_F(Lastprofilauswertung, VerbrauchstextGesetztWieGeschrieben) {
    struct Fall {
        int stellen;
        double wert;
        const char* erwartet;
    };
    const Fall faelle[] = {{1, 0.25, "      0.3"}, {0, 1234567890.0, "1234567890"}, {3, 0.0625, "    0.063"},
                           {6, 1.5, " 1.500000"},  {7, 1.5, "1.5000000"},        {2, -3.125, "    -3.13"}};
    for (const Fall& f : faelle) {
        std::string text(30, '#');
        VerbrauchSetzen(text, f.stellen, f.wert);
        EXPECT_EQ(text, f.erwartet) << f.stellen << " " << f.wert;
        EXPECT_EQ(VerbrauchText(f.stellen, f.wert), f.erwartet) << f.stellen << " " << f.wert;
    }
}

TEST_F(Lastprofilauswertung, MonatsTabelleOhneTageOderZeilen) {
    MonatsTabelleAufbauen();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Keine Meßwerte vorhanden");
    EXPECT_EQ(gTelegramm.AnzahlKanalMonate, 0);

    Frisch();
    gTelegramm.AnzahlKanalMonate = 3;
    KanalTagListe = new KanalTag(nullptr, "24-03-01");
    MonatsTabelleAufbauen();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(gTelegramm.AnzahlKanalMonate, 0);
}

TEST_F(Lastprofilauswertung, LastprofilAuswertenOhneTage) {
    LastprofilAuswerten();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText), "Keine Meßwerte vorhanden");
}

// An oldest day of one line is no month of its own; the months follow each other.
TEST_F(Lastprofilauswertung, MonatsZeilenUeberDenMonatswechsel) {
    EinKanal();
    Tagesliste liste;
    liste.Zeile("24-01-31", "240201060000+00", 1, {{"     10.0", 0, 0x0001}});
    for (const char* tag : {"24-02-01", "24-02-02", "24-02-29", "24-03-01"})
        for (int z = 0; z < 2; ++z) liste.Zeile(tag, "240202061500+00", 1, {{"     10.0", 0, 0x0001}});
    liste.Fertig();
    MonatsTabelleAufbauen();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 2);
    EXPECT_EQ(KanalMonate[0].Datum, "24-02-01");
    EXPECT_EQ(KanalMonate[0].Tage, 3);
    EXPECT_EQ(KanalMonate[0].ErsterTag, KanalTagListe->Vorheriger());
    EXPECT_EQ(KanalMonate[1].Datum, "24-03-01");
    EXPECT_EQ(KanalMonate[1].Tage, 1);
}

TEST_F(Lastprofilauswertung, HoechstensEinundfuenfzigMonate) {
    EinKanal();
    Tagesliste liste;
    for (int m = 0; m < 60; ++m) {
        const std::string tag = Zwei(20 + m / 12) + "-" + Zwei(1 + m % 12) + "-01";
        for (int z = 0; z < 2; ++z) liste.Zeile(tag, "200101061500+00", 1, {{"     10.0", 0, 0x0001}});
    }
    liste.Fertig();
    MonatsTabelleAufbauen();
    ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 51);
    EXPECT_EQ(KanalMonate[0].Datum, "20-01-01");
    EXPECT_EQ(KanalMonate[50].Datum, "24-03-01");
    EXPECT_EQ(KanalMonate[51].Datum, "");  // the spare row stays untouched
}

// Month sums from the day-sum texts: status, decimals and maximum day.
TEST_F(Lastprofilauswertung, MonatssummeAusDenTagessummen) {
    struct Tageswert { int gesetzt; int status; const char* text; };
    struct Fall {
        std::vector<Tageswert> tage;
        int status;
        const char* text;
        int maxTag;  // index of the maximum day, -1 none
    };
    const Fall faelle[] = {
        {{{1, 0, "      2.5"}, {1, 0, "      4.0"}, {1, 0, "      4.0"}, {1, 2, "     -1.0"}}, 2, "      9.5", 1},
        {{{1, 0, "     1.25"}, {1, 0, "      1.0"}}, 0, "      2.3", 0},  // the last day's decimals; 2.25 up
        {{{1, 4, "      3.0"}, {1, 1, "      1.0"}}, 5, "      4.0", 0},
        {{{1, 0, "      3.0"}, {1, 0x82, ""}}, 0x82, "", 0},
        {{{1, 0, "      3.0"}, {0, 0, ""}}, 0x80, "", 0},
        {{{1, 0, "      0.0"}, {1, 0, "     -2.0"}}, 0, "     -2.0", -1},
        {{{1, 8, "      5.0"}}, 8, "      5.0", 0},
    };
    for (const Fall& f : faelle) {
        Frisch();
        EinKanal();
        Tagesliste liste;
        std::vector<std::string> daten;
        for (std::size_t i = 0; i < f.tage.size(); ++i) {
            daten.push_back("24-03-" + Zwei(static_cast<int>(i) + 1));
            for (int z = 0; z < 2; ++z) liste.Zeile(daten.back(), "240301061500+00", 1, {{"     10.0", 0, 1}});
        }
        liste.Fertig();
        KanalTag* tag = KanalTagListe;
        for (const Tageswert& t : f.tage) {
            tag->Summen[0] = KanalSumme{t.gesetzt, t.status, t.text};
            tag = tag->Vorheriger();
        }
        MonatsTabelleAufbauen();
        ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 1);
        KanalMonate[0].Summe(0);
        const KanalSumme& s = KanalMonate[0].Summen[0];
        EXPECT_EQ(s.Gesetzt, 1);
        EXPECT_EQ(s.Status, f.status) << f.text;
        EXPECT_EQ(s.Text, f.text);
        const KanalTag* max = KanalMonate[0].MaxTag[0];
        if (f.maxTag < 0) EXPECT_EQ(max, nullptr) << f.text;
        else {
            ASSERT_NE(max, nullptr) << f.text;
            EXPECT_EQ(max->Datum, daten[static_cast<std::size_t>(f.maxTag)]) << f.text;
        }
    }
}

// The whole evaluation of two channels: the month sum and the maximum day read the day-sum
// texts back, so they go by the rounded sums as written.
TEST_F(Lastprofilauswertung, ZweiKanaeleMonatssummeAusGerundetenTagessummen) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.Tageswechsel = 6;
    for (KanalInfo& k : gTelegramm.Kanal) {
        k.MpLastprofil = 60;
        k.Art = 1;
    }
    gTelegramm.AnzahlTage = 4;
    Tagesliste liste;
    liste.Zeile("24-02-29", "240301060000+00", 1, {{"     0.00", 0, 1}, {"       10", 0, 1}});
    liste.Zeile("24-03-01", "240302060000+00", 1, {{"     0.44", 0, 1}, {"       11", 0, 1}});
    liste.Zeile("24-03-02", "240303060000+00", 1, {{"      0.9", 0, 1}, {"       12", 0, 1}});
    liste.Zeile("24-03-03", "240304060000+00", 1, {{"     1.38", 0, 1}, {"       14", 0, 1}});
    liste.Fertig();
    LastprofilAuswerten();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 1);  // the single-line day 24-02-29 is left out
    const KanalMonat& m = KanalMonate[0];
    EXPECT_EQ(m.Datum, "24-03-01");
    EXPECT_EQ(m.Tage, 3);
    const KanalTag* a = m.ErsterTag;
    EXPECT_EQ(a->Summen[0].Text, "     0.44");
    EXPECT_EQ(a->Vorheriger()->Summen[0].Text, "      0.5");  // 0.46 with the one decimal of 0.9
    EXPECT_EQ(a->Vorheriger()->Vorheriger()->Summen[0].Text, "     0.48");
    EXPECT_EQ(m.Summen[0].Text, "     1.42");  // 0.44 + 0.5 + 0.48, not 1.38
    EXPECT_EQ(m.Summen[0].Status, 0);
    EXPECT_EQ(m.MaxTag[0]->Datum, "24-03-02");  // 0.5 is larger than 0.48
    EXPECT_EQ(m.Summen[1].Text, "        4");
    EXPECT_EQ(m.MaxTag[1]->Datum, "24-03-03");
    // The oldest day computed no interval: its sum is 0 with no decimals known yet.
    EXPECT_EQ(KanalTagListe->Summen[0].Text, "        0");
    EXPECT_EQ(KanalTagListe->Summen[0].Gesetzt, 1);
    // Channels beyond the count stay untouched.
    EXPECT_EQ(m.Summen[2].Gesetzt, 0);
    EXPECT_EQ(KanalTagListe->Summen[2].Gesetzt, 0);
}

// Two channels of their own periods in one walk: a line on the raster of one channel alone
// closes that channel's interval; the other one's runs on, gathering its flags, to its next
// raster minute. Readings stepping in the last digit, across the '.' and downward.
TEST_F(Lastprofilauswertung, ZweiKanaeleMitEigenemRasterInEinemGang) {
    gTelegramm.AnzahlKanaele = 2;
    gTelegramm.Tageswechsel = 6;
    gTelegramm.Kanal[0].MpLastprofil = 15;
    gTelegramm.Kanal[1].MpLastprofil = 60;
    gTelegramm.AnzahlTage = 1;
    Tagesliste liste;
    liste.Zeile("24-03-01", "240301060000+00", 1, {{"    100.0", 0, 0x0001}, {"   5000.0", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301061500+00", 1, {{"    100.4", 0, 0x0001}, {"   5000.5", 0, 0x0001}});
    liste.Zeile("24-03-01", "240301063000+00", 1, {{"    101.2", 0, 0x0001}, {"   5001.0", 2, 0x0001}});
    liste.Zeile("24-03-01", "240301064500+00", 1, {{"    101.1", 0, 0x0001}, {"   5001.5", 2, 0x0001}});
    liste.Zeile("24-03-01", "240301070000+00", 1, {{"    102.0", 0, 0x0001}, {"   5002.0", 2, 0x0101}});
    liste.Fertig();
    LastprofilAuswerten();
    EXPECT_EQ(gAuftrag.Fehler, 0);

    struct Erwartet { int zeile; int kanal; int berechnet; int flags; const char* verbrauch; };
    const Erwartet erwartet[] = {
        {0, 0, 0, 0, ""},           {0, 1, 0, 0, ""},
        {1, 0, 1, 0x00, "      0.4"}, {1, 1, 0, 0, ""},  // minute 15: off the 60-minute raster
        {2, 0, 1, 0x00, "      0.8"}, {2, 1, 0, 0, ""},
        {3, 0, 1, 0x02, "     -0.1"}, {3, 1, 0, 0, ""},
        {4, 0, 1, 0x00, "      0.9"}, {4, 1, 1, 0x09, "      2.0"},  // the letter and the error bit
    };
    for (const Erwartet& e : erwartet) {
        const KanalWert& k = liste.ZeileNr(e.zeile)->Kanal[e.kanal];
        EXPECT_EQ(k.Berechnet, e.berechnet) << "Zeile " << e.zeile << " Kanal " << e.kanal;
        EXPECT_EQ(k.Flags, e.flags) << "Zeile " << e.zeile << " Kanal " << e.kanal;
        EXPECT_EQ(k.Verbrauch.Text(), e.verbrauch) << "Zeile " << e.zeile << " Kanal " << e.kanal;
    }
    EXPECT_EQ(KanalTagListe->Summen[0].Text, "      2.0");
    EXPECT_EQ(KanalTagListe->Summen[0].Status, 0x02);
    EXPECT_EQ(KanalTagListe->Summen[1].Text, "      2.0");
    EXPECT_EQ(KanalTagListe->Summen[1].Status, 0x09);
}

TEST_F(Lastprofilauswertung, MonatIndexUndAbrechnungIndex) {
    EinKanal();
    Tagesliste liste;
    for (const char* tag : {"24-02-28", "24-02-29", "24-03-01"})
        for (int z = 0; z < 2; ++z) liste.Zeile(tag, "240301061500+00", 1, {{"     10.0", 0, 1}});
    liste.Fertig();
    MonatsTabelleAufbauen();
    ASSERT_EQ(gTelegramm.AnzahlKanalMonate, 2);
    // 06:00:00 on the first of March belongs to the gas day of 29 February.
    EXPECT_EQ(MonatIndexSuchen("240301060000+00"), 0);
    EXPECT_EQ(MonatIndexSuchen("240301060001+00"), 1);
    EXPECT_EQ(MonatIndexSuchen("240401070000+00"), -1);
    EXPECT_EQ(MonatIndexSuchen("240301050000+01"), 0);  // local 06:00:00

    PeriodenGruppe& p5 = gTelegramm.Periodenwerte[0][5].Maximum;
    p5.Vorhanden = 1;
    p5.Zeitstempel = "240215120000+00";
    PeriodenGruppe& p7 = gTelegramm.Periodenwerte[0][7].Maximum;
    p7.Vorhanden = 1;
    p7.Zeitstempel = "240220120000+00";
    gTelegramm.Periodenwerte[0][3].Maximum.Zeitstempel = "240210120000+00";  // not present
    EXPECT_EQ(AbrechnungIndexSuchen("240301060000+00", 0), 5);
    EXPECT_EQ(AbrechnungIndexSuchen("240301060001+00", 0), -1);
    EXPECT_EQ(AbrechnungIndexSuchen("240215120000+00", 1), -1);
    EXPECT_EQ(AbrechnungIndexSuchen("240215120000+00", 4), -1);
    gTelegramm.Periodenwerte[0][100].Maximum = PeriodenGruppe{"", "", 0, "240305120000+00", 1};
    EXPECT_EQ(AbrechnungIndexSuchen("240310000000+00", 0), 100);
}

}  // namespace
