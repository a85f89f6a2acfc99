// The device configuration lookup: which data blocks a device type delivers and the
// channel name of each. Called by the IEC-form reader right after the identification.
#pragma once

#include <string>

#include "konfigdatei.h"

namespace vako::dll {

// Path of the device configuration file below the program-data folder (shared).
using vako::Geraetekonfiguration;

// Adds the codes of the blocks of the device type's section that the telegram holds to
// KanDatenNr and their channel names to KanName. Leaves the telegram file at its start
// when it scanned it.
void GeraeteKonfigLesen();

}  // namespace vako::dll
