// The page table of a text file for the export TextFileSeiten: the file is read in
// blocks and split at its form feeds; each page gets its start and length.
// Touches no global state of the library and sets no error.
#include "textdateiseiten.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dateizugang.h"

namespace vako::dll {

static constexpr unsigned char Seitenvorschub = 0x0C;
static constexpr int GroessteSeitenzahl = 1000;
static constexpr std::int64_t GroessteSeitenlaenge = 65500;
static constexpr std::size_t Blockgroesse = 64 * 1024;

static void Int32Schreiben(unsigned char* ziel, std::int64_t wert) {
    const std::uint32_t w = static_cast<std::uint32_t>(static_cast<std::int32_t>(wert));
    const unsigned char bytes[4] = {static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8),
                                    static_cast<unsigned char>(w >> 16), static_cast<unsigned char>(w >> 24)};
    std::memcpy(ziel, bytes, sizeof bytes);
}

// Collects the entries of one file; a page ends at a form feed or at the end of the file.
class Seitenzaehler {
public:
    explicit Seitenzaehler(unsigned char* tabelle) : tabelle_(tabelle) {}

    // Enters the page that ends before 1-based position `ende`; false when no further
    // entry may follow, because the table is full or because the next page would
    // start beyond what the table's 32-bit numbers hold.
    bool SeiteBeenden(std::int64_t ende) {
        std::int64_t laenge = ende - start_;
        if (laenge > GroessteSeitenlaenge) laenge = GroessteSeitenlaenge;
        unsigned char* eintrag = tabelle_ + 8 + 8 * static_cast<std::size_t>(anzahl_);
        Int32Schreiben(eintrag, start_);
        Int32Schreiben(eintrag + 4, laenge);
        ++anzahl_;
        start_ = ende + 1;
        if (anzahl_ >= GroessteSeitenzahl || start_ > INT32_MAX) voll_ = true;
        return !voll_;
    }

    bool Voll() const { return voll_; }
    int Anzahl() const { return anzahl_; }

private:
    unsigned char* tabelle_;
    std::int64_t start_ = 1;
    int anzahl_ = 0;
    bool voll_ = false;
};

// Walks one block; `position` is the 1-based position of the block's first byte.
static void BlockTeilen(const unsigned char* block, std::size_t groesse, std::int64_t position,
                        Seitenzaehler& zaehler) {
    const unsigned char* p = block;
    const unsigned char* ende = block + groesse;
    while (p < ende) {
        const void* ff = std::memchr(p, Seitenvorschub, static_cast<std::size_t>(ende - p));
        if (!ff) return;
        const unsigned char* f = static_cast<const unsigned char*>(ff);
        if (!zaehler.SeiteBeenden(position + (f - block))) return;
        p = f + 1;
    }
}

int TextDateiSeiten(const char* pfad, unsigned char* seitentabelle) {
    if (!pfad || !seitentabelle) return 0;
    std::FILE* datei = plattform::DateiOeffnen(pfad, "rb");
    if (!datei) return 0;
    Seitenzaehler zaehler(seitentabelle);
    std::vector<unsigned char> block(Blockgroesse);
    std::int64_t gelesen = 0;
    bool fehler = false;
    while (!zaehler.Voll()) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), datei);
        if (n > 0) BlockTeilen(block.data(), n, gelesen + 1, zaehler);
        gelesen += static_cast<std::int64_t>(n);
        if (n < block.size()) {
            fehler = std::ferror(datei) != 0;
            break;
        }
    }
    // A file that cannot be read to its end gets no entry for the page in hand.
    if (!zaehler.Voll() && !fehler) zaehler.SeiteBeenden(gelesen + 1);
    std::fclose(datei);
    return zaehler.Anzahl();
}

}  // namespace vako::dll
