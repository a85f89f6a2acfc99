// PLACEHOLDER until the unit is built.
#include "quellelesen_iec.h"
#include "iec_leser.h"
namespace vako::dll {
IecLeser gIecLeser;
void QuelleLesenIEC(std::FILE*) {}
}
