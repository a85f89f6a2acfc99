// The line checksum test of one K-form line.
#pragma once

namespace vako::dll {
int K23Pruefen(const char* zeile);
}  // namespace vako::dll
