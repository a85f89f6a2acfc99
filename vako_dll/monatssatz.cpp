// The month records of Vako_Dll: the month each reading closes, the split of the day
// list into months and the month statistics. The printouts and the table read them.
#include "monatssatz.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "auftrag.h"
#include "datum.h"
#include "lastprofiltag.h"
#include "zahlformat.h"

namespace vako::dll {

std::array<MonatsSatz, MonatsSatzAnzahl> MonatsSaetze;

// The first five characters, "JJ-MM", are the same (all of a shorter text): five bytes compared
// at once where both have them, as each day of the list is asked.
static bool GleicherMonat(std::string_view a, std::string_view b) {
    if (a.size() >= 5 && b.size() >= 5) return std::memcmp(a.data(), b.data(), 5) == 0;
    return a.substr(0, 5) == b.substr(0, 5);
}

// The entries in use; the count is kept within the table whatever a reader left.
static int AbschluesseInGebrauch() {
    int n = gTelegramm.AnzahlAbschluesse;
    if (n < 0) return 0;
    return n > AbschlussAnzahl ? AbschlussAnzahl : n;
}

// Sums run in 32 bits and wrap as the device totals do.
static int32_t Addiert(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int ZaehlerstandSuchen(std::string_view d) {
    int anzahl = AbschluesseInGebrauch();
    for (int i = 0; i < anzahl; ++i) {
        const AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(i)];
        if (!GleicherMonat(e.MonatsDatum, d)) continue;
        if (i > 0) return i;
        // The current reading closes its month only when the days reach that far.
        return DatumVergleichen(gTelegramm.Bis, e.MonatsDatum) >= 0 ? 0 : -1;
    }
    return -1;
}

void ZaehlerstandZeitErgaenzen(AbschlussEintrag& eintrag) {
    std::string erster = NaechsterMonatsErster(eintrag.MonatsDatum);
    if (gTelegramm.Tageswechsel > 0) {
        eintrag.Datum = erster;
        eintrag.Zeit = Format("%02d:00", {gTelegramm.Tageswechsel});
    } else {
        eintrag.Datum = VorigerTag(erster);
        eintrag.Zeit = "24:00";
    }
}

void MonatsSatz::Init(std::string_view d) {
    Datum = std::string(d);
    EndeIndex = ZaehlerstandSuchen(d);
    AnfangIndex = ZaehlerstandSuchen(VorigerTag(d));
    // The day before lies in the same month when the month does not begin on the 1st.
    if (AnfangIndex == EndeIndex) AnfangIndex = -1;
}

void MonatsSatz::TageZaehlen(LastprofilTag*& cursor) {
    ErsterTag = cursor;
    TageAnzahl = 0;
    while (cursor && GleicherMonat(cursor->Datum, Datum)) {
        ++TageAnzahl;
        cursor = cursor->Folgetag;
    }
}

void MonatsSatz::Statistik() {
    TagMaxSumme = TagMinSumme = TagMaxMp = TagMinMp = 0;
    SummeMoFr = SummeSaSo = Monatssumme = 0;
    uint32_t groessterWert = 0;
    uint32_t kleinsterWert = 0xFFFF;
    int32_t groessteSumme = 0;
    int32_t kleinsteSumme = std::numeric_limits<int32_t>::max();
    const LastprofilTag* t = ErsterTag;
    for (int n = 1; n <= TageAnzahl && t; ++n, t = t->Folgetag) {
        if (t->MaxIndex != 0) {
            uint32_t v = static_cast<uint32_t>(t->Wert(t->MaxIndex));
            if (v > groessterWert) { groessterWert = v; TagMaxMp = n; }
        }
        if (t->MinIndex != 0) {
            uint32_t v = static_cast<uint32_t>(t->Wert(t->MinIndex));
            if (v < kleinsterWert) { kleinsterWert = v; TagMinMp = n; }
        }
        if (t->WertAnzahl > 0) {
            if (t->Tagessumme > groessteSumme) { groessteSumme = t->Tagessumme; TagMaxSumme = n; }
            if (t->Tagessumme < kleinsteSumme) { kleinsteSumme = t->Tagessumme; TagMinSumme = n; }
        }
        if (t->WochentagNr <= 5) SummeMoFr = Addiert(SummeMoFr, t->Tagessumme);
        else SummeSaSo = Addiert(SummeSaSo, t->Tagessumme);
        Monatssumme = Addiert(Monatssumme, t->Tagessumme);
    }
}

// Every reading learns the month it closes: one taken at or before the day change
// of the 1st closes the month before. Billing dates get the nominal time stamp.
static void ZaehlerstaendeZuordnen() {
    const Telegrammdaten& tg = gTelegramm;
    int anzahl = AbschluesseInGebrauch();
    for (int i = 0; i < anzahl; ++i) {
        AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(i)];
        int k = 0;
        int r = MpIndexAusZeit(e.Zeit, &k, tg.Tageswechsel, tg.Messperiode, tg.Geraetetyp);
        e.MonatsDatum = r == 0 ? e.Datum : VorigerTag(e.Datum);
        if (e.EigeneZeit == 0) ZaehlerstandZeitErgaenzen(e);
    }
}

// A single gas day that reaches into a new month is only the tail of the last one.
static bool LetztenMonatVerwerfen(int anzahl) {
    return gAuftrag.GerTypNr == 0 && gTelegramm.Tageswechsel > 0 && gTelegramm.AnzahlTage > 4 && anzahl > 1 &&
           MonatsSaetze[static_cast<std::size_t>(anzahl - 1)].TageAnzahl == 1;
}

void MonateBilden(bool tagesstatistik) {
    ZaehlerstaendeZuordnen();
    gTelegramm.AnzahlMonate = 0;
    if (!LastprofilListe) return;
    if (tagesstatistik) LastprofilListe->Statistik();
    LastprofilTag* cursor = LastprofilListe;
    int anzahl = 0;
    while (anzahl < MonatsSatzAnzahl && cursor) {
        MonatsSatz& m = MonatsSaetze[static_cast<std::size_t>(anzahl)];
        m.Init(cursor->Datum);
        m.TageZaehlen(cursor);
        ++anzahl;
    }
    if (LetztenMonatVerwerfen(anzahl)) --anzahl;
    gTelegramm.AnzahlMonate = anzahl;
}

void MonateStatistik() {
    int anzahl = gTelegramm.AnzahlMonate;
    for (int i = 0; i < anzahl && i < MonatsSatzAnzahl; ++i) MonatsSaetze[static_cast<std::size_t>(i)].Statistik();
}

}  // namespace vako::dll
