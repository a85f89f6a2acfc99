// The caller's floating-point settings, through the shared library itself: under every
// rounding mode a front end may have set, the tables of the end-to-end cases with factors
// and values next to decimal ties come out as expected, and the caller gets its mode back.
// Part of the end-to-end tests; links libVako_Dll.so as a front end would use it.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "vako_dll.h"

namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

struct Tabellenfall {
    const char* fall;      // folder below tests/e2e/cases
    const char* quelle;    // telegram in its eingabe/
    const char* erwartet;  // table in its erwartet/
    const char* felder;    // the job fields behind Quelle and Ziel
};

const Tabellenfall Faelle[] = {
    {"k_skalierung_rundung", "telegramm.txt", "tabelle.txt", "GER|0|0|3|||0||K-Form Lastprofil|1|"},
    {"k_skalierung_rundung", "telegramm_b.txt", "tabelle_b.txt", "GER|0|0|3|||0||K-Form Lastprofil|1|"},
    {"iec_rundung_gleichstand", "telegramm.txt", "tabelle.txt", "GER|0|1|3|||0||Gleichstand|1|"},
    {"iec_rundung_gleichstand", "telegramm_gross.txt", "tabelle_gross.txt", "GER|0|1|3|||0||Gleichstand|1|"},
};

struct Rundung {
    int modus;
    const char* name;
};
const Rundung Rundungen[] = {{FE_TONEAREST, "to nearest"}, {FE_UPWARD, "upward"},
                            {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward zero"}};

TEST(Gleitkomma, TabellenGleichUnterJederRundungDesAufrufers) {
    const fs::path faelle = VAKO_FAELLE;
    const fs::path ziel = fs::temp_directory_path() /
                          ("vako_gleitkomma_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(ziel);
    for (const Tabellenfall& f : Faelle) {
        const fs::path fall = faelle / f.fall;
        setenv("PROGRAMDATA", (fall / "programdata").string().c_str(), 1);
        const std::string soll = Lesen(fall / "erwartet" / f.erwartet);
        ASSERT_FALSE(soll.empty()) << fall / "erwartet" / f.erwartet;
        for (const Rundung& r : Rundungen) {
            SCOPED_TRACE(std::string(f.fall) + "/" + f.quelle + ", rounding " + r.name);
            const fs::path tabelle = ziel / "tabelle.txt";
            fs::remove(tabelle);
            std::string auftrag = (fall / "eingabe" / f.quelle).string() + "|" + tabelle.string() + "|" + f.felder;
            std::vector<char> puffer(1024, '\0');
            std::memcpy(puffer.data(), auftrag.c_str(), auftrag.size() + 1);
            ASSERT_EQ(std::fesetround(r.modus), 0);
            AuswertungExcel(puffer.data());
            const int danach = std::fegetround();
            std::fesetround(FE_TONEAREST);
            EXPECT_EQ(danach, r.modus) << "the caller's rounding mode did not come back";
            EXPECT_EQ(Lesen(tabelle), soll);
        }
    }
    unsetenv("PROGRAMDATA");
    fs::remove_all(ziel);
}

}  // namespace
