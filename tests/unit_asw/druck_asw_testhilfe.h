// Helpers of the printout tests of Vako_Asw: a fresh library state with a target file,
// day lists built by hand (given oldest first, built newest first as the reader builds
// them), and the written printout read back as its lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auftrag.h"
#include "kanaltag.h"
#include "telegrammdaten.h"
#include "testdateien.h"

namespace druck_asw {

struct Wert {
    const char* wert;
    int suffix = 0;
    int status = 0x0001;
};

struct Zeile {
    const char* stempel;
    int32_t status;  // kind in the low byte, 0x1000 for the day-change line
    std::vector<Wert> kanaele;
};

struct Eintrag {
    const char* stempel;
    int nr;
};

struct Tag {
    const char* datum;
    std::vector<Zeile> zeilen;
    std::vector<Eintrag> eintraege;
};

inline void TextSetzenIn(char* feld, std::size_t groesse, int16_t& laenge, const std::string& text) {
    vako::TextSetzen(feld, groesse, &laenge, text);
}

// Library state as freshly loaded, the job's Ziel a file in the test's own folder.
inline std::string Frisch(const std::string& art) {
    vako::asw::ZustandZuruecksetzen();
    const std::string ziel = (testdateien::OrdnerDesTests(art) / "ziel.txt").string();
    TextSetzenIn(vako::gAuftrag.Ziel, sizeof vako::gAuftrag.Ziel, vako::gAuftrag.LenZiel, ziel);
    return ziel;
}

inline void Ueberschrift(const std::string& text, int laengenwort = -1) {
    TextSetzenIn(vako::gAuftrag.Ueberschrift, sizeof vako::gAuftrag.Ueberschrift, vako::gAuftrag.LenUeberschrift,
                 text);
    if (laengenwort >= 0) vako::gAuftrag.LenUeberschrift = static_cast<int16_t>(laengenwort);
}

inline void KanName(const std::string& text) {
    TextSetzenIn(vako::gAuftrag.KanName, sizeof vako::gAuftrag.KanName, vako::gAuftrag.LenKanName, text);
}

// The day list from days given oldest first, each with its lines oldest first and its
// logbook entries in the order read; AnzahlTage follows it.
inline void ListeBauen(const std::vector<Tag>& tage) {
    using namespace vako::asw;
    delete KanalTagListe;
    KanalTagListe = nullptr;
    for (auto t = tage.rbegin(); t != tage.rend(); ++t) {
        auto* tag = new KanalTag(KanalTagListe, t->datum);
        KanalTagListe = tag;
        int onr = 1000;
        for (auto z = t->zeilen.rbegin(); z != t->zeilen.rend(); ++z) {
            tag->Zeilen = new LastprofilZeile(tag->Zeilen, onr--, z->stempel, z->status);
            for (std::size_t k = 0; k < z->kanaele.size(); ++k)
                tag->Zeilen->KanalSetzen(static_cast<int>(k), z->kanaele[k].wert, z->kanaele[k].suffix,
                                         z->kanaele[k].status);
        }
        // Logbook entries are given in the order read, the order of the printout.
        for (const Eintrag& e : t->eintraege) tag->Logbuch = new LogbuchEintrag(tag->Logbuch, onr--, e.stempel, 'A', e.nr);
    }
    gTelegramm.AnzahlTage = static_cast<int>(tage.size());
}

inline void ListeLoeschen() {
    delete vako::asw::KanalTagListe;
    vako::asw::KanalTagListe = nullptr;
}

// The lines of a written file, split at CR LF (a missing file gives no line).
inline std::vector<std::string> Zeilen(const std::string& pfad) {
    const std::string text = testdateien::Lesen(pfad);
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    for (std::size_t bei; (bei = text.find("\r\n", von)) != std::string::npos; von = bei + 2)
        zeilen.push_back(text.substr(von, bei - von));
    if (von < text.size()) zeilen.push_back(text.substr(von));
    return zeilen;
}

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }
inline const std::string Striche(68, '-');

}  // namespace druck_asw
