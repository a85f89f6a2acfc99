// Field readers: width routines and cursor readers that take fields out of a line.
// Used by the telegram readers of both libraries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vako {

// A cursor over one line. Reading at or behind the end of the line (or at an
// embedded NUL) fetches the NUL that ends the line; the cursor still moves on.
struct Lesezeiger {
    std::string_view zeile;
    std::size_t pos = 0;

    Lesezeiger() = default;
    explicit Lesezeiger(std::string_view z, std::size_t p = 0) : zeile(z), pos(p) {}
    // The character under the cursor without moving it; '\0' at the end.
    char Zeichen() const { return pos < zeile.size() ? zeile[pos] : '\0'; }
    // Fetches the character under the cursor and moves one place on.
    char Holen() {
        char c = Zeichen();
        ++pos;
        return c;
    }
    bool AmEnde() const { return pos >= zeile.size() || zeile[pos] == '\0'; }
    // The rest of the line from the cursor on (empty behind the end).
    std::string_view Rest() const { return pos < zeile.size() ? zeile.substr(pos) : std::string_view{}; }
};

// Result of the cursor readers.
inline constexpr int Gelesen = 0;
inline constexpr int Fehlgeschlagen = 1;

void RechtsAuffuellen(std::string& text, int breite);
void RechtsBuendig(std::string& text, int breite);
// Right-aligned to the width; a longer text loses surplus leading blanks only, never a
// digit of a reading.
void RechtsBuendigGanz(std::string& text, int breite);
// The same of `text` into `ziel` (which must not overlap it), without a copy in between.
void RechtsBuendigGanz(std::string& ziel, std::string_view text, int breite);
// The same into the characters at `ziel`, room for the width and for the text's length; the
// number of characters written.
std::size_t RechtsBuendigGanz(char* ziel, std::string_view text, int breite);
int FeldLesen(Lesezeiger& z, std::string& aus, char trenner);
int FeldLesenZweiTrenner(Lesezeiger& z, std::string& aus, char trenner1, char trenner2);
int ZeichenLesen(Lesezeiger& z, std::string& aus, int anzahl);
// ZeichenLesen without a copy: `aus` shows the characters in the cursor's line.
int ZeichenZeigen(Lesezeiger& z, std::string_view& aus, int anzahl);
int ZahlLesen(Lesezeiger& z, std::string& aus);
int ZahlLesenMitBlanks(Lesezeiger& z, std::string& aus);
int HexWortLesen(Lesezeiger& z, int* wert);
// Value of a hex digit of either case by byte; -1 for every other byte.
inline constexpr std::array<signed char, 256> HexZiffernwert = [] {
    std::array<signed char, 256> t{};
    for (auto& e : t) e = -1;
    for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'a' + 10);
    return t;
}();
// `anzahl` words in a row, as HexWortLesen reads them one by one, stored from the back:
// the first word read into ziel[anzahl - 1], the last into ziel[0]. Only when the line
// holds them all as hex digits; otherwise false with the cursor untouched and ziel
// overwritten, so that the caller clears it and reads word by word to fail where it fails.
bool HexWorteLesen(Lesezeiger& z, int32_t* ziel, std::size_t anzahl);
// True when every byte of the text is a hex digit, as HexWortLesen takes them.
bool NurHexZiffern(std::string_view text);

// The leading integer of a text as atoi reads it (white space, a sign, digits up to the
// first other character, none give 0), saturated at the 32-bit range instead of overflowing.
int GanzzahlLesen(std::string_view text);

}  // namespace vako
