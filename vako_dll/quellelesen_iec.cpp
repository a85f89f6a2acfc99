// PLACEHOLDER until the unit is built.
#include "quellelesen_iec.h"
namespace vako::dll {
void QuelleLesenIEC(std::FILE*) {}
}
