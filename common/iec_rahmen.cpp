// The frame of the IEC-form readers: the line reader, the pattern test and the choice of
// one element of a ';' list. Used by the IEC readers of both libraries, the K-form
// reader and the page and table heads.
#include "iec_rahmen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "dateizugang.h"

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

// A kept block whose file stands at its start goes behind its bytes before it reads on.
bool DateiNachBlock(Zeilenblock& block) {
    if (!block.DateiVorn) return true;
    block.DateiVorn = false;
    return std::fseek(block.Datei, static_cast<long>(block.Ende), SEEK_SET) == 0;
}

// A kept block that has no room left reads on as any other block, its bytes still shown.
void NichtMehrBehalten(Zeilenblock& block) {
    block.Behalten = false;
    block.Vorschuebe = {};
    block.GesuchtBis = 0;
    block.VorschubNr = 0;
}

// Reads behind the kept bytes until `grenze` of them lie behind Pos or the file ends; a block
// whose room is full stops keeping.
void BehaltenNachlesen(Zeilenblock& block, std::size_t grenze) {
    while (block.Ende - block.Pos < grenze && !block.AmDateiende) {
        if (!block.Datei || !DateiNachBlock(block)) {
            block.AmDateiende = true;
            return;
        }
        if (block.Ende == block.Platz) {
            NichtMehrBehalten(block);
            return;
        }
        // All the room at once: a kept file is read whole in nearly every job, and a read of
        // at least the block's size goes straight into the block, not through the C library's
        // own buffer.
        const std::size_t frei = block.Platz - block.Ende;
        const std::size_t gelesen = std::fread(block.Bytes.get() + block.Ende, 1, frei, block.Datei);
        block.Ende += gelesen;
        if (gelesen < frei) block.AmDateiende = true;
    }
}

// The first line feed noted from Pos on, as an index of Bytes, for a Pos in the part searched
// before; the size of that part (GesuchtBis) when none is noted behind Pos.
std::size_t NotierterVorschub(Zeilenblock& block) {
    const std::vector<std::size_t>& lf = block.Vorschuebe;
    std::size_t& nr = block.VorschubNr;
    if (nr > 0 && lf[nr - 1] >= block.Pos) nr = 0;
    while (nr < lf.size() && lf[nr] < block.Pos) ++nr;
    return nr < lf.size() ? lf[nr] : block.GesuchtBis;
}

// The first line feed in the n bytes from Pos on (as an index of Bytes), or n + Pos when there
// is none. The part searched before is looked up; a new part is searched once and noted.
std::size_t ErsterVorschub(Zeilenblock& block, std::size_t n) {
    const std::size_t bis = block.Pos + n;
    std::size_t von = block.Pos;
    if (von < block.GesuchtBis) {
        const std::size_t lf = NotierterVorschub(block);
        if (lf < block.GesuchtBis && lf < bis) return lf;
        if (bis <= block.GesuchtBis) return bis;
        von = block.GesuchtBis;
    }
    const char* bytes = block.Bytes.get();
    const void* gefunden = std::memchr(bytes + von, '\n', bis - von);
    const std::size_t ende = gefunden ? static_cast<std::size_t>(static_cast<const char*>(gefunden) - bytes) : bis;
    // Noted only where it joins the part searched before, so that no line feed is missing there.
    if (von == block.GesuchtBis && block.Notieren) {
        if (gefunden) block.Vorschuebe.push_back(ende);
        block.GesuchtBis = gefunden ? ende + 1 : bis;
    }
    return ende;
}

// The next piece of a kept block, where it lies in the block: all of it is read in first.
std::size_t BehaltenesStueck(Zeilenblock& block, std::string_view& stueck, std::size_t grenze) {
    const std::size_t n = std::min(block.Ende - block.Pos, grenze);
    if (n == 0) return 0;
    const std::size_t lf = ErsterVorschub(block, n);
    const std::size_t laenge = lf < block.Pos + n ? lf + 1 - block.Pos : n;
    stueck = std::string_view(block.Bytes.get() + block.Pos, laenge);
    block.Pos += laenge;
    return laenge;
}

}  // namespace

bool BlockFuellen(Zeilenblock& block) {
    // Behind bytes from the file's start come others.
    if (block.Ende > 0) block.VomAnfang = false;
    block.Pos = 0;
    block.Ende = 0;
    if (!block.Datei) return false;
    if (!DateiNachBlock(block)) return false;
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
    block.AmDateiende = false;
    block.VorschubNr = 0;
    if (block.Behalten) {
        block.DateiVorn = block.Ende > 0;
        return;
    }
    block.DateiVorn = false;
    block.Ende = 0;
    block.VomAnfang = true;
}

void BehaltendZurueckspulen(Zeilenblock& block) {
    const std::int64_t groesse = block.Datei ? plattform::DateiGroesse(block.Datei) : -1;
    // The first bytes of the file as the block read them before: kept, not read a second time.
    const bool anfangDa = !block.Behalten && block.VomAnfang && block.Bytes && block.Ende > 0;
    const std::size_t anfang = anfangDa ? block.Ende : 0;
    // A fresh block given its file at the start has nothing to rewind.
    const bool ungelesen = !block.Behalten && block.VomAnfang && !block.Bytes;
    NichtMehrBehalten(block);
    if (groesse < 0 || static_cast<std::uint64_t>(groesse) >= BehaltenHoechstens) {
        Zurueckspulen(block);
        return;
    }
    // Room for whole reads of the block's size behind the file's bytes: the read that finds
    // the end needs no second one.
    const std::size_t platz = (static_cast<std::size_t>(groesse) / block.Groesse + 1) * block.Groesse;
    std::unique_ptr<char[]> bytes(new char[platz]);
    if (anfang > 0) std::memcpy(bytes.get(), block.Bytes.get(), anfang);
    if (anfang == 0 && !ungelesen) Zurueckspulen(block);
    block.Bytes = std::move(bytes);
    block.Platz = platz;
    block.Pos = 0;
    block.Ende = anfang;
    block.AmDateiende = false;
    block.VorschubNr = 0;
    // Where the size was asked the file may stand anywhere: it goes behind the kept bytes first.
    block.DateiVorn = anfang > 0;
    block.Behalten = true;
    block.Notieren = true;
}

void LetzterDurchgang(Zeilenblock& block) { block.Notieren = false; }

void VonVornZeigen(Zeilenblock& block) {
    const bool ganz = block.Behalten && block.AmDateiende;
    Zurueckspulen(block);
    // The kept bytes reach to the end the file had: no read at the end of this pass asks for more.
    if (ganz) block.AmDateiende = true;
}

bool GanzeDatei(Zeilenblock& block, std::string_view& inhalt) {
    inhalt = {};
    if (!block.Behalten) return false;
    BehaltenNachlesen(block, std::numeric_limits<std::size_t>::max());
    if (!block.Behalten) return false;
    inhalt = std::string_view(block.Bytes.get(), block.Ende);
    return true;
}

std::size_t StueckZeigen(Zeilenblock& block, std::string& puffer, std::string_view& stueck, std::size_t grenze) {
    puffer.clear();
    stueck = {};
    if (grenze == 0) grenze = 1;
    if (block.Behalten) {
        BehaltenNachlesen(block, grenze);
        if (block.Behalten) return BehaltenesStueck(block, stueck, grenze);
    }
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

std::string_view BisNul(std::string_view zeile) { return zeile.substr(0, std::min(zeile.find('\0'), zeile.size())); }

Zeilenblock& Telegrammleser::NeuerBlock() {
    Block = Zeilenblock(Quelldatei);
    return Block;
}

namespace {

// The length of the usual line of a kept file at Pos, with the whole limit read in, as
// ZeileZeigen takes it: in the part searched before, up to the line feed looked up; behind
// it in the last pass, which notes none, up to the next one. 0 for any other line.
std::size_t KurzeZeile(Zeilenblock& block, std::size_t grenze) {
    if (!block.Behalten || block.Ende - block.Pos < grenze) return 0;
    if (block.Pos < block.GesuchtBis) {
        const std::size_t lf = NotierterVorschub(block);
        if (lf < block.GesuchtBis && lf - block.Pos < grenze) return lf + 1 - block.Pos;
        return block.Pos + grenze <= block.GesuchtBis ? grenze : 0;
    }
    if (block.Notieren) return 0;
    const char* anfang = block.Bytes.get() + block.Pos;
    const void* lf = std::memchr(anfang, '\n', grenze);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfang) + 1 : grenze;
}

}  // namespace

int Telegrammleser::ZeileHolen(int max) {
    Zeilenblock& block = TelegrammBlock();
    const std::size_t grenze = max > 0 ? static_cast<std::size_t>(max) + 1 : 1;
    if (const std::size_t laenge = KurzeZeile(block, grenze); laenge > 0) {
        const char* anfang = block.Bytes.get() + block.Pos;
        block.Pos += laenge;
        Zeilenpuffer.clear();
        Zeiger = Lesezeiger(std::string_view(anfang, laenge));
        return static_cast<int>(laenge);
    }
    std::string_view zeile;
    const int laenge = ZeileZeigen(block, Zeilenpuffer, zeile, max);
    Zeiger = Lesezeiger(zeile);
    return laenge;
}

std::size_t Telegrammleser::StueckHolen(std::size_t grenze) {
    std::string_view stueck;
    const std::size_t laenge = StueckZeigen(TelegrammBlock(), Zeilenpuffer, stueck, grenze);
    Zeiger = Lesezeiger(stueck);
    return laenge;
}

bool Telegrammleser::KennungSuchen(std::string_view kennung, int max) {
    while (ZeileHolen(max) > 0) {
        const std::size_t p = BisNul(Zeiger.zeile).find(kennung);
        if (p != std::string_view::npos) {
            Zeiger.pos = p;
            return true;
        }
    }
    return false;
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
