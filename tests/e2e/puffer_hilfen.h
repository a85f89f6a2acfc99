// The caller's side of a text export: a buffer of job text and fill bytes, a buffer of
// exactly the job text, and the check that only the status text changed; with a fixture
// of its own program-data and working folder. Used by the buffer tests of both libraries.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace puffer {

namespace fs = std::filesystem;

inline constexpr unsigned char Fuellbyte = 0xEE;
inline const std::string Fehlt = "Quell-Datei kann nicht geöffnet werden";

// Every test gets its own program-data folder, so no index outside the test is touched,
// and works in it, so that relative targets land there too.
class PufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("vako_puffer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "QDX" / "Vako");
        setenv("PROGRAMDATA", ordner_.string().c_str(), 1);
        vorher_ = fs::current_path();
        fs::current_path(ordner_);
    }
    void TearDown() override {
        fs::current_path(vorher_);
        unsetenv("PROGRAMDATA");
        fs::remove_all(ordner_);
    }
    fs::path ordner_;
    fs::path vorher_;
};

// A 1024-byte buffer: the job text, its NUL, then a fill byte that no export writes.
inline std::vector<char> Puffer(const std::string& auftrag, std::size_t groesse = 1024) {
    std::vector<char> puffer(std::max(groesse, auftrag.size() + 1), static_cast<char>(Fuellbyte));
    std::memcpy(puffer.data(), auftrag.c_str(), auftrag.size() + 1);
    return puffer;
}

// The buffer after a call must be the status text followed by what stood there before.
inline void StatusUndRestPruefen(const std::vector<char>& vorher, const std::vector<char>& nachher,
                                 const std::string& status) {
    ASSERT_EQ(vorher.size(), nachher.size());
    ASSERT_LE(status.size(), nachher.size());
    EXPECT_EQ(std::string(nachher.data(), status.size()), status);
    EXPECT_TRUE(std::equal(nachher.begin() + static_cast<long>(status.size()), nachher.end(),
                           vorher.begin() + static_cast<long>(status.size())))
        << "the buffer changed behind the status text";
}

// A buffer of exactly the job text and its NUL, on the heap so that any access
// behind it is seen by the address sanitizer.
inline std::unique_ptr<char[]> GenauerPuffer(const std::string& text) {
    std::unique_ptr<char[]> puffer(new char[text.size() + 1]);
    std::memcpy(puffer.get(), text.c_str(), text.size() + 1);
    return puffer;
}

}  // namespace puffer
