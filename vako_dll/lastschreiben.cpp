// The load-profile printout ("Lastprofil") of Vako_Dll: month by month, pages of blocks
// of up to seven days with a row per measuring period and the day sums. Used by AuswertungLast.
#include "lastschreiben.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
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

static std::string TagImMonat(const std::string& datum) {
    return datum.size() >= 2 ? datum.substr(datum.size() - 2) : datum;
}

// The days d.. of the month that one block shows, at most seven.
static std::vector<const LastprofilTag*> BlockTage(const MonatsSatz& m, int d) {
    std::vector<const LastprofilTag*> tage;
    const LastprofilTag* t = m.ErsterTag;
    for (int n = 1; t && n < d; ++n) t = t->Folgetag;
    int anzahl = std::min(TageProBlock, m.TageAnzahl - d + 1);
    for (int n = 0; t && n < anzahl; ++n, t = t->Folgetag) tage.push_back(t);
    return tage;
}

static std::string Kopfzeile(const std::vector<const LastprofilTag*>& tage) {
    std::string zeile = " Zeit";
    for (const LastprofilTag* t : tage)
        zeile += "   " + std::string(WochentagText(t->WochentagNr)) + " " + TagImMonat(t->Datum) + ".";
    return zeile;
}

namespace {

// What every block of one printout takes: the value formats and the period end times,
// made once for all of its pages.
struct Druckhilfen {
    Druckhilfen() {
        const Telegrammdaten& tg = gTelegramm;
        const int n = std::min(tg.MpProTag, 240);
        for (int p = 1; p <= n; ++p) zeiten.push_back(MpZeitText(p, tg.Tageswechsel, tg.Messperiode));
    }
    // MpZeitText of period p; valid until the next call.
    std::string_view Zeit(int p) const {
        if (p >= 1 && static_cast<std::size_t>(p) <= zeiten.size()) return zeiten[static_cast<std::size_t>(p - 1)];
        andere = MpZeitText(p, gTelegramm.Tageswechsel, gTelegramm.Messperiode);
        return andere;
    }

    const Werttexte werte;
    std::vector<std::string> zeiten;  // periods 1 .. MpProTag (at most the 240 of 6 minutes)
    mutable std::string andere;       // the text of a period outside them
};

}  // namespace

// The rows of the periods a..b, with the dashed line in front of the first period after
// midnight, into `block`, which goes to the file at once.
static void PeriodenzeilenBilden(std::string& block, const std::vector<const LastprofilTag*>& tage, int a, int b,
                                 int mitternacht, const Druckhilfen& hilfen) {
    static const std::string Strich(Seitenbreite, '-');
    const Werttexte& werte = hilfen.werte;
    // Room for all rows at once (a page holds at most 50 and the midnight line), filled with
    // the writer's blanks in steps of about 1 KB as the rows come.
    const std::size_t zeilen = b >= a ? std::min(static_cast<std::size_t>(b - a) + 2, std::size_t{64}) : 0;
    const std::size_t platz = zeilen * (8 + tage.size() * LeereZelle.size());
    block.reserve(platz);
    Zahlenschreiber text(block, std::min<std::size_t>(platz, 1000));
    for (int p = a; p <= b; ++p) {
        if (p > a && p == mitternacht) {
            text.Text(Strich);
            text.Text("\r\n");
        }
        text.Text(hilfen.Zeit(p));
        for (const LastprofilTag* t : tage) {
            if (p <= t->WertAnzahl) werte.Periodenwert9Anhaengen(text, t->Wert(p));
            else text.Text(LeereZelle);
        }
        text.Text("\r\n");
    }
    text.Ende();
}

// A day short of values shows its sum in brackets: '(' takes the blank in front of
// the number, or stands in front of a cell that the number fills; ')' follows the cell.
static std::string Summenzelle(const LastprofilTag& t, const Werttexte& werte) {
    std::string zelle = werte.Tagessumme9(t.Tagessumme);
    if (t.WertAnzahl >= gTelegramm.MpProTag) return zelle;
    std::size_t zahl = zelle.find_first_not_of(' ');
    if (zahl == std::string::npos) zahl = zelle.size();
    if (zahl > 0) zelle[zahl - 1] = '(';
    else zelle.insert(0, 1, '(');
    return zelle + ")";
}

static std::string Summenzeile(const std::vector<const LastprofilTag*>& tage, const Werttexte& werte) {
    std::string zeile = "Summe";
    for (const LastprofilTag* t : tage) zeile += Summenzelle(*t, werte);
    return zeile;
}

// The block of days d.. of month m with the periods a..b.
static void BlockSchreiben(const MonatsSatz& m, Druckdatei& datei, int d, int a, int b, const Druckhilfen& hilfen) {
    const int n = gTelegramm.MpProTag;
    // The first period that ends after midnight; none without a day-change hour.
    const int mitternacht = n + 1 - StundenZuMp(gTelegramm.Tageswechsel, gTelegramm.Messperiode);
    std::vector<const LastprofilTag*> tage = BlockTage(m, d);
    datei.Zeile(Kopfzeile(tage));
    std::string block;
    PeriodenzeilenBilden(block, tage, a, b, mitternacht, hilfen);
    datei.Text(block);
    if (b < n) return;
    datei.Strichlinie();
    datei.Zeile(Summenzeile(tage, hilfen.werte));
}

void MonatsSatz::LastprofilBlockSchreiben(Druckdatei& datei, int d, int a, int b) const {
    BlockSchreiben(*this, datei, d, a, b, Druckhilfen());
}

// Lines that a block of 24 periods takes with the empty line in front of it.
static constexpr int LeerBlock24 = 28;

// The pages of one month: a page per block of days, two weeks to a page with 24
// periods a day, and the further period ranges of more than 48 on pages of their own.
static void MonatSeitenSchreiben(int monat, const Seitenkopf& kopf, const Druckhilfen& hilfen) {
    const int n = gTelegramm.MpProTag;
    const int r = LastprofilZeilenProSeite(n);
    const MonatsSatz& m = MonatsSaetze[static_cast<std::size_t>(monat)];
    int seite = 0;
    for (int d = 1; d <= m.TageAnzahl; d += TageProBlock) {
        kopf.Schreiben(monat, ++seite);
        BlockSchreiben(m, Ausgabedatei, d, 1, r, hilfen);
        if (n == 24) {
            d += TageProBlock;
            if (d <= m.TageAnzahl) {
                Ausgabedatei.Zeile();
                BlockSchreiben(m, Ausgabedatei, d, 1, 24, hilfen);
            } else {
                Ausgabedatei.Zeilenenden(LeerBlock24);
            }
        }
        for (int a = r + 1; n > 48 && a < n; a += r) {
            SeitenFussSchreiben(seite);
            kopf.Schreiben(monat, ++seite);
            BlockSchreiben(m, Ausgabedatei, d, a, std::min(a + r - 1, n), hilfen);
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
