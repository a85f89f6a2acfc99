// PLACEHOLDER until the unit is built.
#include "lastschreiben.h"
namespace vako::dll {
void LastSchreiben() {}
}
