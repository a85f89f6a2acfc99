// Fuzz target: the export K23Test on any text, held in a heap block of exactly its size, so a
// read behind the text is caught. Built by fuzz/CMakeLists.txt.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzzhilfe.h"
#include "vako_dll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    std::unique_ptr<char[]> zeile(new char[groesse + 1]);
    std::memcpy(zeile.get(), daten, groesse);
    zeile[groesse] = '\0';
    const int ergebnis = K23Test(zeile.get());
    const std::string_view text(zeile.get());
    const std::size_t k23 = text.size() == 168 ? text.find("K23") : std::string_view::npos;
    // A field of 12 characters must fit: a "K23" behind position 156 counts as none.
    if (k23 == std::string_view::npos || k23 > 156) {
        if (ergebnis != 0) vakofuzz::Fehlschlag("K23Test without a complete K23 field", "0", std::to_string(ergebnis));
        return 0;
    }
    const int erwarteteBits = 0x100 | (static_cast<unsigned char>(text[k23 + 11]) & 0x0F);
    if ((ergebnis & ~0x10) != erwarteteBits)
        vakofuzz::Fehlschlag("K23Test bits", std::to_string(erwarteteBits), std::to_string(ergebnis));
    return 0;
}
