// The telegram index of Vako_Dll: the new index, the fourteen-line entry from the
// job and the telegram data, the order of entries and the failure messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "telegrammdaten.h"
#include "telegrammindex.h"
#include "testdateien.h"

using namespace vako;
using namespace vako::dll;
using testdateien::Lesen;
using testdateien::Schreiben;

namespace {

// An index without entries is exactly these two texts together. New entries go in front of the
// closing tag, so the expected files are built as Kopf, entries in the order of writing, Fuss.
const std::string Kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
const std::string Fuss = "</telegramme>\r\n";

// Gives each test a clean state and an index path below a test folder. The class has the same name
// as the library function that returns the path, so a test must call that one as
// dll::Telegrammindex.
class Telegrammindex : public ::testing::Test {
protected:
    void SetUp() override {
        ZustandZuruecksetzen();
        programmDaten_ = testdateien::OrdnerDesTests("index");
        // The 1 replaces a value that is already there. It is needed from the second test on,
        // because the variable stays set for the whole process.
        setenv("PROGRAMDATA", programmDaten_.string().c_str(), 1);
        // The folder must exist before the export runs: without it the export reports an error,
        // which FehlerBeimSchreiben uses.
        std::filesystem::create_directories(programmDaten_ / "QDX" / "Vako");
        index_ = programmDaten_ / "QDX" / "Vako" / "index.xml";
    }

    // A reading of a gas logger as the readers leave it.
    static void TelegrammSetzen() {
        Telegrammdaten& t = gTelegramm;
        t.Geraetetyp = "DL2";
        t.Firmware = "V1.23";
        t.Geraetename = "Messstelle 7";
        t.Von = "24-02-27";
        t.Bis = "24-03-01";
        t.GeraeteDatum = "24-03-01";
        t.GeraeteZeit = "10:20:30";
        t.FCode = "00";
        // The leading blank belongs to the value and has to reach the index unchanged.
        t.BattKap = " 87 %";
        t.BattWechsel = "29-06-30";
    }

    // Each text goes in with its buffer size and its length word, so that buffer and length agree.
    static void AuftragSetzen(const std::string& quelle, const std::string& kanName,
                              const std::string& datenNr) {
        TextSetzen(gAuftrag.Quelle, sizeof gAuftrag.Quelle, &gAuftrag.LenQuelle, quelle);
        TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, kanName);
        TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, datenNr);
    }

    std::filesystem::path programmDaten_;
    std::filesystem::path index_;
};

// The entry of TelegrammSetzen with the given path, channel and data-block lists.
std::string EintragDesTelegramms(const std::string& datei, const std::string& kanal,
                                 const std::string& datenblock) {
    // The fixed values repeat those of TelegrammSetzen, so a change there needs the same change
    // here. The three arguments go in as they are, without masking; tests with special characters
    // look for single lines instead.
    return "<telegramm datei=\"" + datei + "\">\r\n"
           "\t<geraetetyp>DL2</geraetetyp>\r\n"
           "\t<firmware>V1.23</firmware>\r\n"
           "\t<geraetename>Messstelle 7</geraetename>\r\n"
           "\t<kanal>" + kanal + "</kanal>\r\n"
           "\t<datenblock>" + datenblock + "</datenblock>\r\n"
           "\t<von>24-02-27</von>\r\n"
           "\t<bis>24-03-01</bis>\r\n"
           "\t<datum>24-03-01</datum>\r\n"
           "\t<zeit>10:20:30</zeit>\r\n"
           "\t<fcode>00</fcode>\r\n"
           "\t<battkap> 87 %</battkap>\r\n"
           "\t<battx>29-06-30</battx>\r\n"
           "</telegramm>\r\n";
}

}  // namespace

TEST_F(Telegrammindex, PfadUnterDemProgrammDatenOrdner) {
    EXPECT_EQ(dll::Telegrammindex(), programmDaten_.string() + "/QDX/Vako/index.xml");
}

// The second entry must go behind the first and leave it untouched. Both come from the same
// telegram data, apart from the firmware that is cleared in between.
TEST_F(Telegrammindex, NeuerIndexUndZweiEintraege) {
    IndexNeuSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(Lesen(index_), Kopf + Fuss);

    TelegrammSetzen();
    AuftragSetzen("C:/Daten/T1.txt", "Gas;Druck", "P.01;P.02");
    IndexEintragSchreiben();
    AuftragSetzen("C:/Daten/T2.txt", "", "");
    gTelegramm.Firmware.clear();
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);

    std::string zweiter = EintragDesTelegramms("C:/Daten/T2.txt", "", "");
    // Removes just the five characters of the value and leaves the pair of tags: an empty field is
    // still written as an element.
    zweiter.erase(zweiter.find("V1.23</firmware>"), 5);  // no firmware in the second telegram
    EXPECT_EQ(Lesen(index_), Kopf + EintragDesTelegramms("C:/Daten/T1.txt", "Gas;Druck", "P.01;P.02") +
                                 zweiter + Fuss);
    // Reads the same file through a parser as well, so the index is checked as XML and not only as
    // bytes.
    EXPECT_EQ(testdateien::XmlGelesen(index_),
              "[telegramm] datei=C:/Daten/T1.txt\n"
              "geraetetyp=DL2\nfirmware=V1.23\ngeraetename=Messstelle 7\nkanal=Gas;Druck\n"
              "datenblock=P.01;P.02\nvon=24-02-27\nbis=24-03-01\ndatum=24-03-01\nzeit=10:20:30\n"
              "fcode=00\nbattkap= 87 %\nbattx=29-06-30\n"
              "[telegramm] datei=C:/Daten/T2.txt\n"
              "geraetetyp=DL2\nfirmware=\ngeraetename=Messstelle 7\nkanal=\n"
              "datenblock=\nvon=24-02-27\nbis=24-03-01\ndatum=24-03-01\nzeit=10:20:30\n"
              "fcode=00\nbattkap= 87 %\nbattx=29-06-30\n");
}

// No IndexNeuSchreiben before it: the entry itself has to bring the head and the closing tag.
TEST_F(Telegrammindex, OhneIndexEntstehtEinNeuer) {
    TelegrammSetzen();
    AuftragSetzen("T1.txt", "Gas", "P.01");
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(Lesen(index_), Kopf + EintragDesTelegramms("T1.txt", "Gas", "P.01") + Fuss);
}

// In the attribute the quotation mark is masked along with &, < and >, because it would end the
// value there. In element text it stays as it is, as the fcode line shows. The parser then has to
// return the original texts.
TEST_F(Telegrammindex, ZeichenDieMaskiertWerden) {
    TelegrammSetzen();
    gTelegramm.Geraetename = "A&B <Nord>";
    gTelegramm.FCode = "\"1\"";
    AuftragSetzen("Q&A \"<1>\".txt", "Gas>Druck", "P.01&P.02");
    IndexEintragSchreiben();
    std::string inhalt = Lesen(index_);
    EXPECT_NE(inhalt.find("<telegramm datei=\"Q&amp;A &quot;&lt;1&gt;&quot;.txt\">\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<geraetename>A&amp;B &lt;Nord&gt;</geraetename>\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<kanal>Gas&gt;Druck</kanal>\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<datenblock>P.01&amp;P.02</datenblock>\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<fcode>\"1\"</fcode>\r\n"), std::string::npos);
    std::string gelesen = testdateien::XmlGelesen(index_);
    EXPECT_NE(gelesen.find("datei=Q&A \"<1>\".txt\n"), std::string::npos) << gelesen;
    EXPECT_NE(gelesen.find("geraetename=A&B <Nord>\n"), std::string::npos) << gelesen;
    EXPECT_NE(gelesen.find("fcode=\"1\"\n"), std::string::npos) << gelesen;
}

TEST_F(Telegrammindex, FehlerBeimSchreiben) {
    // no folder for the index: neither export can write
    std::filesystem::remove_all(programmDaten_ / "QDX");
    IndexNeuSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");

    // Clears the error of the step before, so the next check sees only what IndexEintragSchreiben
    // sets itself.
    AuftragNormalisieren(nullptr);
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");

    // a reader's message stays first
    AuftragNormalisieren(nullptr);
    FehlerSetzen("Quell-Datei unvollständig");
    IndexEintragSchreiben();
    // The folder is still gone, so this export fails too, yet its message must not replace the one
    // already set.
    EXPECT_STREQ(gAuftrag.FehlerText, "Quell-Datei unvollständig");
}

// XML 1.0 does not allow these control characters, not even masked. Each becomes one blank, so
// lengths stay the same: two of them behind "V1" give two blanks. The tab is allowed and stays.
TEST_F(Telegrammindex, SteuerzeichenDerKopftexteWerdenLeerzeichen) {
    TelegrammSetzen();
    // The literal is split because a hex escape takes in every hex digit that follows, and the d
    // would become part of it.
    gTelegramm.Geraetename = "Nord\x01S\xFC" "d\x1F";
    gTelegramm.Firmware = "V1\x0B\x0C";
    AuftragSetzen("T\x02.txt", "Gas\tDruck", "P.01");
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    const std::string inhalt = Lesen(index_);
    EXPECT_NE(inhalt.find("<telegramm datei=\"T .txt\">\r\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("\t<geraetename>Nord S\xFC" "d </geraetename>\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<firmware>V1  </firmware>\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\t<kanal>Gas\tDruck</kanal>\r\n"), std::string::npos);
    // ASCII apart from the one letter, which the parser is told to read as Latin-1
    std::string latin1 = inhalt;
    // The index names no encoding, so a parser assumes UTF-8, where a lone FC byte is not valid.
    // Only the part before "?>" is replaced; the rest stays byte for byte.
    latin1.replace(0, latin1.find("?>"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ");
    Schreiben(index_, latin1);
    const std::string gelesen = testdateien::XmlGelesen(index_);
    EXPECT_NE(gelesen.find("datei=T .txt\n"), std::string::npos) << gelesen;
    EXPECT_NE(gelesen.find("firmware=V1  \n"), std::string::npos) << gelesen;
}

TEST_F(Telegrammindex, VollerDatentraegerLaesstDenIndexUndMeldet) {
    IndexNeuSchreiben();
    const std::string vorher = Lesen(index_);
    TelegrammSetzen();
    AuftragSetzen("T1.txt", "Gas", "P.01");
    const std::size_t eintrag = EintragDesTelegramms("T1.txt", "Gas", "P.01").size();
    // The limits run from no room at all, over one byte and half an entry, to one byte less than
    // the finished file needs. In each case the old index must remain whole, with no part of the
    // entry in it.
    for (std::size_t grenze : {vorher.size(), vorher.size() + 1, vorher.size() + eintrag / 2,
                               vorher.size() + eintrag - 1}) {
        AuftragNormalisieren(nullptr);
        {
            // The limit holds only inside this block, so it is gone before the index is read and
            // compared.
            const testdateien::Dateigrenze voll(grenze);
            IndexEintragSchreiben();
        }
        EXPECT_EQ(gAuftrag.Fehler, 1) << grenze;
        EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
        EXPECT_EQ(Lesen(index_), vorher) << grenze;
    }
    // With room again the same entry goes in normally, so the failed attempts left nothing behind
    // that hinders a later one.
    AuftragNormalisieren(nullptr);
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 0);
    EXPECT_EQ(Lesen(index_), Kopf + EintragDesTelegramms("T1.txt", "Gas", "P.01") + Fuss);
}

// Well-formed XML, but with another root element, so the closing tag an entry goes in front of is
// not there. The export reports an error and does not write its own head over the file.
TEST_F(Telegrammindex, FremdeDateiBleibtUnberuehrt) {
    const std::string fremd = "<?xml version=\"1.0\"?>\n<liste>\n</liste>\n";
    Schreiben(index_, fremd);
    TelegrammSetzen();
    AuftragSetzen("T1.txt", "", "");
    IndexEintragSchreiben();
    EXPECT_EQ(gAuftrag.Fehler, 1);
    EXPECT_STREQ(gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
    EXPECT_EQ(Lesen(index_), fremd);
}

TEST_F(Telegrammindex, AuftraegeMitFehlenderTelegrammdatei) {
    // A header from an earlier reading must not reach the entry of a missing file.
    TelegrammSetzen();
    auto fehlt = (programmDaten_ / "fehlt.txt").string();
    std::string neu = "||||||||||||";
    GetAuftragFromData(neu.c_str());
    IndexNewAblauf();
    // Empty number fields come back as 0. The ninth field is the error flag and the tenth its
    // message, which the answers below fill with 1 and the text.
    EXPECT_EQ(GetAuftragsData(), "|||0|0|0|||0|||0|");

    std::string add = fehlt + "|ziel|GER|0|0|3|P.01||0||||";
    GetAuftragFromData(add.c_str());
    IndexAddAblauf();
    // The data-block number P.01 is gone from the answer here and stays in the one of
    // AddXmlIndexAblauf below. The index shows the same difference: the first entry has an empty
    // datenblock, the second has P.01.
    EXPECT_EQ(GetAuftragsData(), fehlt + "|ziel|GER|0|0|3|||1|Quell-Datei kann nicht geöffnet werden||0|");

    GetAuftragFromData(add.c_str());
    AddXmlIndexAblauf();
    EXPECT_EQ(GetAuftragsData(),
              fehlt + "|ziel|GER|0|0|3|P.01||1|Quell-Datei kann nicht geöffnet werden||0|");

    const std::string leer =
        "\t<geraetetyp></geraetetyp>\r\n\t<firmware></firmware>\r\n\t<geraetename></geraetename>\r\n"
        "\t<kanal></kanal>\r\n";
    const std::string rest =
        "\t<von></von>\r\n\t<bis></bis>\r\n\t<datum></datum>\r\n\t<zeit></zeit>\r\n"
        "\t<fcode></fcode>\r\n\t<battkap></battkap>\r\n\t<battx></battx>\r\n</telegramm>\r\n";
    // Both jobs report the error and still write an entry. It holds the path from the job, while
    // the telegram fields are empty instead of showing the values set at the start.
    EXPECT_EQ(Lesen(index_), Kopf +
                                 "<telegramm datei=\"" + fehlt + "\">\r\n" + leer +
                                 "\t<datenblock></datenblock>\r\n" + rest +
                                 "<telegramm datei=\"" + fehlt + "\">\r\n" + leer +
                                 "\t<datenblock>P.01</datenblock>\r\n" + rest + Fuss);
    // The search with position 0 looks only at the start of the text, so this means that the
    // parsed text begins with an entry.
    EXPECT_NE(testdateien::XmlGelesen(index_).rfind("[telegramm]", 0), std::string::npos);
}

TEST(TelegrammindexDateien, ErwarteteIndexdateienSindWohlgeformt) {
    // The end-to-end cases compare the written index byte for byte with these files,
    // so a parser that reads them reads what the library writes.
    namespace fs = std::filesystem;
    int geprueft = 0;
    for (const auto& fall : fs::directory_iterator(fs::path(VAKO_TESTDATEN) / "e2e" / "cases")) {
        // written as they are, or as UTF-8 text with LF line ends
        for (const char* name : {"index.xml", "index.xml.utf8"}) {
            fs::path index = fall.path() / "erwartet" / "programdata" / "QDX" / "Vako" / name;
            // Not every case expects an index, and one may have either of the two names, so a
            // missing file is skipped.
            if (!fs::exists(index)) continue;
            std::string gelesen = testdateien::XmlGelesen(index);
            // A parse error comes back as text beginning with "FEHLER"; the whole text is printed
            // to show the place.
            EXPECT_EQ(gelesen.rfind("FEHLER", 0), std::string::npos) << index << "\n" << gelesen;
            ++geprueft;
        }
    }
    // Without this the test would also pass if no index file were found, for instance after a
    // change of the folder layout.
    EXPECT_GT(geprueft, 0);
}
