// Small file helpers of the reader and writer tests: a fresh folder per test, whole-file
// reads and writes in binary, environment variables set for one test, the index check by
// a real XML parser, a file size limit that makes writes fail at a chosen byte, and a
// time limit for calls that must not block.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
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

// While it lives, no file of the process grows beyond `bytes`: a write across the limit
// is cut there and fails (SIGXFSZ ignored), as on a disk that fills up at that byte.
class Dateigrenze {
public:
    explicit Dateigrenze(std::uint64_t bytes) {
        altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        struct rlimit neu = alt_;
        neu.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &neu), 0);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, altesSignal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    struct rlimit alt_ {};
    void (*altesSignal_)(int) = SIG_DFL;
};

// While it lives, the test program ends (and the test fails) when it runs longer than
// `sekunden`: a call that blocks cannot hang the test run.
class Zeitlimit {
public:
    explicit Zeitlimit(unsigned sekunden) { alarm(sekunden); }
    ~Zeitlimit() { alarm(0); }
    Zeitlimit(const Zeitlimit&) = delete;
    Zeitlimit& operator=(const Zeitlimit&) = delete;
};

}  // namespace testdateien
