// Small helpers of the printout and table tests: day nodes built by hand, the reading
// that the printout tests start from, a temporary target file, the expected files and
// reading a written file back as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "auftrag.h"
#include "lastprofiltag.h"
#include "testdateien.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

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

// `anzahl` calendar days from `erster` (YY-MM-DD), oldest first; no leap day: the tests
// stay within 2015.
inline std::vector<std::string> TageAb(const std::string& erster, int anzahl) {
    static const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int jahr = std::stoi(erster.substr(0, 2)), monat = std::stoi(erster.substr(3, 2)), tag = std::stoi(erster.substr(6, 2));
    std::vector<std::string> tage;
    for (int i = 0; i < anzahl; ++i) {
        tage.push_back(vako::Format("%02d-%02d-%02d", {jahr, monat, tag}));
        if (++tag > laenge[monat - 1]) {
            tag = 1;
            if (++monat > 12) { monat = 1; ++jahr; }
        }
    }
    return tage;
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
        // The run's token keeps test programs of several builds, run at once, apart.
        std::string name = "vako_druck_" + testdateien::Laufkennung() + "_" + info->test_suite_name() + "_" + info->name();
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

// The lines of a written file, each without its CR LF.
inline std::vector<std::string> ZeilenVon(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    return zeilen;
}

// The expected file `name` of tests/unit/daten/<ordner>/.
inline std::string Erwartet(const std::string& ordner, const std::string& name) {
    return DateiLesen(std::filesystem::path(VAKO_TESTDATEN) / "unit" / "daten" / ordner / name);
}

inline const std::string Strich(68, '-');

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The reading that the printout tests start from: "Station 4711  " of type MRG with
// factory number 12345 and unit m3, read out at 10:15:00 by a PC at 10:20:30 (both MEZ),
// battery 85 % until 30.06.2019, heading "Testanlage Nord", channels "Volumen;Druck" with
// the first one chosen.
inline void LesungSetzen() {
    vako::dll::Telegrammdaten& t = vako::dll::gTelegramm;
    t.Geraetename = "Station 4711  ";
    t.Geraetetyp = "MRG";
    t.Version = "12345";
    t.Einheit = "m3  ";
    t.PcZeit = "10:20:30";
    t.PcZeitZone = 0;
    t.GeraeteZeit = "10:15:00";
    t.Zeitzonen.GeraeteZone = 0;
    t.BattKap = "85 % ";
    t.BattWechsel = "19-06-30";
    UeberschriftSetzen("Testanlage Nord");
    KanNameSetzen("Volumen;Druck");
    vako::GewaehlteVariante = 1;
}

// The measuring period: N periods a day of `minuten` minutes, with its label.
inline void Messperiode(int mpProTag, int minuten, const char* text) {
    vako::dll::gTelegramm.MpProTag = mpProTag;
    vako::dll::gTelegramm.Messperiode = minuten;
    vako::dll::gTelegramm.MpText = text;
}

// Day change and scale, with the 9- and 11-place formats of `dezimalen` decimals.
inline void Skala(int tageswechsel, double faktor, int dezimalen) {
    vako::dll::Telegrammdaten& t = vako::dll::gTelegramm;
    t.Tageswechsel = tageswechsel;
    t.Faktor = faktor;
    t.Wertformat9 = vako::Format("%%9.%dlf", {dezimalen});
    t.Wertformat11 = vako::Format("%%11.%dlf", {dezimalen});
}

// A test of one printout writer: the reading above for GerTypNr 1, the target `datei` in
// a fresh folder, the day list and the writer's run.
class Ausdruck : public ::testing::Test {
protected:
    Ausdruck(std::string datei, void (*schreiben)()) : datei_(std::move(datei)), schreiben_(schreiben) {}

    void SetUp() override {
        vako::dll::ZustandZuruecksetzen();
        LesungSetzen();
        vako::gAuftrag.GerTypNr = 1;
        ziel_ = ordner_.Datei(datei_);
        ZielSetzen(ziel_.string());
    }

    void Liste(const std::vector<Tag>& tage) {
        ListeBauen(tage);
        vako::dll::gTelegramm.Bis = vako::dll::LastprofilListe->Letzter()->Datum;
    }

    // The written file of a run without failure.
    std::string Drucken() {
        schreiben_();
        EXPECT_EQ(vako::gAuftrag.Fehler, 0) << vako::gAuftrag.FehlerText;
        return DateiLesen(ziel_);
    }

    // The run fails with `meldung` and writes no file.
    void ScheitertOhneDatei(const char* meldung, const std::string& fall = "") {
        schreiben_();
        EXPECT_EQ(vako::gAuftrag.Fehler, 1) << fall;
        EXPECT_STREQ(vako::gAuftrag.FehlerText, meldung) << fall;
        EXPECT_FALSE(std::filesystem::exists(ziel_)) << fall;
    }

    // A target in a folder that does not exist cannot be opened.
    void ZielImFehlendenOrdner() {
        ZielSetzen((ordner_.Datei("fehlt") / datei_).string());
        schreiben_();
        EXPECT_EQ(vako::gAuftrag.Fehler, 1);
        EXPECT_STREQ(vako::gAuftrag.FehlerText, "Ziel-Datei kann nicht geöffnet werden");
    }

    TempOrdner ordner_;
    std::filesystem::path ziel_;

private:
    std::string datei_;
    void (*schreiben_)();
};

}  // namespace druck_test
