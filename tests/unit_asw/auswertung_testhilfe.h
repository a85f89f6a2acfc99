// Day lists built by hand for the tests of the evaluation and the tables of Vako_Asw:
// entries are given oldest first with their gas day and linked as the reader links them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kanaltag.h"
#include "telegrammdaten.h"

namespace vako::asw::testhilfe {

// Every global of the library as freshly loaded.
inline void Frisch() { ZustandZuruecksetzen(); }

inline std::string Zwei(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10); }

struct Kanalwert {
    std::string wert;
    int suffix = 0;
    int status = 1;
};

class Tagesliste {
public:
    // One load-profile entry in time order; `status` is the whole status word (its low byte the kind).
    void Zeile(const std::string& tag, const std::string& stempel, int status, std::vector<Kanalwert> werte) {
        zeilen_.push_back({tag, stempel, status, std::move(werte), nullptr});
    }
    // One logbook entry in time order.
    void Eintrag(const std::string& tag, const std::string& stempel, char buchstabe, int onr, int nr, int mwOnr,
                 int unterCode, const std::string& text) {
        eintraege_.push_back({tag, stempel, buchstabe, onr, nr, mwOnr, unterCode, text});
    }
    // Links everything newest first into KanalTagListe, as a telegram lists it.
    void Fertig() {
        // The days in time order; lines and entries each keep their own order within a day.
        std::vector<std::string> tage;
        for (const ZeileDaten& z : zeilen_) tage.push_back(z.tag);
        for (const EintragDaten& e : eintraege_) tage.push_back(e.tag);
        std::sort(tage.begin(), tage.end());
        tage.erase(std::unique(tage.begin(), tage.end()), tage.end());
        for (auto t = tage.rbegin(); t != tage.rend(); ++t) {
            KanalTag* tag = KanalTagListe = new KanalTag(KanalTagListe, *t);
            for (std::size_t i = zeilen_.size(); i-- > 0;) {
                ZeileDaten& z = zeilen_[i];
                if (z.tag != *t) continue;
                tag->Zeilen = z.knoten = new LastprofilZeile(tag->Zeilen, static_cast<int32_t>(i + 1), z.stempel, z.status);
                for (std::size_t c = 0; c < z.werte.size(); ++c)
                    z.knoten->KanalSetzen(static_cast<int>(c), z.werte[c].wert, z.werte[c].suffix, z.werte[c].status);
            }
            for (std::size_t i = eintraege_.size(); i-- > 0;) {
                const EintragDaten& e = eintraege_[i];
                if (e.tag != *t) continue;
                tag->Logbuch = new LogbuchEintrag(tag->Logbuch, e.onr, e.stempel, e.buchstabe, e.nr);
                tag->Logbuch->TexteSetzen(e.mwOnr, e.unterCode, e.text);
            }
        }
    }
    // The line given as the i-th (from 0).
    LastprofilZeile* ZeileNr(std::size_t i) const { return zeilen_.at(i).knoten; }

private:
    struct ZeileDaten {
        std::string tag, stempel;
        int status;
        std::vector<Kanalwert> werte;
        LastprofilZeile* knoten;
    };
    struct EintragDaten {
        std::string tag, stempel;
        char buchstabe;
        int onr, nr, mwOnr, unterCode;
        std::string text;
    };
    std::vector<ZeileDaten> zeilen_;
    std::vector<EintragDaten> eintraege_;
};

}  // namespace vako::asw::testhilfe
