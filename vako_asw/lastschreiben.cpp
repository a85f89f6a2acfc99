// The load-profile printout of Vako_Asw: per channel, week blocks of day columns with one
// row per measuring period, marks for irregular values and the day totals in the "Summe" row.
// Called by AswLast for a load-profile job.
#include "lastschreiben.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
#include "zahlformat.h"
#include "zeitstempel.h"

namespace vako::asw {

static constexpr int32_t Tageswechselbit = 0x1000;
// Channel status bits that make a consumption irregular (its own or the reference's).
static constexpr int32_t Warnbits = 0xFC00;
static constexpr int32_t Ablesebit = 0x2;
// Counted lines: a channel's first page header 11, a later page header 3; rows while at most 50.
static constexpr int KanalKopfzeilen = 11;
static constexpr int Folgekopfzeilen = 3;
static constexpr int SeitenGrenze = 50;
static constexpr int Tagesspalten = 7;
static constexpr std::size_t Zeitspalte = 7;
static const std::string Fuellzelle(9, ' ');

namespace {

// One block of day columns (Monday .. Sunday) and the time column, rows from 1 on; it
// grows with the rows a block needs, so no value is ever dropped.
// The rows stay allocated from block to block; rows from `anzahl_` on are always empty.
class Raster {
public:
    void Leeren() {
        for (std::size_t z = 0; z < anzahl_; ++z)
            for (std::string& zelle : zeilen_[z]) zelle.clear();
        anzahl_ = 1;
    }
    std::string& Zelle(int zeile, int spalte) {
        const std::size_t z = static_cast<std::size_t>(zeile);
        if (z >= anzahl_) {
            if (z >= zeilen_.size()) zeilen_.resize(z + 1);
            anzahl_ = z + 1;
        }
        return zeilen_[z][static_cast<std::size_t>(spalte)];
    }
    std::string_view Lesen(int zeile, int spalte) const {
        if (zeile < 0 || static_cast<std::size_t>(zeile) >= anzahl_) return {};
        return zeilen_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    }
    // Taken: a filler or a value, both nine characters.
    bool Belegt(int zeile, int spalte) const { return Lesen(zeile, spalte).size() >= 9; }
    bool Fuellung(int zeile, int spalte) const { return Lesen(zeile, spalte) == Fuellzelle; }
    // A row inserted at x for a value of column t: the earlier day columns and the time
    // column move down from x on, every other day column gets a filler in row x.
    void Einfuegen(int x, int t) {
        Zelle(static_cast<int>(anzahl_), 0);  // one row more at the end
        for (int s = 0; s < Tagesspalten; ++s) {
            if (s == t) continue;
            if (s < t) Verschieben(x, s);
            Zelle(x, s) = Fuellzelle;
        }
        Verschieben(x, static_cast<int>(Zeitspalte));
        Zelle(x, static_cast<int>(Zeitspalte)).clear();
    }

private:
    void Verschieben(int x, int s) {
        for (std::size_t z = anzahl_ - 1; z > static_cast<std::size_t>(x); --z)
            zeilen_[z][static_cast<std::size_t>(s)] = std::move(zeilen_[z - 1][static_cast<std::size_t>(s)]);
    }
    std::vector<std::array<std::string, Tagesspalten + 1>> zeilen_;
    std::size_t anzahl_ = 0;
};

int Periode(int kanal) {
    const int mp = gTelegramm.Kanal[static_cast<std::size_t>(kanal)].MpLastprofil;
    return mp == 0 ? 60 : mp;
}

bool ZweiStellen(int wert) { return wert >= 0 && wert <= 99; }

// "%02d:%02d" of the local hour and minute, cut to the time column's five places.
std::string Uhrzeit(int stunde, int minute) {
    std::string zeit;
    if (ZweiStellen(stunde) && ZweiStellen(minute)) {
        zeit = "00:00";
        zeit[0] = static_cast<char>('0' + stunde / 10);
        zeit[1] = static_cast<char>('0' + stunde % 10);
        zeit[3] = static_cast<char>('0' + minute / 10);
        zeit[4] = static_cast<char>('0' + minute % 10);
        return zeit;
    }
    GanzAnhaengen(zeit, stunde, 2, '0');
    zeit += ':';
    GanzAnhaengen(zeit, minute, 2, '0');
    if (zeit.size() > 5) zeit.resize(5);
    return zeit;
}

// Characters after the last '.' of a value text.
int Nachkommastellen(std::string_view wert) {
    const std::size_t punkt = wert.rfind('.');
    return punkt == std::string_view::npos ? 0 : static_cast<int>(wert.size() - punkt - 1);
}

// The Monday of the calendar week of a day with weekday 1..7.
std::string Wochenbeginn(const KanalTag& tag) {
    std::string datum = tag.Datum;
    for (int i = 1; i < tag.WochentagNr && i < 7; ++i) datum = VorigerTag(datum);
    return datum;
}

int SpalteVon(const KanalTag& tag) { return tag.WochentagNr >= 1 && tag.WochentagNr <= 7 ? tag.WochentagNr - 1 : 0; }

// Whether `neu`, the day after `alt` in the list, still belongs to the block of `alt`.
bool GleicherBlock(const KanalTag& alt, const KanalTag& neu) {
    if (neu.Datum.size() >= 8 && neu.Datum.compare(6, 2, "01") == 0) return false;  // a month begins
    if (SpalteVon(neu) <= SpalteVon(alt)) return false;
    if (alt.WochentagNr < 1 || neu.WochentagNr < 1 || alt.WochentagNr > 7 || neu.WochentagNr > 7) return false;
    return Wochenbeginn(alt) == Wochenbeginn(neu);
}

struct Lastlauf {
    std::string aus;
    int seite = 1;
    int zeilen = 0;
    int stellen = 0;  // decimals of the last value written, carried over days and channels

    // Channel state.
    int kanal = 0;
    int periode = 60;  // MpLastprofil, 0 read as 60
    const LastprofilZeile* referenz = nullptr;
    Zaehlerdifferenzen differenzen;  // the nodes stay unchanged while the printout is made
    bool vormerkung = false;    // mark for the next value cell
    bool tagesmarke = false;
    bool blockmarke = false;
    unsigned char vorkommnis = 0;

    // Block state.
    Raster raster;
    const KanalTag* ersterTag = nullptr;
    int maxZeile = 0;
    std::string letztesDatum;

    // Day state.
    int spalte = 0;
    int versatz = 0;
    int mpIndex = 0;
    double q = 0.0;
    double tagessumme = 0.0;

    const KanalWert& Wert(const LastprofilZeile& z) const { return z.Kanal[static_cast<std::size_t>(kanal)]; }

    // The row of a value cell in column `spalte`, with an inserted row for a repeated stamp.
    // `zeit`: "hh:mm" of the stamp, the start of its ZeitstempelZeit, all that is read of it.
    int ZeilePlatzieren(int stunde, int minute, std::string_view zeit) {
        int index = 0;
        if (ZweiStellen(stunde) && ZweiStellen(minute))
            MpIndexAusStundeMinute(stunde, minute, &index, gTelegramm.Tageswechsel, periode);
        else
            MpIndexAusZeit(zeit, &index, gTelegramm.Tageswechsel, periode);
        mpIndex = index;
        int zeile = index + versatz;
        while (raster.Fuellung(zeile, spalte)) {
            ++versatz;
            ++zeile;
        }
        int x = zeile;
        while (raster.Belegt(x, spalte)) ++x;
        if (x > zeile) {
            vormerkung = true;
            raster.Einfuegen(x, spalte);
            ++versatz;
            if (x <= maxZeile) ++maxZeile;  // the rows below moved down: the block's last one too
        }
        maxZeile = std::max(maxZeile, x);
        return x;
    }

    void WertZelle(const LastprofilZeile& z, int stunde, int minute) {
        std::string zeit = Uhrzeit(stunde, minute);
        const int zeile = ZeilePlatzieren(stunde, minute, zeit);
        stellen = Nachkommastellen(Wert(z).Wert);
        std::string text = VerbrauchText(stellen, q);
        if (vormerkung) {
            // The mark keeps the cell at nine places; a number that fills them keeps every digit.
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            text += '!';
        }
        raster.Zelle(zeile, spalte) = std::move(text);
        raster.Zelle(zeile, static_cast<int>(Zeitspalte)) = std::move(zeit);
        tagessumme += q;
        q = 0.0;
        tagesmarke = tagesmarke || vormerkung;
        vormerkung = false;
        referenz = &z;
    }

    void Zeile(const LastprofilZeile& z) {
        const KanalWert& w = Wert(z);
        if (referenz && w.Suffix != Wert(*referenz).Suffix) vormerkung = true;
        switch (z.Art()) {
        case 1: {
            int stunde = 0;
            int minute = 0;
            ZeitstempelUhrzeit(z.Zeitstempel, stunde, minute);
            if (minute % periode != 0) break;  // off the raster
            if (!referenz) {
                referenz = &z;
                break;
            }
            q += differenzen.Differenz(w.Wert, Wert(*referenz).Wert);
            if (q < 0 || ((w.Status | Wert(*referenz).Status) & Warnbits) != 0) vormerkung = true;
            WertZelle(z, stunde, minute);
            break;
        }
        case 8: vormerkung = true; break;
        case 10:
        case 28:
            if ((w.Status & Ablesebit) == 0) break;
            if (referenz) q += differenzen.Differenz(w.Wert, Wert(*referenz).Wert);
            vormerkung = true;
            referenz = &z;
            break;
        case 11:
        case 29:
            if (w.Status & Ablesebit) referenz = &z;
            break;
        default: break;
        }
        if (!referenz) referenz = &z;
        maxZeile = std::max(maxZeile, mpIndex + versatz);
    }

    // A day is complete when every data row of the block holds its value.
    void Tagesende() {
        raster.Zelle(maxZeile + 1, static_cast<int>(Zeitspalte)) = "Summe";
        bool vollstaendig = true;
        for (int r = 1; r <= maxZeile && vollstaendig; ++r) vollstaendig = !raster.Lesen(r, spalte).empty();
        const std::string summe = Format(vollstaendig ? "%.*f" : "(%.*f)", {stellen, tagessumme});
        raster.Zelle(maxZeile + 1, spalte) = Format(tagesmarke ? "%8s!" : "%9s", {summe});
        blockmarke = blockmarke || tagesmarke;
        tagesmarke = false;
    }

    // Fills one block from `tag` on; returns the first day of the next block.
    const KanalTag* BlockFuellen(const KanalTag* tag) {
        raster.Leeren();
        ersterTag = tag;
        maxZeile = 0;
        spalte = SpalteVon(*tag);
        while (tag) {
            letztesDatum = tag->Datum;
            versatz = 0;
            mpIndex = 0;
            q = 0.0;
            tagessumme = 0.0;
            for (const LastprofilZeile* z = tag->Zeilen; z; z = z->Vorheriger()) Zeile(*z);
            Tagesende();
            const KanalTag* neu = tag->Vorheriger();
            if (!neu || !GleicherBlock(*tag, *neu)) return neu;
            spalte = SpalteVon(*neu);
            tag = neu;
        }
        return nullptr;
    }

    void Rasterzeile(int r) {
        aus += raster.Lesen(r, static_cast<int>(Zeitspalte));
        for (int s = 0; s < Tagesspalten; ++s) {
            const std::string_view zelle = raster.Lesen(r, s);
            aus += zelle.empty() ? std::string_view(Fuellzelle) : zelle;
        }
        Zeilenende(aus);
        ++zeilen;
    }

    void Folgeseite() {
        ++seite;
        AswLastKopfSchreiben(aus, ersterTag->Datum, seite, kanal);
        AswLastSpaltenKopfSchreiben(aus, *ersterTag);
        zeilen = Folgekopfzeilen;
    }

    void BlockSchreiben(bool ersterBlock) {
        if (!ersterBlock) {
            AswSeitenFussSchreiben(aus, seite, vorkommnis);
            FwKorrekturHinweisSchreiben(aus, seite, VorigerTag(ersterTag->Datum));
            Folgeseite();
        }
        vorkommnis = blockmarke ? 1 : 0;
        blockmarke = false;
        for (int r = 1; r <= maxZeile; ++r) {
            if (zeilen > SeitenGrenze) {
                AswSeitenFussEinfachSchreiben(aus, seite);
                FwKorrekturHinweisSchreiben(aus, seite, letztesDatum);
                Folgeseite();
            }
            Rasterzeile(r);
        }
        Strichlinie(aus);
        ++zeilen;
        Rasterzeile(maxZeile + 1);
    }

    void KanalSchreiben(int c) {
        kanal = c;
        periode = Periode(c);
        referenz = nullptr;
        vormerkung = false;
        const KanalTag* start = KanalTagListe;
        // The oldest day holding only the closing value of the day before is not printed:
        // that value is the reference of the first interval.
        const LastprofilZeile* erste = start->Zeilen;
        if (erste && !erste->Vorheriger() && start->Vorheriger() && erste->Art() == 1 &&
            (erste->Status & Tageswechselbit) != 0) {
            referenz = erste;
            start = start->Vorheriger();
        }
        AswLastKopfSchreiben(aus, start->Datum, seite, c);
        AswLastKanalKopfSchreiben(aus, c);
        AswLastSpaltenKopfSchreiben(aus, *start);
        zeilen = KanalKopfzeilen;
        bool ersterBlock = true;
        for (const KanalTag* tag = start; tag; ersterBlock = false) {
            tag = BlockFuellen(tag);
            BlockSchreiben(ersterBlock);
        }
        AswSeitenFussSchreiben(aus, seite, vorkommnis);
        FwKorrekturHinweisSchreiben(aus, seite, letztesDatum);
        vorkommnis = 0;
        blockmarke = false;
        ++seite;
    }
};

}  // namespace

void AswLastSchreiben() {
    if (gTelegramm.AnzahlTage == 0 || !KanalTagListe) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    Lastlauf lauf;
    const int n = std::min(gTelegramm.AnzahlKanaele, KanalAnzahl);
    // A value cell a period and channel, with its share of the time column and line ends.
    lauf.aus.reserve(Ausgabevorrat(11 * static_cast<std::size_t>(std::max(n, 0))));
    for (int c = 0; c < n; ++c) lauf.KanalSchreiben(c);
    ZielSchreiben(lauf.aus);
}

}  // namespace vako::asw
