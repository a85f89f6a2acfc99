// Fuzz target: a telegram read by Vako_Asw and run through every export, once in a fresh
// library and once after jobs on other loggers. Built by fuzz/CMakeLists.txt.
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    vakofuzz::Arbeitsordner();
    vakofuzz::AswTelegrammPruefen(daten, groesse);
    return 0;
}
