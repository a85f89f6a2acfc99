// The device configuration lookup and the firmware check of Vako_Asw: which data block the
// job evaluates, its channel name and the device type number; whether the device's stamps
// are one day late. Called by the IEC-form reader right after the identification.
#pragma once

namespace vako::asw {

// Chooses the first entry of the device type's section whose block the telegram holds (or
// the "/?99" entry for identification number 99) as KanDatenNr and KanName; may set
// GerTypNr. Leaves the telegram file at its start.
void GeraeteKonfigLesen();

// Runs every day-change line of the telegram and sets FwDatumFix for the firmware versions
// with the date error. Leaves the telegram file at its start.
void FirmwarePruefen();

}  // namespace vako::asw
