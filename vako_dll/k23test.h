// The line checksum test of one K-form line, answered by the export K23Test.
// Also the one place of the checksum scheme's addend.
#pragma once

namespace vako::dll {

// The fixed addend of the devices' line checksum. Its true value is not known here:
// this is a stand-in of three digits. Set the devices' value here, in this one place.
inline constexpr int K23Summand = 100;

// Line length that the test accepts: 14 fields of 12 characters, without the CR.
inline constexpr int K23Zeilenlaenge = 168;

// 0: not 168 characters, or no complete "K23" field in them; otherwise 0x100, plus
// 0x10 when the checksum matches, plus the low four bits of the field's last character.
int K23Pruefen(const char* zeile);

}  // namespace vako::dll
