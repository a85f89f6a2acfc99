// Fuzz target: an IEC-form telegram read and run through every evaluation export of Vako_Dll,
// once in a fresh library and once after jobs on other telegrams. Built by fuzz/CMakeLists.txt.
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse > 0 && daten[0] == 'K') return -1;  // read by the K-form reader: the kform target
    vakofuzz::TelegrammPruefen(daten, groesse);
    return 0;
}
