// Date and time texts of both libraries: conversions between the date forms, month
// names, calendar steps, gas-day period indices and the telegram file's time.
// Calendar steps use plain Gregorian arithmetic, so no time zone can shift a day.
#include "datum.h"

#include <array>
#include <climits>

#include "feldleser.h"
#include "plattform.h"
#include "zahlformat.h"

namespace vako {

static const std::array<std::string_view, 13> Monatsnamen = {
    "?",    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember"};

// The text ends at its first NUL; nothing behind it is ever read.
static std::string_view Text(std::string_view s) {
    std::size_t nul = s.find('\0');
    return nul == std::string_view::npos ? s : s.substr(0, nul);
}

// Characters [von, bis) of the text, as far as the text reaches.
static std::string_view Teil(std::string_view s, std::size_t von, std::size_t bis) {
    if (von >= s.size()) return {};
    return s.substr(von, bis - von);
}

// The three number fields of a date text: characters 0-1, 3-4 and 6 to the end.
struct Felder {
    int erstes, zweites, drittes;
};

// The two digits at `i` as a number, or -1 when either is no digit.
static int ZweiZiffern(std::string_view s, std::size_t i) {
    const unsigned zehner = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    const unsigned einer = static_cast<unsigned char>(s[i + 1]) - unsigned{'0'};
    return zehner <= 9 && einer <= 9 ? static_cast<int>(zehner * 10 + einer) : -1;
}

static Felder FelderLesen(std::string_view s) {
    // The usual text of eight characters with three two-digit fields: the same numbers,
    // read directly. The day lists ask this several times per day.
    if (s.size() == 8) {
        const int a = ZweiZiffern(s, 0), b = ZweiZiffern(s, 3), c = ZweiZiffern(s, 6);
        if (a >= 0 && b >= 0 && c >= 0) return {a, b, c};
    }
    return {GanzzahlLesen(Teil(s, 0, 2)), GanzzahlLesen(Teil(s, 3, 5)), GanzzahlLesen(Teil(s, 6, s.size()))};
}

// The characters of `s` at the given positions written at z; '.' and '-' in `muster` stand
// for themselves. A position behind the end of `s` is left out. Returns the end of what was
// written: at most the pattern's length. The readers convert every day's date through here.
static char* UmstellenNach(char* z, std::string_view s, std::string_view muster) {
    for (char c : muster) {
        if (c < '0' || c > '9') {
            *z++ = c;
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(c - '0');
        if (i < s.size()) *z++ = s[i];
    }
    return z;
}

// The same as a text of its own.
static std::string Umstellen(std::string_view s, std::string_view muster) {
    std::string aus(muster);
    aus.resize(static_cast<std::size_t>(UmstellenNach(aus.data(), s, muster) - aus.data()));
    return aus;
}

// Years below 99 are 20YY, 99 and above 19YY.
static long long JahrVierstellig(long long jj) { return jj < 99 ? 2000 + jj : 1900 + jj; }

static long long GanzTeilAbwaerts(long long a, long long b) { return (a >= 0 ? a : a - (b - 1)) / b; }
static long long RestPositiv(long long a, long long b) { return a - GanzTeilAbwaerts(a, b) * b; }

struct Kalendertag {
    long long jahr, monat, tag;
};

// Days since 1970-01-01 of a Gregorian date; months and days out of range are
// carried into the neighbouring month or year (day 0 is the last day of the month before).
static long long TageSeit1970(long long jahr, long long monat, long long tag) {
    jahr += GanzTeilAbwaerts(monat - 1, 12);
    monat = RestPositiv(monat - 1, 12) + 1;
    jahr -= monat <= 2 ? 1 : 0;
    const long long aera = GanzTeilAbwaerts(jahr, 400);
    const long long jahrDerAera = jahr - aera * 400;
    const long long tagDesJahres = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5;
    const long long tagDerAera = jahrDerAera * 365 + jahrDerAera / 4 - jahrDerAera / 100 + tagDesJahres;
    return aera * 146097 + tagDerAera - 719468 + (tag - 1);
}

static Kalendertag TagAusTagen(long long tage) {
    tage += 719468;
    const long long aera = GanzTeilAbwaerts(tage, 146097);
    const long long tagDerAera = tage - aera * 146097;
    const long long jahrDerAera =
        (tagDerAera - tagDerAera / 1460 + tagDerAera / 36524 - tagDerAera / 146096) / 365;
    const long long tagDesJahres = tagDerAera - (365 * jahrDerAera + jahrDerAera / 4 - jahrDerAera / 100);
    const long long mp = (5 * tagDesJahres + 2) / 153;
    const long long tag = tagDesJahres - (153 * mp + 2) / 5 + 1;
    const long long monat = mp < 10 ? mp + 3 : mp - 9;
    return {jahrDerAera + aera * 400 + (monat <= 2 ? 1 : 0), monat, tag};
}

std::string DatumKurz(std::string_view datum) { return Umstellen(Text(datum), "67.34.01"); }

char* DatumLangSchreiben(char* z, std::string_view datum) {
    const std::string_view d = Text(datum);
    z = UmstellenNach(z, d, "67.34.");
    const bool neunzehn = !d.empty() && d[0] == '9';
    *z++ = neunzehn ? '1' : '2';
    *z++ = neunzehn ? '9' : '0';
    return UmstellenNach(z, d, "01");
}

std::string DatumLang(std::string_view datum) {
    char text[DatumLangRaum];
    return std::string(text, DatumLangSchreiben(text, datum));
}

std::string MonatsName(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    std::string_view name = f.zweites >= 1 && f.zweites <= 12 ? Monatsnamen[static_cast<std::size_t>(f.zweites)]
                                                              : Monatsnamen[0];
    return Format("%s %d", {name, JahrVierstellig(f.erstes)});
}

std::string DatumTauschen(std::string_view datum) { return Umstellen(Text(datum), "67-34-01"); }

std::string DatumUmstellen(std::string_view datum, std::string_view muster) { return Umstellen(Text(datum), muster); }

std::string DatumAusTelegramm(std::string_view ttmmjj) { return Umstellen(Text(ttmmjj), "45-23-01"); }

int StundenZuMp(int stunden, int messperiode) {
    if (messperiode <= 0) return 0;
    long long perioden = static_cast<long long>(stunden) * 60 / messperiode;
    if (perioden > INT_MAX) return INT_MAX;
    if (perioden < INT_MIN) return INT_MIN;
    return static_cast<int>(perioden);
}

int MpIndexAusZeit(std::string_view zeit, int* k, int tageswechsel, int messperiode,
                   std::string_view geraetetyp) {
    std::string_view z = Text(zeit);
    const int stunde = GanzzahlLesen(Teil(z, 0, 2));
    const int minute = GanzzahlLesen(Teil(z, 3, 5));
    long long m = (static_cast<long long>(stunde) - tageswechsel) * 60 + minute;
    int r = 0;
    // "PLV" devices count a time before the day-change hour in its own calendar day.
    const bool vorTag = geraetetyp == "PLV" ? m < messperiode && stunde == tageswechsel : m < messperiode;
    if (vorTag) {
        m += 1440;
        r = 1;
    }
    if (k) *k = messperiode > 0 ? static_cast<int>(m / messperiode) : 0;
    return r;
}

void MpZeitAnhaengen(std::string& aus, int i, int tageswechsel, int messperiode) {
    long long m = static_cast<long long>(i) * messperiode + static_cast<long long>(tageswechsel) * 60;
    if (m > 1440) m -= 1440;
    if (m >= 0 && m < 100 * 60) {  // the usual case: two digits each, written directly
        const int stunde = static_cast<int>(m / 60);
        const int minute = static_cast<int>(m % 60);
        const char text[5] = {static_cast<char>('0' + stunde / 10), static_cast<char>('0' + stunde % 10), ':',
                              static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
        aus.append(text, sizeof text);
        return;
    }
    aus += Format("%02d:%02d", {m / 60, m % 60});
}

std::string MpZeitText(int i, int tageswechsel, int messperiode) {
    std::string r;
    MpZeitAnhaengen(r, i, tageswechsel, messperiode);
    return r;
}

static std::string JjMmTt(const Kalendertag& t) {
    const long long jj = RestPositiv(t.jahr, 100);
    // The gas-day move asks this once per day: two-digit fields written directly.
    if (t.monat >= 0 && t.monat <= 99 && t.tag >= 0 && t.tag <= 99) {
        std::string s = "00-00-00";
        const long long feld[] = {jj, t.monat, t.tag};
        for (std::size_t i = 0; i < 3; ++i) {
            s[3 * i] = static_cast<char>('0' + feld[i] / 10);
            s[3 * i + 1] = static_cast<char>('0' + feld[i] % 10);
        }
        return s;
    }
    return Format("%02d-%02d-%02d", {jj, t.monat, t.tag});
}

std::string VorigerTag(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    // Days 2 to 28 of a month 1 to 12 carry nothing: the day before is in the same month.
    // The gas-day move asks this once per day.
    if (f.erstes >= 0 && f.erstes <= 99 && f.zweites >= 1 && f.zweites <= 12 && f.drittes >= 2 && f.drittes <= 28)
        return JjMmTt({f.erstes, f.zweites, f.drittes - 1});
    return JjMmTt(TagAusTagen(TageSeit1970(JahrVierstellig(f.erstes), f.zweites, f.drittes) - 1));
}

bool IstVorigerTag(std::string_view vortag, std::string_view datum) {
    const std::string_view s = Text(datum);
    // The case of VorigerTag's direct way: the text it gives is the date's own year and month
    // digits with '-' between and the day before, so it is compared where it stands.
    if (s.size() == 8) {
        const int jahr = ZweiZiffern(s, 0), monat = ZweiZiffern(s, 3), tag = ZweiZiffern(s, 6);
        if (jahr >= 0 && monat >= 1 && monat <= 12 && tag >= 2 && tag <= 28) {
            const int davor = tag - 1;
            return vortag.size() == 8 && vortag.substr(0, 2) == s.substr(0, 2) && vortag[2] == '-' &&
                   vortag.substr(3, 2) == s.substr(3, 2) && vortag[5] == '-' && vortag[6] == '0' + davor / 10 &&
                   vortag[7] == '0' + davor % 10;
        }
    }
    return VorigerTag(datum) == vortag;
}

std::string NaechsterTag(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    return JjMmTt(TagAusTagen(TageSeit1970(JahrVierstellig(f.erstes), f.zweites, f.drittes) + 1));
}

std::string NaechsterMonatsErster(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    long long jahr = JahrVierstellig(f.erstes);
    long long monat = static_cast<long long>(f.zweites) + 1;
    if (monat > 12) {
        monat = 1;
        ++jahr;
    }
    return JjMmTt({jahr, monat, 1});
}

std::string NaechsterTagPunkt(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    Kalendertag t = TagAusTagen(TageSeit1970(JahrVierstellig(f.drittes), f.zweites, f.erstes) + 1);
    return Format("%02d.%02d.%02d", {t.tag, t.monat, RestPositiv(t.jahr, 100)});
}

int Wochentag(std::string_view datum) {
    Felder f = FelderLesen(Text(datum));
    // 1970-01-01 was a Thursday.
    long long tage = TageSeit1970(JahrVierstellig(f.erstes), f.zweites, f.drittes);
    return static_cast<int>(RestPositiv(tage + 3, 7)) + 1;
}

int DatumVergleichen(std::string_view a, std::string_view b) {
    std::string_view ta = Text(a), tb = Text(b);
    const long long ja = JahrVierstellig(GanzzahlLesen(Teil(ta, 0, 2)));
    const long long jb = JahrVierstellig(GanzzahlLesen(Teil(tb, 0, 2)));
    if (ja != jb) return static_cast<int>(ja - jb);
    const int v = Teil(ta, 3, ta.size()).compare(Teil(tb, 3, tb.size()));
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

DateizeitText DateiZeit(std::FILE* datei) {
    DateizeitText ergebnis;
    plattform::LokaleZeit zeit = plattform::AenderungszeitLokal(datei);
    if (!zeit.gueltig) return ergebnis;
    // "%02d:%02d:%02d"
    ergebnis.text.clear();
    GanzAnhaengen(ergebnis.text, zeit.stunde, 2, '0');
    ergebnis.text += ':';
    GanzAnhaengen(ergebnis.text, zeit.minute, 2, '0');
    ergebnis.text += ':';
    GanzAnhaengen(ergebnis.text, zeit.sekunde, 2, '0');
    ergebnis.gueltig = true;
    ergebnis.sommerzeit = zeit.sommerzeit;
    return ergebnis;
}

}  // namespace vako
