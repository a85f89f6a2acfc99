// Small file helpers of the reader and writer tests: a fresh folder per test, whole-file
// reads and writes in binary, environment variables set for one test, and the index
// check by a real XML parser.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace testdateien {

// Removes the folders of this run when the test program ends.
struct Aufraeumen {
    std::vector<std::filesystem::path> ordner;
    ~Aufraeumen() {
        for (const auto& o : ordner) {
            std::error_code fehler;
            std::filesystem::remove_all(o, fehler);
        }
    }
};

// One token per run, so that test programs of several builds never share a folder.
inline const std::string& Laufkennung() {
    static const std::string kennung = std::to_string(std::random_device{}()) + "-" +
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000007);
    return kennung;
}

// An empty folder below the system's temporary folder, named after the test.
inline std::filesystem::path FrischerOrdner(const std::string& name) {
    static Aufraeumen aufraeumen;
    std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("vako-test-" + Laufkennung() + "-" + name);
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    aufraeumen.ordner.push_back(ordner);
    return ordner;
}

// A fresh folder for the running test: `art` and the test's name.
inline std::filesystem::path OrdnerDesTests(const std::string& art) {
    return FrischerOrdner(art + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Sets an environment variable for one test and puts the old value back afterwards; a
// change of TZ takes effect at once.
class Umgebungswert {
public:
    Umgebungswert(std::string name, const std::string& wert) : name_(std::move(name)) {
        if (const char* alt = std::getenv(name_.c_str())) alt_ = alt;
        setenv(name_.c_str(), wert.c_str(), 1);
        Uebernehmen();
    }
    ~Umgebungswert() {
        if (alt_) setenv(name_.c_str(), alt_->c_str(), 1);
        else unsetenv(name_.c_str());
        Uebernehmen();
    }
    Umgebungswert(const Umgebungswert&) = delete;
    Umgebungswert& operator=(const Umgebungswert&) = delete;

private:
    void Uebernehmen() const {
        if (name_ == "TZ") tzset();
    }
    std::string name_;
    std::optional<std::string> alt_;
};

inline std::string Lesen(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

inline void Schreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei << inhalt;
}

// What the XML parser reads from an index file: "[telegramm] datei=..." and
// "name=value" per element; "FEHLER" when the file is not well-formed.
inline std::string XmlGelesen(const std::filesystem::path& index) {
    // The parser's output is read through a pipe: nothing is written beside the file,
    // which may lie in the source tree of the end-to-end cases.
    std::string befehl = std::string("python3 \"") + VAKO_TESTDATEN + "/unit/daten/index/xml_lesen.py\" \"" +
                         index.string() + "\" 2>&1";
    std::FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) return "FEHLER python3 nicht gestartet";
    std::string gelesen;
    char stueck[4096];
    for (std::size_t n; (n = std::fread(stueck, 1, sizeof stueck, rohr)) > 0;) gelesen.append(stueck, n);
    int rc = pclose(rohr);
    if (rc != 0) return "FEHLER " + gelesen;
    return gelesen;
}

}  // namespace testdateien
