// The choice of the value formats from the scale factor and the measuring-period table.
// Used by the readers (scale, period code) and by every writer of values.
#pragma once

namespace vako::dll {

// Sets Wertformat5/9/11 of the telegram data and returns the number of decimals.
int ZahlFormatWaehlen(double faktor);
// Sets Messperiode and MpText from MpProTag; 255 for a code outside the table.
int MessperiodeSetzen();

}  // namespace vako::dll
