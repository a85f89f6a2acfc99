// The messages that several units of both libraries set in FehlerText.
// A unit's own field messages stay in that unit.
#pragma once

namespace vako::meldung {

inline constexpr const char* QuelleNichtOffen = "Quell-Datei kann nicht geöffnet werden";
inline constexpr const char* ZielNichtOffen = "Ziel-Datei kann nicht geöffnet werden";
inline constexpr const char* KeineMesswerte = "Keine Meßwerte vorhanden";
inline constexpr const char* QuelleUnvollstaendig = "Quell-Datei unvollständig";
inline constexpr const char* KeinPlvw = "Funktion für PLVW nicht vorhanden";
inline constexpr const char* InternerFehler = "Interner Fehler aufgetreten";

}  // namespace vako::meldung
