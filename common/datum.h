// Date and time texts: YY-MM-DD day texts, printed short and long dates, month names,
// calendar steps, period indices of a gas day and the file time. Used by both libraries.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vako {

// Every routine reads only the characters of its text (up to a NUL inside it); a
// character missing from a short text is simply absent. Number fields are read as
// atoi does: characters 0-1, 3-4 and from 6 to the end.

// DD.MM.YY of a YY-MM-DD text.
std::string DatumKurz(std::string_view datum);
// DD.MM.YYYY, century by the first year character ('9' gives 19, else 20).
std::string DatumLang(std::string_view datum);
// The same text written at z, which has room for DatumLangRaum characters; returns its end.
// For a writer that puts a date in front of every row.
inline constexpr std::size_t DatumLangRaum = 10;
char* DatumLangSchreiben(char* z, std::string_view datum);
// "März 2024"; years below 99 are 20YY, 99 is 1999; a month outside 1..12 gives "?".
std::string MonatsName(std::string_view datum);
// AA-BB-CC to CC-BB-AA.
std::string DatumTauschen(std::string_view datum);
// The text's characters rearranged by a pattern: each digit 0-9 in `muster` stands for the
// character at that position of the text (left out when the text is shorter), any other
// character of the pattern for itself. DatumKurz is DatumUmstellen(datum, "67.34.01").
std::string DatumUmstellen(std::string_view datum, std::string_view muster);
// YY-MM-DD of a DDMMYY telegram date.
std::string DatumAusTelegramm(std::string_view ttmmjj);
// Whole periods of `messperiode` minutes in h hours (0 when the period is not positive).
int StundenZuMp(int stunden, int messperiode);
// Periods of the gas day completed at the time; returns 1 when the time counts in
// the gas day that began on the previous calendar day. The device type "PLV" counts
// a time before the day-change hour in its own calendar day.
int MpIndexAusZeit(std::string_view zeit, int* k, int tageswechsel, int messperiode,
                   std::string_view geraetetyp);
// HH:MM end time of period i of a gas day starting at the day-change hour.
std::string MpZeitText(int i, int tageswechsel, int messperiode);
// The same text appended to `aus`, for a writer that lists many periods.
void MpZeitAnhaengen(std::string& aus, int i, int tageswechsel, int messperiode);
// The previous calendar day, YY-MM-DD; years below 99 are 20YY, 99 is 1999.
// Day and month numbers out of range carry into the neighbouring month or year.
std::string VorigerTag(std::string_view datum);
// VorigerTag(datum) == vortag, for most days without making the text.
bool IstVorigerTag(std::string_view vortag, std::string_view datum);
// The following calendar day, YY-MM-DD, read and carried as VorigerTag does.
std::string NaechsterTag(std::string_view datum);
// YY-MM-01 of the following month.
std::string NaechsterMonatsErster(std::string_view datum);
// The next calendar day of a DD.MM.YY text.
std::string NaechsterTagPunkt(std::string_view datum);
// 1 = Monday .. 7 = Sunday.
int Wochentag(std::string_view datum);
// Negative when a is earlier than b, 0 when equal, positive when later.
int DatumVergleichen(std::string_view a, std::string_view b);

struct DateizeitText {
    std::string text = "        ";  // HH:MM:SS, eight blanks when the time cannot be had
    bool gueltig = false;
    bool sommerzeit = false;
};
// Modification time of an open file in local time.
DateizeitText DateiZeit(std::FILE* datei);

}  // namespace vako
