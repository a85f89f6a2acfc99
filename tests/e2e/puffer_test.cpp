// The caller's side of the exports, through the shared library itself: the status text
// over the start of the buffer with the rest untouched, exact-size buffers, null pointers.
// Part of the end-to-end tests; links libVako_Dll.so as a front end would use it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "puffer_hilfen.h"
#include "vako_dll.h"

namespace {

using namespace puffer;

struct TextFall {
    const char* name;
    void(VAKO_CALL* export_)(char*);
    std::string auftrag;
    std::string status;
};

// Job texts longer than their status texts: the tail of the job text and its NUL stay.
TEST_F(PufferTest, StatustextLaesstDenRestDesAuftragstextsStehen) {
    const std::string lang = "fehlt.txt|ziel.txt|ABCDEF|7|3|2|DB1;DB2|Namen|1|alte Meldung|Kopf|2|dreizehn|vierzehn|ein Rest, den keiner liest";
    const std::vector<TextFall> faelle = {
        {"AuswertungInfo", AuswertungInfo, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|DB1;DB2||1|" + Fehlt + "|Kopf|2|"},
        {"AuswertungExcel", AuswertungExcel, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|DB1;DB2||1|" + Fehlt + "|Kopf|2|"},
        {"AuswertungInfoExcel", AuswertungInfoExcel, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|DB1;DB2||1|" + Fehlt + "|Kopf|2|"},
        {"AuswertungMonat", AuswertungMonat, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|||1|" + Fehlt + "|Kopf|2|"},
        {"AuswertungLast", AuswertungLast, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|||1|" + Fehlt + "|Kopf|2|"},
        {"IndexAdd", IndexAdd, lang, "fehlt.txt|ziel.txt|ABCD|0|3|2|||1|" + Fehlt + "|Kopf|2|"},
        {"AddXmlIndex", AddXmlIndex, lang,
         "fehlt.txt|ziel.txt|ABCD|0|3|2|DB1;DB2||1|" + Fehlt + "|Kopf|2|"},
        {"IndexNew", IndexNew, lang, "fehlt.txt|ziel.txt|ABCD|0|3|2|DB1;DB2||0||Kopf|2|"},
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
}

// A returned status text passed back as the next job text answers with itself.
TEST_F(PufferTest, StatustextAlsNaechsterAuftragGibtSichSelbst) {
    const std::string status = "q.txt|z.txt|AB|0|12|-4|K1;K2||0||Überschrift Meßwerte|3|";
    std::unique_ptr<char[]> puffer = GenauerPuffer(status);
    IndexNew(puffer.get());
    EXPECT_EQ(std::string(puffer.get(), status.size()), status);
    EXPECT_EQ(puffer[status.size()], '\0');
}

// A job text of 5000 characters in a buffer of exactly its size: read to its NUL only,
// status text over its start.
TEST_F(PufferTest, AuftragstextVon5000Zeichen) {
    const std::string text = std::string(4990, 'x') + "|" + std::string(8, 'y') + "|";
    std::unique_ptr<char[]> puffer = GenauerPuffer(text);
    AuswertungInfo(puffer.get());
    const std::string status = std::string(179, 'x') + "|yyyyyyyy||0|0|0|||1|" + Fehlt + "||0|";
    EXPECT_EQ(std::string(puffer.get(), status.size()), status);
    EXPECT_EQ(std::string(puffer.get() + status.size(), text.size() - status.size()),
              text.substr(status.size()));
    EXPECT_EQ(puffer[text.size()], '\0');
}

// The version export reads nothing and writes its 15 characters alone.
TEST_F(PufferTest, VersionSchreibtNurIhreFuenfzehnZeichen) {
    std::unique_ptr<char[]> knapp(new char[15]);
    std::memset(knapp.get(), Fuellbyte, 15);
    AuswertungVersion(knapp.get());
    EXPECT_EQ(std::string(knapp.get(), 15), "VAKO_DLL V3.52 ");

    std::vector<char> puffer = Puffer("ein langer Auftragstext, der hinter der Version stehen bleibt|");
    const std::vector<char> vorher = puffer;
    AuswertungVersion(puffer.data());
    StatusUndRestPruefen(vorher, puffer, "VAKO_DLL V3.52 ");
}

// A null pointer is answered at once, touching nothing.
TEST_F(PufferTest, NullzeigerWerdenNichtBenutzt) {
    for (void(VAKO_CALL * f)(char*) : {AuswertungVersion, AuswertungInfo, AuswertungExcel, AuswertungInfoExcel,
                                      AuswertungMonat, AuswertungLast, IndexAdd, IndexNew, AddXmlIndex})
        f(nullptr);
    EXPECT_EQ(K23Test(nullptr), 0);

    std::vector<unsigned char> tabelle(8008, Fuellbyte);
    EXPECT_EQ(TextFileSeiten(nullptr, tabelle.data()), 0);
    EXPECT_EQ(tabelle, std::vector<unsigned char>(8008, Fuellbyte));
    const fs::path datei = ordner_ / "seiten.txt";
    { std::FILE* f = std::fopen(datei.string().c_str(), "wb"); ASSERT_TRUE(f); std::fputs("AB\fCD", f); std::fclose(f); }
    EXPECT_EQ(TextFileSeiten(datei.string().c_str(), nullptr), 0);

    std::vector<unsigned char> satz(694, Fuellbyte), zusatz(244, Fuellbyte);
    AuswertungInfoExcelLpEx(nullptr, zusatz.data());
    AuswertungInfoExcelLpEx(satz.data(), nullptr);
    EXPECT_EQ(satz, std::vector<unsigned char>(694, Fuellbyte));
    EXPECT_EQ(zusatz, std::vector<unsigned char>(244, Fuellbyte));
    // No index was begun by any of the calls.
    EXPECT_FALSE(fs::exists(ordner_ / "QDX" / "Vako" / "index.xml"));
}

}  // namespace
