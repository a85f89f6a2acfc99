// The reading step of the job sequence: the open failure, the choice of the reader by
// the first byte, the file time, what every reading starts from, and the freeing; sources
// that are no files; printouts and tables that cannot be written whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "iec_leser.h"
#include "lastprofiltag.h"
#include "quellelesen_k.h"
#include "telegrammdaten.h"
#include "testdateien.h"
#include "wassertag.h"

using namespace vako;
using namespace vako::dll;

namespace {

// What a previous job of another meter left in the telegram data.
void VorigeLesungEintragen() {
    Telegrammdaten& t = gTelegramm;
    t.Geraeteklasse = 2;
    t.Geraetetyp = "QEB";
    t.Firmware = "V1.23   ";
    t.Geraetename = "ALTES GERAET";
    t.BattKap = "80 % ";
    t.BattWechsel = "27-01-01";
    t.GeraeteDatum = "23-05-06";
    t.GeraeteZeit = "07:08:09";
    t.DatumZeit30 = "23-05-06 07:08";
    t.Von = "23-04-01";
    t.Bis = "23-05-05";
    t.FCode = "12 ";
    t.PcZeit = "11:22:33";
    for (AbschlussEintrag& e : gAbschlusstabelle) {
        e.Datum = "23-04-01";
        e.Zeit = "06:00";
        e.MonatsDatum = "23-03-31";
        e.Zaehlerstand = "   1234.5";
        e.Maximum = "    12.3";
        e.MaxDatum = "23-03-15";
        e.MaxZeit = "10:00";
    }
}

void Lesen(const std::string& quelle) {
    GetAuftragFromData((quelle + "|ziel.txt|GER|0|0|0|||0|||1|").c_str());
    AuftragUebernehmen(nullptr);
    QuelleLesen();
}

}  // namespace

TEST(Auftragsablauf, FehlendeQuelleGibtDieMeldungUndLeertDieKopftexte) {
    ZustandZuruecksetzen();
    VorigeLesungEintragen();
    gTelegramm.PcZeitZone = 1;
    const auto ordner = testdateien::FrischerOrdner("ablauf-fehlt");
    Lesen((ordner / "fehlt.txt").string());

    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Quell-Datei kann nicht geöffnet werden");
    EXPECT_EQ(gAuftrag.LenFehlerText, 38);
    // No entry for the missing file may carry the previous meter's header.
    const Telegrammdaten& t = gTelegramm;
    for (const std::string* feld : {&t.Geraetetyp, &t.Firmware, &t.Geraetename, &t.GeraeteDatum, &t.GeraeteZeit,
                                    &t.DatumZeit30, &t.Von, &t.Bis, &t.FCode, &t.BattKap, &t.BattWechsel})
        EXPECT_EQ(*feld, "");
    // The reading ends before the file time is taken.
    EXPECT_EQ(t.PcZeit, "11:22:33");
    EXPECT_EQ(t.PcZeitZone, 1);
}

TEST(Auftragsablauf, JedeLesungBeginntOhneKlasseFirmwareUndAbschluesseDerVorigen) {
    const auto ordner = testdateien::FrischerOrdner("ablauf-lesung");
    const testdateien::Umgebungswert tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const testdateien::Umgebungswert programmdaten("PROGRAMDATA", ordner.string());
    using namespace std::chrono;
    const sys_seconds sommer = sys_days{2024y / July / 1} + 8h + 20min + 30s;     // 10:20:30 MESZ
    const sys_seconds winter = sys_days{2024y / January / 15} + 9h + 20min + 30s; // 10:20:30 MEZ

    struct Fall {
        const char* name;
        std::string inhalt;
        const char* geraetetyp;  // "PLV" from the K-form reader, empty from the IEC-form reader
        sys_seconds zeit;
        int zone;
    };
    const Fall faelle[] = {
        {"k-form", "K01GERAET   \r\n", "PLV", sommer, 1},
        {"k-allein", "K", "PLV", winter, 0},
        {"leer", "", "", sommer, 1},
        {"klein-k", "k01GERAET   \r\n", "", winter, 0},
        {"blank-vorn", " K01GERAET   \r\n", "", sommer, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ZustandZuruecksetzen();
        VorigeLesungEintragen();
        gTelegramm.PcZeitZone = 1 - f.zone;
        const auto pfad = ordner / (std::string(f.name) + ".txt");
        testdateien::Schreiben(pfad, f.inhalt);
        std::filesystem::last_write_time(pfad, file_clock::from_sys(f.zeit));
        Lesen(pfad.string());

        const Telegrammdaten& t = gTelegramm;
        EXPECT_EQ(t.Geraetetyp, f.geraetetyp);
        EXPECT_EQ(t.PcZeit, "10:20:30");
        EXPECT_EQ(t.PcZeitZone, f.zone);
        EXPECT_EQ(t.Geraeteklasse, 0);
        EXPECT_EQ(t.Firmware, "");
        for (const AbschlussEintrag& e : gAbschlusstabelle) {
            for (const std::string* feld :
                 {&e.Datum, &e.Zeit, &e.MonatsDatum, &e.Zaehlerstand, &e.Maximum, &e.MaxDatum, &e.MaxZeit})
                EXPECT_EQ(*feld, "");
        }
        // The file is closed; no reader keeps its handle.
        EXPECT_EQ(gIecLeser.Quelldatei, nullptr);
        EXPECT_EQ(gKLeser.Quelldatei, nullptr);
    }
}

TEST(Auftragsablauf, EinlesungEntfernenGibtBeideListenFrei) {
    ZustandZuruecksetzen();
    LastprofilListe = new LastprofilTag(new LastprofilTag(nullptr, "24-03-02", 24), "24-03-01", 24);
    WasserListe = new WasserTag(new WasserTag(nullptr, "24-03-02"), "24-03-01");
    EinlesungEntfernen();  // the leak check of the sanitizer run sees a node left behind
    EXPECT_EQ(LastprofilListe, nullptr);
    EXPECT_EQ(WasserListe, nullptr);
    EinlesungEntfernen();  // empty lists: nothing to do
    EXPECT_EQ(LastprofilListe, nullptr);
}

TEST(Auftragsablauf, QuelleDieKeineDateiIstGiltAlsFehlend) {
    // A FIFO would hold the open, a device be read for ever, a folder read as empty.
    const testdateien::Zeitlimit limit(20);
    const auto ordner = testdateien::FrischerOrdner("ablauf-keine-datei");
    const std::string fifo = (ordner / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& quelle : {fifo, std::string("/dev/zero"), ordner.string()}) {
        ZustandZuruecksetzen();
        Lesen(quelle);
        EXPECT_EQ(gAuftrag.Fehler, 1) << quelle;
        EXPECT_STREQ(gAuftrag.FehlerText, "Quell-Datei kann nicht geöffnet werden") << quelle;
    }
}

TEST(Auftragsablauf, DruckOderTabelleDieNichtGanzGeschriebenWerdenFehlen) {
    const std::filesystem::path quellen = VAKO_TESTDATEN;
    const auto beispiele = quellen.parent_path() / "examples";
    const auto runek = quellen / "e2e" / "cases" / "runek_qeb";
    struct Fall {
        const char* name;
        void (*ablauf)();
        std::filesystem::path telegramm;
        std::optional<std::filesystem::path> programmdaten;
    };
    const Fall faelle[] = {
        {"Monatsausdruck", MonatAblauf, beispiele / "iec_monat.txt", beispiele / "programdata"},
        {"Lastprofilausdruck", LastAblauf, beispiele / "iec_monat.txt", beispiele / "programdata"},
        {"Wasserbericht", MonatAblauf, beispiele / "k_wasser.txt", std::nullopt},
        {"RUNEK-Ausdruck", LastAblauf, runek / "eingabe" / "telegramm.txt", runek / "programdata"},
        {"Tabelle", ExcelAblauf, beispiele / "iec_monat.txt", beispiele / "programdata"},
    };
    const auto ordner = testdateien::FrischerOrdner("ablauf-voll");
    for (const Fall& f : faelle) {
        const testdateien::Umgebungswert programmdaten(
            "PROGRAMDATA", (f.programmdaten ? *f.programmdaten : ordner / "ohne").string());
        const auto ziel = ordner / (std::string(f.name) + ".txt");
        const std::string auftrag = f.telegramm.string() + "|" + ziel.string() + "|GER|0|1|0|||0|||1|";
        ZustandZuruecksetzen();
        GetAuftragFromData(auftrag.c_str());
        f.ablauf();
        ASSERT_EQ(gAuftrag.Fehler, 0) << f.name << ": " << gAuftrag.FehlerText;
        const auto groesse = std::filesystem::file_size(ziel);
        ASSERT_GT(groesse, 1000u) << f.name;
        // the disk fills up at the first byte, inside a page, and at the last byte
        for (std::uintmax_t grenze : {std::uintmax_t{0}, groesse / 2, groesse - 1}) {
            ZustandZuruecksetzen();
            GetAuftragFromData(auftrag.c_str());
            {
                const testdateien::Dateigrenze voll(grenze);
                f.ablauf();
            }
            EXPECT_EQ(gAuftrag.Fehler, 1) << f.name << " " << grenze;
            EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden") << f.name;
            EXPECT_FALSE(std::filesystem::exists(ziel)) << f.name << " " << grenze;
        }
    }
}
