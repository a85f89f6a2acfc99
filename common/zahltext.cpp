// The comma routines: decimal comma and one thousands point in right-aligned number texts.
// Used by the printouts and tables of both libraries.
#include "zahltext.h"

namespace vako {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void PunktZuKomma(std::string& text) {
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = ',';
}

void ZahlDeutsch(std::string& text) {
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    std::size_t ziffern = 0;
    while (blanks + ziffern < text.size() && IstZiffer(text[blanks + ziffern])) ++ziffern;
    const std::size_t hinter = blanks + ziffern;
    if (hinter < text.size() && text[hinter] == '.') text[hinter] = ',';
    // One thousands point, and only where a leading blank gives it room.
    if (blanks > 0 && ziffern > 3) {
        const std::size_t vorne = ziffern - 3;
        for (std::size_t i = 0; i < vorne; ++i) text[blanks - 1 + i] = text[blanks + i];
        text[blanks - 1 + vorne] = '.';
    }
}

}  // namespace vako
