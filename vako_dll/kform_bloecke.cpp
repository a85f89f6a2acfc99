// The K-form blocks K15 (load-profile days), K16 (water days) and K43 (month-change
// readings), which read their further lines themselves. Handlers of the K-form reader.
#include "kform_bloecke.h"

#include <string>
#include <string_view>

#include "auftrag.h"
#include "datum.h"
#include "iec_rahmen.h"
#include "lastprofiltag.h"
#include "quellelesen_k.h"
#include "telegrammdaten.h"
#include "wassertag.h"

namespace vako::dll {

static constexpr int MonatsZstGrenze = 13;

static void Ueberspringen(int anzahl) { gKLeser.Zeiger.pos += static_cast<std::size_t>(anzahl); }

static bool Lesen(std::string& text, int anzahl) {
    return ZeichenLesen(gKLeser.Zeiger, text, anzahl) == Gelesen;
}

// `anzahl` characters at the cursor as a view of the line, copied nowhere; false when the
// line ends (or holds a NUL) before them. The cursor moves as ZeichenLesen moves it.
static bool Sicht(std::string_view& text, int anzahl) {
    Lesezeiger& z = gKLeser.Zeiger;
    const std::size_t n = static_cast<std::size_t>(anzahl < 0 ? 0 : anzahl);
    const std::string_view rest = z.Rest().substr(0, n);
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos && rest.size() == n) {
        text = rest;
        z.pos += n;
        return true;
    }
    // ZeichenLesen fetches the NUL that ends the line too.
    z.pos += (nul == std::string_view::npos ? rest.size() : nul) + 1;
    return false;
}

// The day count announced by K18 of this telegram; without it the block reads no day.
static int AngekuendigteTage() { return gKLeser.K18Gelesen ? gTelegramm.TageImKopf : 0; }

// Where the next item would start with 'K', only the line checksum field may stand:
// it ends the line, and the items go on from the start of the next one. False for any
// other 'K' field and for the end of the file behind "K23".
static bool UeberZeilenende() {
    KLeser& l = gKLeser;
    while (l.Zeiger.Zeichen() == 'K') {
        if (!MusterPruefen(l.Zeiger.Rest(), "K23")) return false;
        if (KNaechsteZeile() == 0) return false;
        // KNaechsteZeile leaves the cursor on the first character of the new line.
    }
    return true;
}

// Reads the line behind a day. True when one came: it is left for the field scan.
static bool NaechsteTageszeile() {
    if (KNaechsteZeile() == 0) return false;
    gKLeser.ZeileVorgelesen = true;
    return true;
}

// The day of a day line: the six characters DDMMYY at position 6.
static bool TagLesen(std::string& tag) {
    KLeser& l = gKLeser;
    l.Zeiger = Lesezeiger(l.Zeile(), 6);
    std::string text;
    if (!Lesen(text, 6)) return false;
    tag = DatumAusTelegramm(text);
    return true;
}

// ---- K15 ----

static bool LastprofilWerteLesen(LastprofilTag& tag) {
    std::string_view text;
    for (int j = 1; j <= gTelegramm.MpProTag; ++j) {
        if (!UeberZeilenende()) return false;
        if (!Sicht(text, 6)) return false;
        tag.WertSetzen(j, KZahl(text));
    }
    return true;
}

void LastprofilLesenK15() {
    KLeser& l = gKLeser;
    Telegrammdaten& t = gTelegramm;
    t.AnzahlTage = 0;
    const int tage = AngekuendigteTage();
    for (int d = 0; d < tage; ++d) {
        l.ZeileVorgelesen = false;
        if (!MusterPruefen(l.Zeile(), "K15")) return FehlerSetzen("Fehler in Lastprofil-Tage(K15)");
        std::string datum;
        if (!TagLesen(datum)) return FehlerSetzen("Fehler bei Lastprofil.Tage");
        LastprofilListe = new LastprofilTag(LastprofilListe, datum, t.MpProTag);
        ++t.AnzahlTage;
        if (!LastprofilWerteLesen(*LastprofilListe)) return FehlerSetzen("Lastprofil-Werte unvollständig");
        if (!NaechsteTageszeile()) return;
    }
}

// ---- K16 ----

static bool WasserZahlLesen(int32_t& wert, int vorweg, int anzahl, const char* meldung) {
    std::string_view text;
    Ueberspringen(vorweg);
    if (!Sicht(text, anzahl)) {
        FehlerSetzen(meldung);
        return false;
    }
    wert = KZahl(text);
    return true;
}

static bool WasserWerteLesen(WasserTag& tag) {
    if (!WasserZahlLesen(tag.Tagesmenge, 3, 9, "Fehler bei Wasserwerte-Tagesmenge(K16)")) return false;
    for (int j = 0; j < 4; ++j) {
        std::string fenster;
        if (!Lesen(fenster, 6)) {
            FehlerSetzen("Wasser-Werte unvollständig ZF-Z");
            return false;
        }
        tag.Fenster[static_cast<std::size_t>(j)] = fenster;
        if (!WasserZahlLesen(tag.FensterWert[static_cast<std::size_t>(j)], 0, 6, "Wasser-Werte unvollständig ZF-W"))
            return false;
    }
    for (int32_t& maximum : tag.Maxima)
        if (!WasserZahlLesen(maximum, 4, 6, "Wasser-Werte unvollständig Max")) return false;
    for (int32_t& minimum : tag.Minima)
        if (!WasserZahlLesen(minimum, 4, 6, "Wasser-Werte unvollständig Min")) return false;
    return true;
}

void WasserwerteLesenK16() {
    KLeser& l = gKLeser;
    Telegrammdaten& t = gTelegramm;
    t.AnzahlTage = 0;
    const int tage = AngekuendigteTage();
    for (int d = 0; d < tage; ++d) {
        l.ZeileVorgelesen = false;
        if (!MusterPruefen(l.Zeile(), "K16")) return FehlerSetzen("Fehler in Wasserwerte-Kopf(K16)");
        std::string datum;
        if (!TagLesen(datum)) return FehlerSetzen("Fehler bei Waserwerte.Tage");
        WasserListe = new WasserTag(WasserListe, datum);
        ++t.AnzahlTage;
        if (!WasserWerteLesen(*WasserListe)) return;
        if (!NaechsteTageszeile()) return;
    }
}

// ---- K43 ----

// One 24-character entry into entry n; false on a failed read. Sets `ende` at the
// date "000000" that closes the list.
static bool MonatsZstEintragLesen(int n, bool& ende) {
    AbschlussEintrag& e = gAbschlusstabelle[static_cast<std::size_t>(n)];
    std::string text;
    Ueberspringen(2);
    if (!Lesen(text, 6)) return false;
    if (text == "000000") {
        ende = true;
        return true;
    }
    e.Datum = DatumAusTelegramm(text);
    if (!Lesen(text, 4)) return false;
    e.Zeit = text.substr(0, 2) + ":" + text.substr(2, 2);
    Ueberspringen(3);
    if (!Lesen(text, 9)) return false;
    e.Zaehlerstand = text;
    e.EigeneZeit = 1;
    return true;
}

void MonatsZstLesenK43() {
    int n = 1;
    Ueberspringen(9);
    while (n <= MonatsZstGrenze) {
        bool ende = false;
        if (!UeberZeilenende() || !MonatsZstEintragLesen(n, ende)) {
            FehlerSetzen("Monats-ZSt(K43) unvollständig");
            break;
        }
        if (ende) break;
        ++n;
    }
    gTelegramm.AnzahlAbschluesse = n;
}

}  // namespace vako::dll
