// PLACEHOLDER until the unit is built.
#include "einlesungabschliessen.h"
namespace vako::dll {
void EinlesungAbschliessen() {}
}
