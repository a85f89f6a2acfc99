// PLACEHOLDER until the unit is built.
#include "quellelesen_k.h"
namespace vako::dll {
void QuelleLesenK(std::FILE*) {}
}
