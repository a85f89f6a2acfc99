// The load-profile printout of Vako_Asw: per channel, week blocks of day columns with one
// row per measuring period, marks for irregular values and the day totals in the "Summe" row.
// Called by AswLast for a load-profile job.
#include "lastschreiben.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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
static constexpr std::string_view Fuellzelle = "         ";

namespace {

// A cell of the grid. A value is kept as its number and written as text only when its row
// is printed; a text that is neither a value nor a time (a day total) stands in the block.
struct Zelle {
    enum class Art : unsigned char { Leer, Fuellung, Wert, Uhrzeit, Summe, Text };
    Art art = Art::Leer;
    bool marke = false;     // Wert: written as eight places and '!'
    // Wert: its decimals; Uhrzeit: hour * 100 + minute, both 0..99; Text: its place among
    // the block's texts (a block holds far fewer texts than an int counts).
    int zahl = 0;
    double wert = 0.0;      // Wert: the consumption
};

// A cell set field by field in its place, with no cell built aside and copied.
void Setzen(Zelle& zelle, Zelle::Art art, bool marke, int zahl, double wert) {
    zelle.art = art;
    zelle.marke = marke;
    zelle.zahl = zahl;
    zelle.wert = wert;
}

// One block of day columns (Monday .. Sunday) and the time column, rows from 1 on; it
// grows with the rows a block needs, so no value is ever dropped. The rows stay allocated
// from block to block; rows from `anzahl_` on are always empty.
class Raster {
public:
    void Leeren() {
        std::fill(zeilen_.begin(), zeilen_.begin() + static_cast<std::ptrdiff_t>(anzahl_), Zellenzeile{});
        if (zeilen_.empty()) zeilen_.resize(1);
        anzahl_ = 1;
        texte_.clear();
    }
    void Setzen(int zeile, int spalte, const Zelle& zelle) { Platz(zeile, spalte) = zelle; }
    // A value and its time in one row, reached once for both.
    void Setzen(int zeile, int spalte, const Zelle& wert, const Zelle& zeit) {
        Zelle* platz = &Platz(zeile, 0);
        platz[spalte] = wert;
        platz[Zeitspalte] = zeit;
    }
    void TextSetzen(int zeile, int spalte, std::string text) {
        Zelle zelle;
        zelle.art = Zelle::Art::Text;
        zelle.zahl = static_cast<int>(texte_.size());
        texte_.push_back(std::move(text));
        Platz(zeile, spalte) = zelle;
    }
    const Zelle& Lesen(int zeile, int spalte) const {
        static const Zelle leer;
        if (zeile < 0 || static_cast<std::size_t>(zeile) >= anzahl_) return leer;
        return zeilen_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    }
    // The cells of a row, all empty for a row outside those in use.
    const Zelle* Reihe(int zeile) const {
        static const Zellenzeile leer{};
        if (zeile < 0 || static_cast<std::size_t>(zeile) >= anzahl_) return leer.data();
        return zeilen_[static_cast<std::size_t>(zeile)].data();
    }
    std::string_view Text(const Zelle& zelle) const { return texte_[static_cast<std::size_t>(zelle.zahl)]; }
    // Taken: a filler or a value, both nine characters ("%9.*f" has nine places at least).
    bool Belegt(int zeile, int spalte) const {
        const Zelle& z = Lesen(zeile, spalte);
        return z.art == Zelle::Art::Fuellung || z.art == Zelle::Art::Wert ||
               (z.art == Zelle::Art::Text && Text(z).size() >= 9);
    }
    bool Fuellung(int zeile, int spalte) const {
        const Zelle& z = Lesen(zeile, spalte);
        return z.art == Zelle::Art::Fuellung || (z.art == Zelle::Art::Text && Text(z) == Fuellzelle);
    }
    // Whether rows 1 .. bis of a column all hold something, an empty text counting as none; the
    // rows are walked in place.
    bool SpalteVoll(int bis, int spalte) const {
        if (bis >= 1 && static_cast<std::size_t>(bis) >= anzahl_) return false;  // row `bis` is empty
        const std::size_t s = static_cast<std::size_t>(spalte);
        for (std::size_t r = 1; r <= static_cast<std::size_t>(std::max(bis, 0)); ++r) {
            const Zelle& z = zeilen_[r][s];
            if (z.art == Zelle::Art::Leer || (z.art == Zelle::Art::Text && Text(z).empty())) return false;
        }
        return true;
    }
    // The cells of a row in use from then on, when its cell of the column is empty, not even a
    // text; else null.
    Zelle* FreieReihe(int zeile, int spalte) {
        if (zeile < 0) return nullptr;
        const std::size_t z = static_cast<std::size_t>(zeile);
        if (z >= anzahl_) {
            if (z >= zeilen_.size()) Anlegen(z);
            anzahl_ = z + 1;
        } else if (zeilen_[z][static_cast<std::size_t>(spalte)].art != Zelle::Art::Leer) {
            return nullptr;
        }
        return zeilen_[z].data();
    }
    // Whether a cell is empty, not even a text: what a value finds at its place, as a rule.
    bool Frei(int zeile, int spalte) const { return Lesen(zeile, spalte).art == Zelle::Art::Leer; }
    // A row inserted at x for a value of column t: the earlier day columns and the time
    // column move down from x on, every other day column gets a filler in row x.
    void Einfuegen(int x, int t) {
        Platz(static_cast<int>(anzahl_), 0);  // one row more at the end
        for (int s = 0; s < Tagesspalten; ++s) {
            if (s == t) continue;
            if (s < t) Verschieben(x, s);
            Platz(x, s) = Zelle{Zelle::Art::Fuellung};
        }
        Verschieben(x, static_cast<int>(Zeitspalte));
        Platz(x, static_cast<int>(Zeitspalte)) = Zelle{};
    }

private:
    using Zellenzeile = std::array<Zelle, Tagesspalten + 1>;

    Zelle& Platz(int zeile, int spalte) {
        const std::size_t z = static_cast<std::size_t>(zeile);
        if (z >= anzahl_) {  // rows up to z in use
            if (z >= zeilen_.size()) Anlegen(z);
            anzahl_ = z + 1;
        }
        return zeilen_[z][static_cast<std::size_t>(spalte)];
    }
    // Rows up to z allocated; apart from Platz, which runs once a cell.
    void Anlegen(std::size_t z) { zeilen_.resize(z + 1); }
    void Verschieben(int x, int s) {
        for (std::size_t z = anzahl_ - 1; z > static_cast<std::size_t>(x); --z)
            zeilen_[z][static_cast<std::size_t>(s)] = zeilen_[z - 1][static_cast<std::size_t>(s)];
    }
    std::vector<Zellenzeile> zeilen_;
    std::size_t anzahl_ = 0;
    std::vector<std::string> texte_;
};

int Periode(int kanal) {
    const int mp = gTelegramm.Kanal[static_cast<std::size_t>(kanal)].MpLastprofil;
    return mp == 0 ? 60 : mp;
}

bool ZweiStellen(int wert) { return wert >= 0 && wert <= 99; }

// "%02d:%02d" of the local hour and minute, cut to the time column's five places.
std::string Uhrzeittext(int stunde, int minute) {
    std::string zeit;
    GanzAnhaengen(zeit, stunde, 2, '0');
    zeit += ':';
    GanzAnhaengen(zeit, minute, 2, '0');
    if (zeit.size() > 5) zeit.resize(5);
    return zeit;
}

// The period index of a time that does not have two digits in each field, read from the
// time cell as it shows it.
int MpIndexDerZelle(int stunde, int minute, int periode) {
    int index = 0;
    MpIndexAusZeit(Uhrzeittext(stunde, minute), &index, gTelegramm.Tageswechsel, periode);
    return index;
}

// A value cell and its time cell, the time kept as the numbers while both have two digits.
void WertSetzen(Raster& raster, int zeile, int spalte, const Zelle& wert, int stunde, int minute) {
    if (ZweiStellen(stunde) && ZweiStellen(minute)) {
        Zelle zeit;
        zeit.art = Zelle::Art::Uhrzeit;
        zeit.zahl = stunde * 100 + minute;
        raster.Setzen(zeile, spalte, wert, zeit);
        return;
    }
    raster.Setzen(zeile, spalte, wert);
    raster.TextSetzen(zeile, static_cast<int>(Zeitspalte), Uhrzeittext(stunde, minute));
}

// The Monday of the calendar week of a day with weekday 1..7.
std::string Wochenbeginn(const KanalTag& tag) {
    std::string datum = tag.Datum;
    for (int i = 1; i < tag.WochentagNr && i < 7; ++i) datum = VorigerTag(datum);
    return datum;
}

int SpalteVon(const KanalTag& tag) { return tag.WochentagNr >= 1 && tag.WochentagNr <= 7 ? tag.WochentagNr - 1 : 0; }

// Whether `neu`, the day after `alt` in the list, still belongs to the block of `alt`.
// `montag` keeps the Monday of alt's week once it was made: every day taken into a block
// has the Monday of the day before it, so one is made for the whole block.
bool GleicherBlock(const KanalTag& alt, const KanalTag& neu, std::optional<std::string>& montag) {
    if (neu.Datum.size() >= 8 && neu.Datum.compare(6, 2, "01") == 0) return false;  // a month begins
    if (SpalteVon(neu) <= SpalteVon(alt)) return false;
    if (alt.WochentagNr < 1 || neu.WochentagNr < 1 || alt.WochentagNr > 7 || neu.WochentagNr > 7) return false;
    // The Monday is reached by stepping back a day at a time: where neu's steps to alt's
    // weekday end at alt, as for the next day they do, the rest of its steps are alt's own.
    std::string datum = neu.Datum;
    for (int i = alt.WochentagNr; i < neu.WochentagNr; ++i) datum = VorigerTag(datum);
    if (datum == alt.Datum) return true;
    if (!montag) montag = Wochenbeginn(alt);
    return *montag == Wochenbeginn(neu);
}

// A day total from its "%9.*f": the number without the blanks in front, in brackets for a day
// not complete, right-aligned in eight places and a '!' for a marked one, else in nine.
std::string Summentext(std::string_view neun, bool vollstaendig, bool marke) {
    const std::string_view zahl = neun.substr(std::min(neun.find_first_not_of(' '), neun.size()));
    const std::size_t laenge = zahl.size() + (vollstaendig ? 0 : 2);
    const std::size_t breite = marke ? 8 : 9;
    std::string text(laenge < breite ? breite - laenge : 0, ' ');
    if (!vollstaendig) text += '(';
    text += zahl;
    if (!vollstaendig) text += ')';
    if (marke) text += '!';
    return text;
}

// One row of the grid, made in a small area of its own and handed to the text at once: a row
// is some seventy characters in eight cells, and a cell appended to the text on its own costs
// more than copying it. A row longer than the area is handed over in parts.
class Zeilentext {
public:
    explicit Zeilentext(std::string& aus) : aus_(aus) {}
    ~Zeilentext() { Weitergeben(); }
    Zeilentext(const Zeilentext&) = delete;
    Zeilentext& operator=(const Zeilentext&) = delete;

    void Anfuegen(std::string_view text) {
        if (text.size() > platz_.size() - belegt_) {
            Weitergeben();
            if (text.size() > platz_.size()) {
                aus_ += text;
                return;
            }
        }
        std::memcpy(platz_.data() + belegt_, text.data(), text.size());
        belegt_ += text.size();
    }
    void Anfuegen(char zeichen) { Anfuegen(std::string_view(&zeichen, 1)); }

    // A text of at most 16 characters kept in an area of 16: the whole area is copied, a
    // constant size with no call, and the characters behind the text are written over next.
    using Kurztext = std::array<char, 16>;
    void Kurz(const Kurztext& text, std::size_t laenge) {
        if (platz_.size() - belegt_ < text.size()) Weitergeben();
        std::memcpy(platz_.data() + belegt_, text.data(), text.size());
        belegt_ += laenge;
    }
    static constexpr Kurztext Blanks{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    void Fuellen() { Kurz(Blanks, Fuellzelle.size()); }
    // "hh:mm" of two numbers 0..99 written at p, each character stored in its place: a text
    // built aside and copied would be read back as a whole right after its parts were stored.
    static constexpr std::size_t Uhrzeitlaenge = 5;
    static char* UhrzeitSchreiben(char* p, unsigned stunde, unsigned minute) {
        p[0] = static_cast<char>('0' + stunde / 10);
        p[1] = static_cast<char>('0' + stunde % 10);
        p[2] = ':';
        p[3] = static_cast<char>('0' + minute / 10);
        p[4] = static_cast<char>('0' + minute % 10);
        return p + Uhrzeitlaenge;
    }
    void Uhrzeit(unsigned stunde, unsigned minute) {
        if (platz_.size() - belegt_ < Uhrzeitlaenge) Weitergeben();
        UhrzeitSchreiben(platz_.data() + belegt_, stunde, minute);
        belegt_ += Uhrzeitlaenge;
    }

private:
    void Weitergeben() {
        aus_.append(platz_.data(), belegt_);
        belegt_ = 0;
    }
    std::string& aus_;
    std::array<char, 160> platz_;
    std::size_t belegt_ = 0;
};

struct Lastlauf {
    std::string aus;  // the text not yet handed to the file
    Zielstuecke ziel;
    int seite = 1;
    int zeilen = 0;
    int stellen = 0;  // decimals of the last value written, carried over days and channels

    // A second walk a few lines ahead of the printout's, through the same days and lines,
    // which fetches the lines it passes: the walk along the links is bound by their loads,
    // and each link it follows was fetched by it some lines before.
    struct Vorlauf {
        const KanalTag* tag = nullptr;
        const LastprofilZeile* zeile = nullptr;

        void Beginnen(const KanalTag* start, const Lastlauf& lauf) {
            tag = start;
            zeile = start ? start->Zeilen : nullptr;
            if (!zeile) Weiter(lauf);
            for (int i = 0; i < Abstand && zeile; ++i) Weiter(lauf);
        }
        void Weiter(const Lastlauf& lauf) {
            if (zeile) zeile = zeile->Vorheriger();
            while (!zeile && tag) {
                tag = tag->Vorheriger();
                zeile = tag ? tag->Zeilen : nullptr;
            }
            if (zeile) lauf.Vorholen(*zeile);
        }
        static constexpr int Abstand = 4;
    };
    Vorlauf vorlauf;

    // The local hour and minute of the interval lines in the order walked: taken from the
    // stamps for the first channel, read again by the others, which walk the same lines
    // (kept only when there are others). Two bytes a line, as a year holds many lines and
    // fresh memory is dear; a time outside them (the stamps give none) would end the list,
    // and the rest would be read from the stamps again.
    struct Ortszeit {
        std::int8_t stunde;
        std::int8_t minute;
    };
    std::vector<Ortszeit> ortszeiten;
    std::size_t naechsteOrtszeit = 0;
    Uhrzeitfolge uhrzeiten;
    bool zeitenMerken = false;

    static bool Klein(int wert) { return wert >= INT8_MIN && wert <= INT8_MAX; }

    void OrtszeitVon(const LastprofilZeile& z, int& stunde, int& minute) {
        if (naechsteOrtszeit < ortszeiten.size()) {
            stunde = ortszeiten[naechsteOrtszeit].stunde;
            minute = ortszeiten[naechsteOrtszeit++].minute;
            return;
        }
        uhrzeiten.Lesen(z.Zeitstempel, stunde, minute);
        if (!zeitenMerken) return;
        if (Klein(stunde) && Klein(minute)) {
            ortszeiten.push_back({static_cast<std::int8_t>(stunde), static_cast<std::int8_t>(minute)});
            ++naechsteOrtszeit;
        } else {
            zeitenMerken = false;
        }
    }

    // Channel state.
    int kanal = 0;
    int periode = 60;  // MpLastprofil, 0 read as 60
    std::array<bool, 100> imRaster{};  // minute % periode == 0 for the minutes 0..99

    // The period index of the times hh:mm with two-digit fields met so far, at hh * 100 + mm;
    // 0 for a time not yet met (an index is 1 or more).
    std::vector<int> mpIndexTabelle = std::vector<int>(100 * 100);

    bool ImRaster(int minute) const {
        if (minute >= 0 && minute < static_cast<int>(imRaster.size())) return imRaster[static_cast<std::size_t>(minute)];
        return minute % periode == 0;
    }
    // The channel's value in the reference line: all that is read of that line.
    const KanalWert* referenz = nullptr;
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
    double q = 0.0;
    double tagessumme = 0.0;
    // The day's values from row 1 on: each takes a row of its own and no later value of the day
    // moves it, so as many as the block has rows fill them all.
    int werteAbZeileEins = 0;

    const KanalWert& Wert(const LastprofilZeile& z) const { return z.Kanal[static_cast<std::size_t>(kanal)]; }

    // What the walk reads of a line, asked for ahead: its links, status word and stamp at the
    // node's start, and the channel's value and status.
    void Vorholen(const LastprofilZeile& z) const {
        __builtin_prefetch(&z);
        __builtin_prefetch(&z.Zeitstempel);
        __builtin_prefetch(&Wert(z).Wert);
        __builtin_prefetch(&Wert(z).Status);
    }

    // The row of a value cell in column `spalte`, with an inserted row for a repeated stamp.
    // The local hour and minute are all that is read of the stamp's ZeitstempelZeit. The
    // block's last row ends at least at the period's row moved by `versatz`, so no line after
    // it needs to move that row on.
    int ZeilePlatzieren(int stunde, int minute) {
        int index = 0;
        if (ZweiStellen(stunde) && ZweiStellen(minute)) {
            int& eintrag = mpIndexTabelle[static_cast<std::size_t>(stunde * 100 + minute)];
            if (eintrag == 0) MpIndexAusStundeMinute(stunde, minute, &eintrag, gTelegramm.Tageswechsel, periode);
            index = eintrag;
        } else {
            index = MpIndexDerZelle(stunde, minute, periode);
        }
        int zeile = index + versatz;
        if (raster.Frei(zeile, spalte)) {  // no filler to pass, nothing taken
            maxZeile = std::max(maxZeile, zeile);
            return zeile;
        }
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

    // Called right after the difference of the line's value: its decimals are the ones that
    // reading counted. A time of two-digit fields whose period row is free in the column, as
    // nearly every value finds it, is set there at once with its time cell.
    void WertZelle(const KanalWert& w, int stunde, int minute) {
        stellen = differenzen.Stellen();
        Zelle* reihe = nullptr;
        int zeile = 0;
        if (ZweiStellen(stunde) && ZweiStellen(minute)) {
            const int uhrzeit = stunde * 100 + minute;
            int& eintrag = mpIndexTabelle[static_cast<std::size_t>(uhrzeit)];
            if (eintrag == 0) MpIndexAusStundeMinute(stunde, minute, &eintrag, gTelegramm.Tageswechsel, periode);
            zeile = eintrag + versatz;
            reihe = raster.FreieReihe(zeile, spalte);
            if (reihe) {
                maxZeile = std::max(maxZeile, zeile);
                Setzen(reihe[spalte], Zelle::Art::Wert, vormerkung, stellen, q);
                Setzen(reihe[Zeitspalte], Zelle::Art::Uhrzeit, false, uhrzeit, 0.0);
            }
        }
        if (!reihe) {
            zeile = ZeilePlatzieren(stunde, minute);
            WertSetzen(raster, zeile, spalte, Zelle{Zelle::Art::Wert, vormerkung, stellen, q}, stunde, minute);
        }
        if (zeile >= 1) ++werteAbZeileEins;
        tagessumme += q;
        q = 0.0;
        tagesmarke = tagesmarke || vormerkung;
        vormerkung = false;
        referenz = &w;
    }

    void Zeile(const LastprofilZeile& z) {
        const KanalWert& w = Wert(z);
        if (referenz && w.Suffix != referenz->Suffix) vormerkung = true;
        switch (z.Art()) {
        case 1: {
            int stunde = 0;
            int minute = 0;
            OrtszeitVon(z, stunde, minute);
            if (!ImRaster(minute)) break;  // off the raster
            if (!referenz) {
                referenz = &w;
                break;
            }
            q += differenzen.Differenz(w.Wert, referenz->Wert);
            if (q < 0 || ((w.Status | referenz->Status) & Warnbits) != 0) vormerkung = true;
            WertZelle(w, stunde, minute);
            break;
        }
        case 8: vormerkung = true; break;
        case 10:
        case 28:
            if ((w.Status & Ablesebit) == 0) break;
            if (referenz) q += differenzen.Differenz(w.Wert, referenz->Wert);
            vormerkung = true;
            referenz = &w;
            break;
        case 11:
        case 29:
            if (w.Status & Ablesebit) referenz = &w;
            break;
        default: break;
        }
        if (!referenz) referenz = &w;
    }

    // A day is complete when every data row of the block holds its value. Its total is
    // "%.*f", in brackets when it is not complete, right-aligned in nine places or in eight
    // and a '!': "%9.*f" is that number already, right-aligned in nine.
    void Tagesende() {
        raster.Setzen(maxZeile + 1, static_cast<int>(Zeitspalte), Zelle{Zelle::Art::Summe});
        const bool vollstaendig = werteAbZeileEins == maxZeile || raster.SpalteVoll(maxZeile, spalte);
        std::string text = VerbrauchText(stellen, tagessumme);
        if (!vollstaendig || tagesmarke) text = Summentext(text, vollstaendig, tagesmarke);
        raster.TextSetzen(maxZeile + 1, spalte, std::move(text));
        blockmarke = blockmarke || tagesmarke;
        tagesmarke = false;
    }

    // Fills one block from `tag` on; returns the first day of the next block.
    const KanalTag* BlockFuellen(const KanalTag* tag) {
        raster.Leeren();
        ersterTag = tag;
        maxZeile = 0;
        spalte = SpalteVon(*tag);
        std::optional<std::string> montag;
        while (tag) {
            letztesDatum = tag->Datum;
            versatz = 0;
            q = 0.0;
            tagessumme = 0.0;
            werteAbZeileEins = 0;
            for (const LastprofilZeile* z = tag->Zeilen; z; z = z->Vorheriger()) {
                vorlauf.Weiter(*this);
                Zeile(*z);
            }
            Tagesende();
            const KanalTag* neu = tag->Vorheriger();
            if (!neu || !GleicherBlock(*tag, *neu, montag)) return neu;
            spalte = SpalteVon(*neu);
            tag = neu;
        }
        return nullptr;
    }

    // The consumption texts made so far, by the value's bits and the decimals: consumptions
    // repeat often, and a repeated one takes its text from here instead of the formatter.
    struct Verbrauchstext {
        bool belegt = false;
        int stellen = 0;
        std::uint64_t bits = 0;
        std::string text;
        Zeilentext::Kurztext kurz{};  // the text again, when it is short enough
    };
    std::array<Verbrauchstext, 256> verbrauchstexte;

    const Verbrauchstext& VerbrauchstextVon(int stellen, double wert) {
        const auto bits = std::bit_cast<std::uint64_t>(wert);
        const std::size_t platz =
            static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 56 ^ static_cast<unsigned>(stellen)) %
            verbrauchstexte.size();
        Verbrauchstext& t = verbrauchstexte[platz];
        if (!t.belegt || t.bits != bits || t.stellen != stellen) {
            t.text = VerbrauchText(stellen, wert);
            if (t.text.size() <= t.kurz.size()) {
                t.kurz.fill(' ');
                std::memcpy(t.kurz.data(), t.text.data(), t.text.size());
            }
            t.bits = bits;
            t.stellen = stellen;
            t.belegt = true;
        }
        return t;
    }

    // A cell's text; an empty cell of a day column is written as nine blanks.
    void ZelleSchreiben(Zeilentext& zeile, const Zelle& zelle, bool tagesspalte) {
        switch (zelle.art) {
        case Zelle::Art::Leer:
            if (tagesspalte) zeile.Fuellen();
            break;
        case Zelle::Art::Fuellung: zeile.Fuellen(); break;
        case Zelle::Art::Wert: {
            const Verbrauchstext& t = VerbrauchstextVon(zelle.zahl, zelle.wert);
            const std::string& text = t.text;
            if (!zelle.marke && text.size() <= t.kurz.size()) {
                zeile.Kurz(t.kurz, text.size());
            } else if (zelle.marke) {
                // The mark keeps the cell at nine places; a number that fills them keeps every digit.
                zeile.Anfuegen(std::string_view(text).substr(!text.empty() && text[0] == ' ' ? 1 : 0));
                zeile.Anfuegen('!');
            } else {
                zeile.Anfuegen(text);
            }
            break;
        }
        case Zelle::Art::Uhrzeit: {
            const auto zahl = static_cast<unsigned>(zelle.zahl);  // 0 .. 9999
            zeile.Uhrzeit(zahl / 100, zahl % 100);
            break;
        }
        case Zelle::Art::Summe: zeile.Anfuegen("Summe"); break;
        case Zelle::Art::Text: {
            const std::string_view text = raster.Text(zelle);
            if (text.empty() && tagesspalte) zeile.Fuellen();
            else zeile.Anfuegen(text);
            break;
        }
        }
    }

    // A row whose cells are all empty, fillers, times or unmarked values of at most 16
    // characters, as nearly every row is, written in one go: no cell is longer than 16, so the
    // row fits its area without a test per cell. False, with nothing written, for any other row.
    bool KurzeRasterzeile(const Zelle* reihe) {
        constexpr std::size_t Kurz = Zeilentext::Blanks.size();
        std::array<char, Zeilentext::Uhrzeitlaenge + Tagesspalten * Kurz + Zeilenendetext.size()> platz;
        char* z = platz.data();
        const Zelle& zeit = reihe[Zeitspalte];
        if (zeit.art == Zelle::Art::Uhrzeit) {
            const auto zahl = static_cast<unsigned>(zeit.zahl);  // 0 .. 9999
            z = Zeilentext::UhrzeitSchreiben(z, zahl / 100, zahl % 100);
        } else if (zeit.art != Zelle::Art::Leer) {
            return false;
        }
        for (std::size_t s = 0; s < Tagesspalten; ++s) {
            const Zelle& zelle = reihe[s];
            if (zelle.art == Zelle::Art::Wert && !zelle.marke) {
                const Verbrauchstext& t = VerbrauchstextVon(zelle.zahl, zelle.wert);
                if (t.text.size() > Kurz) return false;
                std::memcpy(z, t.kurz.data(), Kurz);
                z += t.text.size();
            } else if (zelle.art == Zelle::Art::Leer || zelle.art == Zelle::Art::Fuellung) {
                std::memcpy(z, Zeilentext::Blanks.data(), Kurz);
                z += Fuellzelle.size();
            } else {
                return false;
            }
        }
        std::memcpy(z, Zeilenendetext.data(), Zeilenendetext.size());
        z += Zeilenendetext.size();
        aus.append(platz.data(), static_cast<std::size_t>(z - platz.data()));
        return true;
    }

    void Rasterzeile(int r) {
        const Zelle* reihe = raster.Reihe(r);
        if (!KurzeRasterzeile(reihe)) {
            Zeilentext zeile(aus);
            ZelleSchreiben(zeile, reihe[Zeitspalte], false);
            for (std::size_t s = 0; s < Tagesspalten; ++s) ZelleSchreiben(zeile, reihe[s], true);
            zeile.Anfuegen(Zeilenendetext);
        }
        ++zeilen;
    }

    // A later page's header, the same for every page of a block (it holds no page number):
    // made once a block.
    std::string folgekopf;
    const KanalTag* folgekopfTag = nullptr;

    void Folgeseite() {
        ++seite;
        if (folgekopfTag != ersterTag) {
            folgekopf.clear();
            AswLastKopfSchreiben(folgekopf, ersterTag->Datum, seite, kanal);
            AswLastSpaltenKopfSchreiben(folgekopf, *ersterTag);
            folgekopfTag = ersterTag;
        }
        aus += folgekopf;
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
        for (std::size_t m = 0; m < imRaster.size(); ++m) imRaster[m] = static_cast<int>(m) % periode == 0;
        std::fill(mpIndexTabelle.begin(), mpIndexTabelle.end(), 0);
        referenz = nullptr;
        naechsteOrtszeit = 0;
        folgekopfTag = nullptr;
        vormerkung = false;
        const KanalTag* start = KanalTagListe;
        // The oldest day holding only the closing value of the day before is not printed:
        // that value is the reference of the first interval.
        const LastprofilZeile* erste = start->Zeilen;
        if (erste && !erste->Vorheriger() && start->Vorheriger() && erste->Art() == 1 &&
            (erste->Status & Tageswechselbit) != 0) {
            referenz = &Wert(*erste);
            start = start->Vorheriger();
        }
        vorlauf.Beginnen(start, *this);
        AswLastKopfSchreiben(aus, start->Datum, seite, c);
        AswLastKanalKopfSchreiben(aus, c);
        AswLastSpaltenKopfSchreiben(aus, *start);
        zeilen = KanalKopfzeilen;
        bool ersterBlock = true;
        for (const KanalTag* tag = start; tag; ersterBlock = false) {
            tag = BlockFuellen(tag);
            BlockSchreiben(ersterBlock);
            ziel.Weitergeben(aus);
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
    // A value cell a period and channel, with its share of the time column, the line ends,
    // the rows that weeks cut at a month's end leave short, and the page parts.
    lauf.aus.reserve(Zielstuecke::Vorrat(16 * static_cast<std::size_t>(std::max(n, 0))));
    lauf.zeitenMerken = n > 1;
    // Room for the periods of the telegram's days, so that the list is not copied as it grows.
    if (lauf.zeitenMerken)
        lauf.ortszeiten.reserve(Ausgabevorrat(sizeof(Lastlauf::Ortszeit)) / sizeof(Lastlauf::Ortszeit));
    for (int c = 0; c < n; ++c) lauf.KanalSchreiben(c);
    lauf.ziel.Abschliessen(lauf.aus);
}

}  // namespace vako::asw
