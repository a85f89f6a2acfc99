// The page frame shared by the Vako_Dll printouts: output file, header, footer, battery
// line and the zone texts. The month, load-profile and RUNEK printouts
// and the water report build their pages with it.
#include "seitenrahmen.h"

#include <cstdint>
#include <cstring>

#include "auftrag.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "meldungen.h"
#include "monatssatz.h"
#include "telegrammdaten.h"
#include "zahlformat.h"

namespace vako::dll {

// Builds the page frame of the text printouts: header, footer and battery line are made from the
// telegram and job globals and gathered in one buffered output file that the printouts share. A
// printout calls AusgabeOeffnen, writes its pages and then closes the file; while no file is open,
// written text is dropped. Value texts take their format and factor from gTelegramm, so the
// telegram has to be read first. The zone functions work from the change points held there too.
Druckdatei Ausgabedatei;

// ---- output file ----

Druckdatei::~Druckdatei() { Schliessen(); }

bool Druckdatei::Oeffnen(const std::string& pfad) {
    Schliessen();
    if (!datei_.Oeffnen(pfad)) return false;
    if (!puffer_) puffer_ = std::make_unique_for_overwrite<char[]>(Kapazitaet);
    return true;
}

void Druckdatei::Leeren() {
    datei_.Schreiben(std::string_view(puffer_.get(), laenge_));
    laenge_ = 0;
}

bool Druckdatei::Schliessen() {
    if (!datei_.Offen()) return false;
    Leeren();
    return datei_.Abschliessen();
}

void Druckdatei::Text(std::string_view text) {
    if (!datei_.Offen() || text.empty()) return;
    if (Kapazitaet - laenge_ < text.size()) {
        Leeren();
        // A text larger than the whole buffer goes to the file as it is.
        if (text.size() > Kapazitaet) {
            datei_.Schreiben(text);
            return;
        }
    }
    std::memcpy(puffer_.get() + laenge_, text.data(), text.size());
    laenge_ += text.size();
    if (laenge_ >= Puffergroesse) Leeren();
}

void Druckdatei::Zeile(std::string_view text) {
    if (!datei_.Offen()) return;
    if (Kapazitaet - laenge_ < text.size() + 2) {
        Text(text);
        Text("\r\n");
        return;
    }
    char* z = puffer_.get() + laenge_;
    if (!text.empty()) std::memcpy(z, text.data(), text.size());
    z[text.size()] = '\r';
    z[text.size() + 1] = '\n';
    laenge_ += text.size() + 2;
    if (laenge_ >= Puffergroesse) Leeren();
}

void Druckdatei::Zeilenenden(int anzahl) {
    for (int i = 0; i < anzahl; ++i) Text("\r\n");
}

void Druckdatei::Seitenvorschub() { Text("\f"); }

void Druckdatei::Strichlinie() {
    static const std::string Striche(Seitenbreite, '-');
    Zeile(Striche);
}

bool AusgabeOeffnen() {
    std::string ziel(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel));
    if (Ausgabedatei.Oeffnen(ziel)) return true;
    FehlerSetzen(meldung::ZielNichtOffen);
    return false;
}

void AusgabeSchliessen() {
    if (!Ausgabedatei.Schliessen() && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
}

// ---- texts ----

std::string_view ZonenText(int zeitzonenflag) { return zeitzonenflag == 0 ? "MEZ" : "MESZ"; }

// A scale is always read before a value is printed; without one the formats would be
// empty, and two decimals is what the format choice gives for a missing factor.
static std::string_view Format9() {
    // The view points into gTelegramm, so it holds until the telegram data changes and should not
    // be stored.
    return gTelegramm.Wertformat9.empty() ? std::string_view("%9.2lf") : std::string_view(gTelegramm.Wertformat9);
}
static std::string_view Format11() {
    return gTelegramm.Wertformat11.empty() ? std::string_view("%11.2lf") : std::string_view(gTelegramm.Wertformat11);
}

static std::string DeutschText(const ZahlFormat& format, double wert) {
    std::string text;
    format.DeutschAnhaengen(text, wert);
    return text;
}

// Period values are unsigned raw counts.
static double Periodenwert(int32_t rohwert) { return static_cast<uint32_t>(rohwert) * gTelegramm.Faktor; }

std::string Wert11(double wert) { return DeutschText(ZahlFormat(Format11()), wert); }
std::string Wert9(double wert) { return DeutschText(ZahlFormat(Format9()), wert); }
// The total enters the product signed: -5 with Faktor 0.5 gives -2.5. Periodenwert would read the
// same bits as 4294967291, so the two are not interchangeable.
std::string Tagessummentext11(int32_t tagessumme) { return Wert11(tagessumme * gTelegramm.Faktor); }
std::string Tagessummentext9(int32_t tagessumme) { return Wert9(tagessumme * gTelegramm.Faktor); }
std::string Periodenwerttext9(int32_t rohwert) { return Wert9(Periodenwert(rohwert)); }

Werttexte::Werttexte()
    : format9_(Format9()),
      format11_(Format11()),
      faktor_(gTelegramm.Faktor),
      periode9_(Format9(), faktor_),
      summe11_(Format11(), faktor_) {}

std::string Werttexte::Wert9(double wert) const { return DeutschText(format9_, wert); }
std::string Werttexte::Tagessumme9(int32_t tagessumme) const { return Wert9(tagessumme * faktor_); }
void Werttexte::Tagessumme9Anhaengen(std::string& zeile, int32_t tagessumme) const {
    format9_.DeutschAnhaengen(zeile, tagessumme * faktor_);
}

// Callers pass a width minus a text length, which is negative for a long text. Without the check,
// the cast would turn that into an enormous size and the string constructor would throw.
static std::string Blanks(int anzahl) { return std::string(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0), ' '); }

// ---- page header and footer ----

// "Seite:%2d", the digits written directly: a year's load profile has hundreds of pages.
static std::string SeitenText(int seite) {
    if (seite < 0) return Format("Seite:%2d", {seite});
    char ziffern[16];
    char* ende = ziffern + sizeof ziffern;
    char* anfang = zahl_kurz::ZiffernRueckwaerts(ende, static_cast<std::uint64_t>(seite));
    if (ende - anfang < 2) *--anfang = ' ';
    return "Seite:" + std::string(anfang, ende);
}

static bool SeiteNummerImKopf() { return gTelegramm.MpProTag == 24 && gTelegramm.Tageswechsel != 0; }

// The heading as it stands on a page that does not carry its number: centred, and the empty
// line below it.
static std::string UeberschriftMitte() {
    const std::string_view text = TextFeld(gAuftrag.Ueberschrift, sizeof gAuftrag.Ueberschrift);
    const int laenge = gAuftrag.LenUeberschrift < 0 ? 0 : gAuftrag.LenUeberschrift;
    return Blanks((68 - laenge) / 2).append(text).append("\r\n\r\n");
}

// The heading in front of the page number at column 60.
static std::string UeberschriftVorNummer() {
    const std::string_view text = TextFeld(gAuftrag.Ueberschrift, sizeof gAuftrag.Ueberschrift);
    const int laenge = gAuftrag.LenUeberschrift < 0 ? 0 : gAuftrag.LenUeberschrift;
    return std::string(text).append(Blanks(60 - laenge));
}

// The month's date in the title line ("" for a month outside the records).
static std::string_view TitelDatum(int monat) {
    // The check covers -1 as well, which RunekSchreiben passes when AnzahlMonate is 0.
    if (monat >= 0 && monat < MonatsSatzAnzahl) return MonatsSaetze[static_cast<std::size_t>(monat)].Datum;
    return {};
}

// The right-hand part is made first because its length sets the gap: 30 characters get 12 blanks,
// 42 or more get none and follow the device name directly.
static std::string Titelzeile(std::string_view titel, std::string_view datum) {
    std::string t = std::string(titel) + " vom " + MonatsName(datum);
    return "Gerätecode: " + gTelegramm.Geraetename + Blanks(42 - static_cast<int>(t.size())) + t;
}

// The lines below are appended to `kopf`, each closed by CR LF.
static void Zeile(std::string& kopf, std::string_view text) { kopf.append(text).append("\r\n"); }

static void MessungszeileBilden(std::string& kopf) {
    const Telegrammdaten& tg = gTelegramm;
    std::string e = ListenElement(TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName), GewaehlteVariante);
    std::string zeile = "Messung:       " + e + " in " + tg.Einheit + Blanks(10 - static_cast<int>(e.size()));
    // Without a Version the device type stands further right and no FabNr is printed. With one,
    // the type is padded to 8 characters so that FabNr keeps its column; a longer type pushes it
    // along.
    if (tg.Version.empty()) {
        zeile += "  Gerätetyp:          " + tg.Geraetetyp;
    } else {
        zeile += "  Gerätetyp:  " + tg.Geraetetyp + Blanks(8 - static_cast<int>(tg.Geraetetyp.size()));
        zeile += Format("FabNr: %6s", {tg.Version});
    }
    Zeile(kopf, zeile);
}

// The header from the dashed line under the title line to the dashed line that closes it.
static std::string FesteKopfzeilen() {
    const Telegrammdaten& tg = gTelegramm;
    const std::string striche(Seitenbreite, '-');
    std::string kopf;
    Zeile(kopf, striche);
    MessungszeileBilden(kopf);
    // For Geraeteklasse 2 six blanks stand in for the period text, the width noted for MpText, so
    // the retrieval time keeps its column.
    Zeile(kopf, "Meßperiode MP: " + (tg.Geraeteklasse == 2 ? std::string(6, ' ') : tg.MpText) +
                    "              PC-Zeit Datenabruf: " + tg.PcZeit + " " + std::string(ZonenText(tg.PcZeitZone)));
    Zeile(kopf, Format("Tageswechsel:  %2d Uhr              Gerätezeit vor Ort: %s %s",
                       {tg.Tageswechsel, tg.GeraeteZeit, ZonenText(tg.Zeitzonen.GeraeteZone)}));
    std::string zone = ZeitzoneText();
    if (!zone.empty()) Zeile(kopf, "Zeitzone: " + zone);
    Zeile(kopf, striche);
    return kopf;
}

Seitenkopf::Seitenkopf(std::string_view titel)
    : titel_(titel), festeZeilen_(FesteKopfzeilen()), ueberschrift_(UeberschriftMitte()),
      ueberschriftVorNummer_(UeberschriftVorNummer()) {}

void Seitenkopf::Schreiben(int monat, int seite) const {
    if ((monat != 0 && gTelegramm.Geraeteklasse != 2) || seite > 1) Ausgabedatei.Seitenvorschub();
    if (seite != 0 && SeiteNummerImKopf()) {
        Ausgabedatei.Text(ueberschriftVorNummer_);
        Ausgabedatei.Zeile(SeitenText(seite));
        Ausgabedatei.Zeile();
    } else {
        Ausgabedatei.Text(ueberschrift_);
    }
    // A month has many pages in the load-profile printout: its title line and the fixed
    // lines below it are made once, as one text.
    const std::string_view datum = TitelDatum(monat);
    if (!titelGemacht_ || datum != titelDatum_) {
        titelDatum_ = datum;
        titelUndFest_ = Titelzeile(titel_, datum);
        titelUndFest_.append("\r\n").append(festeZeilen_);
        titelGemacht_ = true;
    }
    Ausgabedatei.Text(titelUndFest_);
}

void SeitenKopfSchreiben(std::string_view titel, int monat, int seite) { Seitenkopf(titel).Schreiben(monat, seite); }

void SeitenFussSchreiben(int seite) {
    if (seite == 0 || SeiteNummerImKopf()) return;
    // The empty line and the blanks up to column 60, as one piece.
    static const std::string Vorlauf = "\r\n" + std::string(60, ' ');
    Ausgabedatei.Text(Vorlauf);
    Ausgabedatei.Zeile(SeitenText(seite));
}

void BatterieZeileSchreiben() {
    Ausgabedatei.Strichlinie();
    Ausgabedatei.Text("Batterie- Restkapazität: ");
    Ausgabedatei.Text(gTelegramm.BattKap);
    Ausgabedatei.Text("     Vorauss. Wechseldatum: ");
    Ausgabedatei.Zeile(DatumLang(gTelegramm.BattWechsel));
}

// ---- zones ----

std::string ZeitzoneText() {
    std::string text;
    for (const ZeitzonenEintrag& e : gTelegramm.Zeitzonen.Eintrag) {
        if (e.WechselDatum.empty()) continue;
        // ZoneBisher is the zone before the change while the text names the one that begins, hence
        // the reversal: 0 (MEZ) prints "MESZ ab".
        text += e.ZoneBisher == 0 ? "MESZ ab " : "MEZ ab ";
        text += DatumLang(e.WechselDatum);
        text += ", ";
    }
    // Drops the last ", ". On an empty text, size() - 2 would wrap round to a huge length.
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
        // Once the value has six digits, further ones are skipped without being added, so it stays
        // at or below 999999 and cannot overflow.
        if (wert < 100000) wert = wert * 10 + (zeit[i] - '0');
    }
    return negativ ? -wert : wert;
}

// Walks the change points from entry 2 down to 0 and expects their dates to rise in that order;
// YY-MM-DD compares correctly as text. With entry 1 = 25-03-30 (before: 0) and entry 0 = 25-10-26
// (before: 1), 25-01-15 gives 0, 25-07-01 passes the first and gives 1, and 25-12-01 passes both
// and gives 0.
int ZeitzoneBestimmen(std::string_view datum, std::string_view zeit) {
    const Zeitzonentabelle& tab = gTelegramm.Zeitzonen;
    // An empty entry 0 makes the whole table count as unset, and the device's own zone applies.
    if (tab.Eintrag[0].WechselDatum.empty()) return tab.GeraeteZone != 0 ? 1 : 0;
    int zone = -1;
    for (int k = 2; k >= 0; --k) {
        const ZeitzonenEintrag& e = tab.Eintrag[static_cast<std::size_t>(k)];
        if (e.WechselDatum.empty()) continue;
        int bisher = e.ZoneBisher != 0 ? 1 : 0;
        // The first entry that is set supplies the zone for dates before every change point.
        if (zone < 0) zone = bisher;
        int vergleich = datum.compare(e.WechselDatum);
        if (vergleich < 0) return zone;
        // On the day of change the hour decides: "02:59" still has the old zone, "03:00" the new
        // one.
        if (vergleich == 0) return StundeLesen(zeit) <= 2 ? bisher : 1 - bisher;
        zone = 1 - bisher;
    }
    // Entry 0 is set at this point, so the loop has replaced the starting -1.
    return zone;
}

}  // namespace vako::dll
