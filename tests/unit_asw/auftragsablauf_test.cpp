// The job sequence of Vako_Asw: the take-over clears all measurement data, the reading
// frame on a missing file and on whole telegrams, the finishing of a reading (channel set-up
// of type 3, the built device stamp, first and last day), index jobs, and the choice of the
// writer by the data block that the reading chose.
#include <gtest/gtest.h>

#include <string>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "excelschreiben.h"
#include "kanaltag.h"
#include "lastschreiben.h"
#include "logbuchschreiben.h"
#include "monatschreiben.h"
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

// ---------------------------------------------------------------- whole readings

std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

// A logger of type 3 without channel descriptions: codes 27., 28. and 29. but no 30.,
// a current reading, a logbook block and a load-profile block of three entries.
const std::string Kopf = Zeilen({"/?!", "/QJX6NP7S12345601", "0.0.(Station Nord)", "0.2.(123456;x;7.23)",
                                 "27.(Z;1)", "28.(12:30:15)", "29.(24-03-01)", "94.(6)", "\x02" "F(000)",
                                 "7.8.1(1234.5;m3;0;240301100000+02)"});
const std::string Logbuch = Zeilen({"9.()", "240301060000+02A   2;131;7;Netz wieder da)",
                                    "240301050000+02A   1;120;;Netzausfall)", ")"});
const std::string Lastprofil = Zeilen({"P.01(2;96;6;3;)", "240301053000+010000003;0000100.5;0000200)",
                                       "240301051500+010000002;0000100.0;0000199)",
                                       "240229230000+010000001;0000099.5;0000198)", ")", "!"});
const std::string Konfig = Zeilen({"G,NP7,3", "K1,1,9.(,Logbuch", "K1,1,P.01(,Volumen,,3"});

class AuftragsablaufLesung : public Auftragsablauf {
protected:
    void SetUp() override {
        Auftragsablauf::SetUp();
        ordner_ = testdateien::OrdnerDesTests("ablauf-lesung");
        programmDaten_.emplace("PROGRAMDATA", ordner_.string());
        std::filesystem::create_directories(ordner_ / "QDX" / "Global");
        std::filesystem::create_directories(ordner_ / "QDX" / "Vako");
        testdateien::Schreiben(ordner_ / "QDX" / "Global" / "VAKO_GER.CFG", Konfig);
        testdateien::Schreiben(ordner_ / "beide.txt", Kopf + Logbuch + Lastprofil);
        testdateien::Schreiben(ordner_ / "lastprofil.txt", Kopf + Lastprofil);
    }
    // The job text of a job on a telegram; Ziel and KanDatenNr as given.
    void Auftrag(const std::string& quelle, const std::string& ziel, const std::string& datenNr = "") {
        const std::string text = (ordner_ / quelle).string() + "|" + (ordner_ / ziel).string() + "||0|0|0|" +
                                 datenNr + "||0|||1|";
        GetAuftragFromData(text.c_str());
    }
    std::string Ausgabe(const std::string& ziel) { return testdateien::Lesen(ordner_ / ziel); }

    std::filesystem::path ordner_;
    std::optional<testdateien::Umgebungswert> programmDaten_;
};

// The frame completes what the reader left: the file time, the device stamp, the four
// channels of type 3 and first and last day from the list.
TEST_F(AuftragsablaufLesung, LesungWirdAbgeschlossen) {
    Auftrag("lastprofil.txt", "aus.txt", "9.(");
    AuftragUebernehmen(nullptr);
    QuelleLesen();
    const Telegrammdaten& t = gTelegramm;
    ASSERT_EQ(gAuftrag.Fehler, 0) << gAuftrag.FehlerText;
    EXPECT_EQ(gAuftrag.GerTypNr, 3);
    ASSERT_EQ(t.PcZeit.size(), 8u);
    EXPECT_EQ(t.PcZeit[2], ':');
    EXPECT_EQ(t.PcZeit[5], ':');
    EXPECT_EQ(t.datumzeit, "240301103015+02");
    EXPECT_EQ(t.Zonenziffer, 1);
    for (int i = 0; i < KanalAnzahl; ++i) {
        EXPECT_EQ(t.Kanal[i].Funktion, 10 + i);
        EXPECT_EQ(t.Kanal[i].MpLastprofil, 15);
        EXPECT_EQ(t.Kanal[i].Art, 1);
    }
    EXPECT_EQ(t.Kanal[3].Einheit, "m3b");
    // 00:00 local with the day change at 6 belongs to the day before.
    EXPECT_EQ(t.AnzahlTage, 2);
    EXPECT_EQ(t.von, "24-02-29");
    EXPECT_EQ(t.bis, "24-03-01");
    EXPECT_EQ(t.Periodenwerte[2][AktuellePeriode].Zaehlerstand.Vorhanden, 1);
    EXPECT_NE(KanalTagListe, nullptr);
    EinlesungEntfernen();
}

// An index job skips the billing-period values and keeps its flag only for itself.
TEST_F(AuftragsablaufLesung, IndexjobUndDerJobDanach) {
    Auftrag("beide.txt", "aus.txt");
    IndexAddAblauf();
    EXPECT_EQ(gAuftrag.Fehler, 0) << gAuftrag.FehlerText;
    EXPECT_EQ(gTelegramm.IndexModus, 1);
    EXPECT_EQ(gTelegramm.Periodenwerte[2][AktuellePeriode].Zaehlerstand.Vorhanden, 0);
    EXPECT_EQ(KanalTagListe, nullptr);
    EXPECT_NE(testdateien::Lesen(ordner_ / "QDX" / "Vako" / "index.xml").find("<datenblock>9.(</datenblock>"),
              std::string::npos);

    Auftrag("beide.txt", "aus.txt");
    InfoAblauf();
    EXPECT_EQ(gTelegramm.IndexModus, 0);
    EXPECT_EQ(gTelegramm.Periodenwerte[2][AktuellePeriode].Zaehlerstand.Vorhanden, 1);
    EXPECT_EQ(KanalTagListe, nullptr);
}

struct WegFall {
    const char* name;
    void (*ablauf)();
    const char* quelle;
    const char* datenNr;     // the job's block code, which the lookup replaces
    void (*schreiber)();     // the writer whose outcome the road must give
    void (*anderer)();       // the writer of the other block kind, whose outcome differs (or null)
};

class AuftragsablaufWeg : public AuftragsablaufLesung {
protected:
    // Message and output of a job: by its road, or by reading and one writer directly.
    std::string Ergebnis(const WegFall& f, void (*schreiber)()) {
        const std::string ziel = schreiber ? "direkt.txt" : "weg.txt";
        std::filesystem::remove(ordner_ / ziel);
        Auftrag(f.quelle, ziel, f.datenNr);
        if (schreiber) {
            AuftragUebernehmen(nullptr);
            QuelleLesen();
            if (gAuftrag.Fehler == 0) schreiber();
            EinlesungEntfernen();
        } else {
            f.ablauf();
        }
        return std::to_string(gAuftrag.Fehler) + "|" + gAuftrag.FehlerText + "|" + Ausgabe(ziel);
    }
};

// The logbook writers serve a job whose block after the lookup begins with '9', whatever
// the job named.
TEST_F(AuftragsablaufWeg, DerGewaehlteDatenblockWaehltDenSchreiber) {
    const WegFall faelle[] = {
        // (the load-profile writers are not run on logbook data: no road of the exports does that)
        {"AswMonat, logbook chosen", MonatAblauf, "beide.txt", "P.01(", LogbuchSchreiben, nullptr},
        {"AswLast, logbook chosen", LastAblauf, "beide.txt", "P.01(", LogbuchSchreiben, nullptr},
        {"AswLast, load profile chosen", LastAblauf, "lastprofil.txt", "9.(", AswLastSchreiben, LogbuchSchreiben},
        {"AswExcel, logbook chosen", ExcelAblauf, "beide.txt", "P.01(", ExcelLogbuchSchreiben, nullptr},
        {"AswExcel, load profile chosen", ExcelAblauf, "lastprofil.txt", "9.(", ExcelLastprofilSchreiben,
         ExcelLogbuchSchreiben},
    };
    for (const WegFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string weg = Ergebnis(f, nullptr);
        EXPECT_EQ(weg, Ergebnis(f, f.schreiber));
        if (f.anderer) {
            EXPECT_NE(weg, Ergebnis(f, f.anderer));
        }
    }
}

}  // namespace
