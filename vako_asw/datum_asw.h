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
// The same for a time whose hour and minute fields read as these numbers.
int MpIndexAusStundeMinute(int stunde, int minute, int* index, int tageswechsel, int periode);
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
