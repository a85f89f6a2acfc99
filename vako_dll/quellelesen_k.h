// The K-form telegram reader.
#pragma once
#include <cstdio>
namespace vako::dll {
void QuelleLesenK(std::FILE* quelldatei);
}  // namespace vako::dll
