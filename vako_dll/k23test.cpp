// The line checksum test: sums a K-form line up to its first "K23" field and compares
// the sum with the number in that field. Called by the export K23Test.
#include "k23test.h"

#include <string_view>

#include "quellelesen_k.h"

namespace vako::dll {

// The last field starts at 156: a "K23" further right has no room for its 12 characters.
static constexpr std::size_t LetzterFeldanfang = K23Zeilenlaenge - 12;

static int Vorzeichenbehaftet(char c) { return static_cast<signed char>(c); }

// Length of the text, counted no further than one past the accepted length.
static std::size_t BegrenzteLaenge(const char* zeile) {
    std::size_t n = 0;
    while (n <= K23Zeilenlaenge && zeile[n] != '\0') ++n;
    return n;
}

int K23Pruefen(const char* zeile) {
    if (!zeile) return 0;
    std::string_view text(zeile, BegrenzteLaenge(zeile));
    if (text.size() != K23Zeilenlaenge) return 0;
    int summe = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        summe += Vorzeichenbehaftet(text[i]);
        if (text.substr(i, 3) != "K23") continue;
        if (i > LetzterFeldanfang) return 0;
        int letztes = Vorzeichenbehaftet(text[i + 11]);
        summe += letztes + K23Summand;
        int32_t pruefsumme = KZahl(text.substr(i + 5));
        int ergebnis = 0x100 | (letztes & 0x0F);
        return summe == pruefsumme ? ergebnis | 0x10 : ergebnis;
    }
    return 0;
}

}  // namespace vako::dll
