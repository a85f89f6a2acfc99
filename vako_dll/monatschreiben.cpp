// The month printout ("Monatsausdruck") of Vako_Dll: one page per month with a line per
// day and the month summary. Written by AuswertungMonat for load-profile read-outs.
#include "monatschreiben.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Pressures and temperatures are means, not consumptions: no month summary for them.
static bool MittelwertEinheit() {
    const std::string& e = gTelegramm.Einheit;
    return e.find("bar") != std::string::npos || e.find('K') != std::string::npos ||
           e.find('C') != std::string::npos;
}

static std::string_view TagImMonat(std::string_view datum) {
    return datum.size() >= 2 ? datum.substr(datum.size() - 2) : datum;
}

namespace {

// The days the summary names, found while the day lines are printed.
struct Merktage {
    const LastprofilTag* maxSumme = nullptr;
    const LastprofilTag* minSumme = nullptr;
    const LastprofilTag* maxMp = nullptr;
    const LastprofilTag* minMp = nullptr;
};

// What every month of one printout takes, made once for all of them: the value formats,
// the period end times (MpZeitText of each period of the day), the cells of small period
// values and the text of a month, which is built whole and goes to the file in one piece.
struct Monatshilfen {
    Monatshilfen()
        : mittelwert(MittelwertEinheit()),
          zeiten(static_cast<std::size_t>(std::clamp(gTelegramm.MpProTag, 0, 240))) {
        text.reserve(Monatsraum);
    }
    // MpZeitText of period p. Each period's text is made when it is first asked for; that of
    // a period outside the day is kept in andere[platz] until the next call with that place.
    std::string_view Zeit(int p, std::size_t platz = 0) {
        const Telegrammdaten& tg = gTelegramm;
        if (p < 1 || static_cast<std::size_t>(p) > zeiten.size()) {
            std::string& text = andere[platz];
            text = MpZeitText(p, tg.Tageswechsel, tg.Messperiode);
            return text;
        }
        std::string& zeit = zeiten[static_cast<std::size_t>(p - 1)];
        if (zeit.empty()) zeit = MpZeitText(p, tg.Tageswechsel, tg.Messperiode);  // never empty once made
        return zeit;
    }

    // The period value `roh` in its column of 9 as a cell of 16 bytes, the text and its blanks up
    // to the column's end, then blanks; `breite` is what it takes of the line. Each cell is made
    // when its value is first met: the extremes of a printout are mostly a few small counts.
    // Null for a count without a cell (a large one, or one whose text is longer than a cell).
    const char* Periodenzelle(int32_t roh, std::size_t& breite) {
        const auto r = static_cast<uint32_t>(roh);
        if (r >= Zellenanzahl) return nullptr;
        if (zellenbreite[r] == 0) ZelleMachen(r);
        breite = zellenbreite[r];
        return breite <= Zellengroesse ? zellen[r].data() : nullptr;
    }

    // Room for the text of a month of 31 days and its summary, taken once for all months.
    static constexpr std::size_t Monatsraum = 64 * 72;
    static constexpr std::size_t Zellenanzahl = 256;
    static constexpr std::size_t Zellengroesse = 16;

    const Werttexte werte;
    const bool mittelwert;            // a unit of means: no month summary
    std::vector<std::string> zeiten;  // periods 1 .. MpProTag (at most the 240 of 6 minutes), "" = not made yet
    std::array<std::string, 2> andere;  // the texts of periods outside them (a day line's two)
    std::string text;                 // the month being written
    // The cells of the counts below Zellenanzahl and their widths (0: not made yet, more than a
    // cell: the count has none).
    std::array<std::array<char, Zellengroesse>, Zellenanzahl> zellen;
    std::array<std::uint8_t, Zellenanzahl> zellenbreite{};

private:
    void ZelleMachen(uint32_t r) {
        std::string zelle;
        {
            Zahlenschreiber z(zelle);
            werte.Periodenwert9Anhaengen(z, static_cast<int32_t>(r));
        }
        if (zelle.size() > Zellengroesse) {
            zellenbreite[r] = Zellengroesse + 1;
            return;
        }
        zellenbreite[r] = static_cast<std::uint8_t>(std::max<std::size_t>(zelle.size(), 9));
        zellen[r].fill(' ');
        std::copy(zelle.begin(), zelle.end(), zellen[r].begin());
    }
};

// One line of the fixed column layout, written from left to right onto the month's text.
// Each text stands at its layout column moved right by the excess of the wider texts in
// front of it, a shorter one is filled up with blanks: the line Spaltenzeile would lay
// out, cut or filled to its end column, without the blank line to put the texts into.
class Layoutzeile {
public:
    explicit Layoutzeile(Zahlenschreiber& s) : s_(s) {}
    // `text` at layout column `spalte` (not left of the column reached), `breite` wide.
    void Text(int spalte, std::string_view text, int breite) {
        const std::size_t anfang = Anfang(spalte);
        s_.Text(text);
        Schluss(anfang, breite);
    }
    void Zeichen(int spalte, char c) {
        Anfang(spalte);
        s_.Zeichen(c);
        ++spalte_;
    }
    void Tagessumme(int spalte, const Werttexte& werte, int32_t summe) {
        const std::size_t anfang = Anfang(spalte);
        werte.Tagessumme11Anhaengen(s_, summe);
        Schluss(anfang, 11);
    }
    void Periodenwert(int spalte, const Werttexte& werte, int32_t rohwert) {
        const std::size_t anfang = Anfang(spalte);
        werte.Periodenwert9Anhaengen(s_, rohwert);
        Schluss(anfang, 9);
    }
    // Blanks up to layout column `ende` and the line end.
    void Abschluss(int ende) {
        Anfang(ende);
        s_.Text("\r\n");
    }

private:
    // Blanks from the column reached to `spalte`; where the text begins.
    std::size_t Anfang(int spalte) {
        s_.Leer(static_cast<std::size_t>(spalte - spalte_));
        spalte_ = spalte;
        return s_.Laenge();
    }
    // The text begun at `anfang` takes `breite` columns, filled with blanks if shorter.
    void Schluss(std::size_t anfang, int breite) {
        const std::size_t n = s_.Laenge() - anfang;
        const std::size_t b = static_cast<std::size_t>(breite);
        if (n < b) s_.Leer(b - n);
        spalte_ += breite;
    }

    Zahlenschreiber& s_;
    int spalte_ = 0;  // the layout column reached
};

}  // namespace

static void SpaltenkopfSchreiben(Zahlenschreiber& s, bool mittelwert) {
    if (gTelegramm.MpProTag > 1)
        s.Text("Datum      Tagesverbrauch         Maximum/MP            Minimum/MP\r\n");
    else if (mittelwert)
        s.Text("Datum        Tagesmittel\r\n");
    else
        s.Text("Datum      Tagesverbrauch\r\n");
    s.Text("\r\n");
}

// The marker of a day's total, or the blank in its place.
static char SummenMarke(const MonatsSatz& m, int n) {
    if (n == m.TagMinSumme) return '&';
    return n == m.TagMaxSumme ? '*' : ' ';
}

// The value texts are written one after the other, each as wide as it comes: one wider
// than its column moves the rest of the line right as in the layout, one narrower is
// filled up with blanks behind it.
static void Auffuellen(Zahlenschreiber& s, std::size_t anfang, std::size_t breite) {
    const std::size_t n = s.Laenge() - anfang;
    if (n < breite) s.Leer(breite - n);
}

// A period value in its column of 9, filled up with blanks, as it is formatted.
[[gnu::noinline]] static void Periodenwert9Formatiert(Zahlenschreiber& s, const Werttexte& werte, int32_t roh) {
    const std::size_t anfang = s.Laenge();
    werte.Periodenwert9Anhaengen(s, roh);
    Auffuellen(s, anfang, 9);
}

// The same, a small count as its cell.
static inline void Periodenwert9(Zahlenschreiber& s, Monatshilfen& h, int32_t roh) {
    std::size_t breite = 0;
    if (const char* zelle = h.Periodenzelle(roh, breite)) {
        std::memcpy(s.Raum(Monatshilfen::Zellengroesse), zelle, Monatshilfen::Zellengroesse);
        s.Weiter(breite);  // the blanks behind it stay spare room
        return;
    }
    Periodenwert9Formatiert(s, h.werte, roh);
}

// The line of a complete day with both extremes, when weekday, day and both times are as
// wide as their columns (as they always are): the texts between the values are put into
// their fixed places directly. The same line as TageszeileAllgemein writes.
static void TageszeileDirekt(Zahlenschreiber& s, const MonatsSatz& m, const LastprofilTag& t, int n, Monatshilfen& h,
                             std::string_view wt, std::string_view tag, std::string_view zeitMax,
                             std::string_view zeitMin) {
    char* z = s.Raum(11);  // columns 0-10: "Mo 01" and blanks
    z[0] = wt[0];
    z[1] = wt[1];
    z[3] = tag[0];
    z[4] = tag[1];
    s.Weiter(11);
    const std::size_t anfang = s.Laenge();
    h.werte.Tagessumme11Anhaengen(s, t.Tagessumme);  // columns 11-21
    Auffuellen(s, anfang, 11);
    z = s.Raum(7);  // 22-28: the marker at 23
    z[1] = SummenMarke(m, n);
    s.Weiter(7);
    Periodenwert9(s, h, t.Wert(t.MaxIndex));  // 29-37
    z = s.Raum(13);  // 38-50: the time at 39, the marker at 45
    std::memcpy(z + 1, zeitMax.data(), 5);
    if (n == m.TagMaxMp) z[7] = '+';
    s.Weiter(13);
    Periodenwert9(s, h, t.Wert(t.MinIndex));  // 51-59
    z = s.Raum(10);  // 60-67 and CR LF: the time at 61, the marker at 67
    std::memcpy(z + 1, zeitMin.data(), 5);
    if (n == m.TagMinMp) z[7] = '-';
    z[8] = '\r';
    z[9] = '\n';
    s.Weiter(10);
}

// The line of one day with its CR LF, any texts and widths.
static void TageszeileAllgemein(Zahlenschreiber& s, const MonatsSatz& m, const LastprofilTag& t, int n,
                                Monatshilfen& h) {
    const int mpProTag = gTelegramm.MpProTag;
    Layoutzeile z(s);
    const std::string_view wt = WochentagText(t.WochentagNr);
    if (t.WertAnzahl >= mpProTag) {
        z.Text(0, wt, 2);
        z.Text(3, TagImMonat(t.Datum), 2);
    } else {
        z.Zeichen(0, '(');
        z.Text(1, wt, 2);
        z.Text(4, TagImMonat(t.Datum), 2);
        z.Zeichen(6, ')');
    }
    z.Tagessumme(11, h.werte, t.Tagessumme);
    if (n == m.TagMinSumme) z.Zeichen(23, '&');
    else if (n == m.TagMaxSumme) z.Zeichen(23, '*');
    if (t.MaxIndex > 0 && mpProTag > 1) {
        z.Periodenwert(29, h.werte, t.Wert(t.MaxIndex));
        z.Text(39, h.Zeit(t.MaxIndex), 5);
        if (n == m.TagMaxMp) z.Zeichen(45, '+');
    }
    if (t.MinIndex > 0 && mpProTag > 1) {
        z.Periodenwert(51, h.werte, t.Wert(t.MinIndex));
        z.Text(61, h.Zeit(t.MinIndex), 5);
        if (n == m.TagMinMp) z.Zeichen(67, '-');
        z.Abschluss(68);
        return;
    }
    z.Abschluss(51);
}

static void Tageszeile(Zahlenschreiber& s, const MonatsSatz& m, const LastprofilTag& t, int n, Monatshilfen& h) {
    const int mpProTag = gTelegramm.MpProTag;
    if (t.WertAnzahl >= mpProTag && mpProTag > 1 && t.MaxIndex > 0 && t.MinIndex > 0) {
        const std::string_view wt = WochentagText(t.WochentagNr);
        const std::string_view tag = TagImMonat(t.Datum);
        const std::string_view zeitMax = h.Zeit(t.MaxIndex, 0);
        if (wt.size() == 2 && tag.size() == 2 && zeitMax.size() == 5) {
            const std::string_view zeitMin = h.Zeit(t.MinIndex, 1);
            if (zeitMin.size() == 5) {
                TageszeileDirekt(s, m, t, n, h, wt, tag, zeitMax, zeitMin);
                return;
            }
        }
    }
    TageszeileAllgemein(s, m, t, n, h);
}

static Merktage TageszeilenSchreiben(Zahlenschreiber& s, const MonatsSatz& m, Monatshilfen& h) {
    Merktage merk;
    const LastprofilTag* t = m.ErsterTag;
    for (int n = 1; n <= m.TageAnzahl && t; ++n, t = t->Folgetag) {
        if (n > 1 && t->WochentagNr == 1) s.Text("\r\n");
        Tageszeile(s, m, *t, n, h);
        if (n == m.TagMaxSumme) merk.maxSumme = t;
        if (n == m.TagMinSumme) merk.minSumme = t;
        if (n == m.TagMaxMp) merk.maxMp = t;
        if (n == m.TagMinMp) merk.minMp = t;
    }
    return merk;
}

// DatumLang of a date: the usual YY-MM-DD text of eight characters (no NUL in it) is put in
// place directly, DD.MM. and the century by the first year digit; any other goes through DatumLang.
static void DatumLangSchreiben(Zahlenschreiber& s, std::string_view datum) {
    if (datum.size() != 8 || datum.find('\0') != std::string_view::npos) {
        s.Text(DatumLang(datum));
        return;
    }
    char* z = s.Raum(10);
    z[0] = datum[6];
    z[1] = datum[7];
    z[2] = '.';
    z[3] = datum[3];
    z[4] = datum[4];
    z[5] = '.';
    z[6] = datum[0] == '9' ? '1' : '2';
    z[7] = datum[0] == '9' ? '9' : '0';
    z[8] = datum[0];
    z[9] = datum[1];
    s.Weiter(10);
}

// The dashed line of the page width and its CR LF.
static void Strichlinie(Zahlenschreiber& s) {
    static const std::string Striche = std::string(Seitenbreite, '-') + "\r\n";
    s.Text(Striche);
}

// "<reading> <unit>  am <DD.MM.YYYY> <HH:MM> <zone>" of one Abschlusstabelle entry.
static void ZaehlerstandSchreiben(Zahlenschreiber& s, std::string_view bezeichnung, int index) {
    s.Text(bezeichnung);
    if (index < 0 || index >= AbschlussAnzahl) {
        s.Text("\r\n");
        return;
    }
    const AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(index)];
    std::string stand = e.Zaehlerstand;
    PunktZuKomma(stand);
    s.Text(stand);
    s.Zeichen(' ');
    s.Text(gTelegramm.Einheit);
    s.Text("  am ");
    DatumLangSchreiben(s, e.Datum);
    s.Zeichen(' ');
    s.Text(e.Zeit);
    s.Zeichen(' ');
    s.Text(ZonenText(ZeitzoneBestimmen(e.Datum, e.Zeit)));
    s.Text("\r\n");
}

// "<label><day total> <unit>" of the summary.
static void SummenZeile(Zahlenschreiber& s, std::string_view bezeichnung, int32_t summe, const Werttexte& werte) {
    s.Text(bezeichnung);
    werte.Tagessumme11Anhaengen(s, summe);
    s.Zeichen(' ');
    s.Text(gTelegramm.Einheit);
    s.Text("\r\n");
}

static void SummenSchreiben(Zahlenschreiber& s, const MonatsSatz& m, const Werttexte& werte) {
    const std::string monat = DatumLang(m.Datum);
    Strichlinie(s);
    s.Text("Monatsauswertung ");
    if (monat.size() > 3) s.Text(std::string_view(monat).substr(3));
    s.Text("\r\n");
    SummenZeile(s, "Summe Mo - Fr          ", m.SummeMoFr, werte);
    SummenZeile(s, "Summe Sa - So          ", m.SummeSaSo, werte);
    SummenZeile(s, "Monatssumme            ", m.Monatssumme, werte);
    ZaehlerstandSchreiben(s, "Anfangszählerstand       ", m.AnfangIndex);
    ZaehlerstandSchreiben(s, m.EndeIndex == 0 ? "Aktueller Zählerstand    " : "Endzählerstand           ",
                          m.EndeIndex);
    Strichlinie(s);
}

// "<unit>  <weekday> <DD.MM.YYYY>" behind the value of a summary line.
static void TagesangabeSchreiben(Zahlenschreiber& s, const LastprofilTag& t) {
    s.Zeichen(' ');
    s.Text(gTelegramm.Einheit);
    s.Text("  ");
    s.Text(WochentagText(t.WochentagNr));
    s.Zeichen(' ');
    DatumLangSchreiben(s, t.Datum);
}

static void TagessummeZeile(Zahlenschreiber& s, std::string_view bezeichnung, const LastprofilTag* t,
                            std::string_view schluss, const Werttexte& werte) {
    s.Text(bezeichnung);
    if (t) {
        werte.Tagessumme11Anhaengen(s, t->Tagessumme);
        TagesangabeSchreiben(s, *t);
        s.Text(schluss);
    }
    s.Text("\r\n");
}

static void PeriodenwertZeile(Zahlenschreiber& s, std::string_view bezeichnung, const LastprofilTag* t, int index,
                              Monatshilfen& h) {
    s.Text(bezeichnung);
    if (t) {
        const std::string_view zeit = h.Zeit(index);
        h.werte.Wert11Anhaengen(s, static_cast<uint32_t>(t->Wert(index)) * gTelegramm.Faktor);
        TagesangabeSchreiben(s, *t);
        s.Zeichen(' ');
        s.Text(zeit);
        s.Zeichen(' ');
        s.Text(ZonenText(ZeitzoneBestimmen(t->Datum, zeit)));
    }
    s.Text("\r\n");
}

// The month's text grows in steps of about this: the blanks of a step are written ahead,
// and small steps keep that cheap.
static constexpr std::size_t Schreibschritt = 1000;

// One month's table and summary, built in h.text and written out in one piece.
static void MonatAusgeben(const MonatsSatz& m, Druckdatei& datei, Monatshilfen& h) {
    h.text.clear();
    {
        Zahlenschreiber s(h.text, Schreibschritt);
        SpaltenkopfSchreiben(s, h.mittelwert);
        const Merktage merk = TageszeilenSchreiben(s, m, h);
        if (!h.mittelwert) {
            SummenSchreiben(s, m, h.werte);
            TagessummeZeile(s, "Qmax/d (*)             ", merk.maxSumme, "", h.werte);
            TagessummeZeile(s, "Qmin/d (&)             ", merk.minSumme, " ", h.werte);
            if (gTelegramm.MpProTag != 1) {
                PeriodenwertZeile(s, "Qmax/MP (+)            ", merk.maxMp, merk.maxMp ? merk.maxMp->MaxIndex : 0, h);
                PeriodenwertZeile(s, "Qmin/MP (-)            ", merk.minMp, merk.minMp ? merk.minMp->MinIndex : 0, h);
            }
        }
    }
    datei.Text(h.text);
}

void MonatsSatz::Ausgeben(Druckdatei& datei) const {
    Monatshilfen hilfen;
    MonatAusgeben(*this, datei, hilfen);
}

void MonatSchreiben() {
    if (gTelegramm.AnzahlTage == 0 || !LastprofilListe) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    MonateBilden();
    MonateStatistik();
    if (!AusgabeOeffnen()) return;
    const Seitenkopf kopf("Monatsausdruck");
    Monatshilfen hilfen;
    for (int i = 0; i < gTelegramm.AnzahlMonate; ++i) {
        kopf.Schreiben(i, 0);
        MonatAusgeben(MonatsSaetze[static_cast<std::size_t>(i)], Ausgabedatei, hilfen);
        BatterieZeileSchreiben();
    }
    AusgabeSchliessen();
}

}  // namespace vako::dll
