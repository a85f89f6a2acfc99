// The load-profile export record: head, value and status pairs, appending, and a
// record that is written whole or not at all.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "auftrag.h"
#include "druck_testhilfe.h"
#include "lastprofiltag.h"
#include "lpexportschreiben.h"
#include "telegrammdaten.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::dll;
using testdateien::Lesen;
using testdateien::Schreiben;

namespace {

// Consecutive values, so a skipped, repeated or shifted period shows in the expected text:
// Werte(24, 101) gives 101 to 124.
std::vector<int32_t> Werte(int anzahl, int32_t erster) {
    std::vector<int32_t> w;
    for (int i = 0; i < anzahl; ++i) w.push_back(erster + i);
    return w;
}

// The writer takes its input from globals, so the fixture fills a complete valid job and each test
// then changes only what it is about. The tables of cases call SetUp again for every case to get
// back to these values.
class LpExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, because the assignments below would be lost if it ran after them.
        ZustandZuruecksetzen();
        ordner_ = testdateien::OrdnerDesTests("lpex");
        datei_ = ordner_ / "export.txt";
        Telegrammdaten& t = gTelegramm;
        t.Geraetename = "Messstelle 7";
        // The trailing blanks are part of the expected record, where the unit stands untrimmed as
        // "m3  ;".
        t.Einheit = "m3  ";
        t.Tageswechsel = 6;
        t.MpProTag = 24;
        t.Messperiode = 60;
        t.Faktor = 1.0;
        t.Wertformat5 = "%5.0lf";
        t.FCode = "00 ";
        gAuftrag.KanNr = 3;
        Zusatz(datei_.string(), "T1", "Text zwei", "Text3");
    }
    // The globals outlive the fixture object, so they are reset here as well.
    void TearDown() override { ZustandZuruecksetzen(); }

    // The length words of the export record lie at odd offsets: set by value.
    static int16_t Text(char* area, std::size_t groesse, const std::string& text) {
        TextSetzen(area, groesse, nullptr, text);
        // The length is counted in the filled area up to its first NUL, so it describes what was
        // stored there and not the argument.
        return static_cast<int16_t>(std::string_view(area).size());
    }
    // Sets each text together with its length word, so that the two agree. Tests call it again
    // after SetUp to replace the path or the texts.
    static void Zusatz(const std::string& datei, const std::string& t1, const std::string& t2,
                       const std::string& t3) {
        ExportZusatz& z = gExportZusatz;
        z.LenExportDatei = Text(z.ExportDatei, sizeof z.ExportDatei, datei);
        z.LenExportText1 = Text(z.ExportText1, sizeof z.ExportText1, t1);
        z.LenExportText2 = Text(z.ExportText2, sizeof z.ExportText2, t2);
        z.LenExportText3 = Text(z.ExportText3, sizeof z.ExportText3, t3);
    }

    // One day of one value (24-hour period, day change at midnight).
    static void EinWertProTag(int32_t roh) {
        // These three values belong together and give the end of the head in KopfTageswert: one
        // period of 1440 minutes from midnight ends at 24:00:00 of the same date.
        gTelegramm.Tageswechsel = 0;
        gTelegramm.MpProTag = 1;
        gTelegramm.Messperiode = 1440;
        druck_test::ListeBauen({{"24-03-01", {roh}, 1}});
    }

    std::filesystem::path ordner_;
    std::filesystem::path datei_;
};

// The time is the end of the first period: day change at 6 plus 60 minutes gives 07:00:00. Empty
// fields keep their semicolons, so every later field stays in its place.
const std::string KopfMitGasTag = "01.03.2024;07:00:00;T1;Text zwei;;Messstelle 7;3;;Text3;;;m3  ;1;60;";
const std::string KopfTageswert = "01.03.2024;24:00:00;T1;Text zwei;;Messstelle 7;3;;Text3;;;m3  ;1;1440;";

}  // namespace

TEST_F(LpExport, ZweiVolleTage) {
    // Both days go into one record: the head stands once, and the 48 pairs follow without a line
    // break between the days.
    druck_test::ListeBauen({{"24-03-01", Werte(24, 101), 24}, {"24-03-02", Werte(24, 201), 24}});
    LpExportSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    std::string erwartet = KopfMitGasTag;
    for (int i = 1; i <= 24; ++i) erwartet += "  " + std::to_string(100 + i) + ";00000;";
    for (int i = 1; i <= 24; ++i) erwartet += "  " + std::to_string(200 + i) + ";00000;";
    EXPECT_EQ(Lesen(datei_), erwartet);
}

TEST_F(LpExport, LetzterTagNurMitSeinenWerten) {
    gTelegramm.Tageswechsel = 0;
    // The second day holds 24 values but a valid count of 10, so its output ends at 59 although 60
    // to 73 are in the list.
    druck_test::ListeBauen({{"24-02-29", Werte(24, 1), 24}, {"24-03-01", Werte(24, 50), 10}});
    LpExportSchreiben();
    std::string erwartet = "29.02.2024;01:00:00;T1;Text zwei;;Messstelle 7;3;;Text3;;;m3  ;1;60;";
    // The loops are split where the number gains a digit, because the padding to five characters
    // shrinks from four blanks to three.
    for (int i = 1; i <= 9; ++i) erwartet += "    " + std::to_string(i) + ";00000;";
    for (int i = 10; i <= 24; ++i) erwartet += "   " + std::to_string(i) + ";00000;";
    for (int i = 50; i <= 59; ++i) erwartet += "   " + std::to_string(i) + ";00000;";
    EXPECT_EQ(Lesen(datei_), erwartet);
}

// The field is the raw count times the factor, printed with Wertformat5: 35 with 0.1 and one
// decimal gives "  3.5".
TEST_F(LpExport, WerteMitFaktorUndFormat) {
    struct Fall { double faktor; const char* format; int32_t roh; const char* feld; };
    const Fall faelle[] = {
        {1.0, "%5.0lf", 7, "    7"},
        {0.1, "%5.1lf", 35, "  3.5"},
        {0.01, "%5.2lf", 1234, "12.34"},
        {0.01, "%5.2lf", 5, " 0.05"},
        // wider than five: written whole
        {0.1, "%5.1lf", 123456, "12345.6"},
        // a raw count with the top bit set is the large positive number
        {1.0, "%5.0lf", -1, "4294967295"},
    };
    for (const Fall& f : faelle) {
        // The export appends, so a file left by the previous case would stand before the expected
        // record.
        std::filesystem::remove(datei_);
        ZustandZuruecksetzen();
        SetUp();
        // Factor and format are set after SetUp, which would overwrite them with 1.0 and no
        // decimals.
        gTelegramm.Faktor = f.faktor;
        gTelegramm.Wertformat5 = f.format;
        EinWertProTag(f.roh);
        LpExportSchreiben();
        EXPECT_EQ(Lesen(datei_), KopfTageswert + f.feld + ";00000;") << f.roh;
    }
}

// The leading integer of the code decides: zero or no number gives 00000, any other number in the
// table 00100. So "12a" counts as 12, while "x1" has no leading number.
TEST_F(LpExport, StatusAusDemFehlercode) {
    struct Fall { const char* fcode; const char* status; };
    const Fall faelle[] = {
        {"00 ", "00000"}, {"", "00000"}, {"0", "00000"}, {"x1", "00000"},
        {"0 7", "00000"},  // reading stops at the blank
        {"01 ", "00100"}, {" 5", "00100"}, {"-1", "00100"}, {"12a", "00100"},
    };
    for (const Fall& f : faelle) {
        std::filesystem::remove(datei_);
        ZustandZuruecksetzen();
        SetUp();
        gTelegramm.FCode = f.fcode;
        EinWertProTag(7);
        LpExportSchreiben();
        EXPECT_EQ(Lesen(datei_), KopfTageswert + "    7;" + f.status + ";") << f.fcode;
    }
}

TEST_F(LpExport, LeereTexteUndZweiSaetzeHintereinander) {
    Zusatz(datei_.string(), "", "", "");
    // Existing content without a line end shows that the record is appended directly behind it.
    Schreiben(datei_, "alt;");
    EinWertProTag(7);
    LpExportSchreiben();
    // Only the code changes between the two calls, so the second record differs from the first in
    // its status alone.
    gTelegramm.FCode = "3";
    LpExportSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::string satz = "01.03.2024;24:00:00;;;;Messstelle 7;3;;;;;m3  ;1;1440;    7;";
    EXPECT_EQ(Lesen(datei_), "alt;" + satz + "00000;" + satz + "00100;");
}

// A failed export sets the error flag and its message and leaves an existing file as it was.
TEST_F(LpExport, FehlerSchreibenNichts) {
    struct Fall { const char* name; int tage; int anzahlTage; bool ordnerDa; const char* meldung; };
    const Fall faelle[] = {
        {"ohne Tage", 0, 0, true, "Keine Meßwerte vorhanden"},
        {"Liste zu kurz", 2, 3, true, "Interner Fehler aufgetreten"},
        {"Datei nicht zu oeffnen", 1, 1, false, "Ziel-Datei kann nicht geöffnet werden"},
        // the file is opened before the days are counted
        {"Datei und Liste", 2, 3, false, "Ziel-Datei kann nicht geöffnet werden"},
    };
    for (const Fall& f : faelle) {
        ZustandZuruecksetzen();
        SetUp();
        // The folder "fehlt" is never created, so opening fails; the check at the end of the loop
        // also shows that the writer does not create it.
        std::filesystem::path datei = f.ordnerDa ? datei_ : ordner_ / "fehlt" / "export.txt";
        Zusatz(datei.string(), "T1", "", "");
        if (f.ordnerDa) Schreiben(datei, "vorher;");
        std::vector<druck_test::Tag> tage;
        for (int i = 0; i < f.tage; ++i) tage.push_back({"24-03-0" + std::to_string(i + 1), Werte(24, 1), 24});
        druck_test::ListeBauen(tage);
        // Set after the list is built, so that the count can disagree with it: two days in the
        // list against a count of three.
        gTelegramm.AnzahlTage = f.anzahlTage;
        LpExportSchreiben();
        EXPECT_EQ(gAuftrag.Fehler, 1) << f.name;
        EXPECT_STREQ(gAuftrag.FehlerText, f.meldung) << f.name;
        if (f.ordnerDa) EXPECT_EQ(Lesen(datei), "vorher;") << f.name;
        else EXPECT_FALSE(std::filesystem::exists(datei.parent_path())) << f.name;
    }
}

TEST_F(LpExport, KurzeListeLegtDieDateiOhneSatzAn) {
    // Opened (and so created) first; the short list is found before any byte is written.
    druck_test::ListeBauen({{"24-03-01", Werte(24, 1), 24}});
    gTelegramm.AnzahlTage = 2;
    LpExportSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Interner Fehler aufgetreten");
    // Checked separately, so that a file that was never created cannot pass for an empty one.
    ASSERT_TRUE(std::filesystem::exists(datei_));
    EXPECT_EQ(Lesen(datei_), "");
}

TEST_F(LpExport, SatzDerNichtGanzHineinpasstWirdZurueckgenommen) {
    // The disk fills up at every byte of the record in turn: the file keeps its old length.
    druck_test::ListeBauen({{"24-03-01", Werte(24, 101), 24}, {"24-03-02", Werte(24, 201), 24}});
    const std::string vorher = "01.03.2024;alt;";
    std::string satz = KopfMitGasTag;
    for (int i = 1; i <= 24; ++i) satz += "  " + std::to_string(100 + i) + ";00000;";
    for (int i = 1; i <= 24; ++i) satz += "  " + std::to_string(200 + i) + ";00000;";
    Schreiben(datei_, vorher);
    for (std::size_t grenze = vorher.size(); grenze < vorher.size() + satz.size(); ++grenze) {
        AuftragNormalisieren(nullptr);
        {
            const testdateien::Dateigrenze voll(grenze);
            LpExportSchreiben();
        }
        EXPECT_EQ(gAuftrag.Fehler, 1) << grenze;
        EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
        ASSERT_EQ(Lesen(datei_), vorher) << grenze;
    }
    AuftragNormalisieren(nullptr);
    LpExportSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(Lesen(datei_), vorher + satz);
}
