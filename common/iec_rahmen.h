// The frame of the IEC-form readers of both libraries: the line reader, the pattern
// test and the choice of one element of a ';' list.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feldleser.h"

namespace vako {

// One line of the file into `puffer`, its line end included; returns its length,
// 0 at the end of the file (a last line without line feed is not read). A line
// longer than max + 1 bytes comes back in pieces.
int ZeileLesen(std::FILE* datei, std::string& puffer, int max);

// Bytes of a file read ahead in large blocks, for a reader that takes many lines from
// it. The file's own position stands behind the block (or, for a block that keeps its bytes,
// where DateiVorn tells it to be sought again): whoever seeks the file goes through
// Zurueckspulen, or drops the block, so that no byte read ahead is taken again.
struct Zeilenblock {
    static constexpr std::size_t StandardGroesse = 64 * 1024;  // a year of values is some 100 KB

    std::FILE* Datei = nullptr;
    std::size_t Groesse = StandardGroesse;  // bytes per read (at least 1), fixed from the first read on
    std::unique_ptr<char[]> Bytes;          // Groesse bytes, made at the first read
    std::size_t Pos = 0;                    // next byte of Bytes not yet taken
    std::size_t Ende = 0;                   // bytes of Bytes read from the file
    // Bytes holds the file from its start and the file stands behind them: true from a rewind
    // (or for a file its reader was given at its start) up to the second read.
    bool VomAnfang = false;

    // A block that keeps its bytes (BehaltendZurueckspulen) holds the file from its start in
    // Bytes (Platz bytes of room) and knows the line feeds it has searched: read again after
    // Zurueckspulen, it needs neither the file nor a search for those bytes.
    bool Behalten = false;
    std::size_t Platz = 0;
    bool DateiVorn = false;    // the file may not stand behind Bytes (at its start, say): seek before reading
    bool AmDateiende = false;  // a read of this pass found the end of the file
    std::vector<std::size_t> Vorschuebe;  // every line feed in [0, GesuchtBis), ascending
    std::size_t GesuchtBis = 0;
    std::size_t VorschubNr = 0;           // the first entry of Vorschuebe not before Pos
    bool Notieren = true;                 // false once no pass after this one reads the bytes again

    Zeilenblock() = default;
    explicit Zeilenblock(std::FILE* datei, std::size_t groesse = StandardGroesse)
        : Datei(datei), Groesse(groesse > 0 ? groesse : 1) {}
};

// Reads the next bytes of the file into the block (Pos 0); false at the end of the file.
bool BlockFuellen(Zeilenblock& block);
// The file back to its start, the bytes read ahead dropped; a block that keeps its bytes keeps
// them and gives them again from its start (the file stays at its start until the block
// reads on behind them).
void Zurueckspulen(Zeilenblock& block);
// Zurueckspulen, and from here on the block keeps every byte it reads, for a reader that reads
// the file twice. The file's size is asked first, so that the room is made once; a file that
// is larger than BehaltenHoechstens, or whose size is unknown, is read as before. Bytes read
// from the file's start (VomAnfang) are kept as they are, not read again. One who reads the
// file itself meanwhile goes through Zurueckspulen first, as with every block.
inline constexpr std::size_t BehaltenHoechstens = std::size_t{16} << 20;
void BehaltendZurueckspulen(Zeilenblock& block);
// The whole file as a block that keeps its bytes holds it, read in to its end: true with
// `inhalt` showing it, for a scan that looks only for a few lines. False when the block does
// not keep its bytes, or stops keeping them as the file has grown past its room. Pos stays.
bool GanzeDatei(Zeilenblock& block, std::string_view& inhalt);
// The pass that reads now is the last one: the line feeds it finds are not noted any more.
// A rewind after it still reads right, only by searching again.
void LetzterDurchgang(Zeilenblock& block);
// The next piece of the file: its bytes up to and including the next line feed, at most
// `grenze` of them (0 counts as 1), as fgets reads them with a size of grenze + 1; at the end of
// the file the bytes before it. Returns the piece's length, 0 only at the end of the file.
// `stueck` shows the piece where it lies in the block, or in `puffer` when it runs past the
// block's end; it stays valid until the next read from the block or change of `puffer`.
std::size_t StueckZeigen(Zeilenblock& block, std::string& puffer, std::string_view& stueck, std::size_t grenze);
// The line that ZeileLesen(block.Datei, ..., max) would give at this place, shown by `zeile`
// as StueckZeigen shows a piece; 0 at the end of the file with `zeile` empty.
int ZeileZeigen(Zeilenblock& block, std::string& puffer, std::string_view& zeile, int max);
// Zurueckspulen for a reader that takes each byte of its file once: a block that keeps its bytes
// and has found the end of the file gives them again with no read at the end for more, so that
// a file grown meanwhile is not read on.
void VonVornZeigen(Zeilenblock& block);

// The text of a line up to an embedded NUL, as every test of the readers sees it.
std::string_view BisNul(std::string_view zeile);

// The working frame of an IEC-form reader: the telegram, its bytes read ahead and the line
// in work with the cursor over it.
struct Telegrammleser {
    std::FILE* Quelldatei = nullptr;
    Zeilenblock Block;         // the bytes of Quelldatei read ahead
    std::string Zeilenpuffer;  // the line in work when it does not lie whole in the block
    Lesezeiger Zeiger;         // over the line in work; behind the matched pattern in a handler

    // The block of the telegram file; a fresh one when Quelldatei is no longer the file it
    // was read from. Whoever opens another file as Quelldatei drops the block too (Block = {}),
    // as a new file may get the address of a closed one.
    Zeilenblock& TelegrammBlock() { return Block.Datei == Quelldatei ? Block : NeuerBlock(); }
    // The fresh block of TelegrammBlock, made out of line: the check above is made per line.
    Zeilenblock& NeuerBlock();
    // The next line (pieces of at most max + 1 characters, as ZeileLesen takes them) with the
    // cursor at its start; its length, 0 at the end of the file.
    int ZeileHolen(int max);
    // The next piece as fgets takes it (at most grenze characters, a last line without line
    // feed too) with the cursor at its start; its length, 0 at the end of the file.
    std::size_t StueckHolen(std::size_t grenze);
    // Reads up to the first line that holds `kennung`; true with the cursor on it.
    bool KennungSuchen(std::string_view kennung, int max);
};

// Position in `text` behind the matched pattern ('?' matches any one character but
// the end of the text), or nothing.
std::optional<std::size_t> MusterPruefen(std::string_view text, std::string_view muster);
// The n-th element (from 1) of a ';' list; the last for n beyond; the whole list for
// n < 1; cut to ListenElementBreite characters, the width of the element buffer the heads
// print from.
inline constexpr std::size_t ListenElementBreite = 11;
std::string ListenElement(std::string_view liste, int n);

// The bytes from the reader's next line on when its ZeileHolen(max) would take that line
// straight from them: the last pass over a kept file with the whole limit read in. Empty when
// ZeileHolen would go another way. For a reader that knows the form of the line to come.
inline std::string_view ZeilenVoraus(Telegrammleser& leser, int max) {
    const Zeilenblock& block = leser.TelegrammBlock();
    const std::size_t grenze = max > 0 ? static_cast<std::size_t>(max) + 1 : 1;
    if (!block.Behalten || block.Notieren || block.Pos < block.GesuchtBis || block.Ende - block.Pos < grenze)
        return {};
    return std::string_view(block.Bytes.get() + block.Pos, block.Ende - block.Pos);
}
// Takes the first n bytes of ZeilenVoraus as the lines that ZeileHolen takes there one by one,
// with the cursor at the start of the last of them, its last `letzte` bytes: each line reaches
// to its first line feed and lies within the limit, with the whole limit read in behind its start.
inline void VorausNehmen(Telegrammleser& leser, std::size_t n, std::size_t letzte) {
    Zeilenblock& block = leser.TelegrammBlock();
    block.Pos += n;
    leser.Zeiger = Lesezeiger(std::string_view(block.Bytes.get() + block.Pos - letzte, letzte));
    leser.Zeilenpuffer.clear();
}

}  // namespace vako
