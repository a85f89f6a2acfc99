// The working state of the IEC-form reader of Vako_Dll and the handlers of its code
// table. The reader's frame and identification, the header handlers and the data-block
// handlers live in their own units and share this state.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "feldleser.h"
#include "iec_rahmen.h"

namespace vako::dll {

struct IecLeser : Telegrammleser {
    int GelesenMaske = 0;
};
extern IecLeser gIecLeser;

// The block of the telegram file; a fresh one when Quelldatei is no longer the file it was
// read from. Whoever opens another file as Quelldatei drops the block too (Block = {}),
// as a new file may get the address of a closed one.
Zeilenblock& TelegrammBlock();
// The next line of the telegram (pieces of at most max + 1 characters, as ZeileLesen takes
// them) with the cursor at its start; its length, 0 at the end of the file.
int TelegrammzeileLesen(int max);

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
