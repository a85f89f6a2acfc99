// The file access of the platform layer: what the one open takes and refuses (without
// ever blocking) and the flags it leaves, the first byte read past the stream, UTF-8 names
// for Windows-1252 paths, and the two character-set conversions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dateizugang.h"
#include "testdateien.h"
#include "zeichensatz.h"

using namespace vako::plattform;

namespace {

bool Oeffnet(const std::string& pfad, const char* modus) {
    std::FILE* datei = DateiOeffnen(pfad, modus);
    if (datei) std::fclose(datei);
    return datei != nullptr;
}

}  // namespace

TEST(DateiOeffnen, NurRegulaereDateienZumLesenUndNieWarten) {
    const testdateien::Zeitlimit limit(20);
    const auto ordner = testdateien::OrdnerDesTests("oeffnen");
    const std::string datei = (ordner / "t.txt").string();
    testdateien::Schreiben(datei, "abc");
    const std::string fifo = (ordner / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string fehlt = (ordner / "fehlt.txt").string();

    struct Fall { std::string pfad; const char* modus; bool offen; };
    const Fall faelle[] = {
        {datei, "rb", true},
        {datei, "r+b", true},
        {fehlt, "rb", false},
        // a folder, a FIFO and a device are no files to read
        {ordner.string(), "rb", false},
        {fifo, "rb", false},
        {fifo, "r+b", false},
        {fifo, "ab+", false},
        {"/dev/zero", "rb", false},
        {"/dev/null", "r+b", false},
        // writing: a device is fine, a FIFO without a reader is refused at once
        {"/dev/null", "wb", true},
        {"/dev/full", "ab", true},
        {fifo, "wb", false},
        {ordner.string(), "wb", false},
        {datei, "", false},
        {datei, "xb", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Oeffnet(f.pfad, f.modus), f.offen) << f.pfad << " " << f.modus;
    EXPECT_EQ(testdateien::Lesen(datei), "abc");
}

TEST(DateiOeffnen, Windows1252PfadeBenennenIhreUtf8Namen) {
    const auto ordner = testdateien::OrdnerDesTests("utf8");
    std::FILE* datei = DateiOeffnen((ordner / "Z\xE4hler \x80.txt").string(), "wb");
    ASSERT_NE(datei, nullptr);
    std::fputs("x", datei);
    std::fclose(datei);
    EXPECT_EQ(testdateien::Lesen(ordner / "Z\xC3\xA4hler \xE2\x82\xAC.txt"), "x");
    EXPECT_TRUE(Oeffnet((ordner / "Z\xE4hler \x80.txt").string(), "rb"));
    EXPECT_TRUE(DateiEntfernen((ordner / "Z\xE4hler \x80.txt").string()));
    EXPECT_FALSE(std::filesystem::exists(ordner / "Z\xC3\xA4hler \xE2\x82\xAC.txt"));
}

TEST(DateiOeffnen, GroessePositionUndKuerzen) {
    const auto ordner = testdateien::OrdnerDesTests("groesse");
    const std::string pfad = (ordner / "t.txt").string();
    testdateien::Schreiben(pfad, "0123456789");
    std::FILE* datei = DateiOeffnen(pfad, "r+b");
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(IstRegulaereDatei(datei));
    EXPECT_EQ(DateiGroesse(datei), 10);
    ASSERT_TRUE(DateiPositionieren(datei, 7));
    EXPECT_EQ(std::fgetc(datei), '7');
    EXPECT_TRUE(DateiKuerzen(datei, 4));
    EXPECT_EQ(DateiGroesse(datei), 4);
    std::fclose(datei);
    EXPECT_EQ(testdateien::Lesen(pfad), "0123");
}

// Reads and writes at a place: in the middle and behind the end of a file opened to change
// it, at the end of one opened to append; a read that reaches past the end fails.
TEST(DateiOeffnen, LesenUndSchreibenAnEinerStelle) {
    const auto ordner = testdateien::OrdnerDesTests("stelle");
    const std::string pfad = (ordner / "t.txt").string();
    testdateien::Schreiben(pfad, "0123456789");
    std::FILE* datei = DateiOeffnen(pfad, "r+b");
    ASSERT_NE(datei, nullptr);
    std::setvbuf(datei, nullptr, _IONBF, 0);  // as the writers use their files
    char gelesen[4] = {};
    ASSERT_TRUE(DateiLesenAn(datei, 6, 4, gelesen));
    EXPECT_EQ(std::string(gelesen, 4), "6789");
    EXPECT_FALSE(DateiLesenAn(datei, 8, 4, gelesen));
    EXPECT_TRUE(DateiSchreibenAn(datei, 10, "ab"));
    EXPECT_TRUE(DateiSchreibenAn(datei, 2, "xy"));
    ASSERT_TRUE(DateiLesenAn(datei, 1, 4, gelesen));
    EXPECT_EQ(std::string(gelesen, 4), "1xy4");
    std::fclose(datei);
    EXPECT_EQ(testdateien::Lesen(pfad), "01xy456789ab");

    datei = DateiOeffnen(pfad, "ab");
    ASSERT_NE(datei, nullptr);
    std::setvbuf(datei, nullptr, _IONBF, 0);
    EXPECT_TRUE(DateiSchreibenAn(datei, -1, "Z"));
    std::fclose(datei);
    EXPECT_EQ(testdateien::Lesen(pfad), "01xy456789abZ");
}

// The open that never waits leaves no O_NONBLOCK behind, and an appending one appends.
TEST(DateiOeffnen, OhneNonblockUndAnhaengendWieDerModus) {
    const auto ordner = testdateien::OrdnerDesTests("flags");
    const std::string pfad = (ordner / "t.txt").string();
    testdateien::Schreiben(pfad, "ab");
    struct Fall { const char* modus; bool anhaengend; };
    const Fall faelle[] = {{"rb", false}, {"r+b", false}, {"ab", true}, {"ab+", true}, {"wb", false}};
    for (const Fall& f : faelle) {
        std::FILE* datei = DateiOeffnen(pfad, f.modus);
        ASSERT_NE(datei, nullptr) << f.modus;
        const int flags = fcntl(fileno(datei), F_GETFL);
        EXPECT_EQ(flags & O_NONBLOCK, 0) << f.modus;
        EXPECT_EQ((flags & O_APPEND) != 0, f.anhaengend) << f.modus;
        std::fclose(datei);
    }
    // "wb" emptied it last
    EXPECT_EQ(testdateien::Lesen(pfad), "");
}

// The first byte read past the stream: the stream still reads the file from its start.
TEST(DateiOeffnen, ErstesZeichenLaesstDenStromAmAnfang) {
    const auto ordner = testdateien::OrdnerDesTests("erstes");
    struct Fall { std::string inhalt; int erstes; };
    const Fall faelle[] = {{"K01000", 'K'}, {"/?!\r\n", '/'}, {"", EOF}, {std::string("\xFF\0x", 3), 0xFF}};
    for (const Fall& f : faelle) {
        const std::string pfad = (ordner / "t.txt").string();
        testdateien::Schreiben(pfad, f.inhalt);
        std::FILE* datei = DateiOeffnen(pfad, "rb");
        ASSERT_NE(datei, nullptr);
        EXPECT_EQ(ErstesZeichen(datei), f.erstes) << f.inhalt;
        std::string gelesen(16, '\0');
        gelesen.resize(std::fread(gelesen.data(), 1, gelesen.size(), datei));
        EXPECT_EQ(gelesen, f.inhalt);
        std::fclose(datei);
    }
}

TEST(Zeichensatz, JedesByteHatSeinZeichenUndKommtZurueck) {
    struct Fall { const char* cp1252; const char* utf8; };
    const Fall faelle[] = {
        {"abc", "abc"},
        {"Z\xE4hler S\xFC" "d \xDF", "Z\xC3\xA4hler S\xC3\xBC" "d \xC3\x9F"},
        {"\x80 \x84 \x9F \xA0 \xFF", "\xE2\x82\xAC \xE2\x80\x9E \xC5\xB8 \xC2\xA0 \xC3\xBF"},
        // the free bytes stand for the control characters of their number
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Cp1252NachUtf8(f.cp1252), f.utf8);
        std::string zurueck;
        EXPECT_TRUE(Utf8NachCp1252(f.utf8, zurueck));
        EXPECT_EQ(zurueck, f.cp1252);
    }
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    std::string zurueck;
    ASSERT_TRUE(Utf8NachCp1252(Cp1252NachUtf8(alle), zurueck));
    EXPECT_EQ(zurueck, alle);
}

TEST(Zeichensatz, WasWindows1252NichtFasst) {
    const char* faelle[] = {
        "\xCE\xA9",          // Greek capital omega
        "\xE2\x86\x92",      // an arrow
        "\xF0\x9F\x98\x80",  // outside the basic plane
        "\xC2\x80",          // U+0080: no byte of Windows-1252 stands for it
        // no UTF-8: a lone lead byte, a lone continuation, an overlong form, a surrogate
        "a\xC3", "\xA4", "\xC0\x80", "\xED\xA0\x80",
    };
    for (const char* f : faelle) {
        std::string aus;
        EXPECT_FALSE(Utf8NachCp1252(f, aus)) << f;
    }
}
