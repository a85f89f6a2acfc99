// PLACEHOLDER until the unit is built.
#include "excelschreiben.h"
namespace vako::dll {
void ExcelSchreiben() {}
}
