// The field readers and character routines that Vako_Asw has of its own; the shared
// readers of common/feldleser.h serve the rest. Used by the reader, its handlers and blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "feldleser.h"

namespace vako::asw {

// Text up to the delimiter (consumed), at most 39 characters; an empty field gives " ".
// 0 on success, 1 at the end of the line or when no delimiter comes within 40 characters.
int FeldLesen(Lesezeiger& z, std::string& aus, char trenner);
// Text up to the first ';', ')' or CR (consumed), at most 23 characters; empty allowed.
int FeldLesenBisEnde(Lesezeiger& z, std::string& aus);
// FeldLesen and FeldLesenBisEnde without a copy: `aus` shows the field in the cursor's line
// (valid as long as that line is; " " for an empty field of FeldZeigen).
int FeldZeigen(Lesezeiger& z, std::string_view& aus, char trenner);
int FeldZeigenBisEnde(Lesezeiger& z, std::string_view& aus);
// Position of the first decimal digit in the text, its length when there is none.
std::size_t ErsteZiffer(std::string_view text);
// 0..15 for a hex digit of either case; any other character gives some value 0..15.
int HexZiffer(char c);
int HexByte(std::string_view text);
// '^' 'e' -> 0xEA and apostrophe 'e' -> 0xE9, in place.
void AkzentErsetzen(std::string& text);

}  // namespace vako::asw
