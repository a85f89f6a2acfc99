// The load-profile evaluation of Vako_Asw: consumptions with their status flags from the
// register readings of every channel, day sums, month rows and the lookups of a stamp's
// month row and billing period. Used by the tables and the printouts.
#include "lastprofilauswertung.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "auftrag.h"
#include "datum_asw.h"
#include "feldleser_asw.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "wortweise.h"
#include "zahlformat.h"
#include "zahltext.h"
#include "zeitstempel.h"

namespace vako::asw {

std::array<KanalMonat, KanalMonateRaum> KanalMonate;

namespace {

// Entry kinds (low byte of a line's status word) that the evaluation knows.
constexpr int32_t ArtIntervall = 1;
constexpr int32_t ArtUhrVor1 = 6, ArtUhrVor2 = 8;     // first entry of a clock-set pair
constexpr int32_t ArtUhrNach1 = 7, ArtUhrNach2 = 9;   // second entry of a clock-set pair
constexpr int32_t ArtZwischen1 = 10, ArtZwischen2 = 28;  // intermediate reading
constexpr int32_t ArtNeuBezug1 = 11, ArtNeuBezug2 = 29;  // new reference reading

// Channel status bits.
constexpr int32_t StatusUngueltig = 0x8000;
static_assert(StatusUngueltig >> 8 == verbrauch::Ungueltig, "the invalid bit moved to the flag's place");
constexpr int32_t StatusFehlerbits = 0x7F00;
constexpr int32_t BezugFehlerbits = 0xFF00;
constexpr int32_t StatusAuswahl = 0x2;  // selects the readings of kinds 10, 11, 28, 29

// A clock set on a channel of kind NE is tolerated up to this many seconds.
constexpr int ToleranzNE = 36;

// Whether an interval entry of the line's minute lies off the channel's raster.
bool NichtImRaster(int minute, int periode) {
    const int p = periode == 0 ? 60 : periode;
    return minute % p != 0;
}

// NichtImRaster of one period, looked up for the minutes of two digits.
class Raster {
public:
    Raster() : Raster(60) {}
    explicit Raster(int periode) : periode_(periode) {
        for (int m = 0; m < Minuten; ++m) abseits_[static_cast<std::size_t>(m)] = NichtImRaster(m, periode);
    }
    bool Abseits(int minute) const {
        if (minute < 0 || minute >= Minuten) return NichtImRaster(minute, periode_);
        return abseits_[static_cast<std::size_t>(minute)];
    }

    static constexpr int Minuten = 100;

private:
    int periode_;
    std::array<bool, Minuten> abseits_{};
};

// What lasts over one channel's walk through all days.
struct Kanalgang {
    const LastprofilZeile* bezug = nullptr;  // the reference entry
    std::string uhrStempel;                  // the remembered stamp of a clock set
    int stellen = 0;                         // decimals of the last computed reading
    Zaehlerdifferenzen differenzen;          // the walk's readings, each read once
    Raster raster;                           // of the channel's period
};

// What one day starts afresh.
struct Tagesstand {
    double summe = 0.0;
    int32_t summenFlags = 0;
    double laufend = 0.0;  // running consumption of the open interval
    int32_t flags = 0;
};

// Characters after the last '.', 0 when there is none.
int Nachkommastellen(std::string_view text) {
    const std::size_t punkt = text.rfind('.');
    return punkt == std::string_view::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
}

// The value of a reading or sum text and its decimals: the usual form read in one pass,
// any other as GleitzahlWert and Nachkommastellen read it.
struct Lesung {
    double wert = 0.0;
    int stellen = 0;
};
Lesung Lesen(std::string_view text) {
    if (Messzahl zahl; MesswertLesen(text, zahl)) return {zahl.Wert, zahl.Stellen};
    return {GleitzahlWert(text), Nachkommastellen(text)};
}

bool GleichBis(std::string_view a, std::string_view b, std::size_t n) { return a.substr(0, n) == b.substr(0, n); }

int KanalZahl() { return std::clamp(gTelegramm.AnzahlKanaele, 0, KanalAnzahl); }

// A period of 0 minutes is read as 60, as the raster test reads it.
int Periode(const KanalInfo& info) { return info.MpLastprofil == 0 ? 60 : info.MpLastprofil; }

// The minute of a stamp as ZeitstempelZerlegen gives it (the stamp's own, whatever its
// zone): two digits at 8 of the text up to its first NUL read at once, anything else the
// general way.
int Stempelminute(std::string_view stempel) {
    if (stempel.size() >= 10 && !wortweise::NulImWort(wortweise::Wort(stempel.data()))) {
        const unsigned zehner = static_cast<unsigned char>(stempel[8]) - unsigned{'0'};
        const unsigned einer = static_cast<unsigned char>(stempel[9]) - unsigned{'0'};
        if (zehner <= 9 && einer <= 9) return static_cast<int>(zehner * 10 + einer);
    }
    Zeitstempelteile teile;
    ZeitstempelZerlegen(stempel, teile);
    return teile.Minute;
}

// The formats of the decimals a reading can have, taken apart once when the library loads.
const std::array<ZahlFormat, 7> Verbrauchsformate = {ZahlFormat("%9.0f"), ZahlFormat("%9.1f"), ZahlFormat("%9.2f"),
                                                     ZahlFormat("%9.3f"), ZahlFormat("%9.4f"), ZahlFormat("%9.5f"),
                                                     ZahlFormat("%9.6f")};

const ZahlFormat* Verbrauchsformat(int stellen) {
    if (stellen < 0 || stellen >= static_cast<int>(Verbrauchsformate.size())) return nullptr;
    return &Verbrauchsformate[static_cast<std::size_t>(stellen)];
}

// An interval entry on the raster closes the running interval against the reference; with
// `zeilentexte` the line's consumption is kept for the tables. `flags` are the interval's so
// far. The walk's state is read and written before the line's own fields: a store of these, a
// byte among them, may alias anything and would make the compiler read the state again.
template <bool zeilentexte>
[[gnu::always_inline]] inline void IntervallSchliessen(LastprofilZeile& zeile, int kanal, int32_t flags, Kanalgang& gang,
                                                       Tagesstand& tag) {
    KanalWert& s = zeile.Kanal[static_cast<std::size_t>(kanal)];
    const uint16_t status = s.Status;
    flags |= (status & StatusUngueltig) >> 8;  // verbrauch::Ungueltig
    if (status & StatusFehlerbits) flags |= verbrauch::Fehlerbit;
    const LastprofilZeile* bezug = gang.bezug;
    gang.bezug = &zeile;
    if (!bezug) {
        tag.flags = flags;
        return;
    }
    const KanalWert& r = bezug->Kanal[static_cast<std::size_t>(kanal)];
    if (r.Status & BezugFehlerbits) flags |= verbrauch::Fehlerbit;
    const double d = gang.differenzen.Differenz(s.Wert, r.Wert);
    const double laufend = tag.laufend + d;
    if (laufend < 0) flags |= verbrauch::Negativ;
    const int stellen = gang.differenzen.Stellen();
    gang.stellen = stellen;
    tag.summe += laufend;
    tag.summenFlags |= flags;
    tag.laufend = 0.0;
    tag.flags = 0;
    if constexpr (zeilentexte) {
        if (flags < verbrauch::Ungueltig) s.Verbrauch.Setzen(stellen, laufend);
        else s.Verbrauch.Leeren();
    }
    s.Flags = static_cast<int16_t>(flags);
    s.Berechnet = 1;
}

// The second entry of a clock-set pair against the remembered first one.
int32_t UhrStellenPruefen(const LastprofilZeile& zeile, const KanalInfo& info, const Kanalgang& gang) {
    if (!GleichBis(gang.uhrStempel, zeile.Zeitstempel, 6)) return verbrauch::Uhrgestellt;
    const std::string vorher = ZeitstempelZeit(gang.uhrStempel);
    const std::string nachher = ZeitstempelZeit(zeile.Zeitstempel);
    const int tageswechsel = gTelegramm.Tageswechsel;
    int indexVorher = 0, indexNachher = 0;
    MpIndexAusZeit(vorher, &indexVorher, tageswechsel, Periode(info));
    MpIndexAusZeit(nachher, &indexNachher, tageswechsel, Periode(info));
    if (indexVorher != indexNachher) return verbrauch::Uhrgestellt;
    const int abstand = std::abs(SekundenDerStunde(vorher) - SekundenDerStunde(nachher));
    // Wide enough for any period a telegram gives.
    const std::int64_t toleranz = info.Art != 0 ? std::int64_t{info.MpLastprofil} * 60 / 100 : ToleranzNE;
    return abstand > toleranz ? verbrauch::Uhrgestellt : verbrauch::Fehlerbit;
}

// Every entry of a channel whose suffix differs from the reference's marks the interval.
void SuffixPruefen(const KanalWert& s, int kanal, const Kanalgang& gang, Tagesstand& tag) {
    if (gang.bezug && s.Suffix != gang.bezug->Kanal[static_cast<std::size_t>(kanal)].Suffix)
        tag.flags |= verbrauch::SuffixWechsel;
}

// An interval entry, of the stamp's minute, for channel `kanal`: the entry of nearly every line.
template <bool zeilentexte>
void IntervallVerrechnen(LastprofilZeile& zeile, int minute, int kanal, Kanalgang& gang, Tagesstand& tag) {
    int32_t flags = tag.flags;
    if (gang.bezug && zeile.Kanal[static_cast<std::size_t>(kanal)].Suffix !=
                          gang.bezug->Kanal[static_cast<std::size_t>(kanal)].Suffix)
        flags |= verbrauch::SuffixWechsel;
    if (!gang.raster.Abseits(minute)) {
        IntervallSchliessen<zeilentexte>(zeile, kanal, flags, gang, tag);
        return;
    }
    tag.flags = flags;
    if (!gang.bezug) gang.bezug = &zeile;
}

// IntervallVerrechnen of a channel that has a reference, at a minute on its raster.
template <bool zeilentexte>
void IntervallBeziehen(LastprofilZeile& zeile, int kanal, Kanalgang& gang, Tagesstand& tag) {
    const auto k = static_cast<std::size_t>(kanal);
    int32_t flags = tag.flags;
    if (zeile.Kanal[k].Suffix != gang.bezug->Kanal[k].Suffix) flags |= verbrauch::SuffixWechsel;
    IntervallSchliessen<zeilentexte>(zeile, kanal, flags, gang, tag);
}

// A line of any other entry kind for channel `kanal`.
void ZeileVerrechnen(LastprofilZeile& zeile, int kanal, const KanalInfo& info, Kanalgang& gang, Tagesstand& tag) {
    const KanalWert& s = zeile.Kanal[static_cast<std::size_t>(kanal)];
    SuffixPruefen(s, kanal, gang, tag);
    const int32_t art = zeile.Art();
    const bool ausgewaehlt = (s.Status & StatusAuswahl) != 0;
    if (art == ArtUhrVor1 || art == ArtUhrVor2) {
        gang.uhrStempel = zeile.Zeitstempel;
    } else if (art == ArtUhrNach1 || art == ArtUhrNach2) {
        tag.flags |= UhrStellenPruefen(zeile, info, gang);
    } else if ((art == ArtZwischen1 || art == ArtZwischen2) && ausgewaehlt) {
        if (gang.bezug) {
            tag.laufend += gang.differenzen.Differenz(s.Wert, gang.bezug->Kanal[static_cast<std::size_t>(kanal)].Wert);
            tag.flags |= verbrauch::Negativ;
        }
        gang.bezug = &zeile;
    } else if ((art == ArtNeuBezug1 || art == ArtNeuBezug2) && ausgewaehlt) {
        gang.bezug = &zeile;
    }
    if (!gang.bezug) gang.bezug = &zeile;
}

// The consumptions of channels [von, bis) in one walk through the days: every channel keeps
// its own state, so the walk gives what one walk per channel gives. With `zeilentexte` the
// lines' consumptions are kept; `begleiter` is told of every line.
template <bool zeilentexte>
void VerbrauchBerechnen(int von, int bis, std::vector<Tagesende>* tagesenden, Zeilenbegleiter* begleiter) {
    std::array<Kanalgang, KanalAnzahl> gaenge{};
    for (int c = von; c < bis; ++c) {
        const auto k = static_cast<std::size_t>(c);
        gaenge[k].raster = Raster(gTelegramm.Kanal[k].MpLastprofil);
    }
    // The minutes of two digits at which every channel is on its raster.
    std::array<bool, Raster::Minuten> alleImRaster{};
    for (int m = 0; m < Raster::Minuten; ++m) {
        bool alle = true;
        for (int c = von; c < bis; ++c) alle = alle && !gaenge[static_cast<std::size_t>(c)].raster.Abseits(m);
        alleImRaster[static_cast<std::size_t>(m)] = alle;
    }
    // Once every channel has a reference, it always has one.
    bool alleBezogen = false;
    for (KanalTag* tag = KanalTagListe; tag; tag = tag->Vorheriger()) {
        std::array<Tagesstand, KanalAnzahl> staende{};
        LastprofilZeile* neueste = nullptr;
        for (LastprofilZeile* zeile = tag->Zeilen; zeile; zeile = zeile->Vorheriger()) {
            neueste = zeile;
            if (zeile->Art() == ArtIntervall) {
                // The stamp's minute is read once for all channels.
                const int minute = Stempelminute(zeile->Zeitstempel);
                if (alleBezogen && minute >= 0 && minute < Raster::Minuten &&
                    alleImRaster[static_cast<std::size_t>(minute)]) {
                    // The usual line: every channel closes its interval against its reference.
                    for (int c = von; c < bis; ++c) {
                        const auto k = static_cast<std::size_t>(c);
                        IntervallBeziehen<zeilentexte>(*zeile, c, gaenge[k], staende[k]);
                    }
                } else {
                    for (int c = von; c < bis; ++c) {
                        const auto k = static_cast<std::size_t>(c);
                        IntervallVerrechnen<zeilentexte>(*zeile, minute, c, gaenge[k], staende[k]);
                    }
                }
            } else {
                for (int c = von; c < bis; ++c) {
                    const auto k = static_cast<std::size_t>(c);
                    ZeileVerrechnen(*zeile, c, gTelegramm.Kanal[k], gaenge[k], staende[k]);
                }
            }
            if (!alleBezogen)
                alleBezogen = std::all_of(gaenge.begin() + von, gaenge.begin() + bis,
                                          [](const Kanalgang& g) { return g.bezug != nullptr; });
            if (begleiter) begleiter->Zeile(*tag, *zeile);
        }
        // A running consumption not closed by an interval entry ends with the day.
        for (int c = von; c < bis; ++c) {
            const auto k = static_cast<std::size_t>(c);
            KanalSumme& summe = tag->Summen[k];
            const Tagesstand& stand = staende[k];
            if (stand.summenFlags < verbrauch::Ungueltig) VerbrauchSetzen(summe.Text, gaenge[k].stellen, stand.summe);
            else summe.Text.clear();
            summe.Status = stand.summenFlags;
            summe.Gesetzt = 1;
        }
        if (tagesenden) tagesenden->push_back({tag, neueste});
    }
}

}  // namespace

void VerbrauchSetzen(std::string& ziel, int stellen, double wert) {
    if (const ZahlFormat* format = Verbrauchsformat(stellen)) format->Setzen(ziel, wert);
    else ziel = Format("%9.*f", {stellen, wert});
}

void VerbrauchMitKommaAnhaengen(Zahlenschreiber& aus, int stellen, double wert) {
    if (const ZahlFormat* format = Verbrauchsformat(stellen)) {
        aus.MitKommaAnhaengen(*format, wert);
        return;
    }
    std::string text = Format("%9.*f", {stellen, wert});
    PunktZuKomma(text);
    aus.Text(text);
}

std::string VerbrauchText(int stellen, double wert) {
    if (const ZahlFormat* format = Verbrauchsformat(stellen)) return format->Text(wert);
    return Format("%9.*f", {stellen, wert});
}

// DifferenzDerWerte of a negative difference d: the register may have wrapped once.
static double Ueberlauf(std::string_view a, std::string_view b, double wertB, double d) {
    const std::size_t za = ErsteZiffer(a);
    const std::size_t zb = ErsteZiffer(b);
    if (za < a.size() && a[za] == '0' && zb < b.size() && b[zb] == '9') {
        // One wrap of the register: a '1' in front of the first digit of a.
        std::string gedreht = " ";
        gedreht += a;
        gedreht[za] = '1';
        d = GleitzahlWert(gedreht) - wertB;
    }
    return d;
}

// ZaehlerDifferenz with the values of both texts read already.
static double DifferenzDerWerte(std::string_view a, double wertA, std::string_view b, double wertB) {
    const double d = wertA - wertB;
    return d >= 0 ? d : Ueberlauf(a, b, wertB, d);
}

double ZaehlerDifferenz(std::string_view a, std::string_view b) {
    return DifferenzDerWerte(a, Lesen(a).wert, b, Lesen(b).wert);
}

double Zaehlerdifferenzen::Schritt(std::string_view a, std::string_view b) {
    if (b.data() != text_ || b.size() != laenge_ || !messwert_) return Neu(a, b);
    const double wertB = wert_;
    if (std::uint64_t ziffern = 0; laenge_ == schnell_ && a.size() == laenge_ && LetzteZifferLesen(a, b, ziffern)) {
        messzahl_.Ziffern = ziffern;
        messzahl_.Wert = static_cast<double>(ziffern) / teiler_;
    } else {
        messwert_ = MesswertNachlesen(a, b, messzahl_);
    }
    return Uebernehmen(a, b, wertB);
}

double Zaehlerdifferenzen::Nachlesen(std::string_view a, std::string_view b) {
    const double wertB = wert_;
    messwert_ = MesswertNachlesen(a, b, messzahl_);
    return Uebernehmen(a, b, wertB);
}

double Zaehlerdifferenzen::Uebernehmen(std::string_view a, std::string_view b, double wertB) {
    text_ = a.data();
    laenge_ = a.size();
    SchnellSetzen();
    if (!messwert_) return Abschliessen(a, b, wertB);
    wert_ = messzahl_.Wert;
    stellen_ = messzahl_.Stellen;
    const double d = wert_ - wertB;
    return d >= 0 ? d : Rueckwaerts(a, b, wertB, d);
}

double Zaehlerdifferenzen::Neu(std::string_view a, std::string_view b) {
    const bool bekannt = b.data() == text_ && b.size() == laenge_;
    const double wertB = bekannt ? wert_ : Lesen(b).wert;
    messwert_ = MesswertLesen(a, messzahl_);
    text_ = a.data();
    laenge_ = a.size();
    SchnellSetzen();
    return Abschliessen(a, b, wertB);
}

double Zaehlerdifferenzen::Abschliessen(std::string_view a, std::string_view b, double wertB) {
    wert_ = messwert_ ? messzahl_.Wert : GleitzahlWert(a);
    stellen_ = messwert_ ? messzahl_.Stellen : Nachkommastellen(a);
    return DifferenzDerWerte(a, wert_, b, wertB);
}

void Zaehlerdifferenzen::TeilerSetzen() {
    teilerStellen_ = messzahl_.Stellen;
    teiler_ = 1.0;
    for (int i = 0; i < teilerStellen_; ++i) teiler_ *= 10.0;  // each product an integer below 2^53
}

double Zaehlerdifferenzen::Rueckwaerts(std::string_view a, std::string_view b, double wertB, double d) {
    return Ueberlauf(a, b, wertB, d);
}

void KanalVerbrauchBerechnen(int kanal) {
    if (kanal < 0 || kanal >= KanalAnzahl) return;
    VerbrauchBerechnen<true>(kanal, kanal + 1, nullptr, nullptr);
}

void KanalMonat::Init(KanalTag** tag) {
    *this = KanalMonat{};
    if (!tag || !*tag) return;
    Datum = (*tag)->Datum;
    ErsterTag = *tag;
    while (*tag && GleichBis((*tag)->Datum, Datum, 5)) {
        ++Tage;
        *tag = (*tag)->Vorheriger();
    }
}

void KanalMonat::Summe(int kanal) {
    if (kanal < 0 || kanal >= KanalAnzahl) return;
    const auto c = static_cast<std::size_t>(kanal);
    KanalSumme ergebnis;
    MaxTag[c] = nullptr;
    double summe = 0.0, groesste = 0.0;
    int32_t status = 0;
    int stellen = 0;
    KanalTag* tag = ErsterTag;
    for (int32_t i = 0; i < Tage && tag; ++i, tag = tag->Vorheriger()) {
        const KanalSumme& k = tag->Summen[c];
        if (!k.Gesetzt) {
            status |= verbrauch::Ungueltig;
            continue;
        }
        status |= k.Status;
        if (k.Status >= verbrauch::Ungueltig) continue;
        // The day sums are read back from their texts, as the stored tables were made.
        const Lesung tagessumme = Lesen(k.Text);
        const double v = tagessumme.wert;
        summe += v;
        stellen = tagessumme.stellen;
        if (v > groesste) {
            groesste = v;
            MaxTag[c] = tag;
        }
    }
    if (status < verbrauch::Ungueltig) VerbrauchSetzen(ergebnis.Text, stellen, summe);
    ergebnis.Status = status;
    ergebnis.Gesetzt = 1;
    Summen[c] = ergebnis;
}

void MonatsTabelleAufbauen() {
    KanalTag* tag = KanalTagListe;
    if (!tag || !tag->Zeilen) {
        FehlerSetzen(meldung::KeineMesswerte);
        gTelegramm.AnzahlKanalMonate = 0;
        return;
    }
    // An oldest day of a single line only serves as the first reference.
    if (!tag->Zeilen->Vorheriger()) tag = tag->Vorheriger();
    int n = 0;
    while (tag && n < KanalMonateHoechstens) KanalMonate[static_cast<std::size_t>(n++)].Init(&tag);
    gTelegramm.AnzahlKanalMonate = n;
}

void LastprofilAuswerten(Auswertungsumfang umfang, std::vector<Tagesende>* tagesenden, Zeilenbegleiter* begleiter) {
    if (gTelegramm.AnzahlTage == 0) {
        FehlerSetzen(meldung::KeineMesswerte);
        return;
    }
    const int kanaele = KanalZahl();
    if (umfang == Auswertungsumfang::MitZeilen) VerbrauchBerechnen<true>(0, kanaele, tagesenden, begleiter);
    else VerbrauchBerechnen<false>(0, kanaele, tagesenden, begleiter);
    MonatsTabelleAufbauen();
    const int monate = std::clamp(gTelegramm.AnzahlKanalMonate, 0, KanalMonateRaum);
    for (int r = 0; r < monate; ++r)
        for (int c = 0; c < kanaele; ++c) KanalMonate[static_cast<std::size_t>(r)].Summe(c);
}

int AbrechnungIndexSuchen(std::string_view zeitstempel, int kanal) {
    if (kanal < 0 || kanal >= KanalAnzahl) return -1;
    const int tageswechsel = gTelegramm.Tageswechsel;
    const std::string monat = ZeitstempelMonat(zeitstempel, tageswechsel);
    const auto& perioden = gTelegramm.Periodenwerte[static_cast<std::size_t>(kanal)];
    for (int i = 0; i < PeriodenAnzahl; ++i) {
        const PeriodenGruppe& maximum = perioden[static_cast<std::size_t>(i)].Maximum;
        if (maximum.Vorhanden && ZeitstempelMonat(maximum.Zeitstempel, tageswechsel) == monat) return i;
    }
    return -1;
}

int MonatIndexSuchen(std::string_view zeitstempel) {
    const std::string gastag = ZeitstempelDatum(zeitstempel, gTelegramm.Tageswechsel);
    const int monate = std::clamp(gTelegramm.AnzahlKanalMonate, 0, KanalMonateRaum);
    for (int r = 0; r < monate; ++r)
        if (GleichBis(KanalMonate[static_cast<std::size_t>(r)].Datum, gastag, 5)) return r;
    return -1;
}

}  // namespace vako::asw
