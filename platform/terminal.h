// The terminal of the vako tool: its arguments taken in the terminal's character set and
// handed on in Windows-1252, and answers shown in the terminal's character set.
// Used by tools/vako.cpp alone; the libraries know no terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vako::plattform {

struct Argument {
    std::string roh;   // the bytes as the program got them (a library path, say)
    std::string text;  // in Windows-1252
    bool gueltig = true;  // false: `text` lacks a character that Windows-1252 cannot hold
};

// The program's arguments after its name. Linux reads them in the character set of the
// locale (UTF-8 under a UTF-8 locale), Windows from the wide command line.
std::vector<Argument> Argumente(int argc, char** argv);

// The character set in which the terminal's texts are read and shown, for messages.
std::string TerminalZeichensatz();

// Writes a Windows-1252 text to standard output in the terminal's character set; a
// character that the terminal cannot show becomes '?'. On Windows a console gets the
// text as Unicode, redirected output the bytes of the ANSI code page.
void TerminalAusgeben(std::string_view text);

// Writes bytes to standard output as they are.
void BytesAusgeben(std::string_view bytes);

}  // namespace vako::plattform
