// The comma routines: decimal comma and one thousands point in right-aligned number texts,
// and the reading of a decimal text as a number. Used by the readers, printouts and tables
// of both libraries.
#pragma once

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
// nothing else. Then wert := GleitzahlWert(text), stellen := the digits behind its '.'
// (0 without one), and true; false for any other text, which is left to GleitzahlWert.
bool MesswertLesen(std::string_view text, double& wert, int& stellen);

}  // namespace vako
