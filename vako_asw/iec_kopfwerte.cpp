// The header values of a Vako_Asw telegram: identification values, billing-period number,
// channel descriptions, battery, device date, time, zone, day-change hour and error code.
// Handlers of the code table of the IEC-form reader; they read through gIecLeser.Zeiger.
#include <limits>
#include <string>
#include <string_view>

#include "auftrag.h"
#include "datum_asw.h"
#include "feldleser.h"
#include "feldleser_asw.h"
#include "iec_leser.h"
#include "telegrammdaten.h"
#include "zahltext.h"

namespace vako::asw {

namespace {

constexpr const char* FehlerFCode = "Fehler bei FCode";
constexpr const char* FehlerVersion = "Fehler bei Vers 0.2.";
constexpr const char* FehlerTgw = "Fehler bei TGW 94.";
constexpr const char* FehlerName = "Fehler bei Name 0.0";
constexpr const char* FehlerKuNr = "Fehler bei Ku-Nr 0.1";
constexpr const char* FehlerZltNr = "Fehler bei ZLT-Nr 0.4";
constexpr const char* FehlerAsNr = "Fehler bei ASNr 7.1.";
constexpr const char* FehlerKanNr = "Fehler bei KanNr 7.2.X";
constexpr const char* FehlerKanInfo = "Fehler bei KanInfo 7.2.";
constexpr const char* FehlerDatum = "Fehler bei akt. Datum 29.";
constexpr const char* FehlerZeit = "Fehler bei akt. Zeit 28.";
constexpr const char* FehlerZone = "Fehler bei akt.Zone 27.";
constexpr const char* FehlerDatumZeit = "Fehler bei akt. Datum/Zeit 30.";

constexpr int TageswechselMax = 23;
constexpr int AsNrMax = 99;
constexpr std::size_t EinheitBreite = 7;
constexpr std::size_t KompaktDatumBreite = 6;
constexpr std::size_t DatumBreite = 8;

enum class Ausrichtung { Links, Rechts };

// The text up to the delimiter, brought to its width, into `ziel`; the message and
// nothing stored when it cannot be read.
bool TextLesen(char trenner, int breite, Ausrichtung a, std::string& ziel, const char* meldung) {
    std::string feld;
    if (asw::FeldLesen(gIecLeser.Zeiger, feld, trenner) != Gelesen) {
        FehlerSetzen(meldung);
        return false;
    }
    if (a == Ausrichtung::Links) RechtsAuffuellen(feld, breite);
    else RechtsBuendig(feld, breite);
    ziel = feld;
    return true;
}

// The integer of the next field up to the delimiter; false when it cannot be read.
bool ZahlFeld(char trenner, int& wert) {
    std::string feld;
    if (asw::FeldLesen(gIecLeser.Zeiger, feld, trenner) != Gelesen) return false;
    wert = GanzzahlLesen(feld);
    return true;
}

// The channel index of a 7.2.X line from its channel character; -1 for none.
int KanalIndex(char zeichen) {
    int c = static_cast<signed char>(zeichen) - '1';
    // This type counts its channels on past four.
    if (gTelegramm.geraetetyp == "WJ4") {
        if (c >= 7) c -= 7;
        else if (c >= 4) c -= 4;
    }
    return c >= 0 && c < KanalAnzahl ? c : -1;
}

// The six fields of one channel description; false at the first that fails. Function and
// kind are kept as sent: the page parts show a placeholder for a code they have no text for.
bool KanalFelderLesen(KanalInfo& k) {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string feld;
    if (asw::FeldLesen(z, feld, ';') != Gelesen) return false;
    RechtsAuffuellen(feld, 20);
    k.Messpunkt = feld;
    if (!ZahlFeld(';', k.Funktion) || !ZahlFeld(';', k.Art)) return false;
    if (asw::FeldLesen(z, feld, ';') != Gelesen) return false;
    // The unit column holds seven characters.
    k.Einheit = feld == " " ? std::string("--") : feld.substr(0, EinheitBreite);
    if (!ZahlFeld(';', k.MpMaximum)) return false;
    return ZahlFeld(')', k.MpLastprofil);
}

}  // namespace

void FCodeLesen() { TextLesen(')', 3, Ausrichtung::Links, gTelegramm.fcode, FehlerFCode); }

void VersionLesen() {
    Telegrammdaten& t = gTelegramm;
    Lesezeiger& z = gIecLeser.Zeiger;
    if (!TextLesen(';', 6, Ausrichtung::Links, t.FabNr, FehlerVersion)) return;
    std::string feld;
    if (asw::FeldLesen(z, feld, ';') != Gelesen || ZahlLesen(z, feld) != Gelesen) {
        FehlerSetzen(FehlerVersion);
        return;
    }
    RechtsAuffuellen(feld, 5);
    t.firmware = feld;
    t.FirmwareZahl = static_cast<float>(GleitzahlWert(feld));
}

void TgwLesen() {
    int wert = 0;
    if (!ZahlFeld(')', wert)) {
        FehlerSetzen(FehlerTgw);
        return;
    }
    gTelegramm.Tageswechsel = wert;
    if (wert < 0 || wert > TageswechselMax) FehlerSetzen(FehlerTgw);
}

void NameLesen() { TextLesen(')', 20, Ausrichtung::Rechts, gTelegramm.geraetename, FehlerName); }

void KuNrLesen() { TextLesen(')', 20, Ausrichtung::Links, gTelegramm.KuNr, FehlerKuNr); }

void ZltNrLesen() { TextLesen(')', 33, Ausrichtung::Links, gTelegramm.ZltNr, FehlerZltNr); }

void AsNrLesen() {
    int v = 0;
    if (!ZahlFeld(')', v)) {
        FehlerSetzen(FehlerAsNr);
        return;
    }
    // These devices count their billing periods from 1; 0 stands for the last one.
    if (gAuftrag.GerTypNr == 3) {
        // The smallest int has no number before it; it lies outside the range all the same.
        if (v > std::numeric_limits<int>::min()) v -= 1;
        if (v == -1) v = AsNrMax;
    }
    gTelegramm.AsNr = v;
    if (v < 0 || v > AsNrMax) FehlerSetzen(FehlerAsNr);
}

void KanalInfoLesen() {
    Telegrammdaten& t = gTelegramm;
    const Lesezeiger& z = gIecLeser.Zeiger;
    // The cursor stands behind "7.2.X(": the channel character is the one before the '('.
    const char zeichen = z.pos >= 2 && z.pos - 2 < z.zeile.size() ? z.zeile[z.pos - 2] : '\0';
    const int c = KanalIndex(zeichen);
    if (c < 0) {
        FehlerSetzen(FehlerKanNr);
        return;
    }
    t.AnzahlKanaele = c + 1;
    t.KanalInfoAnzahl = c + 1;
    if (!KanalFelderLesen(t.Kanal[static_cast<std::size_t>(c)])) FehlerSetzen(FehlerKanInfo);
}

void BatterieLesen() {
    Telegrammdaten& t = gTelegramm;
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string feld;
    if (asw::FeldLesen(z, feld, ';') != Gelesen) return;
    RechtsAuffuellen(feld, 5);
    t.battkap = feld;
    if (FeldLesenBisEnde(z, feld) != Gelesen) return;
    if (feld.size() == KompaktDatumBreite) t.battx = DatumAusKompakt(feld);
    else if (feld.size() == DatumBreite) t.battx = feld;
}

void DatumLesen() { TextLesen(')', 8, Ausrichtung::Links, gTelegramm.datum, FehlerDatum); }

void ZeitLesen() { TextLesen(')', 8, Ausrichtung::Links, gTelegramm.zeit, FehlerZeit); }

void DatumZeitLesen() { TextLesen(')', 15, Ausrichtung::Links, gTelegramm.datumzeit, FehlerDatumZeit); }

void ZeitzoneLesen() {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string feld;
    if (asw::FeldLesen(z, feld, ';') != Gelesen || FeldLesenBisEnde(z, feld) != Gelesen || feld.size() != 1) {
        FehlerSetzen(FehlerZone);
        return;
    }
    gTelegramm.Zonenziffer = GanzzahlLesen(feld);
}

}  // namespace vako::asw
