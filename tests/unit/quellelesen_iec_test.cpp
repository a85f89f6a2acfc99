// Tests of the IEC-form reader: small telegrams and configuration files written here,
// read through the reader as QuelleLesen hands the open file to it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "iec_leser.h"
#include "lastprofiltag.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "testdateien.h"

namespace {

namespace fs = std::filesystem;
using vako::gAuftrag;
using vako::dll::gAbschlusstabelle;
using vako::dll::gTelegramm;
using vako::dll::LastprofilListe;

// A successful read leaves the message field empty, so success is tested with the same comparison
// as a failure.
constexpr const char* OhneFehler = "";
constexpr const char* Unvollstaendig = "Quell-Datei unvollständig";

// A day line: the date and n equal words.
std::string Tag(const std::string& datum, int n, const std::string& wort) {
    std::string zeile = datum;
    for (int i = 0; i < n; ++i) zeile += wort;
    return zeile + "\r\n";
}

// Name, date, time, day-change hour: the header that every complete telegram carries.
const std::string Kopfwerte = "0.0.(4711)\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)\r\n";

// The code comes with its own opening, such as "P.01(", and is completed to a header line. The
// third field is the number of values a day and the fourth the number of days, so exactly one day
// line of 24 four-digit hex words has to follow.
std::string Block(const std::string& code, const std::string& einheit, const std::string& datum) {
    return code + "1;" + einheit + ";24;1;\r\n" + Tag(datum, 24, "0001");
}

// The PLV section holds the same code P.01( under the name "Falsch". That name would appear in the
// job if the lookup took entries from a section that is not the device's own.
const std::string KonfigQeb =
    "G,PLV,1\r\n"
    "K1,1,P.01(,Falsch,x,1\r\n"
    "G,QEB,3\r\n"
    "K1,1,P.01(,Volumen,x,3\r\n"
    "K2,1,P.02(,Druck,x,3\r\n"
    "K3,1,P.03(,Temperatur,x,3\r\n";

// The defaults describe the plain job: no configuration file, no code list, variant 1. The
// configuration is only pointed to, so the string must outlive the call of Lesen.
struct Job {
    Job(std::string t, const std::string* k = nullptr, std::string codes = "", int v = 1)
        : telegramm(std::move(t)), konfig(k), kanDatenNr(std::move(codes)), variante(v) {}
    std::string telegramm;
    const std::string* konfig;
    std::string kanDatenNr;
    int variante;
};

std::string Meldung() { return std::string(vako::TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText)); }
std::string Codes() { return std::string(vako::TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr)); }
std::string Namen() { return std::string(vako::TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName)); }

// Runs the reader on the job's telegram; the library state stays as the reader left it
// (entry 0 of the code table included, as from job to job).
void Lesen(const Job& job) {
    delete LastprofilListe;
    // Tests that expect no list compare with nullptr, so a list from the read before must not be
    // left standing here.
    LastprofilListe = nullptr;
    // A fresh job clears the message, codes and names of the one before. It must come before the
    // code list is set, or it would wipe that list again.
    gAuftrag = vako::Auftrag{};
    vako::TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, job.kanDatenNr);
    vako::GewaehlteVariante = job.variante;
    const fs::path ordner = testdateien::FrischerOrdner("quellelesen_iec");
    // The reader looks for its configuration below PROGRAMDATA. Pointing it to the test folder
    // keeps a configuration installed on the machine out of the test, and the object has to live
    // until the read is over.
    const testdateien::Umgebungswert programmdaten("PROGRAMDATA", (ordner / "programdata").string());
    if (job.konfig) {
        fs::create_directories(ordner / "programdata/QDX/Global");
        testdateien::Schreiben(ordner / "programdata/QDX/Global/VAKO_GER.CFG", *job.konfig);
    }
    testdateien::Schreiben(ordner / "telegramm.txt", job.telegramm);
    // Binary mode hands the bytes over unchanged; text mode on Windows would turn CR LF into a
    // single line feed.
    std::FILE* datei = std::fopen((ordner / "telegramm.txt").string().c_str(), "rb");
    ASSERT_NE(datei, nullptr);
    vako::dll::QuelleLesenIEC(datei);
    // The caller opened the file and closes it; the reader only works on the open handle.
    std::fclose(datei);
}

class IecLeserTest : public ::testing::Test {
protected:
    // Resetting both before and after matters because entry 0 of the code table outlives a job and
    // would otherwise reach the next test.
    void SetUp() override { vako::dll::ZustandZuruecksetzen(); }
    void TearDown() override { vako::dll::ZustandZuruecksetzen(); }
};

TEST_F(IecLeserTest, VollstaendigesTelegrammMitKonfiguration) {
    // The literals are split because a hex escape swallows every hex digit after it: without the
    // gap, "\x06050" would be one escape and not the byte 6 followed by "050".
    Job job("\x06" "050\r\n"
                    "/QJX5QEB_V1.05\r\n"
                    "\x02" "F(07)\r\n"
                    "0.0.(ABCDEFGHIJKLMNOPQRST)\r\n"
                    "0.2.(V2.1;x)\r\n"
                    "29.(24-03-15)\r\n"
                    "28.(10:20:30)\r\n"
                    "27.(xx0;0;24-03-31;0;24-10-27;1)\r\n"
                    "34.(80 %;27-12-31)\r\n"
                    "94.(06)\r\n"
                    "7.8.1(  123456.7*m3)\r\n" +
                    Block("P.02(", "bar", "24-03-14") + Block("P.01(", "m3", "24-03-14") + "!\r\n",
            &KonfigQeb);
    Lesen(job);
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gAuftrag.Fehler, 0);
    // The configuration also lists P.03(, but the telegram has no such block, so it is left out.
    // Codes and names follow the order of the configuration, not that of the telegram, where P.02(
    // comes first.
    EXPECT_EQ(Codes(), "P.01(;P.02(");
    EXPECT_EQ(Namen(), "Volumen;Druck");
    EXPECT_EQ(gTelegramm.Geraetetyp, "QEB");
    EXPECT_EQ(gTelegramm.Geraeteklasse, 2);
    EXPECT_EQ(gTelegramm.Firmware, "V1.05   ");
    EXPECT_EQ(gTelegramm.FCode, "07 ");
    // Each text is cut or filled up to a fixed width: the name of 20 letters keeps 14, the
    // firmware is padded to 8 and the version to 5.
    EXPECT_EQ(gTelegramm.Geraetename, "ABCDEFGHIJKLMN");
    EXPECT_EQ(gTelegramm.Version, "V2.1 ");
    EXPECT_EQ(gTelegramm.GeraeteDatum, "24-03-15");
    EXPECT_EQ(gTelegramm.GeraeteZeit, "10:20:30");
    EXPECT_EQ(gTelegramm.Zeitzonen.GeraeteZone, 0);
    EXPECT_EQ(gTelegramm.Zeitzonen.Eintrag[0].WechselDatum, "24-03-31");
    EXPECT_EQ(gTelegramm.Zeitzonen.Eintrag[1].WechselDatum, "24-10-27");
    EXPECT_EQ(gTelegramm.Zeitzonen.Eintrag[1].ZoneBisher, 1);
    EXPECT_EQ(gTelegramm.BattKap, "80 % ");
    EXPECT_EQ(gTelegramm.BattWechsel, "27-12-31");
    EXPECT_EQ(gTelegramm.Tageswechsel, 6);
    // The reading loses its unit and is set right-aligned in nine characters.
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, " 123456.7");
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 1);
    // Variant 1 chose the first block of the list.
    EXPECT_EQ(gTelegramm.Einheit, "m3  ");
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(LastprofilListe->Datum, "24-03-14");
    EXPECT_EQ(LastprofilListe->Folgetag, nullptr);
    // The mask collects one bit for each kind of line that was read. Bit 0x1 is the current
    // reading and 0x100 the data block, as DieErsteMusterzeileGewinnt shows; the 0xF0 between them
    // comes from other lines of the telegram.
    EXPECT_EQ(vako::dll::gIecLeser.GelesenMaske, 0x1F1);
}

TEST_F(IecLeserTest, DieVarianteWaehltDenDatenblock) {
    struct Fall {
        int variante;
        const char* einheit;
        const char* datum;
    };
    // The blocks differ in unit and date, so both results show which one was read.
    const std::string telegramm = "/QJX5QEB_V1.05\r\n" + Kopfwerte + Block("P.01(", "m3", "24-03-13") +
                                  Block("P.02(", "bar", "24-03-14") + Block("P.03(", "C", "24-03-12");
    // A variant beyond the three codes found falls back to the last one: 7 reads the same block as
    // 3.
    for (const Fall& f : {Fall{1, "m3  ", "24-03-13"}, Fall{2, "bar ", "24-03-14"}, Fall{3, "C   ", "24-03-12"},
                          Fall{7, "C   ", "24-03-12"}}) {
        Lesen({telegramm, &KonfigQeb, "", f.variante});
        EXPECT_EQ(Meldung(), OhneFehler) << f.variante;
        EXPECT_EQ(Codes(), "P.01(;P.02(;P.03(");
        EXPECT_EQ(Namen(), "Volumen;Druck;Temperatur");
        EXPECT_EQ(gTelegramm.Einheit, f.einheit) << f.variante;
        ASSERT_NE(LastprofilListe, nullptr);
        EXPECT_EQ(LastprofilListe->Datum, f.datum) << f.variante;
    }
}

struct KennungFall {
    std::string zeile;
    const char* typ;
    int klasse;
    const char* firmware;
};

TEST_F(IecLeserTest, Identifikation) {
    // The type is the three characters after the slash, the three letters and the digit. One
    // separator is skipped, whatever it is, and up to eight characters of firmware follow, so
    // "V2.00.123456" ends as "V2.00.12". Short lines are filled with blanks. The class depends on
    // the exact spelling: "QEB" gives 2, "qeb" gives 0.
    const std::vector<KennungFall> faelle = {
        {"/QJX5QEB_V1.05\r\n", "QEB", 2, "V1.05   "},
        {"/QJX6PLV V2.00.123456\r\n", "PLV", 0, "V2.00.12"},
        {"/?!\r\n/QJX5QEB_V1.05\r\n", "QEB", 2, "V1.05   "},
        // Behind an echo of the request on the same line.
        {"/?!\x01/QJX5DLX:F1\r\n", "DLX", 0, "F1      "},
        {"/QJX5QEB_V1.05\n", "QEB", 2, "V1.05   "},
        {"/QJX5QEBx\r\n", "QEB", 2, "        "},
        {"/QJX5QE\r\n", "QE ", 0, "        "},
        {"/QJX\n", "   ", 0, "        "},
        {"/QJX5qeb_1\r\n", "qeb", 0, "1       "},
    };
    for (const KennungFall& f : faelle) {
        Lesen({f.zeile});
        EXPECT_EQ(gTelegramm.Geraetetyp, f.typ) << f.zeile;
        EXPECT_EQ(gTelegramm.Geraeteklasse, f.klasse) << f.zeile;
        EXPECT_EQ(gTelegramm.Firmware, f.firmware) << f.zeile;
        // An identification alone lacks all the other required codes, so each of these reads ends
        // as incomplete although its fields were filled.
        EXPECT_EQ(Meldung(), Unvollstaendig) << f.zeile;
    }
}

struct MaskenFall {
    const char* name;
    std::string telegramm;
    const char* meldung;
};

TEST_F(IecLeserTest, PflichtkennziffernMuessenAlleDaSein) {
    const std::string kennung = "/QJX5PLV_V1\r\n";
    // Without a code list the data block is found under "Par", the pattern that entry 0 of the
    // code table has after a reset.
    const std::string block = Block("Par", "m3", "24-03-14");
    // Each failing case leaves out one required code, so a message shows that this code alone is
    // missed. The passing cases replace codes by their other forms: 000 for the name, 201 and 200
    // for date and time, or 30. for both.
    const std::vector<MaskenFall> faelle = {
        {"alles", kennung + Kopfwerte + block, OhneFehler},
        {"name_000", kennung + "000(4711)\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)\r\n" + block, OhneFehler},
        {"datum_zeit_201_200", kennung + "0.0.(4711)\r\n201(24-03-15)\r\n200(10:20:30)\r\n94.(06)\r\n" + block,
         OhneFehler},
        // Code 30. stands for date and time, without filling them.
        {"code_30", kennung + "0.0.(4711)\r\n30.(24-03-15 10:20)\r\n94.(06)\r\n" + block, OhneFehler},
        {"ohne_name", kennung + "29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)\r\n" + block, Unvollstaendig},
        {"ohne_datum", kennung + "0.0.(4711)\r\n28.(10:20:30)\r\n94.(06)\r\n" + block, Unvollstaendig},
        {"ohne_zeit", kennung + "0.0.(4711)\r\n29.(24-03-15)\r\n94.(06)\r\n" + block, Unvollstaendig},
        {"ohne_tageswechsel", kennung + "0.0.(4711)\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n" + block, Unvollstaendig},
        {"ohne_datenblock", kennung + Kopfwerte, Unvollstaendig},
        {"ohne_kennung", Kopfwerte + block, Unvollstaendig},
        {"leer", "", Unvollstaendig},
        // The last line without line feed is not read.
        {"letzte_zeile_ohne_lf", kennung + block + "0.0.(4711)\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)",
         Unvollstaendig},
        {"nur_lange_zeilen", std::string(5000, '\xfc') + "\r\n" + std::string(3000, '\0') + "\r\n", Unvollstaendig},
    };
    for (const MaskenFall& f : faelle) {
        Lesen({f.telegramm});
        EXPECT_EQ(Meldung(), f.meldung) << f.name;
        // The error flag and the message must agree: 1 with a text, 0 without one.
        EXPECT_EQ(gAuftrag.Fehler, *f.meldung ? 1 : 0) << f.name;
    }
}

TEST_F(IecLeserTest, Code30LaesstDatumUndZeitLeer) {
    Lesen({"/QJX5PLV_V1\r\n0.0.(4711)\r\n30.(24-03-15 10:20)\r\n94.(06)\r\n" + Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.DatumZeit30, "24-03-15 10:20 ");
    EXPECT_EQ(gTelegramm.GeraeteDatum, "");
    EXPECT_EQ(gTelegramm.GeraeteZeit, "");
}

TEST_F(IecLeserTest, HandlerfehlerBeendetDasLesenNachDerZeile) {
    // The day-change hour 25 is out of range. The date stands before the faulty line and is kept,
    // while the name, the time and the data block come after it and are never read. The handler's
    // own message stays and is not replaced by the one for an incomplete telegram.
    Lesen({"/QJX5PLV_V1\r\n29.(24-03-15)\r\n94.(25)\r\n0.0.(4711)\r\n28.(10:20:30)\r\n" +
           Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), "Fehler bei TGW");
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(gTelegramm.GeraeteDatum, "24-03-15");
    EXPECT_EQ(gTelegramm.Geraetename, "");
    EXPECT_EQ(gTelegramm.GeraeteZeit, "");
    EXPECT_EQ(LastprofilListe, nullptr);
}

TEST_F(IecLeserTest, LangeZeilenWerdenInStueckenVerteilt) {
    // The second piece of 201 characters begins with the name code.
    Lesen({"/QJX5PLV_V1\r\n" + std::string(201, 'x') + "0.0.(4711)\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)\r\n" +
           Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.Geraetename, "4711          ");
}

TEST_F(IecLeserTest, AbschluesseZaehlenNurMitAktuellemZaehlerstand) {
    // The telegram is complete without any reading, so the lines appended below change only the
    // table of readings.
    const std::string kopf = "/QJX5PLV_V1\r\n" + Kopfwerte + Block("Par", "m3", "24-03-14");
    const std::string vormonate =
        "18001(1000.5)\r\n18002(900.5)\r\n18003(800.5)\r\n"
        "1C001(24-03-01 06:00)\r\n1C002(24-02-01 06:00)\r\n";
    Lesen({kopf + "180(  1100.5)\r\n" + vormonate});
    EXPECT_EQ(Meldung(), OhneFehler);
    // The count covers the current reading and the two earlier ones that have a date. The third
    // earlier reading, 800.5, has no 1C003 line: it stands in entry 3 but is not counted.
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 3);
    EXPECT_EQ(vako::dll::AnzahlVormZst, 4);
    EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, "   1100.5");
    EXPECT_EQ(gAbschlusstabelle[2].Datum, "24-02-01");
    EXPECT_EQ(gAbschlusstabelle[3].Zaehlerstand, "    800.5");

    Lesen({kopf + vormonate});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 0);
}

struct VerteilFall {
    const char* zeile;
    int bit;
    const char* zaehlerstand0;  // entry 0 afterwards
    const char* zaehlerstand1;  // entry 1 afterwards
    const char* maximum1;
};

// The codes share beginnings, so the order of the patterns decides. "7.8.1(" is the current
// reading, "7.8.1*01(" an earlier reading in entry 1 and "7.8.101(" an earlier maximum. If a
// shorter pattern came too soon, the values would land in the wrong field.
TEST_F(IecLeserTest, DieErsteMusterzeileGewinnt) {
    const std::vector<VerteilFall> faelle = {
        {"7.8.1(  123.4*m3)\r\n", 0x1, "    123.4", "", ""},
        {"7.8.1*01(500.5;24-02-29 06:00)\r\n", 0, "", "    500.5", ""},
        {"7.8.2*1(45.1;24-02-12 08:15)\r\n", 0, "", "", "     45.1"},
        {"7.8.101(77;24-02-12 08:15)\r\n", 0, "", "", "       77"},
        {"280(99)\r\n", 0x1, "       99", "", ""},
        {"28001(99)\r\n", 0, "", "       99", ""},
        {"Parx\r\n", 0x100, "", "", ""},
        {"0.9.(1)\r\n", 0, "", "", ""},
    };
    for (const VerteilFall& f : faelle) {
        vako::dll::ZustandZuruecksetzen();
        // The lines go straight to ZeileAuswerten without a whole read, so the reset and the count
        // have to be done by hand here.
        gTelegramm.AnzahlAbschluesse = 1;
        vako::dll::gIecLeser.Zeilenpuffer = f.zeile;
        vako::dll::ZeileAuswerten(vako::dll::gIecLeser.Zeilenpuffer);
        // Earlier readings and unknown codes set no bit: they can neither complete a telegram nor
        // make it fail.
        EXPECT_EQ(vako::dll::gIecLeser.GelesenMaske, f.bit) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[0].Zaehlerstand, f.zaehlerstand0) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[1].Zaehlerstand, f.zaehlerstand1) << f.zeile;
        EXPECT_EQ(gAbschlusstabelle[1].Maximum, f.maximum1) << f.zeile;
    }
}

TEST_F(IecLeserTest, DatenblockmusterBleibtVonAuftragZuAuftrag) {
    const std::string kopf = "/QJX5PLV_V1\r\n" + Kopfwerte;
    // The job's own list replaces the pattern in entry 0 of the code table, and Lesen does not put
    // it back.
    Lesen({kopf + Block("P.02(", "bar", "24-03-14"), nullptr, "P.02("});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(vako::dll::KennzifferTabelle[0].Muster, "P.02(");

    // The next job brings no list and finds none: the last list still holds.
    Lesen({kopf + Block("P.02(", "bar", "24-03-13")});
    EXPECT_EQ(Meldung(), OhneFehler);
    ASSERT_NE(LastprofilListe, nullptr);
    EXPECT_EQ(LastprofilListe->Datum, "24-03-13");
    // "Par" no longer matches, because the pattern of the first job is still in force. Only the
    // reset below restores it.
    Lesen({kopf + Block("Par", "m3", "24-03-13")});
    EXPECT_EQ(Meldung(), Unvollstaendig);

    vako::dll::ZustandZuruecksetzen();
    Lesen({kopf + Block("Par", "m3", "24-03-13")});
    EXPECT_EQ(Meldung(), OhneFehler);
}

TEST_F(IecLeserTest, EinLeeresListenelementPasstAufKeineZeile) {
    // Variant 2 picks the empty text behind the semicolon. Taken as a prefix it would match every
    // line, so it has to match none: the data block is missed, while the header lines are still
    // read.
    Lesen({"/QJX5PLV_V1\r\n" + Kopfwerte + Block("P.01(", "m3", "24-03-14"), nullptr, "P.01(;", 2});
    EXPECT_EQ(Meldung(), Unvollstaendig);
    EXPECT_EQ(LastprofilListe, nullptr);
    EXPECT_EQ(gTelegramm.Geraetename, "4711          ");
}

TEST_F(IecLeserTest, NachDemNachschlagenBeginntDasLesenVonVorn) {
    // A header line before the identification is read only when the lookup rewound the file.
    const std::string telegramm = "0.0.(VORHER)\r\n/QJX5QEB_V1.05\r\n29.(24-03-15)\r\n28.(10:20:30)\r\n94.(06)\r\n" +
                                  Block("P.01(", "m3", "24-03-14");
    Lesen({telegramm, &KonfigQeb});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.Geraetename, "VORHER        ");

    // The QEB section is there but has no entries, and the PLV entry after it must not be used for
    // it. The lookup then ends the read before any line is evaluated: the name stays empty
    // although the telegram holds it, and the code list of the job is left as it was.
    const std::string ohneEintraege = "G,QEB,3\r\nG,PLV,1\r\nK1,1,P.01(,Volumen,x,1\r\n";
    Lesen({telegramm, &ohneEintraege, "P.01("});
    EXPECT_EQ(Meldung(), Unvollstaendig);
    EXPECT_EQ(gTelegramm.Geraetename, "");
    EXPECT_EQ(Codes(), "P.01(");
    EXPECT_EQ(Namen(), "");
}

// The hex word of a value, its letters in upper or lower case.
std::string Hexwort(unsigned wert, bool klein) {
    const char* ziffern = klein ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string wort;
    // The digits are taken from the highest four bits down, so small values keep their leading
    // zeros and each word has exactly four characters.
    for (int stelle = 3; stelle >= 0; --stelle) wort += ziffern[(wert >> (4 * stelle)) & 0xF];
    return wort;
}

// The value of period p of day d in the large telegram below.
int Wert(int d, int p) { return (d * 977 + p * 131) & 0xFFFF; }

TEST_F(IecLeserTest, GrossesTelegrammUeberVieleBloecke) {
    // 336 days of 240 six-minute values, some 330 KB: day lines run across the ends of the
    // blocks the file is read in. Newest day first; a line holds period 240 first.
    constexpr int Tage = 336;
    // The 336 days are 12 months of 28 days, so each index gives a valid date: day 335 has month 1
    // + 335 / 28 = 12 and day 1 + 335 % 28 = 28.
    std::string telegramm = "/QJX5QEB_V1.05\r\n" + Kopfwerte + "P.01(1;m3;240;" + std::to_string(Tage) + ";)\r\n";
    std::vector<std::string> daten;
    for (int d = Tage - 1; d >= 0; --d) {
        std::string datum = "23-00-00";
        datum[3] = static_cast<char>('0' + (1 + d / 28) / 10);
        datum[4] = static_cast<char>('0' + (1 + d / 28) % 10);
        datum[6] = static_cast<char>('0' + (1 + d % 28) / 10);
        datum[7] = static_cast<char>('0' + (1 + d % 28) % 10);
        std::string zeile = datum;
        // Upper and lower case are mixed within one line, since the reader has to accept both.
        // Wert cuts to 16 bits to fit four digits: day 335, period 240 gives 358735, of which
        // 31055 remains.
        for (int p = 240; p >= 1; --p) zeile += Hexwort(static_cast<unsigned>(Wert(d, p)), (d + p) % 3 == 0);
        telegramm += zeile + "\r\n";
        daten.push_back(datum);
    }
    telegramm += "!\r\n";
    // Read once with the lookup scanning the whole telegram and rewinding it, once without.
    for (const std::string* konfig : {&KonfigQeb, static_cast<const std::string*>(nullptr)}) {
        // The job brings the code itself, so the second round finds the block without a
        // configuration too.
        Lesen({telegramm, konfig, "P.01("});
        ASSERT_EQ(Meldung(), OhneFehler);
        EXPECT_EQ(gTelegramm.MpProTag, 240);
        EXPECT_EQ(gTelegramm.AnzahlTage, Tage);
        // The list holds the oldest day first.
        int d = 0;
        for (const vako::dll::LastprofilTag* t = LastprofilListe; t; t = t->Naechster(), ++d) {
            ASSERT_LT(d, Tage);
            // daten was filled newest day first while the list runs oldest first, hence the index
            // from the end.
            EXPECT_EQ(t->Datum, daten[static_cast<std::size_t>(Tage - 1 - d)]);
            for (int p = 1; p <= 240; ++p) ASSERT_EQ(t->Wert(p), Wert(d, p)) << d << " " << p;
        }
        // The check in the loop catches a list that is too long, this one a list that is too
        // short.
        EXPECT_EQ(d, Tage);
    }
}

TEST_F(IecLeserTest, StartwerteJedesLesens) {
    // The first telegram fills the optional fields, so any value carried over into the next read
    // would show.
    Lesen({"/QJX5QEB_V1.05\r\n0.2.(V9;)\r\n34.(50 %;26-01-01)\r\n\x02" "F(01)\r\n" + Kopfwerte +
           Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.Firmware, "V1.05   ");
    // The next telegram carries none of these codes.
    Lesen({"/QJX5PLV\r\n" + Kopfwerte + Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), OhneFehler);
    EXPECT_EQ(gTelegramm.BattKap, "?? % ");
    EXPECT_EQ(gTelegramm.BattWechsel, "--------");
    EXPECT_EQ(gTelegramm.FCode, "");
    EXPECT_EQ(gTelegramm.Version, "");
    // Eight blanks mean an identification without firmware. The empty text further down means that
    // no identification was found.
    EXPECT_EQ(gTelegramm.Firmware, "        ");
    EXPECT_EQ(gTelegramm.AnzahlAbschluesse, 0);
    // Nor an identification: type, firmware and name stay empty.
    Lesen({Kopfwerte + Block("Par", "m3", "24-03-14")});
    EXPECT_EQ(Meldung(), Unvollstaendig);
    EXPECT_EQ(gTelegramm.Firmware, "");
    EXPECT_EQ(gTelegramm.Geraetetyp, "");
    // The header does contain a name, but without an identification the lookup fails and the lines
    // are not evaluated.
    EXPECT_EQ(gTelegramm.Geraetename, "");
}

TEST_F(IecLeserTest, UeberQuelleLesen) {
    const fs::path ordner = testdateien::FrischerOrdner("quellelesen_iec_auftrag");
    const testdateien::Umgebungswert programmdaten("PROGRAMDATA", (ordner / "programdata").string());
    struct Fall {
        std::string telegramm;
        const char* meldung;
    };
    // The length 5 is given because a string built from the bare literal would end at its first
    // zero byte and come out empty.
    for (const Fall& f : {Fall{"", Unvollstaendig}, Fall{"/QJX5PLV_V1\r\n94.(31)\r\n", "Fehler bei TGW"},
                          Fall{std::string("\0\0\0\r\n", 5), Unvollstaendig}}) {
        vako::dll::ZustandZuruecksetzen();
        testdateien::Schreiben(ordner / "t.txt", f.telegramm);
        const std::string pfad = (ordner / "t.txt").string();
        vako::TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, pfad);
        // Here the job carries only the path and its length, and QuelleLesen opens the file
        // itself. The messages must be the same as when the reader is called directly.
        vako::dll::QuelleLesen();
        EXPECT_EQ(Meldung(), f.meldung);
        vako::dll::EinlesungEntfernen();
    }
}

}  // namespace
