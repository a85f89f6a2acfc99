// Small helpers of the K-form tests: fields and lines built by hand, and the K-form
// reader run on such a telegram through a real file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "auftrag.h"
#include "quellelesen_k.h"
#include "testdateien.h"

namespace kform_test {

// A field: its three-character code and exactly nine characters of content.
inline std::string Feld(const std::string& code, const std::string& inhalt) {
    EXPECT_EQ(code.size(), 3u) << code;
    EXPECT_EQ(inhalt.size(), 9u) << code << " '" << inhalt << "'";
    return code + inhalt;
}

// The fields one after the other, closed by CR.
inline std::string Zeile(std::initializer_list<std::string> teile) {
    std::string zeile;
    for (const std::string& t : teile) zeile += t;
    return zeile + "\r";
}

// A field that the reader does not know, to fill a line.
inline std::string Fuellfeld() { return "K99000000000"; }
// The line checksum field; the reader does not test its number.
inline std::string K23() { return "K23  00000 0"; }

// The header fields that every complete telegram needs besides its block:
// name "WASSERWERK01", 01.03.2024 10:15:00, battery 50 % until 31.12.2026, day change
// 13, kWh with 1.2345, and K18 with the given content (a field follows it).
inline std::string Kopfzeile(const std::string& k18 = " 00240003") {
    return Zeile({Feld("K01", "001WASSER"), Feld("K41", "002WERK01"), Feld("K02", "000010324"),
                  Feld("K42", "000101500"), Feld("K09", "50 311226"), Feld("K11", "13       "),
                  Feld("K10", "1 -112345"), Feld("K18", k18), K23()});
}

// A file of the test's own below the temporary folder holding `inhalt` byte for byte.
inline std::filesystem::path TempDatei(const std::string& inhalt) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The run's token keeps test programs of several builds, run at once, apart.
    std::string name = "vako_kform_" + testdateien::Laufkennung() + "_" + info->test_suite_name() + "_" + info->name() + ".txt";
    for (char& c : name)
        if (c == '/') c = '_';
    std::filesystem::path pfad = std::filesystem::temp_directory_path() / name;
    std::FILE* datei = std::fopen(pfad.string().c_str(), "wb");
    EXPECT_NE(datei, nullptr);
    if (datei) {
        std::fwrite(inhalt.data(), 1, inhalt.size(), datei);
        std::fclose(datei);
    }
    return pfad;
}

// Runs the K-form reader on `telegramm` through a real file, opened as QuelleLesen does.
inline void Lesen(const std::string& telegramm) {
    std::filesystem::path pfad = TempDatei(telegramm);
    std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
    ASSERT_NE(datei, nullptr);
    vako::dll::QuelleLesenK(datei);
    std::fclose(datei);
    std::filesystem::remove(pfad);
}

inline std::string Fehlertext() { return std::string(vako::TextFeld(vako::gAuftrag.FehlerText, sizeof vako::gAuftrag.FehlerText)); }

}  // namespace kform_test
