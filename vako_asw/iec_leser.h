// The working state of the IEC-form reader of Vako_Asw and the handlers of its code table.
// The reader's frame, the configuration lookup, the header and billing-period handlers and
// the data-block readers live in their own units and share this state.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "feldleser.h"
#include "iec_rahmen.h"

namespace vako::asw {

struct IecLeser : Telegrammleser {
    int GelesenMaske = 0;
    std::string Feldpuffer;  // the configuration line in work
    // The job uses only the day list: the blocks check their entries as ever, but build no
    // line or logbook nodes. Set for one reading by QuelleLesenIEC.
    bool NurTage = false;
};
extern IecLeser gIecLeser;

// Line limits: the dispatch pass, the data blocks, the scans of the whole telegram.
inline constexpr int DatenzeileMax = 240;
inline constexpr int BlockzeileMax = 1200;
inline constexpr std::size_t SuchzeileMax = 1199;

// The next line of the telegram (pieces of at most max + 1 characters, as ZeileLesen takes
// them) with the cursor at its start; its length, 0 at the end of the file.
int TelegrammzeileLesen(int max);
// The next piece of the telegram as fgets takes it (at most grenze characters, a last
// line without line feed too) with the cursor at its start; its length, 0 at the end.
std::size_t TelegrammstueckLesen(std::size_t grenze);
// The telegram back to its start; the next scan keeps what it reads, for the passes after it.
void TelegrammZurueckspulen();

// Header-value handlers.
void NameLesen();
void KuNrLesen();
void VersionLesen();
void ZltNrLesen();
void AsNrLesen();
void KanalInfoLesen();
void ZeitzoneLesen();
void ZeitLesen();
void DatumLesen();
void DatumZeitLesen();
void BatterieLesen();
void TgwLesen();
void FCodeLesen();

// Billing-period value handlers.
void Maximas76Lesen();
void Maximas77Lesen();
void Zst78Lesen();
void Zst79Lesen();
void Mengen724Lesen();

// The fields of a value list, or of a configuration line; overwritten by every split.
inline constexpr std::size_t FelderAnzahl = 6;
inline constexpr std::size_t FeldBreite = 23;
extern std::array<std::string, FelderAnzahl> Felder;
// Splits the text at the delimiter into Felder up to ')', CR or LF; the number of fields,
// 0 when the text ends before, holds more than six fields or a field of more than 23.
int FelderTeilen(std::string_view text, char trenner);

// Data block: its head, then the load profile or the logbook below it.
void WertekopfLesen();
void LastprofilLesen();
void LogbuchLesen();
// The stamp's date one day back when a faulty firmware wrote it (29.02.2012 to 2019).
void FwDatumKorrigieren(std::string& zeitstempel);

}  // namespace vako::asw
