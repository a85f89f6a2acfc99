// Finishing a reading: first and last day, the current reading's time stamp, the move
// of the load profile to gas days and the trimming of the newest days at the device time.
// Called by QuelleLesen after a reader that set no error.
#include "einlesungabschliessen.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "auftrag.h"
#include "datum.h"
#include "lastprofiltag.h"
#include "telegrammdaten.h"
#include "wassertag.h"

namespace vako::dll {

namespace {

constexpr const char* KeinTag = "--.--.--";

void AktuellenStandDatieren() {
    AbschlussEintrag& e = gAbschlusstabelle[0];
    e.Datum = gTelegramm.GeraeteDatum;
    e.Zeit = gTelegramm.GeraeteZeit.substr(0, 5);
    e.EigeneZeit = 1;
}

// The two digits at i of a date text as a number, -1 when either is no digit.
int ZweiZiffern(const std::string& s, std::size_t i) {
    const unsigned zehner = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    const unsigned einer = static_cast<unsigned char>(s[i + 1]) - unsigned{'0'};
    return zehner <= 9 && einer <= 9 ? static_cast<int>(zehner * 10 + einer) : -1;
}

// Days of a month of the Gregorian calendar.
int Monatslaenge(int jahr, int monat) {
    if (monat != 2) return monat == 4 || monat == 6 || monat == 9 || monat == 11 ? 30 : 31;
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return schaltjahr ? 29 : 28;
}

// The text of the day before a usual date "JJ-MM-TT" (digits, a day within its month) into
// `vortag`, as VorigerTag makes it (years below 99 of this century); false for any other.
bool VortagBilden(const std::string& datum, char (&vortag)[8]) {
    if (datum.size() != 8 || datum[2] == '\0' || datum[5] == '\0') return false;
    const int jj = ZweiZiffern(datum, 0), monat = ZweiZiffern(datum, 3), tag = ZweiZiffern(datum, 6);
    if (jj < 0 || monat < 1 || monat > 12) return false;
    if (tag >= 2 && tag <= 28) {
        // Most days: the year and month as they stand, the day before in the same month.
        const char text[8] = {datum[0], datum[1], '-', datum[3], datum[4], '-', static_cast<char>('0' + (tag - 1) / 10),
                              static_cast<char>('0' + (tag - 1) % 10)};
        std::memcpy(vortag, text, sizeof text);
        return true;
    }
    const int jahr = jj < 99 ? 2000 + jj : 1900 + jj;
    if (tag < 1 || tag > Monatslaenge(jahr, monat)) return false;
    int vj = jahr, vm = monat, vt = tag - 1;
    if (vt == 0) {
        vm = monat == 1 ? 12 : monat - 1;
        vj = monat == 1 ? jahr - 1 : jahr;
        vt = Monatslaenge(vj, vm);
    }
    const int felder[] = {vj % 100, vm, vt};
    for (std::size_t i = 0; i < 3; ++i) {
        vortag[3 * i] = static_cast<char>('0' + felder[i] / 10);
        vortag[3 * i + 1] = static_cast<char>('0' + felder[i] % 10);
        if (i < 2) vortag[3 * i + 2] = '-';
    }
    return true;
}

// True when `spaeter` is the calendar day after `tag`: the usual dates compared with the day
// before made in place (the move asks this once per day, the days at a month's end included).
bool IstFolgetag(const LastprofilTag& tag, const LastprofilTag& spaeter) {
    char vortag[8];
    if (VortagBilden(spaeter.Datum, vortag))
        return tag.Datum.size() == sizeof vortag && std::memcmp(tag.Datum.data(), vortag, sizeof vortag) == 0;
    return IstVorigerTag(tag.Datum, spaeter.Datum);
}

// A day's valid count only ever goes down.
void WertAnzahlKuerzen(LastprofilTag& tag, int k) { tag.WertAnzahl = std::min(tag.WertAnzahl, k); }

// Deletes the days behind `tag` and returns how many there were.
int KetteKappen(LastprofilTag& tag) {
    int anzahl = 0;
    for (const LastprofilTag* t = tag.Folgetag; t; t = t->Folgetag) ++anzahl;
    delete tag.Folgetag;  // deletes the chain node by node
    tag.Folgetag = nullptr;
    return anzahl;
}

// Only the periods that had ended at the read-out count; `letzter` is the list's last day.
void AmGeraetezeitKuerzen(LastprofilTag& letzter) {
    const Telegrammdaten& t = gTelegramm;
    // Without a device date (code 30. alone) there is nothing to trim against.
    if (t.GeraeteDatum.empty() || t.Messperiode <= 0) return;
    int k = 0;
    const int r = MpIndexAusZeit(t.GeraeteZeit, &k, t.Tageswechsel, t.Messperiode, t.Geraetetyp);
    if (r == 0) {
        if (t.Bis == t.GeraeteDatum) WertAnzahlKuerzen(letzter, k);
        return;
    }
    const std::string vortag = VorigerTag(t.GeraeteDatum);
    if (t.Bis == t.GeraeteDatum) {
        WertAnzahlKuerzen(letzter, 0);
        LastprofilTag* n = LastprofilListe->Suchen(vortag);
        if (!n) return;
        WertAnzahlKuerzen(*n, k);
        if (n->Folgetag) {
            gTelegramm.AnzahlTage -= KetteKappen(*n);
            gTelegramm.Bis = n->Datum;
        }
    } else if (t.Bis == vortag) {
        WertAnzahlKuerzen(letzter, k);
    }
}

}  // namespace

// Calendar days to gas days: day D takes its own periods s+1..N and, from the node
// of D+1, periods 1..s. A day with no next calendar day behind it (the last day, or
// a day before a gap) cannot be completed and loses its last s periods. A day-change
// hour of 24 moves whole days (s = N); with one value per day below that, s is 0
// and the values stay where they are. Returns the list's last day, which the walk passes
// on its way, or null when there was nothing to move.
static LastprofilTag* TageVerschieben() {
    Telegrammdaten& t = gTelegramm;
    if (t.Tageswechsel == 0 || t.AnzahlTage == 0 || !LastprofilListe) return nullptr;
    const int n = t.MpProTag;
    const int s = std::min(StundenZuMp(t.Tageswechsel, t.Messperiode), n);
    if (s <= 0) return nullptr;
    LastprofilTag* letzter = nullptr;
    for (LastprofilTag* tag = LastprofilListe; tag; tag = tag->Folgetag) {
        letzter = tag;
        const LastprofilTag* folge = tag->Folgetag;
        const bool verbunden = folge && IstFolgetag(*tag, *folge);
        if (tag->Laenge() < 1) {
            // A day without value slots (a job that prints no values): nothing to move.
        } else if (tag->Laenge() >= n && (!verbunden || folge->Laenge() >= n)) {
            // Every slot 1..n exists on both days: move the periods as blocks.
            int32_t* w = tag->Werte.data();
            std::copy(w + 1 + s, w + 1 + n, w + 1);
            if (verbunden) std::copy(folge->Werte.data() + 1, folge->Werte.data() + 1 + s, w + 1 + (n - s));
        } else {
            for (int i = 1; i <= n - s; ++i) tag->WertSetzen(i, tag->Wert(i + s));
            if (verbunden)
                for (int i = n - s + 1; i <= n; ++i) tag->WertSetzen(i, folge->Wert(i - (n - s)));
        }
        if (!verbunden) tag->WertAnzahl -= s;
    }
    return letzter;
}

void TageswechselVerschieben() { TageVerschieben(); }

void EinlesungAbschliessen() {
    Telegrammdaten& t = gTelegramm;
    if (t.AnzahlTage == 0 || (!LastprofilListe && !WasserListe)) {
        t.Von = KeinTag;
        t.Bis = KeinTag;
        return;
    }
    if (!LastprofilListe) {
        t.Von = WasserListe->Datum;
        t.Bis = WasserListe->Letzter()->Datum;
        AktuellenStandDatieren();
        return;
    }
    // The gas-day move changes values, not the list: the last day it passes is the list's, and
    // the list is walked for it only without the move.
    LastprofilTag* letzter = gAuftrag.GerTypNr == 0 ? TageVerschieben() : nullptr;
    if (!letzter) letzter = LastprofilListe->Letzter();
    t.Von = LastprofilListe->Datum;
    t.Bis = letzter->Datum;
    AktuellenStandDatieren();
    AmGeraetezeitKuerzen(*letzter);
}

}  // namespace vako::dll
