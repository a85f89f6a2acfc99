// The spreadsheet table of Vako_Dll: one row of head names and values, three rows
// of month-change readings, the period end times and a row of values per day.
// Written to the job's Ziel by AuswertungExcel, AuswertungInfoExcel and ...LpEx.
#include "excelschreiben.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "auftrag.h"
#include "dateischreiben.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "monatssatz.h"
#include "telegrammdaten.h"
#include "zahlformat.h"
#include "zahltext.h"

namespace vako::dll {

static std::string MitKomma(std::string text) {
    PunktZuKomma(text);
    return text;
}

void ExcelKopfSchreiben(std::string& tabelle) {
    const Telegrammdaten& t = gTelegramm;
    tabelle += "Meßstelle\tGerät\tMessung\tKanal\tEinheit\tImpulswert\tMeßperiode\tTGW-Std\t"
               "AnzTage\tBattKap\tBattWechsel\r\n";
    std::string_view kanName = TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName);
    std::string messung = kanName.empty() ? std::string() : ListenElement(kanName, GewaehlteVariante);
    tabelle += t.Geraetename + '\t' + t.Geraetetyp + '\t' + messung + '\t';
    tabelle += Format("%d\t", {static_cast<int>(gAuftrag.KanNr)});
    tabelle += t.Einheit + '\t' + MitKomma(t.FaktorText) + '\t' + t.MpText + '\t';
    tabelle += Format("%d\t%d\t", {t.Tageswechsel, t.AnzahlTage});
    tabelle += t.BattKap + '\t' + DatumLang(t.BattWechsel) + "\r\n";
}

// Equal in the first n characters, as strncmp compares.
static bool GleichBis(const std::string& a, const std::string& b, std::size_t n) {
    return a.compare(0, n, b, 0, n) == 0;
}

int ExcelAbschlussWaehlen(const std::string& datum) {
    int gueltig = gTelegramm.AnzahlAbschluesse;
    if (gueltig > AbschlussAnzahl) gueltig = AbschlussAnzahl;
    if (gueltig <= 0) return -1;
    for (int i = 0; i < gueltig; ++i) {
        const std::string& d = gAbschlusstabelle[static_cast<std::size_t>(i)].Datum;
        if (GleichBis(datum, d, 8)) return i;
        if (GleichBis(datum, d, 5)) return i - 1;
    }
    return 0;
}

void ExcelAbschluesseSchreiben(std::string& tabelle, const LastprofilTag* ersterTag) {
    int n = ersterTag ? ExcelAbschlussWaehlen(ersterTag->Datum) : -1;
    std::string zaehler = "Abschluß-Zähler", datum = "Abschluß-Datum", zeit = "Abschluß-Zeit";
    for (int i = n; i >= 0; --i) {
        const AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(i)];
        zaehler += '\t' + MitKomma(e.Zaehlerstand);
        datum += '\t' + DatumLang(e.Datum);
        zeit += '\t' + e.Zeit;
    }
    tabelle += zaehler + "\r\n" + datum + "\r\n" + zeit + "\r\n";
}

void ExcelZeitenSchreiben(std::string& tabelle) {
    const Telegrammdaten& t = gTelegramm;
    tabelle += "Datum\\Zeit";
    for (int i = 1; i <= t.MpProTag; ++i) {
        tabelle += '\t';
        MpZeitAnhaengen(tabelle, i, t.Tageswechsel, t.Messperiode);
    }
    tabelle += "\r\n";
}

// The row of one day with the table's value format (Wertformat5 and Faktor).
static void TagZeileSchreiben(Zahlenschreiber& zeile, const LastprofilTag& tag, const Rohwertformat& format) {
    if (tag.WertAnzahl < 2) return;
    char datum[DatumLangRaum];
    zeile.Text(std::string_view(datum, static_cast<std::size_t>(DatumLangSchreiben(datum, tag.Datum) - datum)));
    // A cell per period: the day's values as far as it has them, blanks behind.
    const int mpProTag = gTelegramm.MpProTag;
    const int mitWert = std::min({mpProTag, tag.WertAnzahl, tag.Laenge()});
    const int32_t* werte = tag.Werte.data();  // slots 1 .. Laenge() exist
    // Each after a tab, with the value's own first point made ',', as MitKomma does.
    if (mitWert > 0) zeile.ReiheMitKommaAnhaengen(format, werte + 1, static_cast<std::size_t>(mitWert), "\t", "");
    for (int i = std::max(mitWert, 0) + 1; i <= mpProTag; ++i) zeile.Text("\t     ");
    zeile.Text("\r\n");
}

void ExcelTagSchreiben(std::string& tabelle, const LastprofilTag& tag) {
    Zahlenschreiber zeile(tabelle);
    TagZeileSchreiben(zeile, tag, Rohwertformat(gTelegramm.Wertformat5, gTelegramm.Faktor));
}

// The table text; false when the list holds fewer days than AnzahlTage (the rows
// built up to there stay in the text).
static bool TabelleBilden(std::string& tabelle) {
    // A day row takes its date and about six places a period: room for all of them at
    // once, but never more than 16 MB ahead of need whatever the telegram claims.
    const std::uint64_t tage = std::min(gTelegramm.AnzahlTage > 0 ? gTelegramm.AnzahlTage : 0, 1 << 20);
    const std::uint64_t proTag = 16 + 7 * static_cast<std::uint64_t>(gTelegramm.MpProTag > 0 ? gTelegramm.MpProTag : 0);
    tabelle.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(1024 + tage * proTag, std::uint64_t{1} << 24)));
    ExcelKopfSchreiben(tabelle);
    ExcelAbschluesseSchreiben(tabelle, LastprofilListe);
    ExcelZeitenSchreiben(tabelle);
    const Rohwertformat format(gTelegramm.Wertformat5, gTelegramm.Faktor);  // taken apart once for all rows
    Zahlenschreiber zeilen(tabelle);  // all day rows, many values each
    const LastprofilTag* tag = LastprofilListe;
    for (int k = 1; k <= gTelegramm.AnzahlTage; ++k, tag = tag->Naechster()) {
        if (!tag) return false;
        TagZeileSchreiben(zeilen, *tag, format);
    }
    return true;
}

void ExcelSchreiben() {
    if (gTelegramm.AnzahlTage <= 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    MonateBilden(false);  // the table shows no day statistics
    const std::string ziel(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel));
    Zieldatei datei;
    if (!datei.Oeffnen(ziel)) {
        FehlerSetzen(meldung::ZielNichtOffen);
        return;
    }
    std::string tabelle;
    const bool vollstaendig = TabelleBilden(tabelle);
    datei.Schreiben(tabelle);
    // A table that cannot be written whole is removed.
    const bool geschrieben = datei.Abschliessen();
    if (!vollstaendig) FehlerSetzen(meldung::InternerFehler);
    else if (!geschrieben) FehlerSetzen(meldung::ZielNichtOffen);
}

}  // namespace vako::dll
