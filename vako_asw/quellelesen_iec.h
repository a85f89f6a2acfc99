// The IEC-form telegram reader of Vako_Asw, its only reader: identification, configuration
// lookup, firmware check and the dispatch of every line through its code table.
// Called by QuelleLesen.
#pragma once

#include <cstdio>

namespace vako::asw {

// Reads the open telegram file to its end or its first error and closes it on every way
// out; results in the telegram data, the day list and Fehler/FehlerText.
void QuelleLesenIEC(std::FILE* quelldatei);

}  // namespace vako::asw
