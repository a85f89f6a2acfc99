// The water report: the water days of a K16 telegram, seven days to a page, with day
// quantity, hourly maxima and minima and the four time windows. Written by
// AuswertungMonat and AuswertungLast for a telegram without load-profile days.
#include "wasserschreiben.h"

#include <array>
#include <cstdint>
#include <string>

#include "auftrag.h"
#include "datum.h"
#include "meldungen.h"
#include "quellelesen_k.h"
#include "seitenrahmen.h"
#include "telegrammdaten.h"
#include "wassertag.h"
#include "zahlformat.h"

namespace vako::dll {

namespace {

// Maxima and minima of the 1-, 5-, 15- and 60-minute values become hourly rates.
constexpr std::array<int, 4> Stundenfaktor = {60, 12, 4, 1};
constexpr int TageProSeite = 7;
constexpr int Zellenbreite = 22;

// Columns of the value cells in the day block's column lines.
constexpr int SpalteTagesmenge = 13;
constexpr std::array<int, 4> SpalteExtremwert = {26, 37, 48, 59};
constexpr int SpalteFensterLinks = 13;
constexpr int SpalteFensterRechts = 46;
constexpr int SpalteMarkeLinks = 9;
constexpr int SpalteMarkeRechts = 42;

// The day whose block is being written.
WasserTag* AktuellerTag = nullptr;

}  // namespace

static std::string Blanks(int anzahl) { return std::string(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0), ' '); }

std::string EinheitKlammern(std::string_view einheit, int proStunde) {
    std::string text = "[";
    text += einheit.substr(0, einheit.find(' '));
    if (proStunde) text += "/h";
    text += "]";
    return text;
}

static void WasserSeitenkopfSchreiben(int seite) {
    const Telegrammdaten& t = gTelegramm;
    if (seite > 1) Ausgabedatei.Seitenvorschub();
    Ausgabedatei.Zeile("Sondermesswerte \"Wasser\"              Tarifgerät Nummer " + t.Geraetename);
    Ausgabedatei.Zeile("Daten aus Datei " + std::string(TextFeld(gAuftrag.Quelle, sizeof gAuftrag.Quelle)));
    std::string zeitraum = "Zeitraum: " + DatumLang(t.Von) + " - " + DatumLang(t.Bis);
    if (seite != 0) zeitraum += Blanks(60 - static_cast<int>(zeitraum.size())) + Format("Seite:%2d", {seite});
    Ausgabedatei.Zeile(zeitraum);
    Ausgabedatei.Zeile("Mengenangaben in " + EinheitKlammern(t.Einheit, 0) + " ; Max/Min-Werte in " +
                       EinheitKlammern(t.Einheit, 1) + " umgerechnet");
    Ausgabedatei.Strichlinie();
    Ausgabedatei.Zeile();
}

// A window has not ended at the read-out when it belongs to the device date and ends
// after the device time.
static bool FensterOffen(const WasserTag& tag, const std::string& ende) {
    const Telegrammdaten& t = gTelegramm;
    return tag.Datum == t.GeraeteDatum && t.GeraeteZeit.substr(0, 5) < ende;
}

static void ZeitfensterSchreiben(int j, Spaltenzeile& zeile, int spalte) {
    const WasserTag& tag = *AktuellerTag;
    const std::string& fenster = tag.Fenster[static_cast<std::size_t>(j)];
    // Each part is exactly two characters, read as the standard conversion reads them.
    int stunde = KZahl(std::string_view(fenster).substr(0, 2));
    int minute = KZahl(std::string_view(fenster).substr(2, 2));
    int dauer = KZahl(std::string_view(fenster).substr(4, 2));
    // The end is counted in minutes from midnight: 06:50 and 75 minutes end at 08:05.
    int endeMinuten = stunde * 60 + minute + dauer;
    std::string ende = Format("%02d:%02d", {endeMinuten / 60, endeMinuten % 60});
    std::string zelle;
    if (dauer == 0 || FensterOffen(tag, ende)) {
        zelle = Blanks(Zellenbreite);
    } else {
        double wert = static_cast<uint32_t>(tag.FensterWert[static_cast<std::size_t>(j)]) * gTelegramm.Faktor;
        zelle = Format("%02d:%02d-", {stunde, minute}) + ende + "  " + Wert9(wert);
    }
    zeile.Setzen(spalte, zelle, Zellenbreite);
}

static void ExtremwertZeileSchreiben(const std::array<int32_t, 4>& werte, Spaltenzeile& zeile) {
    for (std::size_t j = 0; j < werte.size(); ++j) {
        double wert = static_cast<uint32_t>(werte[j]) * static_cast<double>(Stundenfaktor[j]) * gTelegramm.Faktor;
        zeile.Setzen(SpalteExtremwert[j], Wert9(wert), 9);
    }
    Ausgabedatei.Zeile(zeile.Bis(Seitenbreite));
}

static void FensterZeileSchreiben(int links) {
    Spaltenzeile zeile;
    zeile.Setzen(SpalteMarkeLinks, Format("F%d:", {links + 1}), 3);
    ZeitfensterSchreiben(links, zeile, SpalteFensterLinks);
    zeile.Setzen(SpalteMarkeRechts, Format("F%d:", {links + 2}), 3);
    ZeitfensterSchreiben(links + 1, zeile, SpalteFensterRechts);
    Ausgabedatei.Zeile(zeile.Bis(Seitenbreite));
}

static void WasserTagSchreiben() {
    const WasserTag& tag = *AktuellerTag;
    Ausgabedatei.Zeile(std::string(WochentagText(tag.WochentagNr)) + " " + DatumLang(tag.Datum) +
                       " Tagesmenge     Max/1'     Max/5'    Max/15'    Max/60'");
    Spaltenzeile maxima;
    maxima.Setzen(SpalteTagesmenge, Wert11(tag.Tagesmenge * gTelegramm.Faktor), 11);
    ExtremwertZeileSchreiben(tag.Maxima, maxima);
    Ausgabedatei.Zeile("                             Min/1'     Min/5'    Min/15'    Min/60'");
    Spaltenzeile minima;
    ExtremwertZeileSchreiben(tag.Minima, minima);
    FensterZeileSchreiben(0);
    FensterZeileSchreiben(2);
    Ausgabedatei.Strichlinie();
}

void WasserSchreiben() {
    const Telegrammdaten& t = gTelegramm;
    if (t.AnzahlTage == 0 || !WasserListe) return FehlerSetzen(meldung::KeineMesswerte);
    if (!AusgabeOeffnen()) return;
    AktuellerTag = WasserListe;
    int seite = 0;
    for (int i = 1; i <= t.AnzahlTage; ++i) {
        if (i % TageProSeite == 1) WasserSeitenkopfSchreiben(++seite);
        if (!AktuellerTag) {
            FehlerSetzen(meldung::InternerFehler);
            break;
        }
        WasserTagSchreiben();
        AktuellerTag = AktuellerTag->Folgetag;
    }
    AktuellerTag = nullptr;
    AusgabeSchliessen();
}

}  // namespace vako::dll
