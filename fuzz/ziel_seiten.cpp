// Fuzz target: the export TextFileSeiten on any file, with the page table in a heap block of
// exactly 8008 bytes; the table must match the form feeds of the file. Built by fuzz/CMakeLists.txt.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzzhilfe.h"
#include "vako_dll.h"

namespace {

// 8 leading bytes and 1000 entries of two 32-bit numbers: 8 + 1000 * 8 = 8008. The offsets 8 and
// 12 in the comparison further down rest on this layout.
constexpr std::size_t Tabellengroesse = 8008;
constexpr unsigned char Fuellbyte = 0xA5;

struct Seite {
    int32_t start, laenge;
};

// The pages between the form feeds: 1-based start, length capped at 65500, at most 1000.
std::vector<Seite> Seiten(const uint8_t* daten, size_t groesse) {
    std::vector<Seite> s;
    int64_t start = 1;
    // For "AB", a form feed and "CD", the form feed at i = 2 gives q = 3 and the entry {1, 2}; the
    // next page then starts at 4.
    for (size_t i = 0; i < groesse && s.size() < 1000; ++i) {
        if (daten[i] != 0x0C) continue;
        const int64_t q = static_cast<int64_t>(i) + 1;
        s.push_back({static_cast<int32_t>(start), static_cast<int32_t>(std::min<int64_t>(q - start, 65500))});
        start = q + 1;
    }
    // The last page needs no closing form feed: the example ends with {4, 5 + 1 - 4 = 2}, and an
    // empty file still gives one entry {1, 0}. After 1000 form feeds the list is full, and the
    // text behind them gets no entry.
    if (s.size() < 1000)
        s.push_back({static_cast<int32_t>(start),
                     static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(groesse) + 1 - start, 65500))});
    return s;
}

int32_t Lesen32(const unsigned char* p) {
    // Joined byte by byte, so the result does not depend on the byte order of the host.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string pfad = vakofuzz::Pfad("seiten.txt");
    vakofuzz::DateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(daten), groesse));
    std::unique_ptr<unsigned char[]> tabelle(new unsigned char[Tabellengroesse]);
    std::memset(tabelle.get(), Fuellbyte, Tabellengroesse);
    const int n = TextFileSeiten(pfad.c_str(), tabelle.get());
    const std::vector<Seite> erwartet = Seiten(daten, groesse);
    if (n != static_cast<int>(erwartet.size()))
        vakofuzz::Fehlschlag("TextFileSeiten page count", std::to_string(erwartet.size()), std::to_string(n));
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        const int32_t start = Lesen32(tabelle.get() + 8 + 8 * k), laenge = Lesen32(tabelle.get() + 12 + 8 * k);
        if (start != erwartet[k].start || laenge != erwartet[k].laenge)
            vakofuzz::Fehlschlag("TextFileSeiten entry " + std::to_string(k),
                                 std::to_string(erwartet[k].start) + "," + std::to_string(erwartet[k].laenge),
                                 std::to_string(start) + "," + std::to_string(laenge));
    }
    // With two entries, bytes 8 to 23 may change; the 8 bytes in front and everything from 24 on
    // must still hold the fill byte.
    for (std::size_t i = 0; i < Tabellengroesse; ++i) {
        const bool eintrag = i >= 8 && i < 8 + 8 * erwartet.size();
        if (!eintrag && tabelle[i] != Fuellbyte)
            vakofuzz::Fehlschlag("TextFileSeiten wrote outside its entries", "", std::to_string(i));
    }
    return 0;
}
