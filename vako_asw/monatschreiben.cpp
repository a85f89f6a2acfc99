// The month printout of Vako_Asw: one row per gas day (its day-change line), a page per
// month with the month tail, marks for irregular values. Called by AswMonat for a load-profile job.
#include "monatschreiben.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "datum.h"
#include "datum_asw.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "meldungen.h"
#include "seitenteile.h"
#include "telegrammdaten.h"

namespace vako::asw {

static constexpr const char* KeinTageswechsel = "Kein Tageswechsel im Telegramm vorhanden!";
static constexpr const char* BitleisteFehlerhaft = "Lastprofil-Gesamtbitleiste fehlerhaft!";
// The header counts as 13 lines; a row that finds the counter above 55 closes the page.
static constexpr int Kopfzeilen = 13;
static constexpr int SeitenGrenze = 55;
static constexpr int32_t Tageswechselbit = 0x1000;

namespace {

// Local hour and date of a line: the stamp's hour moved by its zone hours.
struct Ortszeit {
    int stunde = 0;
    std::string datum;  // YY-MM-DD
};

int Ziffern(std::string_view text, std::size_t von, std::size_t anzahl) {
    int wert = 0;
    for (std::size_t i = von; i < von + anzahl && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        wert = wert * 10 + (text[i] - '0');
    return wert;
}

// `mitDatum` false: the hour alone, which is all that most lines are asked for.
Ortszeit OrtszeitVon(std::string_view stempel, bool mitDatum = true) {
    int zone = Ziffern(stempel, 13, 2);
    if (stempel.size() > 12 && stempel[12] != '+') zone = -zone;
    Ortszeit o;
    o.stunde = Ziffern(stempel, 6, 2) + zone;
    if (mitDatum) o.datum = DatumAusKompakt(stempel.substr(0, stempel.size() < 6 ? stempel.size() : 6));
    if (o.stunde >= 24) {
        o.stunde -= 24;
        if (mitDatum) o.datum = NaechsterTag(o.datum);
    } else if (o.stunde <= -1) {
        o.stunde += 24;
        if (mitDatum) o.datum = VorigerTag(o.datum);
    }
    return o;
}

bool IstTageswechselzeile(const LastprofilZeile& z, const Ortszeit& o) {
    return o.stunde == gTelegramm.Tageswechsel && z.Art() == 1 && (z.Status & Tageswechselbit) != 0;
}

// Whether a line's kind and status bit could make it a day-change line: most lines are not,
// and for them the local hour is never needed.
bool KannTageswechselSein(const LastprofilZeile& z) { return z.Art() == 1 && (z.Status & Tageswechselbit) != 0; }

// The month MM of a date YY-MM-DD.
int MonatVon(std::string_view datum) { return Ziffern(datum, 3, 2); }

struct Monatslauf {
    std::string aus;
    int n = 0;  // channels printed
    int seite = 1;
    int zeilen = Kopfzeilen;
    int monat = 0;
    std::array<unsigned char, KanalAnzahl> marken{};
    unsigned char vorkommnis = 0;
    std::string seitendatum;
    std::string letzterStempel;

    void Kopf() {
        AswMonatKopfSchreiben(aus, seitendatum, seite);
        AswMonatSpaltenKopfSchreiben(aus);
        zeilen = Kopfzeilen;
    }

    void ZeileDrucken(const LastprofilZeile& z) {
        z.AusgebenMarkiert(aus, n, marken.data());
        for (int i = 0; i < n; ++i) vorkommnis |= marken[static_cast<std::size_t>(i)];
        marken.fill(0);
    }

    void SeiteSchliessen(std::string_view stempel, int ende) {
        AswMonatFussSchreiben(aus, stempel, ende);
        AswSeitenFussSchreiben(aus, seite, vorkommnis);
        FwKorrekturHinweisSchreiben(aus, seite, seitendatum);
        vorkommnis = 0;
    }

    // A day-change line: printed, and when it opens a new month or the page is full, it
    // closes the old page first (printed there with its marks) and opens the next page.
    void Tageswechsel(const LastprofilZeile& z, const Ortszeit& o) {
        seitendatum = o.datum;
        if (zeilen > SeitenGrenze || MonatVon(seitendatum) != monat) {
            ZeileDrucken(z);
            SeiteSchliessen(z.Zeitstempel, 0);
            ++seite;
            // The page's month follows the line that opens it, so one page holds one month.
            monat = MonatVon(seitendatum);
            Kopf();
        }
        ZeileDrucken(z);
        ++zeilen;
    }
};

// A day-change line to print, with the marks its row shows.
struct Wechselzeile {
    const LastprofilZeile* zeile = nullptr;
    std::array<unsigned char, KanalAnzahl> marken{};
};

// The printout's walk through the lines, from the start line on, taken along in the
// evaluation's walk: it gathers the marks and the day-change lines to print, which are
// printed once the month sums are known.
struct Markenlauf final : Zeilenbegleiter {
    const LastprofilZeile* start = nullptr;
    bool tagEndetMitWechsel = false;
    int n = 0;  // channels printed
    std::array<unsigned char, KanalAnzahl> marken{};
    const LastprofilZeile* vorigeIntervallzeile = nullptr;
    const KanalTag* tag = nullptr;  // the day walked; nullptr before the start line
    bool gedruckt = false;          // the day's day change is gathered and ends its marks
    const LastprofilZeile* letzte = nullptr;  // the last line walked; the nodes outlive the walk
    std::vector<Wechselzeile> wechsel;

    void Zeile(const KanalTag& zeilentag, const LastprofilZeile& z) override {
        if (&zeilentag == tag && gedruckt) {
            // Past the day's printed day change only clock and reference marks count: the
            // most lines of a day, dealt with here in a few steps.
            if (z.Art() == 8) marken.fill(1);
            else if (z.Art() == 11 || z.Art() == 29) NurStatusMarken(z);
            return;
        }
        Gehen(zeilentag, z);
    }

    // Any other line, from the start line on: one of a day not past its printed day change.
    [[gnu::noinline]] void Gehen(const KanalTag& zeilentag, const LastprofilZeile& z) {
        if (!tag && &z != start) return;
        if (&zeilentag != tag) {
            tag = &zeilentag;
            gedruckt = false;
        }
        Markieren(z);
        if (KannTageswechselSein(z) && IstTageswechselzeile(z, OrtszeitVon(z.Zeitstempel, false))) {
            wechsel.push_back({&z, marken});
            marken.fill(0);  // the row's printing takes its marks
            gedruckt = tagEndetMitWechsel;
        }
        letzte = &z;
    }

    void Markieren(const LastprofilZeile& z) {
        switch (z.Art()) {
        case 1:
            if (vorigeIntervallzeile) {
                // Only the printed channels: the marks of the others are never read.
                for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
                    if (z.Kanal[i].Suffix != vorigeIntervallzeile->Kanal[i].Suffix) marken[i] = 1;
            }
            vorigeIntervallzeile = &z;
            break;
        case 8: marken.fill(1); break;
        case 11:
        case 29: NurStatusMarken(z); break;
        default: break;
        }
    }
    void NurStatusMarken(const LastprofilZeile& z) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            if (z.Kanal[i].Status & 0x2) marken[i] = 1;
    }
};

// The start line: the first line at the local day-change hour of the oldest day that has
// one, when it is a day-change line; nullptr with the message to set otherwise.
const LastprofilZeile* Startzeile(const char** meldung) {
    bool stundeGefunden = false;
    for (KanalTag* tag = KanalTagListe; tag; tag = tag->Vorheriger()) {
        for (const LastprofilZeile* z = tag->Zeilen; z; z = z->Vorheriger()) {
            const Ortszeit o = OrtszeitVon(z->Zeitstempel, false);
            if (o.stunde != gTelegramm.Tageswechsel) continue;
            stundeGefunden = true;
            if (IstTageswechselzeile(*z, o)) return z;
            break;  // the day is given up
        }
    }
    *meldung = stundeGefunden ? BitleisteFehlerhaft : KeinTageswechsel;
    return nullptr;
}

}  // namespace

void AswMonatSchreiben() {
    if (gTelegramm.AnzahlTage == 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    // The start line is found from the stamps alone, ahead of the evaluation, whose walk
    // takes the printout's along.
    const char* fehler = nullptr;
    const LastprofilZeile* start = Startzeile(&fehler);
    const int n = gTelegramm.AnzahlKanaele;
    Markenlauf marken;
    marken.start = start;
    marken.tagEndetMitWechsel = gTelegramm.Tageswechsel >= 2;
    marken.n = n < 0 ? 0 : n > KanalAnzahl ? KanalAnzahl : n;
    // The lines show readings, never their consumption.
    LastprofilAuswerten(Auswertungsumfang::NurSummen, nullptr, start ? &marken : nullptr);
    if (!start) {
        if (ZielSchreiben({})) FehlerSetzen(fehler);  // the target is left empty
        return;
    }
    Monatslauf lauf;
    lauf.n = marken.n;
    lauf.seitendatum = OrtszeitVon(start->Zeitstempel).datum;
    lauf.monat = MonatVon(lauf.seitendatum);
    lauf.Kopf();
    // Every day-change line gathered, in time order, with its marks.
    for (const Wechselzeile& w : marken.wechsel) {
        lauf.marken = w.marken;
        lauf.Tageswechsel(*w.zeile, OrtszeitVon(w.zeile->Zeitstempel));
    }
    if (marken.letzte) lauf.letzterStempel = marken.letzte->Zeitstempel;
    lauf.SeiteSchliessen(lauf.letzterStempel, 1);
    ZielSchreiben(lauf.aus);
}

}  // namespace vako::asw
