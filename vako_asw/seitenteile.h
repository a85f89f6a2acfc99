// The page parts of the Vako_Asw printouts: page headers, channel and column headers,
// page footer, firmware note and month tail, and the channel texts they print.
// Used by the load-profile, month and logbook printouts; each part appends its lines to `aus`.
#pragma once

#include <string>
#include <string_view>

namespace vako::asw {

class KanalTag;

// The channel function text of a Funktion code 0..15 ("---" for any other code).
std::string_view KanalFunktionsText(int funktion);
// "NE", "E" or "Er" of an Art code 0..2 ("?" for any other code).
std::string_view KanalArtText(int art);

// A line end of the printouts: CR LF.
inline constexpr std::string_view Zeilenendetext = "\r\n";
inline void Zeilenende(std::string& aus) { aus += Zeilenendetext; }
// 68 '-' and a line end.
void Strichlinie(std::string& aus);

// Page header of the load-profile printout: heading, title with the month of `datum`
// (YY-MM-DD, the block's first day), identification lines of channel `kanal`.
void AswLastKopfSchreiben(std::string& aus, std::string_view datum, int seite, int kanal);
// Page header of the logbook printout, titled with KanName and DD.MM.YY of `datum`.
void LogbuchKopfSchreiben(std::string& aus, std::string_view datum, int seite, bool eichpflichtig);
// Page header of the month printout with the channel table.
void AswMonatKopfSchreiben(std::string& aus, std::string_view datum, int seite);
// Page footer: nothing for page 0; the special-events text when `vorkommnis` is set.
void AswSeitenFussSchreiben(std::string& aus, int seite, unsigned char vorkommnis);
void AswSeitenFussEinfachSchreiben(std::string& aus, int seite);
// The firmware note for a page whose date (YY-MM-DD or YYMMDD) lies on or after 29.02.2012,
// when the device has the firmware date error; no line end.
void FwKorrekturHinweisSchreiben(std::string& aus, int seite, std::string_view datum);
// The month tail: billing-period maxima and amounts, the computed month amount, battery.
// `ende` (page break or end of the printout) changes nothing.
void AswMonatFussSchreiben(std::string& aus, std::string_view zeitstempel, int ende);
// Channel header of the load-profile printout.
void AswLastKanalKopfSchreiben(std::string& aus, int kanal);
void AswMonatSpaltenKopfSchreiben(std::string& aus);
// Column header " Zeit" and Monday .. Sunday of the calendar week that holds `tag`.
void AswLastSpaltenKopfSchreiben(std::string& aus, const KanalTag& tag);
// The same for the day that KanalTag::Erster of the day list gives (nothing without days).
void AswLastSpaltenKopfSchreiben(std::string& aus);
void LogbuchSpaltenKopfSchreiben(std::string& aus);

}  // namespace vako::asw
