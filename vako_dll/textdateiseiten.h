// The page table of a text file: page starts and lengths between form feeds.
// Used by the export TextFileSeiten, which lets the front end page through a printout.
#pragma once

namespace vako::dll {

// Splits the file at its form feeds (0x0C) and writes one entry per page into the
// caller's record from byte 8 on: int32 1-based start, int32 length (at most 65500),
// little-endian; at most 1000 entries, so the record must hold 8008 bytes. Returns the
// number of entries written; 0, with the record untouched, when the file cannot be read.
int TextDateiSeiten(const char* pfad, unsigned char* seitentabelle);

}  // namespace vako::dll
