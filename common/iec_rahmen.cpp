// The frame of the IEC-form readers: the line reader, the pattern test and the choice of
// one element of a ';' list. Used by the IEC readers of both libraries, the K-form
// reader and the page and table heads.
#include "iec_rahmen.h"

#include <algorithm>
#include <cstring>

namespace vako {

namespace {

// Start and end of one element of a ';' list.
struct Element {
    std::size_t anfang;
    std::size_t ende;
};

// The element that begins at `anfang`: a ';' separates only with at least one character
// of the element before it, so a leading ';' belongs to the element.
Element ElementAb(std::string_view liste, std::size_t anfang) {
    for (std::size_t i = anfang; i < liste.size(); ++i)
        if (liste[i] == ';' && i > anfang) return {anfang, i};
    return {anfang, liste.size()};
}

// Takes from the block's bytes up to the next line feed, at most `hoechstens` bytes; the
// number taken, and whether a line feed ended them.
std::size_t BisZeilenvorschub(Zeilenblock& block, std::size_t hoechstens, bool& vorschub) {
    const char* anfang = block.Bytes.get() + block.Pos;
    const std::size_t n = std::min(block.Ende - block.Pos, hoechstens);
    const void* lf = std::memchr(anfang, '\n', n);
    vorschub = lf != nullptr;
    const std::size_t genommen = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfang) + 1 : n;
    block.Pos += genommen;
    return genommen;
}

}  // namespace

bool BlockFuellen(Zeilenblock& block) {
    block.Pos = 0;
    block.Ende = 0;
    if (!block.Datei) return false;
    if (block.Groesse == 0) block.Groesse = 1;
    // Not cleared first: only the bytes read are ever looked at.
    if (!block.Bytes) block.Bytes.reset(new char[block.Groesse]);
    block.Ende = std::fread(block.Bytes.get(), 1, block.Groesse, block.Datei);
    return block.Ende > 0;
}

int ZeileLesen(std::FILE* datei, std::string& puffer, int max) {
    puffer.clear();
    if (!datei) return 0;
    // A line of max + 1 bytes at most, and never less than one byte per call.
    const std::size_t grenze = max > 0 ? static_cast<std::size_t>(max) + 1 : 1;
    // fgets takes the line from the stream's buffer in one go; byte by byte a year of
    // values costs most of the reading. The room behind the line is filled with '\n' first,
    // so the NUL that fgets puts behind the line is found even when the line holds NULs.
    puffer.assign(grenze + 1, '\n');
    if (!std::fgets(puffer.data(), static_cast<int>(grenze + 1), datei)) {
        puffer.clear();
        return 0;
    }
    // The first NUL ends the line when a line feed or the limit stands before it;
    // otherwise the line holds NUL bytes or ended at the end of the file: take the last NUL.
    std::size_t laenge = std::string_view(puffer).find('\0');
    if (laenge != grenze && (laenge == 0 || puffer[laenge - 1] != '\n')) laenge = puffer.rfind('\0');
    if (laenge == 0 || (laenge < grenze && puffer[laenge - 1] != '\n')) {
        // The bytes of a last line without line feed are no line.
        puffer.clear();
        return 0;
    }
    puffer.resize(laenge);
    return static_cast<int>(laenge);
}

void Zurueckspulen(Zeilenblock& block) {
    if (block.Datei) std::rewind(block.Datei);
    block.Pos = 0;
    block.Ende = 0;
}

std::size_t StueckZeigen(Zeilenblock& block, std::string& puffer, std::string_view& stueck, std::size_t grenze) {
    puffer.clear();
    stueck = {};
    if (grenze == 0) grenze = 1;
    if (block.Pos >= block.Ende && !BlockFuellen(block)) return 0;
    // The usual piece lies whole in the block: shown where it stands, no copy.
    const char* anfang = block.Bytes.get() + block.Pos;
    bool vorschub = false;
    std::size_t laenge = BisZeilenvorschub(block, grenze, vorschub);
    if (vorschub || laenge == grenze) {
        stueck = std::string_view(anfang, laenge);
        return laenge;
    }
    // It runs past the block's end: gathered from the blocks that follow, up to the end of the file.
    puffer.assign(anfang, laenge);
    while (!vorschub && puffer.size() < grenze && BlockFuellen(block)) {
        anfang = block.Bytes.get() + block.Pos;
        laenge = BisZeilenvorschub(block, grenze - puffer.size(), vorschub);
        puffer.append(anfang, laenge);
    }
    stueck = puffer;
    return puffer.size();
}

int ZeileZeigen(Zeilenblock& block, std::string& puffer, std::string_view& zeile, int max) {
    // A line of max + 1 bytes at most, and never less than one byte per call.
    const std::size_t grenze = max > 0 ? static_cast<std::size_t>(max) + 1 : 1;
    const std::size_t laenge = StueckZeigen(block, puffer, zeile, grenze);
    // Shorter than the limit without a line feed: the bytes of a last line, which are no line.
    if (laenge == 0 || (laenge < grenze && zeile[laenge - 1] != '\n')) {
        zeile = {};
        puffer.clear();
        return 0;
    }
    return static_cast<int>(laenge);
}

std::optional<std::size_t> MusterPruefen(std::string_view text, std::string_view muster) {
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // A NUL inside the text ends it as the end of the text does.
        if (i >= text.size() || text[i] == '\0') return std::nullopt;
        if (muster[i] != '?' && muster[i] != text[i]) return std::nullopt;
    }
    return muster.size();
}

std::string ListenElement(std::string_view liste, int n) {
    Element e{0, liste.size()};
    if (n >= 1) {
        e = ElementAb(liste, 0);
        for (int nr = 1; nr < n && e.ende < liste.size(); ++nr) e = ElementAb(liste, e.ende + 1);
    }
    const std::size_t laenge = e.ende - e.anfang;
    return std::string(liste.substr(e.anfang, laenge < ListenElementBreite ? laenge : ListenElementBreite));
}

}  // namespace vako
