// The IEC-form telegram reader of Vako_Dll: its code table, the dispatch of one line and
// the identification. QuelleLesen calls it for a telegram that does not begin with 'K'.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vako::dll {

// One entry of the code table: a line prefix ('?' = any one character), the bit it
// sets in GelesenMaske and the handler that reads the rest of the line.
struct Kennziffer {
    std::string Muster;
    void (*Handler)();
    int Bit;
};

inline constexpr int KennzifferAnzahl = 35;
// Name, time, date, day-change hour and data block must all have been read.
inline constexpr int PflichtMaske = 0x1F0;
inline constexpr int AktZstBit = 0x1;

// Entry 0 holds the data-block list; it keeps the last non-empty list from job to job.
extern std::array<Kennziffer, KennzifferAnzahl> KennzifferTabelle;
// Entry 0 back to "Par", as in a freshly loaded library.
void KennzifferTabelleZuruecksetzen();

// Reads the telegram from the open, rewound file to its end or its first error; the
// caller closes the file.
void QuelleLesenIEC(std::FILE* quelldatei);
// The patterns of the code table for the chosen variant, taken once for the lines of a
// telegram (the table and the variant stay as they are while its lines are read).
class Musterwahl {
public:
    Musterwahl();
    Musterwahl(const Musterwahl&) = delete;  // the patterns may show the elements kept here
    Musterwahl& operator=(const Musterwahl&) = delete;
    std::string_view operator[](std::size_t i) const { return muster_[i]; }

private:
    std::array<std::string, KennzifferAnzahl> elemente_;
    std::array<std::string_view, KennzifferAnzahl> muster_;
};

// Hands one line to the first entry of the code table whose pattern it begins with.
void ZeileAuswerten(std::string_view zeile);
// The same with the patterns taken before.
void ZeileAuswerten(std::string_view zeile, const Musterwahl& muster);
// Device type, class and firmware from the identification at the reader's cursor,
// which stands on the '/' of "/QJX".
void GeraeteKennungLesen();

}  // namespace vako::dll
