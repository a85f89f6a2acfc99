// The comma routines: decimal comma and one thousands point in right-aligned number texts.
// Used by the printouts and tables of both libraries.
#pragma once

#include <string>

namespace vako {

// Replaces the first '.' by ','.
void PunktZuKomma(std::string& text);
// German form of a right-aligned number text, in place, length unchanged.
void ZahlDeutsch(std::string& text);

}  // namespace vako
