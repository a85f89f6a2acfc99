// PLACEHOLDER until the unit is built.
#include "iec_leser.h"
namespace vako::dll {
void WertekopfLesen() {}
void AktZstLesen() {}
void VormAsLesen() {}
void VormZstLesen() {}
void VormZstAsLesen() {}
void VormMaxLesen() {}
}
