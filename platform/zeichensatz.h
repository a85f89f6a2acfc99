// Windows-1252, the character set of every text the libraries read and write, and UTF-8,
// the one of Linux file names and terminals. Used by the file access of the platform layer
// (paths), the program-data folder and the terminal of the vako tool.
#pragma once

#include <string>
#include <string_view>

namespace vako::plattform {

// Windows-1252 text as UTF-8. The five bytes that Windows-1252 leaves free (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows maps them,
// so every byte has its character and the way back gives the same bytes.
std::string Cp1252NachUtf8(std::string_view text);

// UTF-8 text as Windows-1252; false (and `aus` unusable) when the text is no valid UTF-8
// or holds a character that Windows-1252 cannot hold.
bool Utf8NachCp1252(std::string_view text, std::string& aus);

// True when every byte is below 0x80: the same text in both character sets.
bool NurAscii(std::string_view text);

}  // namespace vako::plattform
