// Eight characters of a text taken as one 64-bit word, the first in the lowest byte on the
// little-endian machines the word-wise paths are for, and the byte tests done on such a word.
// Used by the readers, the evaluation and the tables where they look at a text a word at a time.
#pragma once

#include <cstdint>
#include <cstring>

namespace vako::wortweise {

inline constexpr std::uint64_t Einsen = 0x0101010101010101ULL;
inline constexpr std::uint64_t HoheBits = 0x8080808080808080ULL;

// The eight bytes at z (which must all lie in the text).
inline std::uint64_t Wort(const char* z) {
    std::uint64_t w = 0;
    std::memcpy(&w, z, sizeof w);
    return w;
}

// The high bit of every byte of w that equals the byte of `muster` (one byte repeated, e.g.
// Einsen * '.'); above the first such byte a byte may be marked that is none, below it never.
constexpr std::uint64_t GleicheBytes(std::uint64_t w, std::uint64_t muster) {
    const std::uint64_t x = w ^ muster;
    return (x - Einsen) & ~x & HoheBits;
}

// GleicheBytes of the NUL.
constexpr std::uint64_t NulBytes(std::uint64_t w) { return GleicheBytes(w, 0); }
constexpr bool NulImWort(std::uint64_t w) { return NulBytes(w) != 0; }

}  // namespace vako::wortweise
