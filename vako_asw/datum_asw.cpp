// The date and time routines that Vako_Asw has of its own: compact dates, its long date,
// period indices and end times with the period as argument, seconds of a time, the next
// day, the weekday and the file time. Used by the handlers, the nodes, the evaluation and
// the writers; the calendar itself is that of common/datum.h.
#include "datum_asw.h"

#include "feldleser.h"

namespace vako::asw {

namespace {

// The number in characters [von, von + 2) of the text, as atoi reads a copy of them.
int Paar(std::string_view text, std::size_t von) {
    if (von >= text.size()) return 0;
    return GanzzahlLesen(text.substr(von, 2));
}

// The text up to its first NUL.
std::string_view BisNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string DatumAusKompakt(std::string_view yymmdd) { return DatumUmstellen(yymmdd, "01-23-45"); }

std::string DatumKompakt(std::string_view datum) { return DatumUmstellen(datum, "013467"); }

std::string DatumLang(std::string_view datum) {
    const std::string_view d = BisNul(datum);
    // Characters are signed as on the device's platform: bytes from 0x80 on lie below '9'.
    const signed char erstes = d.empty() ? '\0' : static_cast<signed char>(d[0]);
    const char* jahrhundert = erstes == '-' ? "--" : (erstes < '9' ? "20" : "19");
    return DatumUmstellen(d, "67.34.") + jahrhundert + DatumUmstellen(d, "01");
}

int MpIndexAusZeit(std::string_view zeit, int* index, int tageswechsel, int periode) {
    const std::string_view z = BisNul(zeit);
    return MpIndexAusStundeMinute(Paar(z, 0), Paar(z, 3), index, tageswechsel, periode);
}

int MpZeitText(int i, std::string& aus, int tageswechsel, int periode) {
    aus = vako::MpZeitText(i, tageswechsel, periode);
    const long long m = static_cast<long long>(i) * periode + static_cast<long long>(tageswechsel) * 60;
    return m > 1440 ? 1 : 0;
}

int SekundenDesTages(std::string_view zeit) {
    const std::string_view z = BisNul(zeit);
    return Paar(z, 0) * 3600 + Paar(z, 3) * 60 + Paar(z, 6);
}

int SekundenDerStunde(std::string_view zeit) {
    const std::string_view z = BisNul(zeit);
    return Paar(z, 3) * 60 + Paar(z, 6);
}

// The calendar arithmetic converts every date (out-of-range numbers carry over), so
// neither routine meets a date that it could not convert.
std::string NaechsterTag(std::string_view datum) { return vako::NaechsterTag(datum); }

int Wochentag(std::string_view datum) { return vako::Wochentag(datum); }

std::string DateiZeit(std::FILE* datei) { return vako::DateiZeit(datei).text; }

}  // namespace vako::asw
