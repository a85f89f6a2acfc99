// The frame of the IEC-form readers of both libraries: the line reader, the pattern
// test and the choice of one element of a ';' list.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace vako {

// One line of the file into `puffer`, its line end included; returns its length,
// 0 at the end of the file (a last line without line feed is not read). A line
// longer than max + 1 bytes comes back in pieces.
int ZeileLesen(std::FILE* datei, std::string& puffer, int max);
// Position in `text` behind the matched pattern ('?' matches any one character but
// the end of the text), or nothing.
std::optional<std::size_t> MusterPruefen(std::string_view text, std::string_view muster);
// The n-th element (from 1) of a ';' list; the last for n beyond; the whole list for
// n < 1; cut to 11 characters.
std::string ListenElement(std::string_view liste, int n);

}  // namespace vako
