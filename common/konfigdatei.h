// The device configuration file: its path below the program-data folder and its lines as
// text mode gives them. Used by the configuration lookups of both libraries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace vako {

// Path of the device configuration file below the program-data folder.
std::string Geraetekonfiguration();

// Reads a file opened in binary with the meaning of text mode on every system: CR LF
// counts as LF and a Ctrl-Z ends the file.
class Textdatei {
public:
    // Lines come in pieces of at most this many characters.
    static constexpr std::size_t ZeileMax = 127;

    explicit Textdatei(std::FILE* datei) : datei_(datei) {}

    // The next line, its LF included, in pieces of at most ZeileMax characters; false at
    // the end of the file (a last line without line end is not read).
    bool Zeile(std::string& zeile);

private:
    int Zeichen();
    // The next byte of the file, EOF at its end; taken from pieces of the file read ahead,
    // not by one call of the C library per byte. Whoever reads the file itself afterwards
    // seeks it first.
    int Byte();

    std::FILE* datei_;
    bool ende_ = false;
    std::array<char, 4096> puffer_;
    std::size_t pos_ = 0;       // next byte of puffer_ not yet taken
    std::size_t fuellung_ = 0;  // bytes of puffer_ read from the file
    bool gelesen_ = false;      // a read found the end of the file (or failed): none follows
};

}  // namespace vako
