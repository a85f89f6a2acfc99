// The page parts of the Vako_Asw printouts: headers, footers, firmware note, month tail.
// Used by the load-profile, month and logbook printouts, which build their whole text with them.
#include "seitenteile.h"

#include <array>
#include <cstddef>
#include <string>

#include "auftrag.h"
#include "datum.h"
#include "datum_asw.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "spaltenzeile.h"
#include "telegrammdaten.h"
#include "zahlformat.h"
#include "zeitstempel.h"

namespace vako::asw {

// Turns the read telegram, the job and the computed month rows into printed page text, appending
// CR LF lines to a string the caller owns. A header part opens the page with the centred heading,
// and the column, tail and footer parts follow in the order the caller needs. Rows with channel
// columns are set up in a Spaltenzeile first, while plain lines go straight to the output. The
// data comes from gTelegramm, gAuftrag and KanalMonate, so the telegram must have been read
// before. The one thing changed there is each printed channel's KanalTageswechsel, which takes the
// telegram's day-change hour just before it is printed.
static constexpr std::array<std::string_view, 16> KanalFunktionsTexte = {
    "---", "Imp", "Enc", "SYN", "RS", "Err", "---", "---", "---", "---", "Vn", "VnS", "Vb", "VbS", "E", "ES"};
static constexpr std::array<std::string_view, 3> KanalArtTexte = {"NE", "E", "Er"};

// Channel columns are 12 wide from column 22.
static constexpr int KanalSpalte0 = 22;
static constexpr int KanalBreite = 12;
// Called with the channel count instead of an index, it gives the end of a row: four channels
// start at 22, 34, 46 and 58, and their row ends at 70.
static int KanalSpalte(int i) { return KanalSpalte0 + KanalBreite * i; }

static constexpr std::string_view Vorkommnistext = "Besondere Vorkommnisse, bitte Logbuch beachten!";
static constexpr std::string_view FwHinweis = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert.";

std::string_view KanalFunktionsText(int funktion) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (funktion < 0 || funktion >= static_cast<int>(KanalFunktionsTexte.size())) return "---";
    return KanalFunktionsTexte[static_cast<std::size_t>(funktion)];
}

std::string_view KanalArtText(int art) {
    if (art < 0 || art >= static_cast<int>(KanalArtTexte.size())) return "?";
    return KanalArtTexte[static_cast<std::size_t>(art)];
}

static void Zeile(std::string& aus, std::string_view text) {
    aus += text;
    Zeilenende(aus);
}

void Strichlinie(std::string& aus) {
    aus.append(static_cast<std::size_t>(Seitenbreite), '-');
    Zeilenende(aus);
}

// The parts append straight to `aus`: a page's lines are made for every page, and a text put
// together first would cost an allocation of its own for each.
static void Blanks(std::string& aus, int anzahl) {
    // Callers pass a width minus a text length, which is negative for an overlong text. Without
    // the test the cast would ask append for an enormous count; with it such a text simply gets no
    // fill.
    if (anzahl > 0) aus.append(static_cast<std::size_t>(anzahl), ' ');
}

// The length is an int so that a width minus a length can go below zero; in size_t it would wrap
// around.
static int Laenge(std::string_view text) { return static_cast<int>(text.size()); }

// "%<breite>s" of a text: up to its first NUL, as a C text ends there, right-aligned in
// `breite` places and whole when longer.
static void Rechtsbuendig(std::string& aus, std::string_view text, int breite) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    Blanks(aus, breite - Laenge(text));
    aus += text;
}

static const KanalInfo& Kanal(int kanal) {
    // Any number lands on one of the four channels: a negative one on channel 0, 5 on channel 1.
    // The reference points into gTelegramm, so it shows later changes there.
    return gTelegramm.Kanal[static_cast<std::size_t>(kanal < 0 ? 0 : kanal % KanalAnzahl)];
}

static int Kanalzahl() {
    const int n = gTelegramm.AnzahlKanaele;
    // Held to 0..4, because the loops over this count index the channel and billing-period arrays
    // without a check of their own.
    return n < 0 ? 0 : n > KanalAnzahl ? KanalAnzahl : n;
}

// The fill follows the length word, not the text's own length.
static void Ueberschrift(std::string& aus, int seite) {
    // The form feed comes before every page but the first, so the printout doesn't begin with an
    // empty sheet.
    if (seite > 1) aus += '\f';
    const int laenge = gAuftrag.LenUeberschrift < 0 ? 0 : gAuftrag.LenUeberschrift;
    // A length word of 20 gives (68 - 20) / 2 = 24 blanks; one beyond the page width gives none.
    Blanks(aus, (Seitenbreite - laenge) / 2);
    aus += TextFeld(gAuftrag.Ueberschrift, sizeof gAuftrag.Ueberschrift);
    Zeilenende(aus);
    Zeilenende(aus);
}

// A header line of two labelled fields: the left value in a field of 40, the right one
// right-aligned in `breite`.
static void ZweiFelderZeile(std::string& aus, std::string_view links, std::string_view wert,
                            std::string_view rechts, std::string_view rechtsWert, int breite) {
    aus += links;
    aus += wert;
    // A value longer than 40 is not cut; it gets no fill and pushes the right field along.
    Blanks(aus, 40 - Laenge(wert));
    aus += rechts;
    Rechtsbuendig(aus, rechtsWert, breite);
    Zeilenende(aus);
}

// "ZLT Nummer:" with "Fab.-Nr:" at column 52.
static void ZltZeile(std::string& aus) {
    // The label takes 12 places and the value 40, which gives column 52; the right label's 10 and
    // the number's 6 then end the line at 68, the page width. A changed label needs a changed
    // field width to keep that edge.
    ZweiFelderZeile(aus, "ZLT Nummer: ", gTelegramm.ZltNr, "Fab.-Nr:  ", gTelegramm.FabNr, 6);
}

// Device line, ZLT line and time line of the logbook and month headers.
static void GeraeteZeilen(std::string& aus) {
    const Telegrammdaten& tg = gTelegramm;
    ZweiFelderZeile(aus, "Gerätecode: ", tg.geraetename, "Gerätetyp:  ", tg.geraetetyp, 4);
    ZltZeile(aus);
    Zeile(aus, "PC-Zeit Datenabruf:  " + tg.PcZeit + "     Gerätezeit vor Ort:  " + ZeitstempelZeit(tg.datumzeit));
}

void AswLastKopfSchreiben(std::string& aus, std::string_view datum, int seite, int kanal) {
    const Telegrammdaten& tg = gTelegramm;
    Ueberschrift(aus, seite);
    constexpr std::string_view titel = "Lastprofil vom ";
    const std::string monat = MonatsName(datum);
    aus += "Gerätecode: ";
    aus += tg.geraetename;
    // The title and month end at the right page edge if the device name has its 20 characters: 12
    // for the label, 20 for the name and 36 for this part make 68. A month text of 9 characters
    // gets 36 - 15 - 9 = 12 blanks.
    Blanks(aus, 36 - Laenge(titel) - Laenge(monat));
    aus += titel;
    Zeile(aus, monat);
    ZltZeile(aus);
    Strichlinie(aus);
    const KanalInfo& k = Kanal(kanal);
    aus += "Gerätetyp:        ";
    Rechtsbuendig(aus, tg.geraetetyp, 4);
    aus += "      Kanal ";
    // Channels count from 0 inside and from 1 on paper.
    GanzAnhaengen(aus, kanal + 1);
    aus += ' ';
    Rechtsbuendig(aus, KanalArtText(k.Art), 10);
    aus += "         Einheit: ";
    // Width 0 adds no fill; the call is here only for its cut at the first NUL.
    Rechtsbuendig(aus, k.Einheit, 0);
    Zeilenende(aus);
    // With GerTypNr 3 every channel's page carries the first channel's metering point, in line
    // with the single number that KanalTabelle prints for that type.
    const KanalInfo& messpunkt = gAuftrag.GerTypNr == 3 ? Kanal(0) : k;
    aus += "Messpunktnummer:            ";
    Zeile(aus, messpunkt.Messpunkt);
    Strichlinie(aus);
}

void LogbuchKopfSchreiben(std::string& aus, std::string_view datum, int seite, bool eichpflichtig) {
    Ueberschrift(aus, seite);
    const std::string_view name = TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName);
    Zeile(aus, Format(eichpflichtig ? "Eichpflichtiges Logbuch (%s) bis %s" : "Nicht eichpflichtiges Logbuch (%s) bis %s",
                      {name, DatumKurz(datum)}));
    Strichlinie(aus);
    GeraeteZeilen(aus);
    Strichlinie(aus);
}

// "Kanal 1" .. in the channel columns.
static void KanalZeile(std::string& aus, int n) {
    Spaltenzeile z;
    for (int i = 0; i < n; ++i) z.Setzen(KanalSpalte(i), Format("Kanal %d", {i + 1}), KanalBreite);
    Zeile(aus, z.Bis(KanalSpalte(n)));
}

static std::string Teiltext(std::string_view text, std::size_t von, std::size_t anzahl) {
    // substr throws when its start lies behind the end of the text, so a short text is answered
    // with an empty part here.
    if (von >= text.size()) return {};
    return std::string(text.substr(von, anzahl));
}

static void KanalTabelle(std::string& aus) {
    Telegrammdaten& tg = gTelegramm;
    const int n = Kanalzahl();
    const int ende = KanalSpalte(n);
    // This type has one metering point for all channels, so its number stands alone above the
    // channel row and may be wider than a column. The other types have one number per channel
    // below that row.
    if (gAuftrag.GerTypNr == 3) {
        Spaltenzeile z;
        z.Setzen(0, "Messpunktnummer:");
        const std::string& mp = tg.Kanal[0].Messpunkt;
        z.Setzen(KanalSpalte0, mp);
        // The line ends behind the number, not at the end of the channel columns.
        Zeile(aus, z.Bis(KanalSpalte0 + Laenge(mp)));
        Strichlinie(aus);
        KanalZeile(aus, n);
    } else {
        KanalZeile(aus, n);
        Spaltenzeile vorn;
        Spaltenzeile hinten;
        vorn.Setzen(0, "Messpunktnummer:");
        for (int i = 0; i < n; ++i) {
            const std::string& mp = Kanal(i).Messpunkt;
            // A number of 20 characters doesn't fit a column of 12, so characters 0 to 9 go to the
            // first row and 10 to 19 to the second. Anything behind them is not printed.
            vorn.Setzen(KanalSpalte(i), Teiltext(mp, 0, 10), KanalBreite);
            if (mp.size() > 10) hinten.Setzen(KanalSpalte(i), Teiltext(mp, 10, 10), KanalBreite);
        }
        Zeile(aus, vorn.Bis(ende));
        // Printed even when no number has a second half, so the table has the same number of lines
        // for any job of this form.
        Zeile(aus, hinten.Bis(ende));
    }
    // A long unit runs into the next column, whose text overwrites it; the last one is
    // kept whole and moves the line end.
    Spaltenzeile funktion;
    funktion.Setzen(0, "Kanalfunktion:");
    for (int i = 0; i < n; ++i) {
        const KanalInfo& k = Kanal(i);
        const std::string text =
            std::string(KanalFunktionsText(k.Funktion)) + "/" + std::string(KanalArtText(k.Art)) + "/" + k.Einheit;
        // A unit of 7 characters can make the text 14 long, such as "VbS/Er/" and the unit, two
        // more than a column holds.
        funktion.Setzen(KanalSpalte(i), text, i + 1 < n ? -1 : KanalBreite);
    }
    Zeile(aus, funktion.Bis(ende));
    Spaltenzeile mp;
    mp.Setzen(0, "MP: Max/LP/TW");
    for (int i = 0; i < n; ++i) {
        KanalInfo& k = tg.Kanal[static_cast<std::size_t>(i)];
        // Must come before the Format call below, which prints the channel's own copy. This write
        // is why the table takes the telegram data non-const.
        k.KanalTageswechsel = tg.Tageswechsel;
        // A maximum period of 0 means none: periods 0 and 15 with day change 6 print "--/15/06",
        // while 15 and 15 print "15/15/06".
        const std::string maximum = k.MpMaximum == 0 ? std::string("--") : Format("%02d", {k.MpMaximum});
        mp.Setzen(KanalSpalte(i), maximum + Format("/%02d/%02d", {k.MpLastprofil, k.KanalTageswechsel}), KanalBreite);
    }
    Zeile(aus, mp.Bis(ende));
    Strichlinie(aus);
}

void AswMonatKopfSchreiben(std::string& aus, std::string_view datum, int seite) {
    Ueberschrift(aus, seite);
    const std::string titel = "Monatsauswertung vom " + MonatsName(datum);
    // The fill stands in front, so the title ends at the right page edge.
    Blanks(aus, Seitenbreite - Laenge(titel));
    Zeile(aus, titel);
    GeraeteZeilen(aus);
    Strichlinie(aus);
    // Without channels the table and its closing rule are both left out, and the header ends with
    // the rule above.
    if (Kanalzahl() > 0) KanalTabelle(aus);
}

void AswSeitenFussSchreiben(std::string& aus, int seite, unsigned char vorkommnis) {
    if (seite == 0) return;
    Zeilenende(aus);
    if (vorkommnis) {
        aus += Vorkommnistext;
        // The text has 47 characters, and 13 blanks bring it to the 60 of the other branch.
        // "Seite:" and two digits then end at 68 in both cases; a changed text needs a changed
        // fill.
        Blanks(aus, 13);
    } else {
        Blanks(aus, 60);
    }
    aus += "Seite:";
    GanzAnhaengen(aus, seite, 2);  // "%2d"
    Zeilenende(aus);
}

void AswSeitenFussEinfachSchreiben(std::string& aus, int seite) { AswSeitenFussSchreiben(aus, seite, 0); }

void FwKorrekturHinweisSchreiben(std::string& aus, int seite, std::string_view datum) {
    if (seite == 0 || gTelegramm.FwDatumFix == 0) return;
    // A shorter text compares lower, as the terminating NUL of a C string would.
    const bool lang = datum.size() >= 3 && datum[2] == '-';
    // A '-' in third place tells YY-MM-DD from YYMMDD. Both put the year first in fixed widths, so
    // comparing them as text orders them by date, provided the limit has the same form.
    const std::string_view grenze = lang ? "12-02-29" : "120229";
    // Only as many characters as the limit has are compared, so a time behind the date doesn't
    // matter. The limit day itself counts: "12-02-29" gets the note, "12-02-28" does not.
    if (datum.substr(0, grenze.size()).compare(grenze) >= 0) aus += FwHinweis;
}

// "%10s%c": the value right-aligned in ten places and its mark.
static std::string WertMitMarke(std::string_view wert, bool marke) {
    // Ten places and the mark fill 11 of a column's 12, which leaves a blank before the next
    // channel. An unmarked value gets a blank, so the digits stay aligned.
    return Format("%10s%c", {wert, marke ? '!' : ' '});
}

// Maximum, its date and the amount of each channel's billing period in the month.
static void Periodenzeilen(std::string& aus, std::string_view zeitstempel, int n) {
    Spaltenzeile maximum;
    Spaltenzeile datum;
    Spaltenzeile menge;
    maximum.Setzen(0, "Maximum MP:");
    datum.Setzen(0, "Datum/Uhrzeit:");
    menge.Setzen(0, "Monatsmenge:");
    for (int i = 0; i < n; ++i) {
        // Looked up for each channel separately, so one channel can show its period while its
        // neighbour shows "---". The range test keeps a failed search from indexing the array.
        const int b = AbrechnungIndexSuchen(zeitstempel, i);
        if (b >= 0 && b < PeriodenAnzahl) {
            const PeriodenWert& p = gTelegramm.Periodenwerte[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)];
            maximum.Setzen(KanalSpalte(i), WertMitMarke(p.Maximum.Wert, p.Maximum.Status >= 1), KanalBreite);
            datum.Setzen(KanalSpalte(i) - 1, Format("%10s", {ZeitstempelTagZeit(p.Maximum.Zeitstempel)}),
                         KanalBreite);
            // The amount is marked from status 2 on, the maximum already from status 1: a status
            // of 1 in both groups gives '!' only behind the maximum.
            menge.Setzen(KanalSpalte(i), WertMitMarke(p.Menge.Wert, p.Menge.Status >= 2), KanalBreite);
        } else {
            maximum.Setzen(KanalSpalte(i), "       ---", KanalBreite);
            datum.Setzen(KanalSpalte(i) - 1, " ", KanalBreite);
            menge.Setzen(KanalSpalte(i), " ", KanalBreite);
        }
    }
    Zeile(aus, maximum.Bis(KanalSpalte(n)));
    // The dates start one place left of the values, at 21, 33 and so on, so this row's end moves
    // left by one as well.
    Zeile(aus, datum.Bis(KanalSpalte(n) - 1));
    Zeile(aus, menge.Bis(KanalSpalte(n)));
}

static void GerechneteMonatsmenge(std::string& aus, std::string_view zeitstempel, int n) {
    const std::string_view label = "Monatsmenge gerechnet:";
    const int r = MonatIndexSuchen(zeitstempel);
    // When the month has no computed row the label still prints, so the tail keeps its number of
    // lines.
    if (r < 0 || r >= KanalMonateRaum) {
        Zeile(aus, label);
        return;
    }
    const KanalMonat& monat = KanalMonate[static_cast<std::size_t>(r)];
    Spaltenzeile z;
    z.Setzen(0, label);
    for (int i = 0; i < n; ++i) {
        const KanalSumme& s = monat.Summen[static_cast<std::size_t>(i)];
        // A sum that was never set, or whose status reaches Ungueltig, leaves its column empty.
        // From SuffixWechsel on, a printed sum carries the '!'.
        if (s.Gesetzt && s.Status < verbrauch::Ungueltig)
            z.Setzen(KanalSpalte(i), WertMitMarke(s.Text, s.Status >= verbrauch::SuffixWechsel), KanalBreite);
    }
    Zeile(aus, z.Bis(KanalSpalte(n)));
}

void AswMonatFussSchreiben(std::string& aus, std::string_view zeitstempel, int /*ende*/) {
    // Counted once and handed to both parts, so that their columns match. The same time stamp
    // picks the billing period and the month row.
    const int n = Kanalzahl();
    Strichlinie(aus);
    Periodenzeilen(aus, zeitstempel, n);
    GerechneteMonatsmenge(aus, zeitstempel, n);
    Strichlinie(aus);
    Zeile(aus, "Batterie-Restkapazität: " + gTelegramm.battkap + "      Vorauss. Wechseldatum: " +
                   DatumLang(gTelegramm.battx));
}

// Label at column 0, value at column 22, line end at column 34.
static void KanalKopfZeile(std::string& aus, std::string_view label, std::string_view wert) {
    Spaltenzeile z;
    z.Setzen(0, label);
    z.Setzen(KanalSpalte0, wert, KanalBreite);
    Zeile(aus, z.Bis(KanalSpalte0 + KanalBreite));
}

void AswLastKanalKopfSchreiben(std::string& aus, int kanal) {
    Telegrammdaten& tg = gTelegramm;
    Zeile(aus, "PC-Zeit Datenabruf:   " + tg.PcZeit);
    Zeile(aus, "Gerätezeit vor Ort:   " + ZeitstempelZeit(tg.datumzeit));
    // The same folding of the index as in Kanal, repeated because that one returns a const
    // reference and the next line writes to the channel.
    KanalInfo& k = tg.Kanal[static_cast<std::size_t>(kanal < 0 ? 0 : kanal % KanalAnzahl)];
    k.KanalTageswechsel = tg.Tageswechsel;
    KanalKopfZeile(aus, "Kanalfunktion:", KanalFunktionsText(k.Funktion));
    // With no maximum period the label stays and its value is empty, unlike the "--" in the month
    // header.
    KanalKopfZeile(aus, "MP Maximum:", k.MpMaximum == 0 ? std::string() : Format("%2d min", {k.MpMaximum}));
    KanalKopfZeile(aus, "MP Lastprofil:", Format("%2d min", {k.MpLastprofil}));
    KanalKopfZeile(aus, "Tageswechsel:", Format("%02d Uhr", {k.KanalTageswechsel}));
    Strichlinie(aus);
}

void AswMonatSpaltenKopfSchreiben(std::string& aus) {
    // This text is 22 characters long and each channel title below is 12, which puts the titles
    // over the columns of KanalSpalte. Either text must keep its length.
    aus += "Datum/Zeit/Status   Nr";
    const int n = Kanalzahl();
    for (int i = 0; i < n; ++i) aus += Format("   Kanal %d  ", {i + 1});
    Zeilenende(aus);
}

void AswLastSpaltenKopfSchreiben(std::string& aus, const KanalTag& tag) {
    aus += " Zeit";
    std::string datum = tag.Datum;
    // Goes back to the day before the week's first, because the loop below steps forward before it
    // prints. For the 14th with WochentagNr 3 it stops at the 11th, and the columns show the 12th
    // to the 18th. The limit of 7 bounds the walk if the number is too large.
    for (int i = 0; i < tag.WochentagNr && i < 7; ++i) datum = VorigerTag(datum);
    for (int i = 1; i <= 7; ++i) {
        datum = NaechsterTag(datum);
        // In YY-MM-DD the day stands at places 6 and 7; a shorter text is printed whole, since
        // substr would throw on one with fewer than 6 characters. The view points into datum, so
        // it must be used before the next step replaces that string.
        const std::string_view tagImMonat = datum.size() >= 8 ? std::string_view(datum).substr(6, 2) : datum;
        aus += "   ";
        aus += WochentagText(i);
        aus += ' ';
        aus += tagImMonat;
        aus += '.';
    }
    Zeilenende(aus);
}

void AswLastSpaltenKopfSchreiben(std::string& aus) {
    if (KanalTagListe) AswLastSpaltenKopfSchreiben(aus, *KanalTagListe->Erster());
}

void LogbuchSpaltenKopfSchreiben(std::string& aus) {
    Zeile(aus, "Datum    Zeit     Zone   Onr   MwOnr  Nr-K Meld Meldungstext");
    // A second line end leaves a blank line between the titles and the first entry.
    Zeilenende(aus);
}

}  // namespace vako::asw
