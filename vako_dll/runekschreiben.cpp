// The RUNEK printout ("RUNEK-Ausdruck") of QEB devices: one page with the month-change
// readings, up to 63 day totals in three columns and the current reading.
// Written by AuswertungMonat and AuswertungLast for telegrams of the QEB class.
#include "runekschreiben.h"

#include <array>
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

static constexpr int TabellenZeilen = 21;
static constexpr int TabellenSpalten = 3;

static int AbschluesseInGebrauch() {
    int n = gTelegramm.AnzahlAbschluesse;
    if (n < 0) return 0;
    return n > AbschlussAnzahl ? AbschlussAnzahl : n;
}

static std::string Komma(std::string text) {
    PunktZuKomma(text);
    return text;
}

// DD.MM. of a date; a maximum that the telegram did not give has no date to show.
static std::string TagUndMonat(const std::string& datum) {
    if (datum.empty()) return {};
    return DatumLang(datum).substr(0, 6);
}

static void AbschlusszeileSchreiben(const AbschlussEintrag& e) {
    std::string maximum = e.Maximum;
    ZahlDeutsch(maximum);
    Ausgabedatei.Zeile(DatumLang(e.Datum) + "      " + Komma(e.Zaehlerstand) + "          " +
                       TagUndMonat(e.MaxDatum) + "   " + e.MaxZeit + "  " + maximum);
}

static void AbschluesseSchreiben() {
    Ausgabedatei.Zeile("Datum           Zählerstand          Höchstlastspeicher/MP");
    Ausgabedatei.Zeile("             bei Monatswechsel     Datum   Uhrzeit   Maximum");
    for (int k = AbschluesseInGebrauch() - 1; k >= 1; --k)
        AbschlusszeileSchreiben(gAbschlusstabelle[static_cast<std::size_t>(k)]);
}

// The oldest 63 days, 21 to a column; a wider value moves the rest of its line right.
static void TagestabelleSchreiben() {
    std::array<std::string, TabellenZeilen> zeilen;
    const int anzahl = gTelegramm.AnzahlTage < TabellenZeilen * TabellenSpalten ? gTelegramm.AnzahlTage
                                                                                : TabellenZeilen * TabellenSpalten;
    const LastprofilTag* t = LastprofilListe;
    for (int j = 0; j < anzahl && t; ++j, t = t->Folgetag) {
        std::string& zeile = zeilen[static_cast<std::size_t>(j % TabellenZeilen)];
        std::string eintrag = DatumKurz(t->Datum) + Tagessummentext11(t->Tagessumme);
        if (j < TabellenZeilen) zeile = std::string(WochentagText(t->WochentagNr)) + " " + eintrag + "    ";
        else if (j < 2 * TabellenZeilen) zeile += eintrag + "    ";
        else zeile += eintrag;
    }
    for (const std::string& zeile : zeilen)
        if (!zeile.empty()) Ausgabedatei.Zeile(zeile);
}

static void AktuellerStandSchreiben() {
    const AbschlussEintrag& e = gAbschlusstabelle[0];
    Ausgabedatei.Zeile("Aktueller Zählerstand    " + Komma(e.Zaehlerstand) + " " + gTelegramm.Einheit + "  am " +
                       DatumLang(e.Datum) + " " + e.Zeit);
}

void RunekSchreiben() {
    if (gTelegramm.AnzahlTage == 0 || !LastprofilListe) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    MonateBilden();
    if (!AusgabeOeffnen()) return;
    SeitenKopfSchreiben("RUNEK-Ausdruck", gTelegramm.AnzahlMonate - 1, 0);
    AbschluesseSchreiben();
    Ausgabedatei.Strichlinie();
    Ausgabedatei.Zeile();
    Ausgabedatei.Zeile("Lastprofilspeicher");
    Ausgabedatei.Zeile();
    TagestabelleSchreiben();
    Ausgabedatei.Zeile();
    Ausgabedatei.Strichlinie();
    AktuellerStandSchreiben();
    BatterieZeileSchreiben();
    AusgabeSchliessen();
}

}  // namespace vako::dll
