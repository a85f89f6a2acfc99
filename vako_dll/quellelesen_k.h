// The K-form telegram reader: its line reader, the 12-character field scan, the code
// table with the single-field handlers, and the state it shares with the K-form blocks.
// QuelleLesen calls it for a telegram whose first byte is 'K'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "feldleser.h"
#include "iec_rahmen.h"

namespace vako::dll {

// The reader and the blocks read lines with this max: a line holds at most 176 characters.
inline constexpr int KZeilenMax = 175;
// A field: "K", two digits of code, nine characters of content.
inline constexpr std::size_t KFeldBreite = 12;
// K01, K41, K02, K42, K11, K10, K18 and one of the blocks K15 / K16.
inline constexpr int KPflichtMaske = 0xFF0;

// Bytes of a telegram read ahead in blocks (64 KB unless Groesse says otherwise); the lines
// are taken from here, so the file is not read byte by byte. Only the reading that owns it
// may read its file meanwhile.
struct KBlock : Zeilenblock {};

struct KLeser {
    std::FILE* Quelldatei = nullptr;
    KBlock Block;              // the bytes of Quelldatei read ahead
    std::string Zeilenpuffer;  // the line in work when it does not stand whole in Block
    std::string_view Sicht;    // the line in work up to its end or first NUL, in Block or Zeilenpuffer
    Lesezeiger Zeiger;         // over Sicht; behind the code for a handler
    int GelesenMaske = 0;
    long ZeilenGelesen = 0;    // lines read so far; a block that reads on moves it
    bool ZeileVorgelesen = false;  // a K15/K16 block left the next line in the buffer
    bool K18Gelesen = false;       // the blocks take their day count from this telegram only

    // The line in work up to its end (or an embedded NUL), its CR included, LF dropped.
    // Only KNaechsteZeile changes it.
    std::string_view Zeile() const { return Sicht; }
};
extern KLeser gKLeser;

// Reads the whole telegram from the open, rewound file; the caller closes the file.
void QuelleLesenK(std::FILE* quelldatei);

// The next line up to and including its CR into `puffer`; LF bytes are dropped. Returns
// the number of characters stored; 0 at the end of the file, with `puffer` empty (the
// characters after the last CR are no line). A longer run without CR comes in pieces
// of max + 1 characters.
// This one reads no byte ahead of the line.
int ZeileLesenCR(std::FILE* datei, std::string& puffer, int max);
// The same from the bytes of `block`, which it refills from block.Datei as they run out.
int ZeileLesenCR(KBlock& block, std::string& puffer, int max);
// The same line shown by `zeile` (all its characters, NULs too): where it stands in the
// block when the block holds it whole (no copy), else in `puffer`. `zeile` is valid until
// the next read from the block or change of `puffer`.
// `ohneZeilenende`: bytes from block.Pos on, within those the block holds, that the caller
// knows to be neither CR nor LF; the search for the line end starts behind them. The
// line is the same.
int ZeileZeigen(KBlock& block, std::string& puffer, std::string_view& zeile, int max,
                std::size_t ohneZeilenende = 0);
// The next line of the telegram by the search for its end (see KNaechsteZeile).
int KZeileSuchen(std::size_t ohneZeilenende = 0);

// The line in work taken as KZeileDirekt takes it, for a caller that has looked at the bytes
// itself: the block is Quelldatei's and holds the `ohneZeilenende` bytes at its position and
// the CR right behind them, within the piece.
inline void KZeileNehmen(std::size_t ohneZeilenende, bool ohneNul) {
    KLeser& l = gKLeser;
    KBlock& b = l.Block;
    l.Zeilenpuffer.clear();
    const std::size_t laenge = ohneZeilenende + 1;
    const char* anfang = b.Bytes.get() + b.Pos;
    // The line up to its first NUL, looked for within the line alone.
    std::string_view sicht(anfang, laenge);
    if (!ohneNul) sicht = sicht.substr(0, sicht.find('\0'));
    // The LF of CR LF is dropped.
    b.Pos += laenge;
    if (b.Pos < b.Ende && b.Bytes[b.Pos] == '\n') ++b.Pos;
    ++l.ZeilenGelesen;
    l.Sicht = sicht;
    l.Zeiger = Lesezeiger(l.Sicht, 0);
}

// The line whose CR stands right behind the `ohneZeilenende` known bytes, within the piece:
// taken as the line in work as KZeileSuchen would take it, with no scan for its end.
// `ohneNul`: the known bytes hold no NUL either (digits, field characters), so the line
// needs no NUL search. False, with nothing changed, for any other line.
// Inline: the load-profile blocks take every line through it.
inline bool KZeileDirekt(std::size_t ohneZeilenende, bool ohneNul = false) {
    const KLeser& l = gKLeser;
    const KBlock& b = l.Block;
    const std::size_t stueck = static_cast<std::size_t>(KZeilenMax) + 1;
    if (b.Datei != l.Quelldatei || b.Pos >= b.Ende || ohneZeilenende >= b.Ende - b.Pos || ohneZeilenende >= stueck ||
        b.Bytes[b.Pos + ohneZeilenende] != '\r')
        return false;
    KZeileNehmen(ohneZeilenende, ohneNul);
    return true;
}

// Reads the next line of the telegram (gKLeser.Sicht) and sets the cursor to its first
// character; returns the line's length, 0 at the end of the file. `ohneZeilenende` as for
// ZeileZeigen, over the bytes of gKLeser.Block.
inline int KNaechsteZeile(std::size_t ohneZeilenende = 0) {
    return KZeileDirekt(ohneZeilenende) ? static_cast<int>(ohneZeilenende + 1) : KZeileSuchen(ohneZeilenende);
}

// Scans the fields of the line in the buffer.
void KZeileAuswerten();
// Looks up the field at `offset` of the line in the buffer and runs its handler.
void KFeldAuswerten(std::size_t offset);

// The standard decimal conversion: leading white space, a sign, digits up to the first
// other character; no digits give 0. Kept within the 32-bit range.
int32_t KZahl(std::string_view text);

// The single-field handlers; each reads from gKLeser.Zeiger.
void NameLesenK01();
void Name2LesenK41();
void DatumLesenK02();
void ZeitLesenK42();
void BatterieLesenK09();
void TgwLesenK11();
void SkalierungLesenK10();
void HspOrgLesenK18();
void AktZstLesenK03();
void KanalLesenK85();

}  // namespace vako::dll
