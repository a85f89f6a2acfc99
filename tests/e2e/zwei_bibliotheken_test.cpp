// Both libraries in one process, as a front end that loads both holds them: each answers
// its own exports, neither shows a symbol of its inside, and their entries meet in one
// index that a real XML parser reads. Part of the end-to-end tests (native build).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plattform.h"
#include "testdateien.h"
#include "vako_abi.h"

namespace {

namespace fs = std::filesystem;
using TextExport = void(VAKO_CALL*)(char*);

class ZweiBibliotheken : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string grund;
        dll_ = vako::plattform::BibliothekLaden(VAKO_DLL_PFAD, &grund);
        ASSERT_TRUE(dll_) << grund;
        asw_ = vako::plattform::BibliothekLaden(VAKO_ASW_PFAD, &grund);
        ASSERT_TRUE(asw_) << grund;
    }
    void SetUp() override {
        ordner_ = testdateien::OrdnerDesTests("zwei");
        fs::create_directories(ordner_ / "QDX" / "Vako");
        programmDaten_.emplace("PROGRAMDATA", ordner_.string());
    }

    static TextExport Export(void* bibliothek, const char* name) {
        return reinterpret_cast<TextExport>(vako::plattform::FunktionSuchen(bibliothek, name, 4));
    }

    // Runs one text export of the library on the job text; the status text up to its twelfth '|'.
    static std::string Rufen(void* bibliothek, const char* name, const std::string& auftrag) {
        TextExport f = Export(bibliothek, name);
        if (!f) return std::string("kein Export ") + name;
        std::vector<char> puffer(1024, '\0');
        std::memcpy(puffer.data(), auftrag.c_str(), auftrag.size() + 1);
        f(puffer.data());
        std::size_t ende = 0;
        for (int striche = 0; ende < puffer.size() && striche < 12; ++ende)
            if (puffer[ende] == '|') ++striche;
        return std::string(puffer.data(), ende);
    }

    static std::string Version(void* bibliothek, const char* name) {
        std::vector<char> puffer(32, '#');
        Export(bibliothek, name)(puffer.data());
        return std::string(puffer.data(), 16);
    }

    static inline void* dll_ = nullptr;
    static inline void* asw_ = nullptr;
    fs::path ordner_;
    std::optional<testdateien::Umgebungswert> programmDaten_;
};

// Each library binds its own names; the inside (job record, take-over, index writer)
// stays hidden in both, so nothing of one can be bound to the other.
TEST_F(ZweiBibliotheken, JedeZeigtNurIhreExporte) {
    for (const char* name : {"AuswertungVersion", "AuswertungInfo", "K23Test", "TextFileSeiten"}) {
        EXPECT_TRUE(vako::plattform::FunktionSuchen(dll_, name, 4)) << name;
        EXPECT_FALSE(vako::plattform::FunktionSuchen(asw_, name, 4)) << name;
    }
    for (const char* name : {"AswVersion", "AswInfo", "AswExcel", "AswMonat", "AswLast"}) {
        EXPECT_TRUE(vako::plattform::FunktionSuchen(asw_, name, 4)) << name;
        EXPECT_FALSE(vako::plattform::FunktionSuchen(dll_, name, 4)) << name;
    }
    for (const char* name : {"IndexAdd", "IndexNew", "AddXmlIndex"})
        EXPECT_NE(Export(dll_, name), Export(asw_, name)) << name;
    for (const char* innen : {"_ZN4vako8gAuftragE", "_ZN4vako18GetAuftragFromDataEPKc", "_ZN4vako3asw10gTelegrammE",
                              "_ZN4vako3dll10gTelegrammE", "_ZN4vako15TelegrammindexB5cxx11Ev"}) {
        EXPECT_FALSE(vako::plattform::FunktionSuchen(dll_, innen, 0)) << innen;
        EXPECT_FALSE(vako::plattform::FunktionSuchen(asw_, innen, 0)) << innen;
    }
    EXPECT_EQ(Version(dll_, "AuswertungVersion"), "VAKO_DLL V3.52 #");
    EXPECT_EQ(Version(asw_, "AswVersion"), "VAKO_ASW V1.81 #");
}

// Jobs of both libraries in turn: each keeps its own job record, and the entries of
// both stand in the one index, well-formed, each with its library's elements.
TEST_F(ZweiBibliotheken, JobsAbwechselndInEinenIndex) {
    const fs::path index = ordner_ / "QDX" / "Vako" / "index.xml";
    const std::string fehlt = "Quell-Datei kann nicht geöffnet werden";
    EXPECT_EQ(Rufen(dll_, "IndexNew", "||D|0|0|0|||0|||1|"), "||D|0|0|0|||0|||1|");
    EXPECT_EQ(Rufen(asw_, "IndexAdd", "a.txt||A|0|0|0|DB|||||2|"), "a.txt||A|0|0|0|DB||1|" + fehlt + "||2|");
    EXPECT_EQ(Rufen(dll_, "AddXmlIndex", "b.txt||D|0|0|0|P.01|||||1|"),
              "b.txt||D|0|0|0|P.01||1|" + fehlt + "||1|");
    const std::string neu = (ordner_ / "neu.xml").string();
    EXPECT_EQ(Rufen(asw_, "IndexNew", neu + "|" + neu + "|A|0|0|0|||0|||1|"), neu + "|" + neu + "|A|0|0|0|||0|||1|");

    EXPECT_EQ(testdateien::XmlGelesen(index),
              "[telegramm] datei=a.txt\n"
              "geraetetyp=\nfirmware=\ngeraetename=\nkanal=\ndatenblock=DB\nvon=\nbis=\n"
              "datumzeit=\nfcode=\nbattkap=\nbattx=\n"
              "[telegramm] datei=b.txt\n"
              "geraetetyp=\nfirmware=\ngeraetename=\nkanal=\ndatenblock=P.01\nvon=\nbis=\n"
              "datum=\nzeit=\nfcode=\nbattkap=\nbattx=\n");
    // The new index of Vako_Asw stands at its target; the shared index keeps its entries.
    EXPECT_EQ(testdateien::Lesen(neu), "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n</telegramme>\r\n");
}

}  // namespace
