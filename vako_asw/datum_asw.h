// The date and time routines that Vako_Asw has of its own; the shared ones of
// common/datum.h serve the rest. Used by the handlers, the nodes, the evaluation and the writers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "datum.h"

namespace vako::asw {

std::string DatumAusKompakt(std::string_view yymmdd);  // YY-MM-DD
std::string DatumKompakt(std::string_view datum);      // YYMMDD
// DD.MM.YYYY; the century "--" for a year text beginning with '-'.
std::string DatumLang(std::string_view datum);
// Period index of the time within the gas day; 1 when it counts from the day change
// of the day before. A period of 0 minutes or less counts as 60.
int MpIndexAusZeit(std::string_view zeit, int* index, int tageswechsel, int periode);
// The same for a time whose hour and minute fields read as these numbers; inline, as the
// load-profile printout takes it once a value.
inline int MpIndexAusStundeMinute(int stunde, int minute, int* index, int tageswechsel, int periode) {
    // A channel without a period (no code 7.2. line) counts in hours, as the printout does.
    const long long p = periode > 0 ? periode : 60;
    long long m = (static_cast<long long>(stunde) - tageswechsel) * 60 + minute;
    int ergebnis = 0;
    if (m < p) {
        // 1440 as often as needed to reach one period, in one step.
        m += (p - m + 1439) / 1440 * 1440;
        ergebnis = 1;
    }
    // m >= p > 0 here; within 32 bits the shorter division gives the same quotient.
    const long long quotient =
        m <= 0xFFFFFFFFLL ? static_cast<long long>(static_cast<unsigned>(m) / static_cast<unsigned>(p)) : m / p;
    if (index) *index = static_cast<int>(quotient);
    return ergebnis;
}
// HH:MM end time of period i; 1 when it lies on the next calendar day.
int MpZeitText(int i, std::string& aus, int tageswechsel, int periode);
int SekundenDesTages(std::string_view zeit);
int SekundenDerStunde(std::string_view zeit);
// The next calendar day, YY-MM-DD; day and month numbers out of range carry over.
std::string NaechsterTag(std::string_view datum);
// 1 = Monday .. 7 = Sunday. The calendar converts every date (out-of-range numbers carry
// over), so the 0 of a date that cannot be converted does not come.
int Wochentag(std::string_view datum);
// HH:MM:SS of the open file's modification time in local time; eight blanks when unknown.
std::string DateiZeit(std::FILE* datei);

}  // namespace vako::asw
