// The comma routines: decimal comma and one thousands point in right-aligned number texts,
// and the reading of a decimal text as a number. Used by the readers, printouts and tables
// of both libraries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vako {

// Replaces the first '.' by ','.
void PunktZuKomma(std::string& text);
// German form of a right-aligned number text, in place, length unchanged.
void ZahlDeutsch(std::string& text);
// The leading floating value of a text as strtod reads it in the "C" locale, whatever the
// locale: blanks, a sign, then a decimal or 0x hexadecimal number, inf or nan; 0 when none.
double GleitzahlWert(std::string_view text);
// A reading as the day lists hold it: blanks, then a plain decimal of 1 to 15 digits and
// nothing else, read by MesswertLesen.
struct Messzahl {
    double Wert = 0.0;         // GleitzahlWert of the text
    int Stellen = 0;           // the digits behind its '.', 0 without one
    std::uint64_t Ziffern = 0;  // all its digits as one integer, for MesswertNachlesen
};
// Such a reading into `zahl`, and true; false for any other text, which is left to
// GleitzahlWert, and `zahl` stays as it was.
bool MesswertLesen(std::string_view text, Messzahl& zahl);
// MesswertLesen(text, zahl) for `zahl` read from `vorher` by MesswertLesen: a text of the
// same length as vorher, with its digits and '.' in the same places from the first character
// in which they differ, is read from that character on alone, as the next reading of a
// channel mostly differs from the one before in its last digits.
bool MesswertNachlesen(std::string_view text, std::string_view vorher, Messzahl& zahl);

}  // namespace vako
