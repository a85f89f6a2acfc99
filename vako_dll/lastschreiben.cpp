// The load-profile printout ("Lastprofil") of Vako_Dll: month by month, pages of blocks
// of up to seven days with a row per measuring period and the day sums. Used by AuswertungLast.
#include "lastschreiben.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "auftrag.h"
#include "datum.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "monatssatz.h"
#include "seitenrahmen.h"
#include "telegrammdaten.h"
#include "zahlformat.h"
#include "zahltext.h"

namespace vako::dll {

static constexpr const char* KeinLastprofil = "Kein Lastprofil bei Meßperiode 24h möglich";
static constexpr int TageProBlock = 7;
static const std::string LeereZelle(9, ' ');

int LastprofilZeilenProSeite(int mpProTag) {
    if (mpProTag <= 48) return mpProTag;
    if (mpProTag == 240) return 50;
    return 48;
}

// The day d of the month (1 = its first); null behind the month's list.
static const LastprofilTag* TagDesMonats(const MonatsSatz& m, int d) {
    const LastprofilTag* t = m.ErsterTag;
    for (int n = 1; t && n < d; ++n) t = t->Folgetag;
    return t;
}

// The days d.. of the month that one block shows, at most seven.
static int BlockTageAnzahl(const MonatsSatz& m, int d) { return std::min(TageProBlock, m.TageAnzahl - d + 1); }

// The days of one block of a month and their heading line, the same on each of its pages.
struct Tagesblock {
    std::vector<const LastprofilTag*> tage;
    std::string kopf;  // " Zeit" and a "   Wd DD." per day
};

// The block of up to `anzahl` days from `tag` on; `tag` is left at the day behind them, where
// the next block of the month begins.
static Tagesblock TagesblockBilden(const LastprofilTag*& tag, int anzahl) {
    Tagesblock block{{}, " Zeit"};
    const auto tage = static_cast<std::size_t>(std::clamp(anzahl, 0, TageProBlock));
    block.tage.reserve(tage);
    block.kopf.reserve(block.kopf.size() + tage * 10);
    for (int n = 0; tag && n < anzahl; ++n, tag = tag->Folgetag) {
        block.tage.push_back(tag);
        const std::string_view datum = tag->Datum;
        block.kopf += "   ";
        block.kopf += WochentagText(tag->WochentagNr);
        block.kopf += ' ';
        block.kopf += datum.size() >= 2 ? datum.substr(datum.size() - 2) : datum;
        block.kopf += '.';
    }
    return block;
}

static Tagesblock TagesblockBilden(const MonatsSatz& m, int d) {
    const LastprofilTag* tag = TagDesMonats(m, d);
    return TagesblockBilden(tag, BlockTageAnzahl(m, d));
}

namespace {

// The cells of the counts below Zellenvorrat::Anzahl, each made once per printout when first
// needed: a year of short periods shows the same few counts tens of thousands of times.
// Only cells of exactly the column's width are kept; a wider one is made every time.
class Zellenvorrat {
public:
    static constexpr std::uint32_t Anzahl = 4096;
    static constexpr std::size_t Breite = 9;
    // Each kept cell stands in a slot of 16 bytes, blanks behind its text: a row writer copies
    // one in a single move and lets the next cell cover the blanks.
    static constexpr std::size_t Schritt = 16;
    enum : unsigned char { Passt, Unbekannt, Breiter };

    // The texts are written before they are read: only the states start known.
    Zellenvorrat()
        : stand_(Anzahl, Unbekannt), texte_(std::make_unique_for_overwrite<char[]>(std::size_t{Anzahl} * Schritt)) {}

    // The kept cell of the count, or null when it has none.
    const char* Zelle(std::uint32_t roh, const Werttexte& werte) {
        if (roh >= Anzahl) return nullptr;
        if (stand_[roh] == Unbekannt) Bilden(roh, werte);
        return stand_[roh] == Passt ? Slot(roh) : nullptr;
    }

    // The states and slots as a row writer holds them while it writes (its own writes could
    // otherwise be taken to change them): a count below Anzahl whose state is Passt has its
    // cell in its slot; for any other Zelle tells. Making a cell moves neither.
    struct Blick {
        const unsigned char* stand;
        const char* texte;
        const char* Slot(std::uint32_t roh) const { return texte + static_cast<std::size_t>(roh) * Schritt; }
    };
    Blick Sicht() const { return {stand_.data(), texte_.get()}; }

private:
    char* Slot(std::uint32_t roh) const { return texte_.get() + static_cast<std::size_t>(roh) * Schritt; }

    void Bilden(std::uint32_t roh, const Werttexte& werte) {
        std::string text;
        {
            Zahlenschreiber z(text);
            werte.Periodenwert9Anhaengen(z, static_cast<int32_t>(roh));
        }
        stand_[roh] = text.size() == Breite ? Passt : Breiter;
        if (stand_[roh] != Passt) return;
        std::memcpy(Slot(roh), text.data(), Breite);
        std::memset(Slot(roh) + Breite, ' ', Schritt - Breite);
    }

    std::vector<unsigned char> stand_;
    std::unique_ptr<char[]> texte_;
};

// What every block of one printout takes: the value formats and the period end times,
// made once for all of its pages.
struct Druckhilfen {
    static constexpr std::size_t Zeitbreite = 5;  // "hh:mm", the usual time

    Druckhilfen() {
        const Telegrammdaten& tg = gTelegramm;
        const int n = std::min(tg.MpProTag, 240);
        if (n <= 0) return;
        zeiten.reserve(static_cast<std::size_t>(n) * Zeitbreite);
        zeitEnden.reserve(static_cast<std::size_t>(n));
        for (int p = 1; p <= n; ++p) {
            MpZeitAnhaengen(zeiten, p, tg.Tageswechsel, tg.Messperiode);
            zeitEnden.push_back(zeiten.size());
        }
        if (zeiten.size() == static_cast<std::size_t>(n) * Zeitbreite) alleKurz = n;
    }
    // MpZeitText of period p; valid until the next call.
    std::string_view Zeit(int p) const {
        if (p >= 1 && static_cast<std::size_t>(p) <= zeitEnden.size()) {
            const auto i = static_cast<std::size_t>(p - 1);
            const std::size_t anfang = i == 0 ? 0 : zeitEnden[i - 1];
            return std::string_view(zeiten).substr(anfang, zeitEnden[i] - anfang);
        }
        andere = MpZeitText(p, gTelegramm.Tageswechsel, gTelegramm.Messperiode);
        return andere;
    }

    const Werttexte werte;
    // The texts of periods 1 .. MpProTag (at most the 240 of 6 minutes) one after the
    // other, and where each ends.
    std::string zeiten;
    std::vector<std::size_t> zeitEnden;
    int alleKurz = 0;  // MpProTag when every one of them has Zeitbreite: period p's is at 5 (p - 1)
    mutable std::string andere;  // the text of a period outside them
    mutable Zellenvorrat zellen;
    mutable std::string zeile;  // a row made cell by cell, before it goes to the file
};

// The days of a block as its rows read them: the value slots and the periods that show a value.
struct Spalten {
    std::array<const int32_t*, TageProBlock> werte{};
    std::array<std::size_t, TageProBlock> laenge{};  // slots in werte; a period beyond reads 0, as LastprofilTag::Wert
    std::array<int, TageProBlock> mitWert{};         // WertAnzahl: the periods behind it are blank
    std::size_t n = 0;
    // The last period that every day shows with a value in its slots.
    int voll = 0;
};

static Spalten SpaltenBilden(const std::vector<const LastprofilTag*>& tage) {
    Spalten s;
    s.n = std::min(tage.size(), s.werte.size());
    s.voll = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < s.n; ++i) {
        const LastprofilTag& t = *tage[i];
        s.werte[i] = t.Werte.data();
        s.laenge[i] = t.Werte.size();
        s.mitWert[i] = t.WertAnzahl;
        const int letzterSlot = static_cast<int>(std::min<std::size_t>(t.Werte.size(), INT_MAX)) - 1;
        s.voll = std::min({s.voll, letzterSlot, t.WertAnzahl});
    }
    return s;
}

}  // namespace

// The N cells of one row at z when each of them is kept: true. False, with nothing written,
// when one is not. The states of the N counts are tested at once: Passt is 0.
template <std::size_t N, std::size_t... I>
static bool ZellenLegen(char* z, const std::array<const int32_t*, N>& werte, std::size_t stelle,
                        Zellenvorrat::Blick blick, std::index_sequence<I...>) {
    constexpr std::size_t Breite = Zellenvorrat::Breite;
    const std::array<std::uint32_t, N> roh{static_cast<std::uint32_t>(werte[I][stelle])...};
    if ((roh[I] | ...) >= Zellenvorrat::Anzahl) return false;
    if ((blick.stand[roh[I]] | ...) != Zellenvorrat::Passt) return false;
    // Slot by slot from the left, each over the blanks behind the one before; the last
    // takes only its text, so that nothing is written behind the row's cells.
    ((I + 1 < N ? std::memcpy(z + I * Breite, blick.Slot(roh[I]), Zellenvorrat::Schritt)
                : std::memcpy(z + I * Breite, blick.Slot(roh[I]), Breite)),
     ...);
    return true;
}

// Makes the cells of row p's counts not yet made; false when one of them is not kept.
// Apart from the rows' loop, which has no need of its addresses.
[[gnu::noinline]] static bool ZellenMachen(const int32_t* const* werte, std::size_t n, std::size_t stelle,
                                           const Druckhilfen& hilfen) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!hilfen.zellen.Zelle(static_cast<std::uint32_t>(werte[i][stelle]), hilfen.werte)) return false;
    }
    return true;
}

// The rows von..bis of N days, where every day shows a value in its slots and every time
// has Zeitbreite, written straight into the file's buffer as long as each cell is kept.
// Returns the period of the first row that has a cell not kept (bis + 1 when none), with
// nothing of that row written.
template <std::size_t N>
static int ZeilenlaufSchreiben(Druckdatei& datei, const Spalten& spalten, int von, int bis,
                               const Druckhilfen& hilfen) {
    constexpr std::size_t Breite = Zellenvorrat::Breite;
    constexpr std::size_t Zeitbreite = Druckhilfen::Zeitbreite;
    constexpr std::size_t Laenge = Zeitbreite + N * Breite + 2;
    // The room of up to so many rows is asked for at once.
    constexpr int Stueck = 64;
    // Held here, as the writes into the buffer could otherwise be taken to change them.
    std::array<const int32_t*, N> werte;
    std::copy_n(spalten.werte.begin(), N, werte.begin());
    const Zellenvorrat::Blick blick = hilfen.zellen.Sicht();
    const char* const zeiten = hilfen.zeiten.data();
    int p = von;
    while (p <= bis) {
        const int zeilen = std::min(bis - p + 1, Stueck);
        char* const anfang = datei.Raum(static_cast<std::size_t>(zeilen) * Laenge);
        if (!anfang) return p;
        char* z = anfang;
        for (const int ende = p + zeilen; p < ende; ++p, z += Laenge) {
            const auto stelle = static_cast<std::size_t>(p);
            if (!ZellenLegen<N>(z + Zeitbreite, werte, stelle, blick, std::make_index_sequence<N>{})) break;
            std::memcpy(z, zeiten + (stelle - 1) * Zeitbreite, Zeitbreite);
            z[Laenge - 2] = '\r';
            z[Laenge - 1] = '\n';
        }
        datei.Weiter(static_cast<std::size_t>(z - anfang));
        // A row with a cell not yet made: its cells are made and it is tried again; a cell
        // that is not kept ends the run.
        if (z != anfang + static_cast<std::ptrdiff_t>(zeilen) * static_cast<std::ptrdiff_t>(Laenge) &&
            !ZellenMachen(werte.data(), N, static_cast<std::size_t>(p), hilfen))
            return p;
    }
    return bis + 1;
}

// The same for the days of the block, of any number. Kept out of its caller, so that the
// rows' loop has the registers to itself.
[[gnu::noinline]] static int ZeilenlaufSchreiben(Druckdatei& datei, const Spalten& spalten, int von, int bis,
                                                 const Druckhilfen& hilfen) {
    switch (spalten.n) {
    case 1: return ZeilenlaufSchreiben<1>(datei, spalten, von, bis, hilfen);
    case 2: return ZeilenlaufSchreiben<2>(datei, spalten, von, bis, hilfen);
    case 3: return ZeilenlaufSchreiben<3>(datei, spalten, von, bis, hilfen);
    case 4: return ZeilenlaufSchreiben<4>(datei, spalten, von, bis, hilfen);
    case 5: return ZeilenlaufSchreiben<5>(datei, spalten, von, bis, hilfen);
    case 6: return ZeilenlaufSchreiben<6>(datei, spalten, von, bis, hilfen);
    case 7: return ZeilenlaufSchreiben<7>(datei, spalten, von, bis, hilfen);
    default: return von;
    }
}

// The row of period p when each of its cells is blank or a kept cell, written in one piece:
// true. False, with nothing written, for a row that needs a cell made anew.
static bool ZeileAusVorrat(Druckdatei& datei, const Spalten& spalten, int p, std::string_view zeit,
                           const Druckhilfen& hilfen) {
    constexpr std::size_t Breite = Zellenvorrat::Breite;
    std::array<const char*, TageProBlock> zellen{};
    const std::size_t n = spalten.n;
    for (std::size_t i = 0; i < n; ++i) {
        if (p > spalten.mitWert[i]) {
            zellen[i] = LeereZelle.data();
            continue;
        }
        const auto stelle = static_cast<std::size_t>(p);
        const auto roh = static_cast<uint32_t>(stelle < spalten.laenge[i] ? spalten.werte[i][stelle] : 0);
        zellen[i] = hilfen.zellen.Zelle(roh, hilfen.werte);
        if (!zellen[i]) return false;
    }
    const std::size_t laenge = zeit.size() + n * Breite + 2;
    char* z = datei.Raum(laenge);
    if (!z) return false;
    std::memcpy(z, zeit.data(), zeit.size());
    z += zeit.size();
    for (std::size_t i = 0; i < n; ++i, z += Breite) std::memcpy(z, zellen[i], Breite);
    z[0] = '\r';
    z[1] = '\n';
    datei.Weiter(laenge);
    return true;
}

// The row of period p made cell by cell, for a cell of its own: a wider value moves the
// rest of the row right.
static void ZeileBilden(Druckdatei& datei, const std::vector<const LastprofilTag*>& tage, int p,
                        std::string_view zeit, const Druckhilfen& hilfen) {
    std::string& zeile = hilfen.zeile;
    zeile.clear();
    {
        Zahlenschreiber text(zeile, 8 + tage.size() * LeereZelle.size());
        text.Text(zeit);
        for (const LastprofilTag* t : tage) {
            if (p <= t->WertAnzahl) hilfen.werte.Periodenwert9Anhaengen(text, t->Wert(p));
            else text.Leer(LeereZelle.size());
        }
        text.Text("\r\n");
    }
    datei.Text(zeile);
}

// The rows of the periods a..b, with the dashed line in front of the first period after
// midnight, into the file.
static void PeriodenzeilenSchreiben(Druckdatei& datei, const std::vector<const LastprofilTag*>& tage, int a, int b,
                                    int mitternacht, const Druckhilfen& hilfen) {
    static const std::string Strich(Seitenbreite, '-');
    const Spalten spalten = SpaltenBilden(tage);
    const bool vorrat = spalten.n == tage.size();
    // The rows that every day fills, with the usual times, are written in runs.
    const int laufBis = vorrat ? std::min(spalten.voll, hilfen.alleKurz) : 0;
    for (int p = a; p <= b;) {
        if (p > a && p == mitternacht) datei.Zeile(Strich);
        if (p >= 1 && p <= laufBis) {
            // A run stops in front of the dashed line.
            const int bis = std::min({b, laufBis, p < mitternacht ? mitternacht - 1 : b});
            const int weiter = ZeilenlaufSchreiben(datei, spalten, p, bis, hilfen);
            if (weiter > p) {
                p = weiter;
                continue;
            }
        }
        const std::string_view zeit = hilfen.Zeit(p);
        if (!vorrat || !ZeileAusVorrat(datei, spalten, p, zeit, hilfen)) ZeileBilden(datei, tage, p, zeit, hilfen);
        ++p;
    }
}

// The day's sum in its cell onto the end of the line. A day short of values shows it in
// brackets: '(' takes the blank in front of the number, or stands in front of a cell that
// the number fills; ')' follows the cell.
static void SummenzelleAnhaengen(std::string& zeile, const LastprofilTag& t, const Werttexte& werte) {
    const std::size_t anfang = zeile.size();
    werte.Tagessumme9Anhaengen(zeile, t.Tagessumme);
    if (t.WertAnzahl >= gTelegramm.MpProTag) return;
    std::size_t zahl = zeile.find_first_not_of(' ', anfang);
    if (zahl == std::string::npos) zahl = zeile.size();
    if (zahl > anfang) zeile[zahl - 1] = '(';
    else zeile.insert(anfang, 1, '(');
    zeile += ')';
}

static std::string Summenzeile(const std::vector<const LastprofilTag*>& tage, const Werttexte& werte) {
    std::string zeile = "Summe";
    for (const LastprofilTag* t : tage) SummenzelleAnhaengen(zeile, *t, werte);
    return zeile;
}

// The block of days with the periods a..b.
static void BlockSchreiben(const Tagesblock& block, Druckdatei& datei, int a, int b, const Druckhilfen& hilfen) {
    const int n = gTelegramm.MpProTag;
    // The first period that ends after midnight; none without a day-change hour.
    const int mitternacht = n + 1 - StundenZuMp(gTelegramm.Tageswechsel, gTelegramm.Messperiode);
    datei.Zeile(block.kopf);
    // The rows go straight into the file's buffer; nothing while the file is not open.
    if (datei.Offen()) {
        PeriodenzeilenSchreiben(datei, block.tage, a, b, mitternacht, hilfen);
        datei.Puffern();
    }
    if (b < n) return;
    datei.Strichlinie();
    datei.Zeile(Summenzeile(block.tage, hilfen.werte));
}

void MonatsSatz::LastprofilBlockSchreiben(Druckdatei& datei, int d, int a, int b) const {
    BlockSchreiben(TagesblockBilden(*this, d), datei, a, b, Druckhilfen());
}

// Lines that a block of 24 periods takes with the empty line in front of it.
static constexpr int LeerBlock24 = 28;

// The pages of one month: a page per block of days, two weeks to a page with 24
// periods a day, and the further period ranges of more than 48 on pages of their own.
static void MonatSeitenSchreiben(int monat, const Seitenkopf& kopf, const Druckhilfen& hilfen) {
    const int n = gTelegramm.MpProTag;
    const int r = LastprofilZeilenProSeite(n);
    const MonatsSatz& m = MonatsSaetze[static_cast<std::size_t>(monat)];
    // The blocks follow each other through the month's days: each begins where the last ended.
    const LastprofilTag* tag = m.ErsterTag;
    int seite = 0;
    for (int d = 1; d <= m.TageAnzahl; d += TageProBlock) {
        kopf.Schreiben(monat, ++seite);
        const Tagesblock block = TagesblockBilden(tag, BlockTageAnzahl(m, d));
        BlockSchreiben(block, Ausgabedatei, 1, r, hilfen);
        if (n == 24) {
            d += TageProBlock;
            if (d <= m.TageAnzahl) {
                Ausgabedatei.Zeile();
                BlockSchreiben(TagesblockBilden(tag, BlockTageAnzahl(m, d)), Ausgabedatei, 1, 24, hilfen);
            } else {
                Ausgabedatei.Zeilenenden(LeerBlock24);
            }
        }
        for (int a = r + 1; n > 48 && a < n; a += r) {
            SeitenFussSchreiben(seite);
            kopf.Schreiben(monat, ++seite);
            BlockSchreiben(block, Ausgabedatei, a, std::min(a + r - 1, n), hilfen);
        }
        SeitenFussSchreiben(seite);
    }
}

void LastSchreiben() {
    if (gTelegramm.AnzahlTage == 0 || !LastprofilListe) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    if (gTelegramm.MpProTag < 24) {
        FehlerSetzen(KeinLastprofil);
        return;
    }
    MonateBilden();
    if (!AusgabeOeffnen()) return;
    const Seitenkopf kopf("Lastprofil");
    const Druckhilfen hilfen;
    for (int i = 0; i < gTelegramm.AnzahlMonate && i < MonatsSatzAnzahl; ++i) MonatSeitenSchreiben(i, kopf, hilfen);
    AusgabeSchliessen();
}

}  // namespace vako::dll
