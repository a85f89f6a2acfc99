// Time stamps of Vako_Asw: YYMMDDhhmmss in UTC with the zone hours behind it, taken apart
// into local date and time with a small calendar of day and month steps of its own, their
// gas day and month, the printed forms, the raster test and the stamp of a local time.
#include "zeitstempel.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "datum_asw.h"
#include "feldleser.h"
#include "zahlformat.h"

namespace vako::asw {

namespace {

constexpr std::array<std::string_view, 25> Zonentexte = {
    "GMT ", "MEZ ", "MESZ", "+03H", "+04H", "+05H", "+06H", "+07H", "+08H", "+09H", "+10H", "+11H", "+12H",
    "-12H", "-11H", "-10H", "-09H", "-08H", "-07H", "-06H", "-05H", "-04H", "-03H", "-02H", "-01H"};

constexpr std::array<std::array<int, 12>, 2> Monatslaengen = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

// Length of a month of the parts. A month pair of 00 or 13 to 19 passes the stamp check and
// gives a month outside the table: such a month counts as 31 days long.
int Monatslaenge(const Zeitstempelteile& t) {
    if (t.Monat < 0 || t.Monat > 11) return 31;
    const bool schaltjahr = t.Jahr % 4 == 0;
    return Monatslaengen[schaltjahr ? 1 : 0][static_cast<std::size_t>(t.Monat)];
}

// The text up to its first NUL.
std::string_view BisNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The number in characters [von, von + 2), as atoi reads a copy of them.
int Paar(std::string_view text, std::size_t von) {
    if (von >= text.size()) return 0;
    // Two digits, as nearly every pair is: their value without the general reader.
    if (text.size() - von >= 2) {
        const unsigned zehner = static_cast<unsigned char>(text[von]) - unsigned{'0'};
        const unsigned einer = static_cast<unsigned char>(text[von + 1]) - unsigned{'0'};
        if (zehner <= 9 && einer <= 9) return static_cast<int>(zehner * 10 + einer);
    }
    return GanzzahlLesen(text.substr(von, 2));
}

// The "%02d" of a value 0..99 at text[an]; false (nothing written) for any other value.
bool ZweiZiffern(std::string& text, std::size_t an, int wert) {
    if (wert < 0 || wert > 99) return false;
    text[an] = static_cast<char>('0' + wert / 10);
    text[an + 1] = static_cast<char>('0' + wert % 10);
    return true;
}

// The zone hours behind a stamp's time, as atoi reads them.
int Zonenstunden(std::string_view text) {
    // The usual "+hh" or "-hh" and nothing behind it: read at once.
    if (text.size() == 3 && (text[0] == '+' || text[0] == '-')) {
        const unsigned zehner = static_cast<unsigned char>(text[1]) - unsigned{'0'};
        const unsigned einer = static_cast<unsigned char>(text[2]) - unsigned{'0'};
        const int wert = static_cast<int>(zehner * 10 + einer);
        if (zehner <= 9 && einer <= 9) return text[0] == '-' ? -wert : wert;
    }
    return GanzzahlLesen(text);
}

// The zone hours of a stamp cut at its NUL, clamped to -12..+12.
int Zone(std::string_view s) {
    const int zone = s.size() > 12 ? Zonenstunden(s.substr(12)) : 0;
    return zone > 12 ? 12 : zone < -12 ? -12 : zone;
}

// The stamp's hour moved by the zone, brought into the day by one day step at most.
int ImTag(int stunde) { return stunde >= 24 ? stunde - 24 : stunde < 0 ? stunde + 24 : stunde; }

int Ziffernpaar(std::string_view s, std::size_t von) { return (s[von] - '0') * 10 + (s[von + 1] - '0'); }

// The six pairs and the clamped zone hours of a stamp, before the zone moves its time.
struct Stempelfelder {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int zone = 0;
};

Stempelfelder FelderVon(std::string_view stempel) {
    const bool ziffern = ZwoelfZiffern(stempel);
    // Twelve digits: the zone hours are those of the stamp cut at its NUL, as their reading
    // stops at a NUL anyway.
    const std::string_view s = ziffern ? stempel : BisNul(stempel);
    const auto paar = [ziffern, s](std::size_t von) { return ziffern ? Ziffernpaar(s, von) : Paar(s, von); };
    Stempelfelder f;
    f.jahr = paar(0);
    f.monat = paar(2);
    f.tag = paar(4);
    f.stunde = paar(6);
    f.minute = paar(8);
    f.sekunde = paar(10);
    f.zone = Zone(s);
    return f;
}

bool KeineZeit(std::string_view stempel) { return stempel.substr(0, 6) == "000000"; }

// The gas day of the parts: a time up to the day-change hour itself belongs to the day before.
void ZumGastag(Zeitstempelteile& t, int tageswechsel) {
    if (t.Stunde < tageswechsel || (t.Stunde == tageswechsel && t.Minute == 0 && t.Sekunde == 0))
        ZeitTagZurueck(t);
}

Zeitstempelteile Zerlegt(std::string_view stempel) {
    Zeitstempelteile t;
    ZeitstempelZerlegen(stempel, t);
    return t;
}

}  // namespace

std::string_view Zonentext(int zonenIndex) {
    if (zonenIndex < 0 || zonenIndex >= static_cast<int>(Zonentexte.size())) return Zonentexte[0];
    return Zonentexte[static_cast<std::size_t>(zonenIndex)];
}

void ZeitstempelZerlegen(std::string_view stempel, Zeitstempelteile& teile) {
    const Stempelfelder f = FelderVon(stempel);
    teile.Jahr = f.jahr < 99 ? f.jahr + 100 : f.jahr;
    teile.Monat = f.monat - 1;
    teile.Tag = f.tag;
    teile.Minute = f.minute;
    teile.Sekunde = f.sekunde;
    const int stunde = f.stunde + f.zone;
    teile.Stunde = ImTag(stunde);
    if (stunde >= 24) ZeitTagVor(teile);
    else if (stunde < 0) ZeitTagZurueck(teile);
    teile.Zone = f.zone >= 0 ? f.zone : f.zone + 25;
}

void ZeitstempelUhrzeit(std::string_view stempel, int& stunde, int& minute) {
    // Twelve digits, as nearly always: the two pairs and the zone, none of the other fields.
    if (ZwoelfZiffern(stempel)) {
        stunde = ImTag(Ziffernpaar(stempel, 6) + Zone(stempel));
        minute = Ziffernpaar(stempel, 8);
        return;
    }
    const Stempelfelder f = FelderVon(stempel);
    stunde = ImTag(f.stunde + f.zone);
    minute = f.minute;
}

// A stamp read whole; kept for the next one when it has twelve digits and the usual length.
Uhrzeitfolge::Uhrzeit Uhrzeitfolge::Neu(std::string_view stempel) {
    Uhrzeit neu{};
    ZeitstempelUhrzeit(stempel, neu.stunde, neu.minute);
    gueltig_ = stempel.size() == Laenge && ZwoelfZiffern(stempel);
    if (gueltig_) {
        std::memcpy(vorher_.data(), stempel.data(), Laenge);
        stunde_ = neu.stunde;
    }
    return neu;
}

void ZeitMonatVor(Zeitstempelteile& teile) {
    if (++teile.Monat > 11) {
        teile.Monat = 0;
        ++teile.Jahr;
    }
}

void ZeitMonatZurueck(Zeitstempelteile& teile) {
    if (--teile.Monat < 0) {
        teile.Monat = 11;
        --teile.Jahr;
    }
}

void ZeitTagVor(Zeitstempelteile& teile) {
    const int laenge = Monatslaenge(teile);
    if (++teile.Tag > laenge) {
        teile.Tag = 1;
        ZeitMonatVor(teile);
    }
}

void ZeitTagZurueck(Zeitstempelteile& teile) {
    if (--teile.Tag == 0) {
        ZeitMonatZurueck(teile);
        teile.Tag = Monatslaenge(teile);
    }
}

int ZeitstempelPruefen(std::string_view stempel) {
    // The highest first digit of year, month, day, hour, minute and second.
    static constexpr char Hoechste[6] = {'9', '1', '3', '2', '5', '5'};
    if (ZwoelfZiffern(stempel)) {
        for (std::size_t paar = 0; paar < 6; ++paar)
            if (stempel[2 * paar] > Hoechste[paar]) return static_cast<int>(paar) + 1;
        return 0;
    }
    const std::string_view s = BisNul(stempel);
    for (std::size_t paar = 0; paar < 6; ++paar) {
        const std::size_t i = 2 * paar;
        const bool ziffern = i + 1 < s.size() && s[i] >= '0' && s[i] <= '9' && s[i + 1] >= '0' && s[i + 1] <= '9';
        if (!ziffern || s[i] > Hoechste[paar]) return static_cast<int>(paar) + 1;
    }
    return 0;
}

std::string ZeitstempelDatum(std::string_view stempel, int tageswechsel) {
    if (KeineZeit(stempel)) return "00-00-00";
    Zeitstempelteile t = Zerlegt(stempel);
    ZumGastag(t, tageswechsel);
    // Once per entry line of a block: written in place; Format only for a field that a
    // stamp of impossible pairs leaves outside 0..99.
    std::string datum = "00-00-00";
    if (ZweiZiffern(datum, 0, t.Jahr % 100) && ZweiZiffern(datum, 3, t.Monat + 1) && ZweiZiffern(datum, 6, t.Tag))
        return datum;
    return Format("%02d-%02d-%02d", {t.Jahr % 100, t.Monat + 1, t.Tag});
}

std::string ZeitstempelMonat(std::string_view stempel, int tageswechsel) {
    Zeitstempelteile t = Zerlegt(stempel);
    ZumGastag(t, tageswechsel);
    return Format("%02d%02d", {t.Jahr % 100, t.Monat + 1});
}

void ZeitAnhaengen(std::string& aus, const Zeitstempelteile& teile, char trenner) {
    const std::size_t anfang = aus.size();
    aus += "00:00:00";
    // Written in place while each field has two digits, as nearly always.
    if (!ZweiZiffern(aus, anfang, teile.Stunde) || !ZweiZiffern(aus, anfang + 3, teile.Minute) ||
        !ZweiZiffern(aus, anfang + 6, teile.Sekunde)) {
        aus.resize(anfang);
        GanzAnhaengen(aus, teile.Stunde, 2, '0');
        aus += ':';
        GanzAnhaengen(aus, teile.Minute, 2, '0');
        aus += ':';
        GanzAnhaengen(aus, teile.Sekunde, 2, '0');
    }
    aus += trenner;
    aus += Zonentext(teile.Zone);
}

std::string ZeitstempelZeit(std::string_view stempel) {
    std::string aus;
    ZeitAnhaengen(aus, Zerlegt(stempel), ' ');
    return aus;
}

std::string ZeitstempelKurz(std::string_view stempel) {
    const Zeitstempelteile t = Zerlegt(stempel);
    return Format("%02d.%02d%02d%02d%s", {t.Tag, t.Stunde, t.Minute, t.Sekunde, Zonentext(t.Zone)});
}

std::string ZeitstempelTagZeit(std::string_view stempel) {
    const Zeitstempelteile t = Zerlegt(stempel);
    return Format("%02d.%02d %02d:%02d", {t.Tag, t.Monat + 1, t.Stunde, t.Minute});
}

std::string ZeitstempelVoll(std::string_view stempel) {
    const Zeitstempelteile t = Zerlegt(stempel);
    return Format("%02d.%02d.%04d %02d:%02d", {t.Tag, t.Monat + 1, t.Jahr + 1900, t.Stunde, t.Minute});
}

int ZeitstempelNichtImRaster(std::string_view stempel, int periode) {
    const int p = periode == 0 ? 60 : periode;
    return Zerlegt(stempel).Minute % p != 0 ? 1 : 0;
}

std::string ZeitstempelBilden(std::string_view datum, std::string_view zeit, int zone) {
    const std::string_view z = BisNul(zeit);
    int stunde = Paar(z, 0);
    std::string tag(BisNul(datum));
    if (stunde < zone) {
        tag = VorigerTag(tag);
        stunde += 24;
    }
    std::string stempel = DatumKompakt(tag);
    stempel += Format("%02d", {stunde - zone});
    stempel += DatumUmstellen(z, "34");
    stempel += z.size() == 5 ? std::string("00") : DatumUmstellen(z, "67");
    stempel += Format("+%02d", {zone});
    return stempel;
}

}  // namespace vako::asw
