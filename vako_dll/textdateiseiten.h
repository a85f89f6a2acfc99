// The page table of a text file: page starts and lengths between form feeds.
#pragma once

namespace vako::dll {
int TextDateiSeiten(const char* pfad, unsigned char* seitentabelle);
}  // namespace vako::dll
