// The working state of the IEC-form reader of Vako_Dll and the handlers of its code
// table. The reader's frame and identification, the header handlers and the data-block
// handlers live in their own units and share this state.
#pragma once

#include <cstdio>
#include <string>

#include "feldleser.h"

namespace vako::dll {

struct IecLeser {
    std::FILE* Quelldatei = nullptr;
    std::string Zeilenpuffer;  // the line in work, with its line end
    Lesezeiger Zeiger;         // behind the matched pattern, over Zeilenpuffer
    int GelesenMaske = 0;
};
extern IecLeser gIecLeser;

// Header-value handlers.
void NameLesen();
void VersionLesen();
void ZeitLesen();
void DatumLesen();
void ZeitzoneLesen();
void DatumZeitLesen();
void BatterieLesen();
void TgwLesen();
void FCodeLesen();

// Data-block head with its day lines, current reading and month-change readings.
void WertekopfLesen();
void AktZstLesen();
void VormAsLesen();
void VormZstLesen();
void VormZstAsLesen();
void VormMaxLesen();

}  // namespace vako::dll
