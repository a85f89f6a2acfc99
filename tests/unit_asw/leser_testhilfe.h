// Helpers of the reader tests of Vako_Asw: a fresh library state, a job's fields, telegram
// and configuration files written in a fresh folder, one reading or one line dispatched.
// Used by the tests of the reader, the configuration lookup, the handlers and the blocks.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "auftrag.h"
#include "iec_leser.h"
#include "kanaltag.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "testdateien.h"

namespace lesertest {

namespace fs = std::filesystem;
using vako::gAuftrag;
using vako::asw::gTelegramm;

inline std::string Fehlertext() { return std::string(vako::TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText)); }
inline std::string KanDatenNr() { return std::string(vako::TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr)); }
inline std::string KanName() { return std::string(vako::TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName)); }
inline void KanDatenNrSetzen(const std::string& code) {
    vako::TextSetzen(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr, &gAuftrag.LenKanDatenNr, code);
}
inline void KanNameSetzen(const std::string& name) {
    vako::TextSetzen(gAuftrag.KanName, sizeof gAuftrag.KanName, &gAuftrag.LenKanName, name);
}

// The library as freshly loaded, then the telegram data as QuelleLesen leaves it before
// the reader runs.
inline void Frisch() {
    vako::asw::ZustandZuruecksetzen();
    vako::asw::KennzifferTabelleZuruecksetzen();
    gTelegramm.Zonenziffer = -1;
}

// Lines joined with CR LF behind each.
inline std::string Zeilen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

// Open files of the process, to see that the reader closed the telegram.
inline std::size_t OffeneDateien() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// A folder of the running test with the program-data folder set to it; the configuration
// file is written when one is given.
class Umgebung {
public:
    explicit Umgebung(const std::string* konfig = nullptr)
        : ordner_(testdateien::OrdnerDesTests("asw-leser")),
          programmdaten_("PROGRAMDATA", (ordner_ / "programdata").string()) {
        if (konfig) {
            fs::create_directories(ordner_ / "programdata/QDX/Global");
            testdateien::Schreiben(ordner_ / "programdata/QDX/Global/VAKO_GER.CFG", *konfig);
        }
    }
    // Writes the telegram and opens it for binary reading.
    std::FILE* Telegramm(const std::string& inhalt) {
        const fs::path pfad = ordner_ / ("telegramm" + std::to_string(++nr_) + ".txt");
        testdateien::Schreiben(pfad, inhalt);
        std::FILE* datei = std::fopen(pfad.string().c_str(), "rb");
        EXPECT_NE(datei, nullptr);
        return datei;
    }
    // The whole reading of a telegram; the reader closes the file.
    void Lesen(const std::string& inhalt) {
        const std::size_t vorher = OffeneDateien();
        std::FILE* datei = Telegramm(inhalt);
        vako::asw::QuelleLesenIEC(datei);
        EXPECT_EQ(OffeneDateien(), vorher) << "telegram left open";
    }

private:
    fs::path ordner_;
    testdateien::Umgebungswert programmdaten_;
    int nr_ = 0;
};

// One line dispatched as the reader's pass does it, with the lines behind it in the open
// file for the handlers that read on (the block readers).
class Zeilenleser {
public:
    explicit Zeilenleser(Umgebung& u, const std::string& folgende = "") {
        datei_ = u.Telegramm(folgende);
        vako::asw::gIecLeser.Quelldatei = datei_;
        vako::asw::gIecLeser.Block = vako::Zeilenblock();
    }
    ~Zeilenleser() {
        vako::asw::gIecLeser.Block = vako::Zeilenblock();
        vako::asw::gIecLeser.Quelldatei = nullptr;
        vako::asw::gIecLeser.Zeiger = vako::Lesezeiger();
        std::fclose(datei_);
    }
    Zeilenleser(const Zeilenleser&) = delete;
    Zeilenleser& operator=(const Zeilenleser&) = delete;

    // The line is held here while its handler runs, as the reader's buffer holds it.
    void Auswerten(const std::string& zeile) {
        zeile_ = zeile;
        vako::asw::ZeileAuswerten(zeile_);
    }
    std::FILE* Datei() const { return datei_; }

private:
    std::FILE* datei_ = nullptr;
    std::string zeile_;
};

// The days of the list from the newest to the oldest, as "date:lines:entries".
inline std::vector<std::string> Tage() {
    std::vector<std::string> tage;
    if (!vako::asw::KanalTagListe) return tage;
    for (vako::asw::KanalTag* t = vako::asw::KanalTagListe->Erster(); t; t = t->Naechster()) {
        int zeilen = 0, eintraege = 0;
        for (auto* z = t->Zeilen; z; z = z->Vorheriger()) ++zeilen;
        for (auto* e = t->Logbuch; e; e = e->Vorheriger()) ++eintraege;
        tage.push_back(t->Datum + ":" + std::to_string(zeilen) + ":" + std::to_string(eintraege));
    }
    return tage;
}

}  // namespace lesertest
