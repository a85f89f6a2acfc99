// PLACEHOLDER until the unit is built.
#include "textdateiseiten.h"
namespace vako::dll {
int TextDateiSeiten(const char*, unsigned char*) { return 0; }
}
