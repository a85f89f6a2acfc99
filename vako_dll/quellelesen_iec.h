// The IEC-form telegram reader of Vako_Dll.
#pragma once
#include <cstdio>
namespace vako::dll {
void QuelleLesenIEC(std::FILE* quelldatei);
}  // namespace vako::dll
