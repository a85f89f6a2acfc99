// PLACEHOLDER until the unit is built.
#include "iec_leser.h"
namespace vako::dll {
void NameLesen() {}
void VersionLesen() {}
void ZeitLesen() {}
void DatumLesen() {}
void ZeitzoneLesen() {}
void DatumZeitLesen() {}
void BatterieLesen() {}
void TgwLesen() {}
void FCodeLesen() {}
}
