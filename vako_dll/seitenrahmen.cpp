// The page frame shared by the Vako_Dll printouts: output file, column lines, header,
// footer, battery line and the zone texts. The month, load-profile and RUNEK printouts
// and the water report build their pages with it.
#include "seitenrahmen.h"

#include <cstdint>

#include "auftrag.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "meldungen.h"
#include "monatssatz.h"
#include "telegrammdaten.h"
#include "zahlformat.h"
#include "zahltext.h"

namespace vako::dll {

Druckdatei Ausgabedatei;

const std::array<std::string_view, 8> Wochentagstexte = {"??", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// ---- output file ----

Druckdatei::~Druckdatei() { Schliessen(); }

bool Druckdatei::Oeffnen(const std::string& pfad) {
    Schliessen();
    if (pfad.empty()) return false;
    datei_ = std::fopen(pfad.c_str(), "wb");
    if (!datei_) return false;
    std::setvbuf(datei_, nullptr, _IOFBF, 1 << 16);  // a printout is written in many short pieces
    return true;
}

void Druckdatei::Schliessen() {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
}

void Druckdatei::Text(std::string_view text) {
    if (datei_ && !text.empty()) std::fwrite(text.data(), 1, text.size(), datei_);
}

void Druckdatei::Zeile(std::string_view text) {
    Text(text);
    Text("\r\n");
}

void Druckdatei::Zeilenenden(int anzahl) {
    for (int i = 0; i < anzahl; ++i) Text("\r\n");
}

void Druckdatei::Seitenvorschub() { Text("\f"); }

void Druckdatei::Strichlinie() { Zeile(std::string(Seitenbreite, '-')); }

bool AusgabeOeffnen() {
    std::string ziel(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel));
    if (Ausgabedatei.Oeffnen(ziel)) return true;
    FehlerSetzen(meldung::ZielNichtOffen);
    return false;
}

// ---- column line ----

Spaltenzeile::Spaltenzeile() : zeile_(Spaltenzeilenbreite, ' ') {}

void Spaltenzeile::Setzen(int spalte, std::string_view text, int breite) {
    std::size_t pos = static_cast<std::size_t>(spalte < 0 ? 0 : spalte) + static_cast<std::size_t>(verschiebung_);
    if (zeile_.size() < pos + text.size()) zeile_.resize(pos + text.size(), ' ');
    zeile_.replace(pos, text.size(), text);
    std::size_t b = breite < 0 ? text.size() : static_cast<std::size_t>(breite);
    if (text.size() > b) verschiebung_ += static_cast<int>(text.size() - b);
}

std::string Spaltenzeile::Bis(int ende) const {
    std::string zeile = zeile_;
    zeile.resize(static_cast<std::size_t>(ende < 0 ? 0 : ende) + static_cast<std::size_t>(verschiebung_), ' ');
    return zeile;
}

// ---- texts ----

std::string_view WochentagText(int wochentagNr) {
    if (wochentagNr < 1 || wochentagNr > 7) return Wochentagstexte[0];
    return Wochentagstexte[static_cast<std::size_t>(wochentagNr)];
}

std::string_view ZonenText(int zeitzonenflag) { return zeitzonenflag == 0 ? "MEZ" : "MESZ"; }

// A scale is always read before a value is printed; without one the formats would be
// empty, and two decimals is what the format choice gives for a missing factor.
static std::string WertMitFormat(const std::string& format, const char* ersatz, double wert) {
    std::string text = FormatZahl(format.empty() ? std::string_view(ersatz) : std::string_view(format), wert);
    ZahlDeutsch(text);
    return text;
}

std::string Wert11(double wert) { return WertMitFormat(gTelegramm.Wertformat11, "%11.2lf", wert); }
std::string Wert9(double wert) { return WertMitFormat(gTelegramm.Wertformat9, "%9.2lf", wert); }

std::string Tagessummentext11(int32_t tagessumme) { return Wert11(tagessumme * gTelegramm.Faktor); }
std::string Tagessummentext9(int32_t tagessumme) { return Wert9(tagessumme * gTelegramm.Faktor); }
std::string Periodenwerttext9(int32_t rohwert) {
    std::string text;
    Periodenwertzellen().Anhaengen(text, rohwert);
    return text;
}

Periodenwertzellen::Periodenwertzellen()
    : format_(gTelegramm.Wertformat9.empty() ? std::string_view("%9.2lf") : std::string_view(gTelegramm.Wertformat9)) {}

void Periodenwertzellen::Anhaengen(std::string& zeile, int32_t rohwert) {
    zelle_.clear();
    format_.Anhaengen(zelle_, static_cast<uint32_t>(rohwert) * gTelegramm.Faktor);
    ZahlDeutsch(zelle_);
    zeile += zelle_;
}

static std::string Blanks(int anzahl) { return std::string(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0), ' '); }

// ---- page header and footer ----

static bool SeiteNummerImKopf() { return gTelegramm.MpProTag == 24 && gTelegramm.Tageswechsel != 0; }

static void UeberschriftSchreiben(int seite) {
    std::string_view text = TextFeld(gAuftrag.Ueberschrift, sizeof gAuftrag.Ueberschrift);
    int laenge = gAuftrag.LenUeberschrift < 0 ? 0 : gAuftrag.LenUeberschrift;
    if (seite != 0 && SeiteNummerImKopf()) {
        Ausgabedatei.Text(text);
        Ausgabedatei.Text(Blanks(60 - laenge));
        Ausgabedatei.Zeile(Format("Seite:%2d", {seite}));
    } else {
        Ausgabedatei.Text(Blanks((68 - laenge) / 2));
        Ausgabedatei.Zeile(text);
    }
    Ausgabedatei.Zeile();
}

static void TitelzeileSchreiben(std::string_view titel, int monat) {
    std::string datum;
    if (monat >= 0 && monat < MonatsSatzAnzahl) datum = MonatsSaetze[static_cast<std::size_t>(monat)].Datum;
    std::string t = std::string(titel) + " vom " + MonatsName(datum);
    Ausgabedatei.Zeile("Gerätecode: " + gTelegramm.Geraetename + Blanks(42 - static_cast<int>(t.size())) + t);
}

static void MessungszeileSchreiben() {
    const Telegrammdaten& tg = gTelegramm;
    std::string e = ListenElement(TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName), GewaehlteVariante);
    std::string zeile = "Messung:       " + e + " in " + tg.Einheit + Blanks(10 - static_cast<int>(e.size()));
    if (tg.Version.empty()) {
        zeile += "  Gerätetyp:          " + tg.Geraetetyp;
    } else {
        zeile += "  Gerätetyp:  " + tg.Geraetetyp + Blanks(8 - static_cast<int>(tg.Geraetetyp.size()));
        zeile += Format("FabNr: %6s", {tg.Version});
    }
    Ausgabedatei.Zeile(zeile);
}

void SeitenKopfSchreiben(std::string_view titel, int monat, int seite) {
    const Telegrammdaten& tg = gTelegramm;
    if ((monat != 0 && tg.Geraeteklasse != 2) || seite > 1) Ausgabedatei.Seitenvorschub();
    UeberschriftSchreiben(seite);
    TitelzeileSchreiben(titel, monat);
    Ausgabedatei.Strichlinie();
    MessungszeileSchreiben();
    Ausgabedatei.Zeile("Meßperiode MP: " + (tg.Geraeteklasse == 2 ? std::string(6, ' ') : tg.MpText) +
                       "              PC-Zeit Datenabruf: " + tg.PcZeit + " " +
                       std::string(ZonenText(tg.PcZeitZone)));
    Ausgabedatei.Zeile(Format("Tageswechsel:  %2d Uhr              Gerätezeit vor Ort: %s %s",
                              {tg.Tageswechsel, tg.GeraeteZeit, ZonenText(tg.Zeitzonen.GeraeteZone)}));
    std::string zone = ZeitzoneText();
    if (!zone.empty()) Ausgabedatei.Zeile("Zeitzone: " + zone);
    Ausgabedatei.Strichlinie();
}

void SeitenFussSchreiben(int seite) {
    if (seite == 0 || SeiteNummerImKopf()) return;
    Ausgabedatei.Zeile();
    Ausgabedatei.Zeile(Blanks(60) + Format("Seite:%2d", {seite}));
}

void BatterieZeileSchreiben() {
    Ausgabedatei.Strichlinie();
    Ausgabedatei.Zeile("Batterie- Restkapazität: " + gTelegramm.BattKap +
                       "     Vorauss. Wechseldatum: " + DatumLang(gTelegramm.BattWechsel));
}

// ---- zones ----

std::string ZeitzoneText() {
    std::string text;
    for (const ZeitzonenEintrag& e : gTelegramm.Zeitzonen.Eintrag) {
        if (e.WechselDatum.empty()) continue;
        text += e.ZoneBisher == 0 ? "MESZ ab " : "MEZ ab ";
        text += DatumLang(e.WechselDatum);
        text += ", ";
    }
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

// The hour at the start of a time text, read as the standard conversion reads a number.
static int StundeLesen(std::string_view zeit) {
    std::size_t i = 0;
    while (i < zeit.size() && (zeit[i] == ' ' || (zeit[i] >= '\t' && zeit[i] <= '\r'))) ++i;
    bool negativ = false;
    if (i < zeit.size() && (zeit[i] == '+' || zeit[i] == '-')) negativ = zeit[i++] == '-';
    int wert = 0;
    for (; i < zeit.size() && zeit[i] >= '0' && zeit[i] <= '9'; ++i) {
        if (wert < 100000) wert = wert * 10 + (zeit[i] - '0');
    }
    return negativ ? -wert : wert;
}

int ZeitzoneBestimmen(std::string_view datum, std::string_view zeit) {
    const Zeitzonentabelle& tab = gTelegramm.Zeitzonen;
    if (tab.Eintrag[0].WechselDatum.empty()) return tab.GeraeteZone != 0 ? 1 : 0;
    int zone = -1;
    for (int k = 2; k >= 0; --k) {
        const ZeitzonenEintrag& e = tab.Eintrag[static_cast<std::size_t>(k)];
        if (e.WechselDatum.empty()) continue;
        int bisher = e.ZoneBisher != 0 ? 1 : 0;
        if (zone < 0) zone = bisher;
        int vergleich = datum.compare(e.WechselDatum);
        if (vergleich < 0) return zone;
        if (vergleich == 0) return StundeLesen(zeit) <= 2 ? bisher : 1 - bisher;
        zone = 1 - bisher;
    }
    return zone;
}

}  // namespace vako::dll
