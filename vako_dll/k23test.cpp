// PLACEHOLDER until the unit is built.
#include "k23test.h"
namespace vako::dll {
int K23Pruefen(const char*) { return 0; }
}
