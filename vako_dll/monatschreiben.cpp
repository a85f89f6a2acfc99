// The month printout ("Monatsausdruck") of Vako_Dll: one page per month with a line per
// day and the month summary. Written by AuswertungMonat for load-profile read-outs.
#include "monatschreiben.h"

#include <string>

#include "auftrag.h"
#include "datum.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "monatssatz.h"
#include "seitenrahmen.h"
#include "telegrammdaten.h"
#include "zahltext.h"

namespace vako::dll {

// Pressures and temperatures are means, not consumptions: no month summary for them.
static bool MittelwertEinheit() {
    const std::string& e = gTelegramm.Einheit;
    return e.find("bar") != std::string::npos || e.find('K') != std::string::npos ||
           e.find('C') != std::string::npos;
}

static std::string PeriodenZeit(int index) {
    return MpZeitText(index, gTelegramm.Tageswechsel, gTelegramm.Messperiode);
}

static std::string TagImMonat(const std::string& datum) {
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

}  // namespace

static void SpaltenkopfSchreiben(Druckdatei& datei) {
    if (gTelegramm.MpProTag > 1)
        datei.Zeile("Datum      Tagesverbrauch         Maximum/MP            Minimum/MP");
    else if (MittelwertEinheit())
        datei.Zeile("Datum        Tagesmittel");
    else
        datei.Zeile("Datum      Tagesverbrauch");
    datei.Zeile();
}

// The line of one day, built in `z` (emptied first).
static std::string_view Tageszeile(const MonatsSatz& m, const LastprofilTag& t, int n, const Werttexte& werte,
                                   Spaltenzeile& z) {
    const int mpProTag = gTelegramm.MpProTag;
    z.Leeren();
    std::string_view wt = WochentagText(t.WochentagNr);
    if (t.WertAnzahl >= mpProTag) {
        z.Setzen(0, wt, 2);
        z.Setzen(3, TagImMonat(t.Datum), 2);
    } else {
        z.Zeichen(0, '(');
        z.Setzen(1, wt, 2);
        z.Setzen(4, TagImMonat(t.Datum), 2);
        z.Zeichen(6, ')');
    }
    z.Setzen(11, werte.Tagessumme11(t.Tagessumme), 11);
    if (n == m.TagMinSumme) z.Zeichen(23, '&');
    else if (n == m.TagMaxSumme) z.Zeichen(23, '*');
    if (t.MaxIndex > 0 && mpProTag > 1) {
        z.Setzen(29, werte.Periodenwert9(t.Wert(t.MaxIndex)), 9);
        z.Setzen(39, PeriodenZeit(t.MaxIndex), 5);
        if (n == m.TagMaxMp) z.Zeichen(45, '+');
    }
    if (t.MinIndex > 0 && mpProTag > 1) {
        z.Setzen(51, werte.Periodenwert9(t.Wert(t.MinIndex)), 9);
        z.Setzen(61, PeriodenZeit(t.MinIndex), 5);
        if (n == m.TagMinMp) z.Zeichen(67, '-');
        return z.Abschluss(68);
    }
    return z.Abschluss(51);
}

static Merktage TageszeilenSchreiben(const MonatsSatz& m, Druckdatei& datei, const Werttexte& werte) {
    Merktage merk;
    Spaltenzeile zeile;
    const LastprofilTag* t = m.ErsterTag;
    for (int n = 1; n <= m.TageAnzahl && t; ++n, t = t->Folgetag) {
        if (n > 1 && t->WochentagNr == 1) datei.Zeile();
        datei.Zeile(Tageszeile(m, *t, n, werte, zeile));
        if (n == m.TagMaxSumme) merk.maxSumme = t;
        if (n == m.TagMinSumme) merk.minSumme = t;
        if (n == m.TagMaxMp) merk.maxMp = t;
        if (n == m.TagMinMp) merk.minMp = t;
    }
    return merk;
}

// "<reading> <unit>  am <DD.MM.YYYY> <HH:MM> <zone>" of one Abschlusstabelle entry.
static void ZaehlerstandSchreiben(Druckdatei& datei, std::string_view bezeichnung, int index) {
    datei.Text(bezeichnung);
    if (index < 0 || index >= AbschlussAnzahl) {
        datei.Zeile();
        return;
    }
    const AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(index)];
    std::string stand = e.Zaehlerstand;
    PunktZuKomma(stand);
    datei.Zeile(stand + " " + gTelegramm.Einheit + "  am " + DatumLang(e.Datum) + " " + e.Zeit + " " +
                std::string(ZonenText(ZeitzoneBestimmen(e.Datum, e.Zeit))));
}

static void SummenSchreiben(const MonatsSatz& m, Druckdatei& datei, const Werttexte& werte) {
    const std::string& einheit = gTelegramm.Einheit;
    std::string monat = DatumLang(m.Datum);
    datei.Strichlinie();
    datei.Zeile("Monatsauswertung " + (monat.size() > 3 ? monat.substr(3) : std::string()));
    datei.Zeile("Summe Mo - Fr          " + werte.Tagessumme11(m.SummeMoFr) + " " + einheit);
    datei.Zeile("Summe Sa - So          " + werte.Tagessumme11(m.SummeSaSo) + " " + einheit);
    datei.Zeile("Monatssumme            " + werte.Tagessumme11(m.Monatssumme) + " " + einheit);
    ZaehlerstandSchreiben(datei, "Anfangszählerstand       ", m.AnfangIndex);
    ZaehlerstandSchreiben(datei, m.EndeIndex == 0 ? "Aktueller Zählerstand    " : "Endzählerstand           ",
                          m.EndeIndex);
    datei.Strichlinie();
}

static void TagessummeZeile(Druckdatei& datei, std::string_view bezeichnung, const LastprofilTag* t,
                            std::string_view schluss, const Werttexte& werte) {
    datei.Text(bezeichnung);
    if (!t) {
        datei.Zeile();
        return;
    }
    datei.Zeile(werte.Tagessumme11(t->Tagessumme) + " " + gTelegramm.Einheit + "  " +
                std::string(WochentagText(t->WochentagNr)) + " " + DatumLang(t->Datum) + std::string(schluss));
}

static void PeriodenwertZeile(Druckdatei& datei, std::string_view bezeichnung, const LastprofilTag* t, int index,
                              const Werttexte& werte) {
    datei.Text(bezeichnung);
    if (!t) {
        datei.Zeile();
        return;
    }
    std::string zeit = PeriodenZeit(index);
    double wert = static_cast<uint32_t>(t->Wert(index)) * gTelegramm.Faktor;
    datei.Zeile(werte.Wert11(wert) + " " + gTelegramm.Einheit + "  " + std::string(WochentagText(t->WochentagNr)) + " " +
                DatumLang(t->Datum) + " " + zeit + " " +
                std::string(ZonenText(ZeitzoneBestimmen(t->Datum, zeit))));
}

void MonatsSatz::Ausgeben(Druckdatei& datei) const {
    const Werttexte werte;
    SpaltenkopfSchreiben(datei);
    Merktage merk = TageszeilenSchreiben(*this, datei, werte);
    if (MittelwertEinheit()) return;
    SummenSchreiben(*this, datei, werte);
    TagessummeZeile(datei, "Qmax/d (*)             ", merk.maxSumme, "", werte);
    TagessummeZeile(datei, "Qmin/d (&)             ", merk.minSumme, " ", werte);
    if (gTelegramm.MpProTag == 1) return;
    PeriodenwertZeile(datei, "Qmax/MP (+)            ", merk.maxMp, merk.maxMp ? merk.maxMp->MaxIndex : 0, werte);
    PeriodenwertZeile(datei, "Qmin/MP (-)            ", merk.minMp, merk.minMp ? merk.minMp->MinIndex : 0, werte);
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
    for (int i = 0; i < gTelegramm.AnzahlMonate; ++i) {
        kopf.Schreiben(i, 0);
        MonatsSaetze[static_cast<std::size_t>(i)].Ausgeben(Ausgabedatei);
        BatterieZeileSchreiben();
    }
    Ausgabedatei.Schliessen();
}

}  // namespace vako::dll
