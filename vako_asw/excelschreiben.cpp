// The spreadsheet tables of Vako_Asw: the load-profile table (head, month table, one row per
// interval entry, newest first) and the logbook table (head, entries oldest first).
// Called by AswExcel; each table is built as text and handed to the file in pieces while it
// is made.
#include "excelschreiben.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "auftrag.h"
#include "ausgabedatei.h"
#include "datum.h"
#include "datum_asw.h"
#include "kanaltag.h"
#include "lastprofilauswertung.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "zahlformat.h"
#include "zahltext.h"
#include "zeitstempel.h"

namespace vako::asw {

namespace {

constexpr std::string_view Zeilenende = "\r\n";

// A value cell: the value's text with its first '.' made ','.
void WertAnhaengen(std::string& aus, std::string text) {
    PunktZuKomma(text);
    aus += text;
}

int KanalZahl() { return std::clamp(gTelegramm.AnzahlKanaele, 0, KanalAnzahl); }

// The billing-period values of channel `kanal` for the job's period, none without code 7.1.
const PeriodenWert* Abrechnungswerte(int kanal) {
    const int p = gTelegramm.AsNr;
    if (p < 0 || p >= PeriodenAnzahl) return nullptr;
    return &gTelegramm.Periodenwerte[static_cast<std::size_t>(kanal)][static_cast<std::size_t>(p)];
}

// The month row of the key, when there is one within the table's room.
const KanalMonat* MonatDesSchluessels(const std::string& monatsschluessel) {
    const int r = monatsschluessel.empty() ? -1 : MonatIndexSuchen(monatsschluessel);
    if (r < 0 || r >= KanalMonateRaum) return nullptr;
    return &KanalMonate[static_cast<std::size_t>(r)];
}

// The channel row of the month table: 18 cells under the heading, whatever is missing.
void KanalzeileSchreiben(std::string& aus, int i, const KanalMonat* monat) {
    const auto c = static_cast<std::size_t>(i);
    const KanalInfo& info = gTelegramm.Kanal[c];
    const PeriodenWert* w = Abrechnungswerte(i);
    aus += Format("Kanal %i\t%s\t%2d\t", {i + 1, info.Messpunkt, info.MpMaximum});

    if (w && w->Menge.Vorhanden) {
        aus += Format("%i\t", {w->Menge.Status});
        WertAnhaengen(aus, w->Menge.Wert);
        aus += '\t';
    } else {
        aus += "\t\t";
    }

    const KanalSumme* summe = monat ? &monat->Summen[c] : nullptr;
    if (summe && summe->Gesetzt && summe->Status < verbrauch::Ungueltig) {
        aus += Format("%i\t", {summe->Status});
        WertAnhaengen(aus, summe->Text);
        aus += '\t';
    } else {
        aus += "\t\t";
    }

    aus += (w && w->Zaehlerstand.Vorhanden) ? w->Zaehlerstand.Einheit : info.Einheit;
    aus += '\t';

    if (w && w->Maximum.Vorhanden) {
        aus += Format("%i\t", {w->Maximum.Status});
        WertAnhaengen(aus, w->Maximum.Wert);
        aus += '\t';
        aus += w->Maximum.Einheit;
        aus += '\t';
        // Date and time of the maximum in two cells.
        std::string wann = ZeitstempelVoll(w->Maximum.Zeitstempel);
        const std::size_t blank = wann.find(' ');
        if (blank != std::string::npos) wann[blank] = '\t';
        aus += wann;
        aus += '\t';
    } else {
        aus += "\t\t\t\t\t";
    }

    const KanalTag* maxTag = monat ? monat->MaxTag[c] : nullptr;
    if (maxTag) {
        const KanalSumme& tagessumme = maxTag->Summen[c];
        aus += Format("%i\t", {tagessumme.Status});
        WertAnhaengen(aus, tagessumme.Text);
        aus += '\t';
        aus += DatumLang(maxTag->Datum);
        aus += '\t';
    } else {
        aus += "\t\t\t";
    }

    if (w && w->Zaehlerstand.Vorhanden) {
        aus += Format("%i\t", {w->Zaehlerstand.Status});
        WertAnhaengen(aus, w->Zaehlerstand.Wert);
    } else {
        aus += '\t';
    }
    aus += Zeilenende;
}

// The day's newest line: the one the evaluation's walk ended the day with, when its day
// ends are at hand in the order of the days here, else looked for.
LastprofilZeile* NeuesteZeile(KanalTag* tag, std::vector<Tagesende>& tagesenden) {
    if (!tagesenden.empty() && tagesenden.back().Tag == tag) {
        LastprofilZeile* zeile = tagesenden.back().NeuesteZeile;
        tagesenden.pop_back();
        return zeile;
    }
    tagesenden.clear();  // the days differ from the walk's: every day looks for itself
    return tag->Zeilen ? tag->Zeilen->Erster() : nullptr;
}

// The load-profile rows, days and lines in telegram order (newest first); `tagesenden`
// (oldest day first) is used up.
void LastprofilZeilenSchreiben(std::string& tabelle, std::vector<Tagesende>& tagesenden, Zielstuecke& ziel) {
    const int n = KanalZahl();
    Zahlenschreiber aus(tabelle);
    Tabellenkopf kopf;
    for (KanalTag* tag = KanalTagListe ? KanalTagListe->Erster() : nullptr; tag; tag = tag->Naechster()) {
        LastprofilZeile* zeile = NeuesteZeile(tag, tagesenden);
        if (!zeile) continue;
        // The day's newest line closes the gas day and carries its sums.
        zeile->AusgebenExcelMehr(aus, n, tag->Summen, kopf);
        for (zeile = zeile->Naechster(); zeile; zeile = zeile->Naechster()) zeile->AusgebenExcel(aus, n, kopf);
        aus.Abgeben([&ziel](std::string& text) { ziel.Weitergeben(text); });
    }
}

// The logbook rows, days and entries in time order (oldest first).
void LogbuchZeilenSchreiben(std::string& aus, Zielstuecke& ziel) {
    for (KanalTag* tag = KanalTagListe; tag; tag = tag->Vorheriger()) {
        for (LogbuchEintrag* e = tag->Logbuch; e; e = e->Vorheriger()) {
            e->AusgebenExcel(aus);
            ziel.Weitergeben(aus);
        }
    }
}

}  // namespace

std::string ExcelMessstelleSchreiben(std::string& aus) {
    const Telegrammdaten& t = gTelegramm;
    aus += Format("Messstellenname:\t\t%s\t\t%s-V%s\t", {t.geraetename, t.geraetetyp, t.firmware});
    aus += Format("\tFab.-Nr.:\t%s\tAuslesung vom\t\t%s",
                  {t.FabNr, DatumLang(ZeitstempelDatum(t.datumzeit, t.Tageswechsel))});
    aus += Zeilenende;
    aus += Format("Messstelle:\t\t%s\t\tTageswechselstunde:\t\t%02i", {t.KuNr, t.Tageswechsel});
    aus += "\t\tausgewerteter Monat:\t";
    std::string monatsschluessel;
    const PeriodenWert* w = Abrechnungswerte(0);
    if (w && w->Zaehlerstand.Vorhanden) {
        monatsschluessel = w->Zaehlerstand.Zeitstempel;
        aus += '\t';
        aus += MonatsName(ZeitstempelDatum(monatsschluessel, t.Tageswechsel));
    } else {
        aus += '\t';
    }
    aus += Zeilenende;
    aus += Zeilenende;
    return monatsschluessel;
}

void ExcelMonatSchreiben(std::string& aus, const std::string& monatsschluessel) {
    aus += "\tName Messpunkt\tMessperiode (MP)"
           "\tStatus Monatsmenge\tMonatsmenge"
           "\tStatus errechnete Monatsmenge\terrechnete Monatsmenge\tMaßeinheit Monatsmenge"
           "\tStatus Maximum MP\tMaximum MP\tMaßeinheit Maximum MP\tDatum Maximum MP\tZeit Maximum MP"
           "\tStatus Tagesmaximum\tTagesmaximum\tDatum Tagesmaximum"
           "\tStatus ZST Ende ausgewerteter Monat\tZST Ende ausgewerteter Monat";
    aus += Zeilenende;
    const KanalMonat* monat = MonatDesSchluessels(monatsschluessel);
    const int n = KanalZahl();
    for (int i = 0; i < n; ++i) KanalzeileSchreiben(aus, i, monat);
    // The table always takes four rows, and one empty row follows.
    for (int i = n; i <= KanalAnzahl; ++i) aus += Zeilenende;
}

void ExcelLastKopfSchreiben(std::string& aus) {
    aus += "Datum\tZeit\tZone\tOnr";
    for (int i = 1; i <= KanalZahl(); ++i) aus += Format("\tStatus K%i\tLP K%i\tTagesbezug K%i", {i, i, i});
    aus += Zeilenende;
    aus += Zeilenende;
}

void ExcelLogbuchKopfSchreiben(std::string& aus) {
    aus += "Datum\tZeit\tZone\tOnr\tMwOnr\tNr\tK\tMeld\tMeldungstext";
    aus += Zeilenende;
    aus += Zeilenende;
}

void ExcelLastprofilSchreiben() {
    if (gTelegramm.AnzahlTage == 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    // An error of the evaluation stays reported; the table is written all the same.
    std::vector<Tagesende> tagesenden;
    LastprofilAuswerten(Auswertungsumfang::MitZeilen, &tagesenden);
    std::string tabelle;
    Zielstuecke ziel;
    // A row of date, time, zone and number, and three cells a channel; a long table goes to
    // the file in pieces, and its text needs room for one piece and a day.
    tabelle.reserve(Zielstuecke::Vorrat(28 + 14 * static_cast<std::size_t>(KanalZahl())));
    const std::string monatsschluessel = ExcelMessstelleSchreiben(tabelle);
    ExcelMonatSchreiben(tabelle, monatsschluessel);
    ExcelLastKopfSchreiben(tabelle);
    LastprofilZeilenSchreiben(tabelle, tagesenden, ziel);
    if (!ziel.Abschliessen(tabelle)) FehlerSetzen(meldung::ZielNichtOffen);
}

void ExcelLogbuchSchreiben() {
    if (gTelegramm.AnzahlTage == 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    std::string tabelle;
    Zielstuecke ziel;
    // The rows go to the file in pieces, so their text is given its room once.
    tabelle.reserve(Zielstuecke::Stueckvorrat);
    ExcelMessstelleSchreiben(tabelle);
    ExcelLogbuchKopfSchreiben(tabelle);
    LogbuchZeilenSchreiben(tabelle, ziel);
    if (!ziel.Abschliessen(tabelle)) FehlerSetzen(meldung::ZielNichtOffen);
}

}  // namespace vako::asw
