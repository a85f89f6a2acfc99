// The index writers of Vako_Asw: the entry with its stamp or its date and time, the new
// index at the job's target, the append beside entries of Vako_Dll, and the empty element.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "auftrag.h"
#include "telegrammdaten.h"
#include "telegrammindex.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::asw;
using testdateien::Lesen;
using testdateien::Schreiben;

namespace {

const std::string Kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
const std::string Fuss = "</telegramme>\r\n";

class AswTelegrammindex : public ::testing::Test {
protected:
    void SetUp() override {
        ZustandZuruecksetzen();
        ordner_ = testdateien::OrdnerDesTests("asw-index");
        programmDaten_.emplace("PROGRAMDATA", ordner_.string());
        std::filesystem::create_directories(ordner_ / "QDX" / "Vako");
        index_ = ordner_ / "QDX" / "Vako" / "index.xml";
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    // A reading of a two-channel logger as the reader and the finishing leave it.
    static void TelegrammSetzen() {
        Telegrammdaten& t = gTelegramm;
        t.geraetetyp = "NP7";
        t.firmware = "7.23 ";
        t.geraetename = "       Station Nord";
        t.von = "24-02-27";
        t.bis = "24-03-01";
        t.datum = "24-03-01";
        t.zeit = "12:30:15";
        t.datumzeit = "240301103015+02";
        t.fcode = "000";
        t.battkap = "87 % ";
        t.battx = "29-06-30";
    }

    static void AuftragSetzen(const std::string& quelle, const std::string& kanName, const std::string& datenNr) {
        TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, quelle);
        TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, kanName);
        TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, datenNr);
    }

    std::filesystem::path ordner_;
    std::filesystem::path index_;
    std::optional<testdateien::Umgebungswert> programmDaten_;
};

std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

// With a stamp the entry carries it alone: thirteen lines.
TEST_F(AswTelegrammindex, EintragMitStempel) {
    TelegrammSetzen();
    AuftragSetzen("C:/Daten/t1.txt", "Volumen", "P.01(");
    EXPECT_EQ(IndexeintragText(), Zeilen({"<telegramm datei=\"C:/Daten/t1.txt\">",
                                          "\t<geraetetyp>NP7</geraetetyp>",
                                          "\t<firmware>7.23 </firmware>",
                                          "\t<geraetename>       Station Nord</geraetename>",
                                          "\t<kanal>Volumen</kanal>",
                                          "\t<datenblock>P.01(</datenblock>",
                                          "\t<von>24-02-27</von>",
                                          "\t<bis>24-03-01</bis>",
                                          "\t<datumzeit>240301103015+02</datumzeit>",
                                          "\t<fcode>000</fcode>",
                                          "\t<battkap>87 % </battkap>",
                                          "\t<battx>29-06-30</battx>",
                                          "</telegramm>"}));
}

struct FormFall {
    const char* name;
    const char* datumzeit;
    const char* datum;
    const char* zeit;
    std::string erwartet;  // the lines in place 8 (and 9)
};

// Date and time only without a stamp and with a device date of full length.
TEST_F(AswTelegrammindex, DatumUndZeitOderStempel) {
    const FormFall faelle[] = {
        {"date and time", "", "24-03-01", "12:30:15", "\t<datum>24-03-01</datum>\r\n\t<zeit>12:30:15</zeit>\r\n"},
        {"empty time", "", "24-03-01", "", "\t<datum>24-03-01</datum>\r\n\t<zeit></zeit>\r\n"},
        {"short date", "", "24-3-1", "12:30:15", "\t<datumzeit></datumzeit>\r\n"},
        {"nothing read", "", "", "", "\t<datumzeit></datumzeit>\r\n"},
        {"stamp and date", "240301103015+02", "24-03-01", "12:30:15", "\t<datumzeit>240301103015+02</datumzeit>\r\n"},
        {"stamp, short date", "240301103015+02", "", "", "\t<datumzeit>240301103015+02</datumzeit>\r\n"},
    };
    for (const FormFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TelegrammSetzen();
        gTelegramm.datumzeit = f.datumzeit;
        gTelegramm.datum = f.datum;
        gTelegramm.zeit = f.zeit;
        const std::string text = IndexeintragText();
        const std::string vor = "\t<bis>24-03-01</bis>\r\n";
        const std::size_t anfang = text.find(vor) + vor.size();
        const std::size_t ende = text.find("\t<fcode>");
        ASSERT_NE(ende, std::string::npos);
        EXPECT_EQ(text.substr(anfang, ende - anfang), f.erwartet);
    }
}

// Path and values with the characters of XML markup stay readable.
TEST_F(AswTelegrammindex, ZeichenWerdenMaskiert) {
    TelegrammSetzen();
    gTelegramm.geraetename = "A&B <\"N\">";
    AuftragSetzen("T&T \"1\".txt", "Kanal <1>", "P&1");
    IndexEintragSchreiben();
    EXPECT_EQ(testdateien::XmlGelesen(index_),
              "[telegramm] datei=T&T \"1\".txt\ngeraetetyp=NP7\nfirmware=7.23 \ngeraetename=A&B <\"N\">\n"
              "kanal=Kanal <1>\ndatenblock=P&1\nvon=24-02-27\nbis=24-03-01\ndatumzeit=240301103015+02\n"
              "fcode=000\nbattkap=87 % \nbattx=29-06-30\n");
}

// The entry goes behind an entry of Vako_Dll, before the one foot; a missing index is created.
TEST_F(AswTelegrammindex, AnhaengenBeiEintraegenDerAnderenBibliothek) {
    const std::string dllEintrag = Zeilen({"<telegramm datei=\"alt.txt\">", "\t<geraetetyp>DL2</geraetetyp>",
                                           "\t<firmware></firmware>", "\t<geraetename></geraetename>",
                                           "\t<kanal></kanal>", "\t<datenblock></datenblock>", "\t<von></von>",
                                           "\t<bis></bis>", "\t<datum></datum>", "\t<zeit></zeit>",
                                           "\t<fcode></fcode>", "\t<battkap></battkap>", "\t<battx></battx>",
                                           "</telegramm>"});
    Schreiben(index_, Kopf + dllEintrag + Fuss);
    TelegrammSetzen();
    AuftragSetzen("t1.txt", "Volumen", "P.01(");
    IndexEintragSchreiben();
    EXPECT_EQ(Lesen(index_), Kopf + dllEintrag + IndexeintragText() + Fuss);
    EXPECT_EQ(gAuftrag.Fehler, 0);

    std::filesystem::remove(index_);
    IndexEintragSchreiben();
    EXPECT_EQ(Lesen(index_), Kopf + IndexeintragText() + Fuss);
}

// A reader's message stays; a file that is no index of ours is left as it is.
TEST_F(AswTelegrammindex, FremdeDateiBleibt) {
    Schreiben(index_, "<andere/>\n");
    AuftragSetzen("t1.txt", "", "");
    FehlerSetzen("Quell-Datei unvollständig");
    IndexEintragSchreiben();
    EXPECT_EQ(Lesen(index_), "<andere/>\n");
    EXPECT_EQ(std::string(gAuftrag.FehlerText), "Quell-Datei unvollständig");

    gAuftrag.Fehler = 0;
    gAuftrag.FehlerText[0] = '\0';
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(std::string(gAuftrag.FehlerText), "Ziel-Datei kann nicht geöffnet werden");
}

// The new index stands at Ziel; the shared index keeps its entries.
TEST_F(AswTelegrammindex, NeuerIndexAmZiel) {
    Schreiben(index_, Kopf + Fuss + "nicht anfassen");
    const std::filesystem::path ziel = ordner_ / "neu.xml";
    Schreiben(ziel, "alter Inhalt, der verschwindet");
    TextSetzen(gAuftrag.Ziel, sizeof gAuftrag.Ziel, &gAuftrag.LenZiel, ziel.string());
    IndexNeuSchreiben();
    EXPECT_EQ(Lesen(ziel), Kopf + Fuss);
    EXPECT_EQ(Lesen(ziel).size(), 53u);
    EXPECT_EQ(Lesen(index_), Kopf + Fuss + "nicht anfassen");
    EXPECT_EQ(gAuftrag.Fehler, 0);

    // A target that cannot be created is reported.
    TextSetzen(gAuftrag.Ziel, sizeof gAuftrag.Ziel, &gAuftrag.LenZiel, (ordner_ / "fehlt" / "neu.xml").string());
    IndexNeuSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_EQ(std::string(gAuftrag.FehlerText), "Ziel-Datei kann nicht geöffnet werden");
}

// This library's empty element has a blank before "/>".
TEST_F(AswTelegrammindex, LeeresElement) {
    std::string text;
    XmlLeerElementSchreiben(text, "kanal");
    XmlLeerElementSchreiben(text, "kanal", "nr=\"1\"");
    EXPECT_EQ(text, "\t<kanal />\r\n\t<kanal nr=\"1\" />\r\n");
}

}  // namespace
