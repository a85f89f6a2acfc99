// Small helpers of the printout tests: day nodes built by hand, a temporary target
// file and reading a written file back as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "auftrag.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"

namespace druck_test {

// A day with `werte` in periods 1..n (the rest 0) and WertAnzahl n unless given.
struct Tag {
    std::string datum;
    std::vector<int32_t> werte;
    int wertAnzahl = -1;
};

// Builds LastprofilListe from days given oldest first, as the readers leave it.
inline void ListeBauen(const std::vector<Tag>& tage) {
    using vako::dll::LastprofilTag;
    delete vako::dll::LastprofilListe;
    vako::dll::LastprofilListe = nullptr;
    int mp = vako::dll::gTelegramm.MpProTag;
    for (auto it = tage.rbegin(); it != tage.rend(); ++it) {
        auto* t = new LastprofilTag(vako::dll::LastprofilListe, it->datum, mp);
        for (std::size_t i = 0; i < it->werte.size() && static_cast<int>(i) < mp; ++i)
            t->WertSetzen(static_cast<int>(i) + 1, it->werte[i]);
        if (it->wertAnzahl >= 0) t->WertAnzahl = it->wertAnzahl;
        vako::dll::LastprofilListe = t;
    }
    vako::dll::gTelegramm.AnzahlTage = static_cast<int>(tage.size());
}

// `anzahl` values all equal to `wert`, with single periods (from 1) set apart.
inline std::vector<int32_t> Werte(int anzahl, int32_t wert, std::initializer_list<std::pair<int, int32_t>> ausnahmen = {}) {
    std::vector<int32_t> v(static_cast<std::size_t>(anzahl), wert);
    for (const auto& a : ausnahmen) v[static_cast<std::size_t>(a.first - 1)] = a.second;
    return v;
}

inline void ZielSetzen(const std::string& pfad) {
    std::memset(vako::gAuftrag.Ziel, 0, sizeof vako::gAuftrag.Ziel);
    std::strncpy(vako::gAuftrag.Ziel, pfad.c_str(), sizeof vako::gAuftrag.Ziel - 1);
    vako::gAuftrag.LenZiel = static_cast<int16_t>(std::strlen(vako::gAuftrag.Ziel));
}

inline void UeberschriftSetzen(const std::string& text) {
    std::memset(vako::gAuftrag.Ueberschrift, 0, sizeof vako::gAuftrag.Ueberschrift);
    std::strncpy(vako::gAuftrag.Ueberschrift, text.c_str(), sizeof vako::gAuftrag.Ueberschrift - 1);
    vako::gAuftrag.LenUeberschrift = static_cast<int16_t>(std::strlen(vako::gAuftrag.Ueberschrift));
}

inline void KanNameSetzen(const std::string& text) {
    std::memset(vako::gAuftrag.KanName, 0, sizeof vako::gAuftrag.KanName);
    std::strncpy(vako::gAuftrag.KanName, text.c_str(), sizeof vako::gAuftrag.KanName - 1);
    vako::gAuftrag.LenKanName = static_cast<int16_t>(std::strlen(vako::gAuftrag.KanName));
}

inline std::string DateiLesen(const std::filesystem::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A fresh folder per test below the system's temporary folder, removed afterwards.
class TempOrdner {
public:
    TempOrdner() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vako_druck_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        pfad_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    std::filesystem::path Datei(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

// Lines joined with CR LF after each, as the printouts write them.
inline std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

}  // namespace druck_test
