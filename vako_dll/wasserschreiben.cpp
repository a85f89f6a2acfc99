// PLACEHOLDER until the unit is built.
#include "wasserschreiben.h"
namespace vako::dll {
void WasserSchreiben() {}
}
