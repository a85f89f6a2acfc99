// Conversion between Windows-1252 and UTF-8 by the table of the bytes 0x80 to 0x9F; the
// bytes 0xA0 to 0xFF are the Latin-1 characters of the same number.
// Used by the file access (Linux paths), the program-data folder and the vako terminal.
#include "zeichensatz.h"

#include <array>

namespace vako::plattform {

namespace {

// Characters of the bytes 0x80 .. 0x9F; the free bytes stand for themselves.
constexpr std::array<char32_t, 32> Zeichen80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ZeichenVon(unsigned char b) { return b >= 0x80 && b < 0xA0 ? Zeichen80[b - 0x80] : b; }

void Utf8Anhaengen(std::string& aus, char32_t z) {
    if (z < 0x80) {
        aus += static_cast<char>(z);
    } else if (z < 0x800) {
        aus += static_cast<char>(0xC0 | (z >> 6));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (z >> 12));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// The byte of a character; -1 when Windows-1252 has none.
int ByteVon(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<int>(z);
    for (std::size_t i = 0; i < Zeichen80.size(); ++i)
        if (Zeichen80[i] == z) return static_cast<int>(0x80 + i);
    return -1;
}

// The next character of UTF-8 text at `i` (moved behind it); false for a malformed,
// overlong or surrogate sequence.
bool Utf8Lesen(std::string_view text, std::size_t& i, char32_t& z) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    int folge = 0;
    char32_t kleinster = 0;
    if (b < 0x80) { z = b; ++i; return true; }
    if (b >= 0xC2 && b < 0xE0) { z = b & 0x1F; folge = 1; kleinster = 0x80; }
    else if (b >= 0xE0 && b < 0xF0) { z = b & 0x0F; folge = 2; kleinster = 0x800; }
    else if (b >= 0xF0 && b < 0xF5) { z = b & 0x07; folge = 3; kleinster = 0x10000; }
    else return false;
    if (text.size() - i <= static_cast<std::size_t>(folge)) return false;
    for (int k = 1; k <= folge; ++k) {
        const unsigned char f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((f & 0xC0) != 0x80) return false;
        z = (z << 6) | (f & 0x3F);
    }
    if (z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z < 0xE000)) return false;
    i += static_cast<std::size_t>(folge) + 1;
    return true;
}

}  // namespace

bool NurAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string Cp1252NachUtf8(std::string_view text) {
    if (NurAscii(text)) return std::string(text);
    std::string aus;
    aus.reserve(text.size() + text.size() / 2);
    for (char c : text) Utf8Anhaengen(aus, ZeichenVon(static_cast<unsigned char>(c)));
    return aus;
}

bool Utf8NachCp1252(std::string_view text, std::string& aus) {
    aus.clear();
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t z = 0;
        if (!Utf8Lesen(text, i, z)) return false;
        const int b = ByteVon(z);
        if (b < 0) return false;
        aus += static_cast<char>(b);
    }
    return true;
}

}  // namespace vako::plattform
