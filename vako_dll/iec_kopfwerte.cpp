// The header values of an IEC-form telegram: error code, version, day-change hour, device
// name, battery, device date and time, code 30. and the zone changes of code 27.
// Handlers of the code table of the IEC-form reader; they read through gIecLeser.Zeiger.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "auftrag.h"
#include "feldleser.h"
#include "iec_leser.h"
#include "telegrammdaten.h"

namespace vako::dll {

namespace {

constexpr const char* FehlerFCode = "Fehler bei FCode";
constexpr const char* FehlerVersion = "Fehler bei Vers 0.2.";
constexpr const char* FehlerTgw = "Fehler bei TGW";
constexpr const char* FehlerName = "Fehler bei Name";
constexpr const char* FehlerDatum = "Fehler bei akt. Datum";
constexpr const char* FehlerZeit = "Fehler bei akt. Zeit";
constexpr const char* FehlerDatumZeit = "Fehler bei akt. Datum/Zeit 30.";
constexpr const char* FehlerZeitzone = "Fehler in der Kennziffer 27.(";

constexpr int TageswechselMax = 24;
constexpr std::size_t DatumBreite = 8;

// The text up to the delimiter, cut or blank-padded to the width, into `ziel`; the
// message and nothing stored when it cannot be read.
bool TextLesen(char trenner, int breite, std::string& ziel, const char* meldung) {
    std::string feld;
    if (FeldLesen(gIecLeser.Zeiger, feld, trenner) != Gelesen) {
        FehlerSetzen(meldung);
        return false;
    }
    RechtsAuffuellen(feld, breite);
    ziel = feld;
    return true;
}

// A battery change date must not take the value's end or the line end into it.
bool IstWechseldatum(std::string_view text) {
    for (char c : text)
        if (c == ')' || c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

// Result of reading one change point of code 27.
enum class Wechselpunkt { Gelesen, KeinerMehr, Fehler };

// One change point: the token before the date (passed over), the date and the flag. The
// flag is only looked at: the next point's first read passes over it.
Wechselpunkt WechselpunktLesen(ZeitzonenEintrag& eintrag) {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string feld;
    if (FeldLesen(z, feld, ';') != Gelesen) return Wechselpunkt::KeinerMehr;
    if (FeldLesen(z, feld, ';') != Gelesen) return Wechselpunkt::Fehler;
    // A longer token is no YY-MM-DD date; its first 8 characters are kept.
    if (feld.size() > DatumBreite) feld.resize(DatumBreite);
    eintrag.WechselDatum = feld;
    Lesezeiger flagZeiger = z;
    if (FeldLesenZweiTrenner(flagZeiger, feld, ';', ')') != Gelesen || feld.size() != 1) {
        eintrag.WechselDatum.clear();
        return Wechselpunkt::Fehler;
    }
    const char flag = feld[0];
    eintrag.ZoneBisher = flag >= '0' && flag <= '9' ? flag - '0' : 0;
    return Wechselpunkt::Gelesen;
}

}  // namespace

void FCodeLesen() { TextLesen(')', 3, gTelegramm.FCode, FehlerFCode); }

void VersionLesen() {
    std::string& version = gTelegramm.Version;
    if (TextLesen(';', 6, version, FehlerVersion) && version[5] == ' ') version.resize(5);
}

void NameLesen() { TextLesen(')', 14, gTelegramm.Geraetename, FehlerName); }

void DatumLesen() { TextLesen(')', 8, gTelegramm.GeraeteDatum, FehlerDatum); }

void ZeitLesen() { TextLesen(')', 8, gTelegramm.GeraeteZeit, FehlerZeit); }

void DatumZeitLesen() { TextLesen(')', 15, gTelegramm.DatumZeit30, FehlerDatumZeit); }

void TgwLesen() {
    std::string feld;
    if (FeldLesen(gIecLeser.Zeiger, feld, ')') != Gelesen) {
        FehlerSetzen(FehlerTgw);
        return;
    }
    gTelegramm.Tageswechsel = GanzzahlLesen(feld);
    if (gTelegramm.Tageswechsel < 0 || gTelegramm.Tageswechsel > TageswechselMax) FehlerSetzen(FehlerTgw);
}

void BatterieLesen() {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string feld;
    if (FeldLesen(z, feld, ';') != Gelesen) return;
    RechtsAuffuellen(feld, 5);
    gTelegramm.BattKap = feld;
    if (ZeichenLesen(z, feld, 8) != Gelesen) return;
    if (IstWechseldatum(feld)) gTelegramm.BattWechsel = feld;
}

void ZeitzoneLesen() {
    Lesezeiger& z = gIecLeser.Zeiger;
    Zeitzonentabelle& tabelle = gTelegramm.Zeitzonen;
    // Two characters that carry nothing for the evaluation, never past the line's end.
    for (int i = 0; i < 2 && !z.AmEnde(); ++i) z.Holen();
    std::string zone;
    if (FeldLesenZweiTrenner(z, zone, ';', ')') != Gelesen) {
        FehlerSetzen(FehlerZeitzone);
        return;
    }
    if (zone == "0") tabelle.GeraeteZone = 0;
    else if (zone == "1") tabelle.GeraeteZone = 1;
    for (ZeitzonenEintrag& eintrag : tabelle.Eintrag) {
        const Wechselpunkt w = WechselpunktLesen(eintrag);
        if (w == Wechselpunkt::KeinerMehr) return;
        if (w == Wechselpunkt::Fehler) {
            FehlerSetzen(FehlerZeitzone);
            return;
        }
    }
}

}  // namespace vako::dll
