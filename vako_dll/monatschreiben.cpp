// PLACEHOLDER until the unit is built.
#include "monatschreiben.h"
namespace vako::dll {
void MonatSchreiben() {}
}
