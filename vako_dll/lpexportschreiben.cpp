// PLACEHOLDER until the unit is built.
#include "lpexportschreiben.h"
namespace vako::dll {
void LpExportSchreiben() {}
}
