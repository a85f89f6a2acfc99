// The measured values of an IEC-form telegram: the data-block head with its day lines,
// the current reading and the readings, billing dates and maxima of earlier months.
// Handlers of the code table of the IEC-form reader; they work on gIecLeser.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "auftrag.h"
#include "feldleser.h"
#include "iec_leser.h"
#include "iec_rahmen.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"
#include "wertformate.h"
#include "zahltext.h"


namespace vako::dll {

namespace {

constexpr const char* FehlerWertekopf = "Fehler bei Wertekopf";
constexpr const char* FehlerTageFehlen = "Lastprofil-Tage unvollständig";
constexpr const char* FehlerTagDatum = "Fehler bei Lastprofil.Tage";
constexpr const char* FehlerWerteFehlen = "Lastprofil-Werte unvollständig";
constexpr const char* FehlerAktZst = "Fehler bei Akt.ZSt";
constexpr const char* FehlerVormAs = "Fehler bei Vorm.AS";
constexpr const char* FehlerVormZst = "Fehler bei Vorm.ZSt";
constexpr const char* FehlerVormZstAs = "Fehler bei Vorm.ZStAS";
constexpr const char* FehlerVormMax = "Fehler bei Vorm.Max";

// A day line holds up to 1201 characters: a day of 240 words and some room.
constexpr int TageszeileMax = 1200;
// Entries 1..13 take month-change values; a counter above that ignores its line.
constexpr int LetzterVormEintrag = AbschlussAnzahl - 1;
constexpr const char* OhneDaten = "00-00-00";

// One ';'-closed field of the head; false (with the message) when it cannot be read.
bool KopfFeld(std::string& aus) {
    if (FeldLesen(gIecLeser.Zeiger, aus, ';') == Gelesen) return true;
    FehlerSetzen(FehlerWertekopf);
    return false;
}

// A new day line with the cursor at its start; false at the end.
bool TageszeileHolen() { return TelegrammzeileLesen(TageszeileMax) > 0; }

// The n words of a day line at the cursor, only checked: true exactly when the reading of
// TagLesen takes them all, and then the cursor behind them.
bool TagesworteGueltig(Lesezeiger& z, std::size_t n) {
    if (z.pos > z.zeile.size() || (z.zeile.size() - z.pos) / 4 < n) return false;
    if (!NurHexZiffern(z.zeile.substr(z.pos, 4 * n))) return false;
    z.pos += 4 * n;
    return true;
}

// One day line: its date, then the words from the last period of the day to the first.
bool TagLesen() {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string_view datum;
    if (ZeichenZeigen(z, datum, 8) != Gelesen) {
        FehlerSetzen(FehlerTagDatum);
        return false;
    }
    const int mpProTag = gTelegramm.MpProTag;
    // A day value may stand as six characters of which the first two are not part of it.
    const std::string_view zeile = z.zeile;
    if (mpProTag == 1 && zeile.size() > 14 && zeile[14] == '\r') z.pos += 2;
    if (!WerteLesen) {
        // A job that prints no values: the day without them, its words only checked.
        LastprofilListe = new LastprofilTag(LastprofilListe, std::string(datum), mpProTag, LastprofilTag::OhneWerte{});
        gTelegramm.AnzahlTage += 1;
        if (mpProTag < 1 || TagesworteGueltig(z, static_cast<std::size_t>(mpProTag))) return true;
        FehlerSetzen(FehlerWerteFehlen);
        return false;
    }
    // Every slot is written below: by the whole day, or cleared for the word-by-word reading.
    LastprofilListe = new LastprofilTag(LastprofilListe, std::string(datum), mpProTag, LastprofilTag::ZuFuellen{});
    gTelegramm.AnzahlTage += 1;
    // The whole day at once when the line holds it; the words come last period first.
    if (mpProTag >= 1) {
        int32_t* werte = LastprofilListe->Werte.data() + 1;
        const auto n = static_cast<std::size_t>(mpProTag);
        if (HexWorteLesen(z, werte, n)) return true;
        std::fill(werte, werte + n, 0);
    }
    for (int p = mpProTag; p >= 1; --p) {
        int wert = 0;
        if (HexWortLesen(z, &wert) != Gelesen) {
            FehlerSetzen(FehlerWerteFehlen);
            return false;
        }
        LastprofilListe->WertSetzen(p, wert);
    }
    return true;
}

// The day lines below the head. A block read earlier in the same telegram is dropped,
// so that the list, its day count and the period count of the head always agree.
void LastprofilLesen() {
    delete LastprofilListe;
    LastprofilListe = nullptr;
    gTelegramm.AnzahlTage = 0;
    for (int d = 1; d <= gTelegramm.TageImKopf; ++d) {
        if (!TageszeileHolen()) {
            FehlerSetzen(FehlerTageFehlen);
            return;
        }
        if (!TagLesen()) return;
    }
}

bool IstQeb() { return gTelegramm.Geraeteklasse == 2; }

// The entry a stream fills next, or null when its counter has run past the table.
AbschlussEintrag* StromEintrag(int zaehler) {
    if (zaehler < 0 || zaehler > LetzterVormEintrag) return nullptr;
    return &gAbschlusstabelle[static_cast<std::size_t>(zaehler)];
}

// Reads a field up to the delimiter, cut or blank-padded to the width.
bool TextLesen(char trenner, std::size_t breite, std::string& aus) {
    if (FeldLesen(gIecLeser.Zeiger, aus, trenner) != Gelesen) return false;
    RechtsAuffuellen(aus, static_cast<int>(breite));
    return true;
}

// Reads a number field up to the delimiter, right-aligned to 9 and never cut.
bool ZahlFeld(char trenner, std::string& aus) {
    if (FeldLesen(gIecLeser.Zeiger, aus, trenner) != Gelesen) return false;
    RechtsBuendigGanz(aus, 9);
    return true;
}

// Result of reading the date of a month-change value.
enum class Stichtag { Gelesen, OhneDaten, Fehler };

// The date up to ' '; "00-00-00" marks a billing period without data.
Stichtag StichtagLesen(std::string& datum) {
    if (!TextLesen(' ', 8, datum)) return Stichtag::Fehler;
    if (datum == OhneDaten) return Stichtag::OhneDaten;
    return Stichtag::Gelesen;
}

void Melden(const char* meldung) { FehlerSetzen(meldung); }

// Date and time of a month-change value into the entry's fields, in the order read.
// False when the value brings no data ("00-00-00") or fails, then with the message.
bool StichtagUndZeitLesen(std::string& datumFeld, std::string& zeitFeld, const char* meldung) {
    std::string datum, zeit;
    const Stichtag st = StichtagLesen(datum);
    if (st == Stichtag::Fehler) {
        Melden(meldung);
        return false;
    }
    if (st == Stichtag::OhneDaten) return false;
    datumFeld = datum;
    if (!TextLesen(')', 5, zeit)) {
        Melden(meldung);
        return false;
    }
    zeitFeld = zeit;
    return true;
}

}  // namespace

void WertekopfLesen() {
    std::string feld;
    if (!KopfFeld(feld)) return;
    gTelegramm.Faktor = GleitzahlWert(feld);
    RechtsBuendigGanz(feld, 9);
    gTelegramm.FaktorText = feld;
    ZahlFormatWaehlen(gTelegramm.Faktor);

    if (!KopfFeld(feld)) return;
    RechtsAuffuellen(feld, 4);
    gTelegramm.Einheit = feld;

    if (!KopfFeld(feld)) return;
    gTelegramm.MpProTag = GanzzahlLesen(feld);
    if (MessperiodeSetzen() != 0) {
        FehlerSetzen(FehlerWertekopf);
        return;
    }

    if (!KopfFeld(feld)) return;
    gTelegramm.TageImKopf = GanzzahlLesen(feld);

    LastprofilLesen();
}

void AktZstLesen() {
    std::string zahl;
    if (ZahlLesenMitBlanks(gIecLeser.Zeiger, zahl) != Gelesen) {
        Melden(FehlerAktZst);
        return;
    }
    RechtsBuendigGanz(zahl, 9);
    gAbschlusstabelle[0].Zaehlerstand = zahl;
}

void VormAsLesen() {
    int& zaehler = gTelegramm.AnzahlAbschluesse;
    AbschlussEintrag* e = StromEintrag(zaehler);
    if (!e) return;
    if (!StichtagUndZeitLesen(e->Datum, e->Zeit, FehlerVormAs)) return;
    e->EigeneZeit = 0;
    ++zaehler;
}

void VormZstLesen() {
    AbschlussEintrag* e = StromEintrag(AnzahlVormZst);
    if (!e) return;
    std::string zahl;
    if (!ZahlFeld(')', zahl)) return Melden(FehlerVormZst);
    e->Zaehlerstand = zahl;
    ++AnzahlVormZst;
}

// QEB devices: the reading feeds the reading stream, with its own time stamp when
// a ';' follows the number.
static void VormZstAsQeb() {
    AbschlussEintrag* e = StromEintrag(AnzahlVormZst);
    if (!e) return;
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string zahl;
    if (ZahlLesenMitBlanks(z, zahl) != Gelesen) return Melden(FehlerVormZstAs);
    RechtsBuendigGanz(zahl, 9);
    e->Zaehlerstand = zahl;
    // The reader consumed the character that ended the number; it stands just before.
    const std::string_view zeile = z.zeile;
    const bool mitZeit = z.pos >= 1 && z.pos - 1 < zeile.size() && zeile[z.pos - 1] == ';';
    if (!mitZeit) {
        ++AnzahlVormZst;
        return;
    }
    if (!StichtagUndZeitLesen(e->Datum, e->Zeit, FehlerVormZstAs)) return;
    e->EigeneZeit = 1;
    ++AnzahlVormZst;
}

// Other devices: reading, date and time together feed the billing stream.
static void VormZstAsAndere() {
    int& zaehler = gTelegramm.AnzahlAbschluesse;
    AbschlussEintrag* e = StromEintrag(zaehler);
    if (!e) return;
    std::string zahl;
    if (!ZahlFeld(';', zahl)) return Melden(FehlerVormZstAs);
    e->Zaehlerstand = zahl;
    if (!StichtagUndZeitLesen(e->Datum, e->Zeit, FehlerVormZstAs)) return;
    e->EigeneZeit = 1;
    ++zaehler;
}

void VormZstAsLesen() {
    if (IstQeb()) VormZstAsQeb();
    else VormZstAsAndere();
}

// The maximum with its date and time; a QEB device's maximum also dates its billing
// entry and feeds the billing stream, another device's feeds the reading stream.
void VormMaxLesen() {
    const bool qeb = IstQeb();
    int& zaehler = qeb ? gTelegramm.AnzahlAbschluesse : AnzahlVormZst;
    AbschlussEintrag* e = StromEintrag(zaehler);
    if (!e) return;
    std::string zahl;
    if (!ZahlFeld(';', zahl)) return Melden(FehlerVormMax);
    e->Maximum = zahl;
    if (!StichtagUndZeitLesen(e->MaxDatum, e->MaxZeit, FehlerVormMax)) return;
    if (qeb) {
        e->Datum = e->MaxDatum;
        e->Zeit = e->MaxZeit;
        e->EigeneZeit = 0;
    }
    ++zaehler;
}

}  // namespace vako::dll
