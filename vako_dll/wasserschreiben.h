// The water-values report of a telegram with water days (K16) and no load profile.
// Written by AuswertungMonat and AuswertungLast.
#pragma once

#include <string>
#include <string_view>

namespace vako::dll {

// Writes the report to the job's Ziel; failures in Fehler/FehlerText.
void WasserSchreiben();
// The unit up to its first blank in square brackets, "/h" added for a rate: "[m3/h]".
std::string EinheitKlammern(std::string_view einheit, int proStunde);

}  // namespace vako::dll
