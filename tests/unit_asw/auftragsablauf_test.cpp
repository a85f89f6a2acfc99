// The job sequence of Vako_Asw: the take-over clears all measurement data, the reading
// frame on a missing file, and the finishing of a reading (channel set-up of type 3, the
// built device stamp, first and last day).
#include <gtest/gtest.h>

#include <string>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "kanaltag.h"
#include "telegrammdaten.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::asw;

namespace {

class Auftragsablauf : public ::testing::Test {
protected:
    void SetUp() override { ZustandZuruecksetzen(); }
    void TearDown() override { ZustandZuruecksetzen(); }

    static void QuelleSetzen(const std::string& pfad) {
        TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, pfad);
    }

    // Days as the block reader builds them: read newest first, the list holds the oldest.
    static void TageAnlegen(std::initializer_list<const char*> neuesteZuerst) {
        for (const char* datum : neuesteZuerst) KanalTagListe = new KanalTag(KanalTagListe, datum);
        gTelegramm.AnzahlTage = static_cast<int>(neuesteZuerst.size());
    }
};

// Nothing of a full reading reaches the next job, and an index job's flag ends with it.
TEST_F(Auftragsablauf, UebernahmeLeertAlleMessdaten) {
    Telegrammdaten& t = gTelegramm;
    t.IndexModus = 1;
    t.geraetename = "Station";
    t.datumzeit = "240301103015+02";
    t.Zonenziffer = 1;
    t.Kanal[3].Einheit = "m3b";
    t.Kanal[1].MpLastprofil = 15;
    t.Periodenwerte[2][AktuellePeriode].Zaehlerstand.Wert = "   1234.5";
    t.Periodenwerte[0][7].Maximum.Vorhanden = 1;
    t.FirmwareZahl = 7.2f;
    gAuftrag.Fehler = 1;

    AuftragUebernehmen(nullptr);

    EXPECT_EQ(t.IndexModus, 0);
    EXPECT_EQ(t.geraetename, "");
    EXPECT_EQ(t.datumzeit, "");
    EXPECT_EQ(t.Zonenziffer, 0);
    EXPECT_EQ(t.Kanal[3].Einheit, "");
    EXPECT_EQ(t.Kanal[1].MpLastprofil, 0);
    EXPECT_EQ(t.Periodenwerte[2][AktuellePeriode].Zaehlerstand.Wert, "");
    EXPECT_EQ(t.Periodenwerte[0][7].Maximum.Vorhanden, 0);
    EXPECT_EQ(t.FirmwareZahl, 0.0f);
    EXPECT_EQ(gAuftrag.Fehler, 0);
}

// A missing telegram: the message, an empty day list, and the data as the take-over left them.
TEST_F(Auftragsablauf, FehlendeQuelle) {
    TageAnlegen({"24-03-02", "24-03-01"});
    gTelegramm.geraetetyp = "NP7";
    AuftragUebernehmen(nullptr);
    QuelleSetzen(testdateien::OrdnerDesTests("ablauf").string() + "/fehlt.txt");
    QuelleLesen();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(std::string(gAuftrag.FehlerText), "Quell-Datei kann nicht geöffnet werden");
    EXPECT_EQ(KanalTagListe, nullptr);
    EXPECT_EQ(gTelegramm.geraetetyp, "");
    EXPECT_EQ(gTelegramm.PcZeit, "");
    EXPECT_EQ(gTelegramm.Zonenziffer, 0);
}

struct Typ3Fall {
    const char* name;
    int kanalInfoAnzahl;
    int mpProTag;
    int mpLastprofil0;  // expected for every channel
    int art0;
};

// Type 3: four channels Vn, VnS, Vb, VbS of one period and kind; units by condition.
TEST_F(Auftragsablauf, KanaeleVonTyp3) {
    const Typ3Fall faelle[] = {
        {"no 7.2. line, 96 periods", 0, 96, 15, 1},
        {"no 7.2. line, no period code", 0, 0, 60, 1},
        {"no 7.2. line, 24 periods", 0, 24, 60, 1},
        {"7.2. lines: entry 0 rules", 2, 96, 5, 2},
    };
    for (const Typ3Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ZustandZuruecksetzen();
        gAuftrag.GerTypNr = 3;
        Telegrammdaten& t = gTelegramm;
        t.KanalInfoAnzahl = f.kanalInfoAnzahl;
        t.AnzahlKanaele = f.kanalInfoAnzahl;
        t.MpProTag = f.mpProTag;
        if (f.kanalInfoAnzahl > 0) {
            t.Kanal[0] = KanalInfo{"A", 7, 2, "x", 60, 5, 0};
            t.Kanal[1] = KanalInfo{"B", 7, 0, "y", 30, 15, 0};
        }
        t.Kanal[3].MpMaximum = 45;
        EinlesungAbschliessen();
        const char* einheiten[] = {"m3n", "m3n", "m3b", "m3b"};
        for (int i = 0; i < KanalAnzahl; ++i) {
            EXPECT_EQ(t.Kanal[i].Funktion, 10 + i) << i;
            EXPECT_EQ(t.Kanal[i].Einheit, einheiten[i]) << i;
            EXPECT_EQ(t.Kanal[i].MpLastprofil, f.mpLastprofil0) << i;
            EXPECT_EQ(t.Kanal[i].Art, f.art0) << i;
        }
        const int max0 = f.kanalInfoAnzahl > 0 ? 60 : 0;
        EXPECT_EQ(t.Kanal[0].MpMaximum, max0);
        EXPECT_EQ(t.Kanal[1].MpMaximum, f.kanalInfoAnzahl > 0 ? 30 : 0);
        EXPECT_EQ(t.Kanal[2].MpMaximum, max0);
        EXPECT_EQ(t.Kanal[3].MpMaximum, 45);
        EXPECT_EQ(t.KanalInfoAnzahl, f.kanalInfoAnzahl);
        EXPECT_EQ(t.AnzahlKanaele, f.kanalInfoAnzahl);
    }
}

// Another type keeps the channel descriptions as read.
TEST_F(Auftragsablauf, AndererTypBehaeltKanaele) {
    gAuftrag.GerTypNr = 2;
    gTelegramm.Kanal[0] = KanalInfo{"A", 3, 1, "m3", 60, 15, 0};
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.Kanal[0].Funktion, 3);
    EXPECT_EQ(gTelegramm.Kanal[0].Einheit, "m3");
    EXPECT_EQ(gTelegramm.Kanal[1].Funktion, 0);
    EXPECT_EQ(gTelegramm.Kanal[1].Einheit, "");
}

struct StempelFall {
    const char* name;
    const char* datumzeit;
    const char* datum;
    const char* zeit;
    int zonenziffer;
    const char* erwartet;
};

// The device stamp from codes 27., 28. and 29. when code 30. is missing.
TEST_F(Auftragsablauf, GeraeteStempel) {
    const StempelFall faelle[] = {
        {"built, summer time", "", "24-03-01", "12:30:15", 1, "240301103015+02"},
        {"built, winter time", "", "24-03-01", "00:30:15", 0, "240229233015+01"},
        {"code 30. stays", "240301110000+01", "24-03-01", "12:30:15", 1, "240301110000+01"},
        {"no code 27.", "", "24-03-01", "12:30:15", -1, ""},
        {"no code 29.", "", "", "12:30:15", 1, ""},
        {"no code 28.", "", "24-03-01", "", 1, ""},
    };
    for (const StempelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ZustandZuruecksetzen();
        gTelegramm.datumzeit = f.datumzeit;
        gTelegramm.datum = f.datum;
        gTelegramm.zeit = f.zeit;
        gTelegramm.Zonenziffer = f.zonenziffer;
        EinlesungAbschliessen();
        EXPECT_EQ(gTelegramm.datumzeit, f.erwartet);
    }
}

// With days the list gives first and last day, whatever the date lines said.
TEST_F(Auftragsablauf, ErsterUndLetzterTagAusDerListe) {
    gTelegramm.von = "24-01-01";
    gTelegramm.bis = "24-01-31";
    TageAnlegen({"24-03-03", "24-03-02", "24-02-28"});
    EinlesungAbschliessen();
    EXPECT_EQ(gTelegramm.von, "24-02-28");
    EXPECT_EQ(gTelegramm.bis, "24-03-03");
}

struct OhneTageFall {
    const char* name;
    int indexModus;
    const char* von;
    const char* bis;
    const char* vonErwartet;
    const char* bisErwartet;
};

TEST_F(Auftragsablauf, ErsterUndLetzterTagOhneTage) {
    const OhneTageFall faelle[] = {
        {"nothing read", 0, "", "", "--.--.--", "--.--.--"},
        {"date lines read", 0, "24-02-28", "24-03-03", "24-02-28", "24-03-03"},
        {"one date only", 0, "24-02-28", "", "--.--.--", "--.--.--"},
        {"index job, nothing read", 1, "", "", "", ""},
        {"index job, one date", 1, "24-02-28", "", "24-02-28", ""},
    };
    for (const OhneTageFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ZustandZuruecksetzen();
        gTelegramm.IndexModus = f.indexModus;
        gTelegramm.von = f.von;
        gTelegramm.bis = f.bis;
        EinlesungAbschliessen();
        EXPECT_EQ(gTelegramm.von, f.vonErwartet);
        EXPECT_EQ(gTelegramm.bis, f.bisErwartet);
    }
}

// Freeing leaves an empty list; freeing an empty one is harmless.
TEST_F(Auftragsablauf, EinlesungEntfernen) {
    TageAnlegen({"24-03-02", "24-03-01"});
    EinlesungEntfernen();
    EXPECT_EQ(KanalTagListe, nullptr);
    EinlesungEntfernen();
    EXPECT_EQ(KanalTagListe, nullptr);
}

}  // namespace
