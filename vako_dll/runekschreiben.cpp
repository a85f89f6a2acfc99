// PLACEHOLDER until the unit is built.
#include "runekschreiben.h"
namespace vako::dll {
void RunekSchreiben() {}
}
