// The caller's side of the exports of Vako_Asw, through its shared library: the status
// text over the start of the buffer with the rest untouched, exact-size buffers, null
// pointers. Part of the end-to-end tests; links libVako_Asw.so as a front end would use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puffer_hilfen.h"
#include "vako_asw.h"

namespace {

using namespace puffer;

struct TextFall {
    const char* name;
    void(VAKO_CALL* export_)(char*);
    std::string auftrag;
    std::string status;
};

const std::string Kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
const std::string Fuss = "</telegramme>\r\n";

std::string DateiInhalt(const fs::path& pfad) {
    std::string inhalt;
    if (std::FILE* f = std::fopen(pfad.string().c_str(), "rb")) {
        char stueck[4096];
        for (std::size_t n; (n = std::fread(stueck, 1, sizeof stueck, f)) > 0;) inhalt.append(stueck, n);
        std::fclose(f);
    }
    return inhalt;
}

// Job texts longer than their status texts: the tail of the job text and its NUL stay.
// No export of this library empties the job's data-block list.
TEST_F(PufferTest, AswStatustextLaesstDenRestDesAuftragstextsStehen) {
    const std::string lang = "fehlt.txt|neu.xml|ABCDEF|7|3|2|DB1;DB2|Namen|1|alte Meldung|Kopf|2|dreizehn|vierzehn|ein Rest, den keiner liest";
    const std::string gelesen = "fehlt.txt|neu.xml|ABCD|0|3|2|DB1;DB2||1|" + Fehlt + "|Kopf|2|";
    const std::vector<TextFall> faelle = {
        {"AswInfo", AswInfo, lang, gelesen},
        {"AswExcel", AswExcel, lang, gelesen},
        {"AswMonat", AswMonat, lang, gelesen},
        {"AswLast", AswLast, lang, gelesen},
        {"IndexAdd", IndexAdd, lang, gelesen},
        {"AddXmlIndex", AddXmlIndex, lang, gelesen},
        {"IndexNew", IndexNew, lang, "fehlt.txt|neu.xml|ABCD|0|3|2|DB1;DB2||0||Kopf|2|"},
        // Every field beyond its area: the status is cut, the long job text still longer.
        {"IndexNew, all fields too long", IndexNew,
         std::string(200, 'q') + "|" + std::string(190, 'z') + "|GERAET|9|-40000|99999999999|" +
             std::string(120, 'd') + "|" + std::string(100, 'n') + "|1|" + std::string(100, 'f') + "|" +
             std::string(60, 'u') + "|-32768|",
         std::string(179, 'q') + "|" + std::string(179, 'z') + "|GERA|0|25536|-1|" + std::string(89, 'd') +
             "||0||" + std::string(47, 'u') + "|-32768|"},
    };
    for (const TextFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_LT(fall.status.size(), fall.auftrag.size());
        std::vector<char> puffer = Puffer(fall.auftrag);
        const std::vector<char> vorher = puffer;
        fall.export_(puffer.data());
        StatusUndRestPruefen(vorher, puffer, fall.status);
    }
    // The new index stands at the job's target, the cut name included.
    EXPECT_EQ(DateiInhalt(ordner_ / "neu.xml"), Kopf + Fuss);
    EXPECT_EQ(DateiInhalt(ordner_ / std::string(179, 'z')), Kopf + Fuss);
    // The reading jobs wrote no target; the index jobs appended two entries of the missing file.
    const std::string index = DateiInhalt(ordner_ / "QDX" / "Vako" / "index.xml");
    EXPECT_EQ(index.substr(0, Kopf.size()), Kopf);
    EXPECT_EQ(index.find("<telegramm datei=\"fehlt.txt\">"), Kopf.size());
    EXPECT_NE(index.find("<telegramm datei=\"fehlt.txt\">", Kopf.size() + 1), std::string::npos);
}

// A returned status text passed back as the next job text answers with itself.
TEST_F(PufferTest, AswStatustextAlsNaechsterAuftragGibtSichSelbst) {
    const std::string status = "q.txt|neu.xml|AB|0|12|-4|K1;K2||0||Überschrift Meßwerte|3|";
    std::unique_ptr<char[]> puffer = GenauerPuffer(status);
    IndexNew(puffer.get());
    EXPECT_EQ(std::string(puffer.get(), status.size()), status);
    EXPECT_EQ(puffer[status.size()], '\0');
}

// A job text of 5000 characters in a buffer of exactly its size: read to its NUL only,
// status text over its start.
TEST_F(PufferTest, AswAuftragstextVon5000Zeichen) {
    const std::string text = std::string(4990, 'x') + "|" + std::string(8, 'y') + "|";
    std::unique_ptr<char[]> puffer = GenauerPuffer(text);
    AswInfo(puffer.get());
    const std::string status = std::string(179, 'x') + "|yyyyyyyy||0|0|0|||1|" + Fehlt + "||0|";
    EXPECT_EQ(std::string(puffer.get(), status.size()), status);
    EXPECT_EQ(std::string(puffer.get() + status.size(), text.size() - status.size()),
              text.substr(status.size()));
    EXPECT_EQ(puffer[text.size()], '\0');
}

// The version export reads nothing and writes its 15 characters alone.
TEST_F(PufferTest, AswVersionSchreibtNurIhreFuenfzehnZeichen) {
    std::unique_ptr<char[]> knapp(new char[15]);
    std::memset(knapp.get(), Fuellbyte, 15);
    AswVersion(knapp.get());
    EXPECT_EQ(std::string(knapp.get(), 15), "VAKO_ASW V1.81 ");

    std::vector<char> puffer = Puffer("ein langer Auftragstext, der hinter der Version stehen bleibt|");
    const std::vector<char> vorher = puffer;
    AswVersion(puffer.data());
    StatusUndRestPruefen(vorher, puffer, "VAKO_ASW V1.81 ");
}

// A null pointer is answered at once, touching nothing.
TEST_F(PufferTest, AswNullzeigerWerdenNichtBenutzt) {
    for (void(VAKO_CALL * f)(char*) : {AswVersion, AswInfo, AswExcel, AswMonat, AswLast, IndexAdd, IndexNew,
                                      AddXmlIndex})
        f(nullptr);
    EXPECT_FALSE(fs::exists(ordner_ / "QDX" / "Vako" / "index.xml"));
}

}  // namespace
