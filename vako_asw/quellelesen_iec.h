// The IEC-form telegram reader of Vako_Asw, its only reader: identification, configuration
// lookup, firmware check and the dispatch of every line through its code table.
// Called by QuelleLesen.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vako::asw {

// Reads the open telegram file to its end or its first error and closes it on every way
// out; results in the telegram data, the day list and Fehler/FehlerText. With nurTage the
// days hold no lines and no logbook entries, for a job that prints none of them.
void QuelleLesenIEC(std::FILE* quelldatei, bool nurTage = false);

// One entry of the code table: a line prefix ('?' = any one character), the handler that
// reads the rest of the line and its bit (the low 16 bits enter GelesenMaske).
struct Kennziffer {
    std::string Muster;
    void (*Handler)();
    int Bit;
};

inline constexpr int KennzifferAnzahl = 19;
// Name, time, date, day-change hour and data block must all have been read.
inline constexpr int PflichtMaske = 0x1F0;
inline constexpr int GelesenBits = 0xFFFF;
// Entries that index jobs pass over: the billing-period values.
inline constexpr int IndexSprungMaske = 0xF0000;
// A data-block pattern holds at most this many characters.
inline constexpr std::size_t MusterBreite = 11;

// Entry 0 holds the data-block code; it keeps the last one from job to job.
extern std::array<Kennziffer, KennzifferAnzahl> KennzifferTabelle;
// KennzifferTabelleZuruecksetzen (telegrammdaten.h) puts entry 0 back to "Par".

// Hands one line to the first entry of the code table whose pattern it begins with.
void ZeileAuswerten(std::string_view zeile);
// Device type and identification number from the identification at the reader's cursor,
// which stands on the '/' of "/QJX".
void GeraeteKennungLesen();

}  // namespace vako::asw
