// PLACEHOLDER until the unit is built.
#include "telegrammindex.h"
namespace vako::dll {
void IndexEintragSchreiben() {}
void IndexNeuSchreiben() {}
}
