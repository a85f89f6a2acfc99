// The page parts of the Vako_Asw printouts: headings and form feeds, the three page
// headers, channel and column headers, footer, firmware note and the month tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "druck_asw_testhilfe.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "seitenteile.h"
#include "telegrammdaten.h"

using namespace vako;
using namespace vako::asw;
using druck_asw::Blanks;
using druck_asw::Striche;

namespace {

const std::string Name20 = "      Gaswerk Nord 1";
const std::string Zlt33 = "ZLT-0815" + Blanks(25);

std::vector<std::string> Zerlegt(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    for (std::size_t bei; (bei = text.find("\r\n", von)) != std::string::npos; von = bei + 2)
        zeilen.push_back(text.substr(von, bei - von));
    if (von < text.size()) zeilen.push_back(text.substr(von));
    return zeilen;
}

class Seitenteile : public ::testing::Test {
protected:
    void SetUp() override {
        druck_asw::Frisch("seitenteile");
        Telegrammdaten& tg = gTelegramm;
        tg.geraetename = Name20;
        tg.ZltNr = Zlt33;
        tg.FabNr = "4711  ";
        tg.geraetetyp = "ASW";
        tg.PcZeit = "10:20:30";
        tg.datumzeit = "240315091500+01";
        tg.battkap = "85 % ";
        tg.battx = "27-12-31";
        tg.Tageswechsel = 6;
        tg.AnzahlKanaele = 2;
        tg.Kanal[0] = KanalInfo{"MP-Nord-0001-Eingang", 12, 1, "m3", 60, 60, 0};
        tg.Kanal[1] = KanalInfo{"Druck" + Blanks(15), 1, 0, "bar", 0, 15, 0};
        druck_asw::Ueberschrift("Messstelle Nord 20ch");
    }
    void TearDown() override { ZustandZuruecksetzen(); }
};

TEST_F(Seitenteile, UeberschriftFolgtDemLaengenwortUndSeitenvorschubAbSeiteZwei) {
    struct Fall { int seite; int laengenwort; std::string anfang; };
    const Fall faelle[] = {
        {1, 20, Blanks(24) + "Messstelle Nord 20ch"},
        {2, 20, "\f" + Blanks(24) + "Messstelle Nord 20ch"},
        {1, 68, "Messstelle Nord 20ch"},
        {3, 90, "\fMessstelle Nord 20ch"},
        {1, 0, Blanks(34) + "Messstelle Nord 20ch"},  // the fill follows the word, not the text
    };
    for (const Fall& f : faelle) {
        gAuftrag.LenUeberschrift = static_cast<int16_t>(f.laengenwort);
        std::string aus;
        LogbuchKopfSchreiben(aus, "24-03-15", f.seite, false);
        EXPECT_EQ(aus.substr(0, f.anfang.size() + 4), f.anfang + "\r\n\r\n") << f.seite << " " << f.laengenwort;
    }
}

// A heading holding CR LF is written as it stands; the fill still follows the length word.
TEST_F(Seitenteile, UeberschriftMitZeilenendeBleibtWieSieIst) {
    druck_asw::Ueberschrift("Nord\r\nSüd");
    ASSERT_EQ(gAuftrag.LenUeberschrift, 9);
    std::string aus;
    AswMonatKopfSchreiben(aus, "24-03-01", 1);
    EXPECT_EQ(aus.substr(0, 29 + 9 + 4), Blanks(29) + "Nord\r\nSüd\r\n\r\n");
}

TEST_F(Seitenteile, KopfDesLastprofils) {
    std::string aus;
    AswLastKopfSchreiben(aus, "24-03-04", 2, 1);
    const std::vector<std::string> erwartet = {
        "\f" + Blanks(24) + "Messstelle Nord 20ch",
        "",
        "Gerätecode: " + Name20 + Blanks(12) + "Lastprofil vom März 2024",
        "ZLT Nummer: " + Zlt33 + Blanks(7) + "Fab.-Nr:  4711  ",
        Striche,
        "Gerätetyp:         ASW      Kanal 2         NE         Einheit: bar",
        "Messpunktnummer:            Druck" + Blanks(15),
        Striche,
    };
    EXPECT_EQ(Zerlegt(aus), erwartet);
    EXPECT_EQ(erwartet[2].size(), 68u);  // the title ends at column 68 (Windows-1252: one byte a letter)
    // GerTypNr 3 always names the measuring point of channel 0.
    gAuftrag.GerTypNr = 3;
    aus.clear();
    AswLastKopfSchreiben(aus, "24-03-04", 1, 1);
    EXPECT_EQ(Zerlegt(aus)[6], "Messpunktnummer:            MP-Nord-0001-Eingang");
}

// The texts of the header's fields end at a NUL, as C texts do, and one wider than its
// places is written whole and moves the line on.
TEST_F(Seitenteile, KopftexteBisZumNulUndBreiteGanz) {
    struct Fall { std::string typ, einheit, fabNr, geraetezeile, zltEnde; };
    const Fall faelle[] = {
        {std::string("AB\0CD", 5), std::string("m3\0h", 4), "12",
         "Gerätetyp:          AB      Kanal 2         NE         Einheit: m3", "Fab.-Nr:      12"},
        {"ASW-7", "", std::string("\0""99", 3),
         "Gerätetyp:        ASW-7      Kanal 2         NE         Einheit: ", "Fab.-Nr:        "},
        {"", "kWh", "12345678", "Gerätetyp:" + Blanks(8 + 4 + 6) + "Kanal 2         NE         Einheit: kWh",
         "Fab.-Nr:  12345678"},
    };
    for (const Fall& f : faelle) {
        gTelegramm.geraetetyp = f.typ;
        gTelegramm.Kanal[1].Einheit = f.einheit;
        gTelegramm.FabNr = f.fabNr;
        std::string aus;
        AswLastKopfSchreiben(aus, "24-03-04", 1, 1);
        const std::vector<std::string> z = Zerlegt(aus);
        ASSERT_EQ(z.size(), 8u);
        EXPECT_EQ(z[5], f.geraetezeile) << f.einheit;
        EXPECT_EQ(z[3], "ZLT Nummer: " + Zlt33 + Blanks(7) + f.zltEnde);
    }
}

TEST_F(Seitenteile, KopfDesLogbuchs) {
    druck_asw::KanName("E-Logbuch");
    std::string aus;
    LogbuchKopfSchreiben(aus, "24-03-15", 1, true);
    const std::vector<std::string> erwartet = {
        Blanks(24) + "Messstelle Nord 20ch",
        "",
        "Eichpflichtiges Logbuch (E-Logbuch) bis 15.03.24",
        Striche,
        "Gerätecode: " + Name20 + Blanks(20) + "Gerätetyp:   ASW",
        "ZLT Nummer: " + Zlt33 + Blanks(7) + "Fab.-Nr:  4711  ",
        "PC-Zeit Datenabruf:  10:20:30     Gerätezeit vor Ort:  10:15:00 MEZ ",
        Striche,
    };
    EXPECT_EQ(Zerlegt(aus), erwartet);
    aus.clear();
    druck_asw::KanName("");
    LogbuchKopfSchreiben(aus, "24-03-15", 1, false);
    EXPECT_EQ(Zerlegt(aus)[2], "Nicht eichpflichtiges Logbuch () bis 15.03.24");
}

TEST_F(Seitenteile, KopfDesMonatsMitZweiKanaelen) {
    gAuftrag.GerTypNr = 2;
    std::string aus;
    AswMonatKopfSchreiben(aus, "24-03-01", 1);
    const std::vector<std::string> erwartet = {
        Blanks(24) + "Messstelle Nord 20ch",
        "",
        Blanks(38) + "Monatsauswertung vom März 2024",
        "Gerätecode: " + Name20 + Blanks(20) + "Gerätetyp:   ASW",
        "ZLT Nummer: " + Zlt33 + Blanks(7) + "Fab.-Nr:  4711  ",
        "PC-Zeit Datenabruf:  10:20:30     Gerätezeit vor Ort:  10:15:00 MEZ ",
        Striche,
        Blanks(22) + "Kanal 1     Kanal 2     ",
        "Messpunktnummer:      MP-Nord-00  Druck       ",
        Blanks(22) + "01-Eingang" + Blanks(14),
        "Kanalfunktion:        Vb/E/m3     Imp/NE/bar  ",
        "MP: Max/LP/TW         60/60/06    --/15/06    ",
        Striche,
    };
    EXPECT_EQ(Zerlegt(aus), erwartet);
    EXPECT_EQ(gTelegramm.Kanal[1].KanalTageswechsel, 6);

    // GerTypNr 3: the whole measuring point of channel 0, a dashed line, then the channel line.
    gAuftrag.GerTypNr = 3;
    aus.clear();
    AswMonatKopfSchreiben(aus, "24-03-01", 2);
    const std::vector<std::string> zeilen = Zerlegt(aus);
    ASSERT_EQ(zeilen.size(), 13u);
    EXPECT_EQ(zeilen[7], "Messpunktnummer:      MP-Nord-0001-Eingang");
    EXPECT_EQ(zeilen[8], Striche);
    EXPECT_EQ(zeilen[9], Blanks(22) + "Kanal 1     Kanal 2     ");

    // Without channels the header ends with the dashed line under the time line.
    gTelegramm.AnzahlKanaele = 0;
    aus.clear();
    AswMonatKopfSchreiben(aus, "24-03-01", 1);
    EXPECT_EQ(Zerlegt(aus).size(), 7u);
}

TEST_F(Seitenteile, LangeEinheitLaeuftInDieNaechsteSpalteUndBleibtAmEndeGanz) {
    gTelegramm.Kanal[0].Einheit = "kWh/m3x";
    gTelegramm.Kanal[0].Funktion = 11;        // "VnS/E/kWh/m3x" is 13: the next column overwrites its end
    gTelegramm.Kanal[1].Einheit = "Nm3/h12";  // the last column keeps the whole unit
    gTelegramm.Kanal[1].Funktion = 13;
    std::string aus;
    AswMonatKopfSchreiben(aus, "24-03-01", 1);
    EXPECT_EQ(Zerlegt(aus)[10], "Kanalfunktion:        VnS/E/kWh/m3VbS/NE/Nm3/h12");
}

TEST_F(Seitenteile, SeitenfussMitUndOhneVorkommnis) {
    std::string aus;
    AswSeitenFussSchreiben(aus, 0, 1);
    EXPECT_EQ(aus, "");
    AswSeitenFussSchreiben(aus, 3, 1);
    EXPECT_EQ(aus, "\r\nBesondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite: 3\r\n");
    aus.clear();
    AswSeitenFussEinfachSchreiben(aus, 12);
    EXPECT_EQ(aus, "\r\n" + Blanks(60) + "Seite:12\r\n");
    aus.clear();
    AswSeitenFussSchreiben(aus, 123, 1);  // a number wider than its two places is written whole
    EXPECT_EQ(aus, "\r\nBesondere Vorkommnisse, bitte Logbuch beachten!" + Blanks(13) + "Seite:123\r\n");
}

TEST_F(Seitenteile, FirmwareHinweisAbDem29Februar2012) {
    const std::string hinweis = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert.";
    struct Fall { int fix; int seite; const char* datum; bool hinweis; };
    const Fall faelle[] = {
        {1, 1, "12-02-28", false}, {1, 1, "12-02-29", true}, {1, 2, "13-01-01", true},
        {1, 1, "120229", true},    {1, 1, "120228", false},  {0, 1, "13-01-01", false},
        {1, 0, "13-01-01", false}, {1, 1, "", false},
    };
    for (const Fall& f : faelle) {
        gTelegramm.FwDatumFix = f.fix;
        std::string aus;
        FwKorrekturHinweisSchreiben(aus, f.seite, f.datum);
        EXPECT_EQ(aus, f.hinweis ? hinweis : "") << f.datum << " fix " << f.fix << " Seite " << f.seite;
    }
}

TEST_F(Seitenteile, MonatsfussMitPeriodeUndOhne) {
    PeriodenWert& p = gTelegramm.Periodenwerte[0][3];
    p.Maximum = PeriodenGruppe{"   12.345", "m3/h", 1, "240310083000+01", 1};
    p.Menge = PeriodenGruppe{" 1234.567", "m3", 2, "", 1};
    gTelegramm.AnzahlKanalMonate = 1;
    KanalMonate[0].Datum = "24-03-01";
    KanalMonate[0].Summen[0] = KanalSumme{1, 8, "  100.000"};
    KanalMonate[0].Summen[1] = KanalSumme{1, 0x80, ""};
    std::string aus;
    AswMonatFussSchreiben(aus, "240331050000+01", 0);  // local 06:00 on the 31st: gas day 30.03.
    const std::vector<std::string> erwartet = {
        Striche,
        "Maximum MP:" + Blanks(11) + "    12.345!        ---  ",
        "Datum/Uhrzeit:" + Blanks(7) + "10.03 09:30" + Blanks(13),
        "Monatsmenge:" + Blanks(10) + "  1234.567!" + Blanks(13),
        "Monatsmenge gerechnet:   100.000!" + Blanks(13),
        Striche,
        "Batterie-Restkapazität: 85 %       Vorauss. Wechseldatum: 31.12.2027",
    };
    EXPECT_EQ(Zerlegt(aus), erwartet);

    // Status 0 marks neither; a month without a row prints the label alone.
    p.Maximum.Status = 0;
    p.Menge.Status = 1;
    KanalMonate[0].Summen[0].Status = 7;
    aus.clear();
    AswMonatFussSchreiben(aus, "240331050000+01", 1);
    EXPECT_EQ(Zerlegt(aus)[1], "Maximum MP:" + Blanks(11) + "    12.345         ---  ");
    EXPECT_EQ(Zerlegt(aus)[3], "Monatsmenge:" + Blanks(10) + "  1234.567 " + Blanks(13));
    EXPECT_EQ(Zerlegt(aus)[4], "Monatsmenge gerechnet:   100.000 " + Blanks(13));
    gTelegramm.AnzahlKanalMonate = 0;
    aus.clear();
    AswMonatFussSchreiben(aus, "240331050000+01", 1);
    EXPECT_EQ(Zerlegt(aus)[4], "Monatsmenge gerechnet:");
}

TEST_F(Seitenteile, KanalkopfDesLastprofils) {
    std::string aus;
    AswLastKanalKopfSchreiben(aus, 1);
    const std::vector<std::string> erwartet = {
        "PC-Zeit Datenabruf:   10:20:30",
        "Gerätezeit vor Ort:   10:15:00 MEZ ",
        "Kanalfunktion:        Imp" + Blanks(9),
        "MP Maximum:" + Blanks(23),
        "MP Lastprofil:        15 min" + Blanks(6),
        "Tageswechsel:         06 Uhr" + Blanks(6),
        Striche,
    };
    EXPECT_EQ(Zerlegt(aus), erwartet);
    EXPECT_EQ(gTelegramm.Kanal[1].KanalTageswechsel, 6);
    aus.clear();
    AswLastKanalKopfSchreiben(aus, 0);
    EXPECT_EQ(Zerlegt(aus)[3], "MP Maximum:           60 min" + Blanks(6));
}

TEST_F(Seitenteile, SpaltenkoepfeDerDruckeUndDieWocheDesTages) {
    std::string aus;
    AswMonatSpaltenKopfSchreiben(aus);
    EXPECT_EQ(aus, "Datum/Zeit/Status   Nr   Kanal 1     Kanal 2  \r\n");
    aus.clear();
    LogbuchSpaltenKopfSchreiben(aus);
    EXPECT_EQ(aus, "Datum    Zeit     Zone   Onr   MwOnr  Nr-K Meld Meldungstext\r\n\r\n");

    KanalTag mittwoch(nullptr, "24-03-06");
    KanalTag freitag(nullptr, "24-03-01");
    ASSERT_EQ(mittwoch.WochentagNr, 3);
    aus.clear();
    AswLastSpaltenKopfSchreiben(aus, mittwoch);
    EXPECT_EQ(aus, " Zeit   Mo 04.   Di 05.   Mi 06.   Do 07.   Fr 08.   Sa 09.   So 10.\r\n");
    EXPECT_EQ(aus.size(), 68u + 2u);
    aus.clear();
    AswLastSpaltenKopfSchreiben(aus, freitag);
    EXPECT_EQ(aus, " Zeit   Mo 26.   Di 27.   Mi 28.   Do 29.   Fr 01.   Sa 02.   So 03.\r\n");
}

TEST_F(Seitenteile, KanalTexteAuchAusserhalbIhrerTabellen) {
    EXPECT_EQ(KanalFunktionsText(0), "---");
    EXPECT_EQ(KanalFunktionsText(3), "SYN");
    EXPECT_EQ(KanalFunktionsText(15), "ES");
    EXPECT_EQ(KanalFunktionsText(16), "---");
    EXPECT_EQ(KanalFunktionsText(-1), "---");
    EXPECT_EQ(KanalArtText(2), "Er");
    EXPECT_EQ(KanalArtText(3), "?");
}

}  // namespace
