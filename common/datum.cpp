// PLACEHOLDER: replaced by the date unit.
#include "datum.h"
namespace vako {
int Wochentag(std::string_view) { return 1; }
DateizeitText DateiZeit(std::FILE*) { return {}; }
}
