// The load-profile export record: a head and one value;status pair per measuring
// period of every day. Built whole in memory and appended whole or not at all, so a
// failure never leaves half a record in the receiving system's file.
#include "lpexportschreiben.h"

#include <cstdint>
#include <string_view>

#include "auftrag.h"
#include "dateischreiben.h"
#include "datum.h"
#include "lastprofiltag.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

namespace vako::dll {

// The error code read as atoi reads it: blanks, a sign, digits; true when not 0.
static bool FCodeGesetzt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (text[i] != '0') return true;
    return false;
}

static std::string ZusatzText(const char* area, std::size_t groesse) {
    return std::string(TextFeld(area, groesse));
}

void LpExportKopfSchreiben(std::string& satz, const LastprofilTag& ersterTag) {
    const Telegrammdaten& t = gTelegramm;
    satz += DatumLang(ersterTag.Datum);
    satz += ';';
    satz += MpZeitText(1, t.Tageswechsel, t.Messperiode);
    satz += ":00;";
    satz += ZusatzText(gExportZusatz.ExportText1, sizeof gExportZusatz.ExportText1);
    satz += ';';
    satz += ZusatzText(gExportZusatz.ExportText2, sizeof gExportZusatz.ExportText2);
    satz += ";;";
    satz += t.Geraetename;
    satz += ';';
    satz += Format("%d;;", {static_cast<int>(gAuftrag.KanNr)});
    satz += ZusatzText(gExportZusatz.ExportText3, sizeof gExportZusatz.ExportText3);
    satz += ";;;";
    satz += t.Einheit;
    satz += ';';
    satz += Format("1;%d;", {t.Messperiode});
}

// The values of one day in the record's value format (Wertformat5 and Faktor).
static void TagWerteSchreiben(std::string& satz, const LastprofilTag& tag, const Rohwertformat& format) {
    const Telegrammdaten& t = gTelegramm;
    // What follows each value: ';', the status and ';'.
    const std::string_view status = FCodeGesetzt(t.FCode) ? ";00100;" : ";00000;";
    int ende = t.MpProTag;
    if (tag.WertAnzahl < ende) ende = tag.WertAnzahl;
    if (tag.Laenge() < ende) ende = tag.Laenge();
    const int32_t* roh = tag.Werte.data();  // slots 1 .. Laenge() exist
    Zahlenschreiber werte(satz);  // a day of many values
    if (ende > 0) werte.ReiheAnhaengen(format, roh + 1, static_cast<std::size_t>(ende), "", status);
    werte.Ende();
}

void LpExportWerteSchreiben(std::string& satz, const LastprofilTag& tag) {
    TagWerteSchreiben(satz, tag, Rohwertformat(gTelegramm.Wertformat5, gTelegramm.Faktor));
}

// True when the list holds at least `anzahl` days.
static bool GenugTage(const LastprofilTag* tag, int anzahl) {
    for (int k = 1; k <= anzahl; ++k, tag = tag->Naechster())
        if (!tag) return false;
    return true;
}

void LpExportSchreiben() {
    const int anzahl = gTelegramm.AnzahlTage;
    if (anzahl <= 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    Anhangdatei datei;
    if (!datei.Oeffnen(ZusatzText(gExportZusatz.ExportDatei, sizeof gExportZusatz.ExportDatei))) {
        FehlerSetzen(meldung::ZielNichtOffen);
        return;
    }
    // A list shorter than the count is found before the first byte: the receiving
    // system never sees half a record.
    if (!GenugTage(LastprofilListe, anzahl)) {
        FehlerSetzen(meldung::InternerFehler);
        return;
    }
    std::string satz;
    LpExportKopfSchreiben(satz, *LastprofilListe);
    const LastprofilTag* tag = LastprofilListe;
    const Rohwertformat format(gTelegramm.Wertformat5, gTelegramm.Faktor);  // taken apart once for all days
    for (int k = 1; k <= anzahl; ++k, tag = tag->Naechster()) TagWerteSchreiben(satz, *tag, format);

    // Appended whole or cut back to the file's old length.
    const bool angehaengt = datei.Anhaengen(satz);
    if (!datei.Schliessen() || !angehaengt) FehlerSetzen(meldung::ZielNichtOffen);
}

}  // namespace vako::dll
