// The data block of a Vako_Asw telegram: its head, then the load-profile entries or the
// logbook entries below it, gathered into the day list by gas day; the firmware date fix.
// Handler of code-table entry 0 of the IEC-form reader; it reads its lines through gIecLeser.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "auftrag.h"
#include "datum.h"
#include "feldleser.h"
#include "feldleser_asw.h"
#include "iec_leser.h"
#include "kanaltag.h"
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "wortweise.h"
#include "zeitstempel.h"

namespace vako::asw {

namespace {

constexpr const char* FehlerWertekopf = "Fehler bei Wertekopf";
constexpr const char* FehlerTgwKopf = "Fehler bei TGW Data";
constexpr const char* FehlerLpZeile = "Lastprofil-Zeile fehlerhaft";
constexpr const char* FehlerLpTage = "Fehler bei Lastprofil.Tage";
constexpr const char* FehlerLpWerte = "Lastprofil-KanalWerte unvollständig";
constexpr const char* FehlerLbTage = "Logbuch-Tage unvollständig";
constexpr const char* FehlerLbZeile = "Fehler bei Logbuch.Tage";
constexpr const char* FehlerLbEintraege = "Logbuch-Einträge unvollständig";

constexpr std::string_view OhneTag = "00-00-00";
constexpr std::size_t StempelBreite = 15;
constexpr std::size_t DatumBreite = 8;
constexpr std::size_t WertBreite = 9;
constexpr int TageswechselMax = 24;
// Suffix letters: 'a' = 1 .. the highest index a letter may give.
constexpr int SuffixMax = 27;
// The limits of the Onr field and of a channel's reading, as FeldZeigen and FeldZeigenBisEnde have them.
constexpr std::size_t OnrGrenze = 41;
constexpr std::size_t KanalwertGrenze = 25;
// The fixed part of a logbook line.
constexpr std::size_t LogbuchKopf = 23;
constexpr std::size_t MeldungBreite = 23;

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The value of an entry's status digit: '@' stands for 0 and '!' for 9; -1 for no status digit.
int Statusziffer(char c) {
    if (c == '@') return 0;
    if (c == '!') return 9;
    return IstZiffer(c) ? c - '0' : -1;
}

// The highest first digit of year, month, day, hour, minute and second that ZeitstempelPruefen takes.
constexpr char Hoechste[6] = {'9', '1', '3', '2', '5', '5'};

// ---- data-block head ----

// Result of reading one head field.
bool KopfFeld(std::string& feld) { return asw::FeldLesen(gIecLeser.Zeiger, feld, ';') == Gelesen; }

void KopfFehler() { FehlerSetzen(FehlerWertekopf); }

// The period code into MpProTag; false when it is missing or no valid code.
bool PeriodeLesen() {
    std::string feld;
    if (!KopfFeld(feld)) return false;
    gTelegramm.MpProTag = GanzzahlLesen(feld);
    return MessperiodeSetzen() == 0;
}

// Head "1" with a second field that is no number: the field, the period code and the entry
// count, then the block; a faulty one of them leaves the block to the dispatcher.
void KurzkopfLesen() {
    std::string feld;
    KopfFeld(feld);
    if (!PeriodeLesen() || !KopfFeld(feld)) return;
    LastprofilLesen();
}

// True when the head's first field "1" is followed by a field that does not begin with a
// digit; the cursor is not moved.
bool IstKurzkopf(std::string_view erstes) {
    if (erstes != "1") return false;
    Lesezeiger vorschau = gIecLeser.Zeiger;
    std::string feld;
    if (asw::FeldLesen(vorschau, feld, ';') != Gelesen) return false;
    return !(feld[0] >= '0' && feld[0] <= '9');
}

// The channel count of the head, unless a channel description already gave one.
void KanaeleAusKopf(std::string_view feld) {
    Telegrammdaten& t = gTelegramm;
    if (t.IndexModus != 0 || (gAuftrag.GerTypNr != 3 && t.AnzahlKanaele != 0)) return;
    const int n = GanzzahlLesen(feld);
    t.AnzahlKanaele = n < 0 ? 0 : n >= KanalAnzahl ? KanalAnzahl : n;
}

// ---- load-profile and logbook lines ----

// A new line of the block with the cursor at its start; false at the end of the file.
bool BlockzeileHolen() { return TelegrammzeileLesen(BlockzeileMax) > 0; }

bool IstBlockende() { return gIecLeser.Zeiger.Zeichen() == ')'; }

// The line's text up to its line end, at most n characters.
std::string TextBisZeilenende(std::string_view zeile, std::size_t n) {
    std::size_t i = 0;
    while (i < zeile.size() && i < n && zeile[i] != '\r' && zeile[i] != '\n' && zeile[i] != '\0') ++i;
    return std::string(zeile.substr(0, i));
}

// The parts of a load-profile stamp that its gas day depends on: date and hour (its first
// eight characters), whether minutes and seconds are both 0, and the zone.
// The zone's three bytes and the full hour in bit 24 share one word, so that the key has no
// padding and is copied as two words.
struct Stundenschluessel {
    std::uint64_t datumStunde = 0;
    std::uint32_t zoneUndVollstunde = 0;
    bool operator==(const Stundenschluessel&) const = default;
};

// The key of a stamp of at least 15 characters, its bytes taken whole.
Stundenschluessel SchluesselVon(std::string_view stempel) {
    Stundenschluessel s;
    std::memcpy(&s.datumStunde, stempel.data(), sizeof s.datumStunde);
    std::uint32_t minuten = 0, nullen = 0;
    std::memcpy(&minuten, stempel.data() + 8, 4);
    std::memcpy(&nullen, "0000", 4);
    // Put together in a register: three bytes copied into a word would be read back slowly.
    const auto* zone = reinterpret_cast<const unsigned char*>(stempel.data() + 12);
    s.zoneUndVollstunde = std::uint32_t{zone[0]} | std::uint32_t{zone[1]} << 8 | std::uint32_t{zone[2]} << 16 |
                          std::uint32_t{minuten == nullen} << 24;
    return s;
}

// SchluesselVon of the stamp at the start of a line of at least sixteen bytes: the zone's
// three bytes taken with the one behind them as one word, that byte masked off.
[[gnu::always_inline]] inline Stundenschluessel SchluesselDerZeile(const char* zeile) {
    if constexpr (std::endian::native != std::endian::little) return SchluesselVon(std::string_view(zeile, 16));
    Stundenschluessel s;
    std::memcpy(&s.datumStunde, zeile, sizeof s.datumStunde);
    std::uint32_t minuten = 0, nullen = 0, zone = 0;
    std::memcpy(&minuten, zeile + 8, 4);
    std::memcpy(&nullen, "0000", 4);
    std::memcpy(&zone, zeile + 12, 4);
    s.zoneUndVollstunde = (zone & 0x00FFFFFFU) | std::uint32_t{minuten == nullen} << 24;
    return s;
}

// Sixteen bytes as one vector of the compiler's own (the vector unit where the processor has
// one, plain bytes elsewhere); comparisons give -1 or 0 per byte.
using Bytes16 = signed char __attribute__((vector_size(16)));
using Ubytes16 = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t StueckBreite = sizeof(Bytes16);
// A form is kept for entry lines of up to this many sixteen-byte pieces.
constexpr std::size_t FormStueckeMax = 8;

// The last n lanes of sixteen (n at most 16) set, the others clear: from a table, as one byte
// spread over a vector costs more steps than a load.
Bytes16 LetzteSpuren(std::size_t n) {
    static constexpr std::array<std::array<signed char, StueckBreite>, StueckBreite + 1> Masken = [] {
        std::array<std::array<signed char, StueckBreite>, StueckBreite + 1> m{};
        for (std::size_t anzahl = 0; anzahl <= StueckBreite; ++anzahl)
            for (std::size_t spur = StueckBreite - anzahl; spur < StueckBreite; ++spur) m[anzahl][spur] = -1;
        return m;
    }();
    Bytes16 maske;
    std::memcpy(&maske, Masken[n].data(), sizeof maske);
    return maske;
}

// The form of an entry line that was taken apart: for each byte either the range that an
// ordinary byte there keeps to, or the one byte that must stand there, and where the parts of
// the line lie. A line of the same length whose bytes keep to it is taken apart alike: every
// byte that ends or breaks a field stands where it stood, and every other byte is none of them.
// The pieces are read from 0 on in steps of 16, the last one ending at the line's end.
struct Zeilenform {
    std::size_t laenge = 0;  // 0: no form
    int kanaele = 0;
    std::size_t onrLaenge = 0;
    std::array<std::size_t, KanalAnzahl> kanalAb{};
    std::array<std::size_t, KanalAnzahl> wertLaenge{};
    // Per piece: where it begins, and the range of each byte (';' bounds every range of ordinary
    // bytes; one byte that must stand is a range of one), its lowest byte and its span with the
    // high bit flipped: the distance of a byte from the lowest, flipped as well, is then no greater
    // than the span as signed bytes for a byte in the range alone.
    std::size_t stuecke = 0;
    std::array<std::size_t, FormStueckeMax> stueckAb{};
    std::array<Ubytes16, FormStueckeMax> tiefGekippt;
    std::array<Bytes16, FormStueckeMax> spanneGekippt;
    // The Onr, when all its digits are decimal ones in every line of the form: its lanes in the
    // sixteen bytes of the line up to its end (onrZiffern).
    bool onrZiffern = false;
    Bytes16 onrSpuren;
    // Of one of at most eight digits, also the bytes of the word ending with it that it holds.
    std::uint64_t onrWortMaske = 0;
    // Per channel the same for every line of the form, as the last byte of a reading is a digit
    // there or stands as it is: its suffix, and where the reading without it ends. A reading
    // that is padded in one vector step (imStueck) has its lanes in `wertSpuren`.
    std::array<int32_t, KanalAnzahl> suffix{};
    std::array<std::size_t, KanalAnzahl> wertEnde{};
    std::array<bool, KanalAnzahl> imStueck{};
    std::array<Bytes16, KanalAnzahl> wertSpuren;
};

// What a block remembers of the entry before: its gas day, and for the load profile the
// parts of its stamp that the gas day depends on.
// For the load profile also where the channels of the entry line before began, and the form of
// the last line taken apart, as the next line most often has the same form.
struct Tagesstand {
    std::string letzterTag{OhneTag};
    Stundenschluessel stundenschluessel;
    bool schluesselGesetzt = false;
    std::array<std::size_t, KanalAnzahl> kanalAb{};
    Zeilenform form;
};

// Whether two texts are equal; those of a date's eight characters compared as one word.
bool GleicherText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() != DatumBreite) return a == b;
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a.data(), sizeof x);
    std::memcpy(&y, b.data(), sizeof y);
    return x == y;
}

// The zone hours of a stamp of the usual form, fifteen characters with a sign and two digits
// behind the twelve of date and time, clamped to -12..+12 as the stamp readers clamp them; false
// for every other stamp.
bool UeblicheZone(std::string_view stempel, int& zone) {
    if (stempel.size() != StempelBreite) return false;
    const char vorzeichen = stempel[12];
    if ((vorzeichen != '+' && vorzeichen != '-') || !IstZiffer(stempel[13]) || !IstZiffer(stempel[14])) return false;
    const int stunden = (stempel[13] - '0') * 10 + (stempel[14] - '0');
    zone = std::min(stunden, 12) * (vorzeichen == '-' ? -1 : 1);
    return true;
}

// The gas day of a stamp of twelve digits and the usual zone whose local time lies on its own UTC
// date and after the first moment of the day-change hour: that date, YY-MM-DD, as ZeitstempelDatum
// gives it when it takes no day step. False for every other stamp.
bool GastagOhneTagesschritt(std::string_view stempel, int tageswechsel, std::array<char, DatumBreite>& datum) {
    int zone = 0;
    if (!ZwoelfZiffern(stempel) || !UeblicheZone(stempel, zone)) return false;
    const int lokal = (stempel[6] - '0') * 10 + (stempel[7] - '0') + zone;
    const bool vollstunde = stempel.substr(8, 4) == "0000";
    if (lokal < 0 || lokal > 23 || lokal < tageswechsel || (lokal == tageswechsel && vollstunde)) return false;
    datum = {stempel[0], stempel[1], '-', stempel[2], stempel[3], '-', stempel[4], stempel[5]};
    return true;
}

// Gas day and day node of an entry, the same for both blocks. The day node that the entry
// joins; null when its gas day is 00-00-00 before any day node exists, as nothing could hold it.
KanalTag* TagDesEintrags(std::string_view stempel, Tagesstand& stand) {
    std::array<char, DatumBreite> ohneSchritt;
    std::string allgemein;
    std::string_view tag;
    if (GastagOhneTagesschritt(stempel, gTelegramm.Tageswechsel, ohneSchritt)) {
        tag = std::string_view(ohneSchritt.data(), ohneSchritt.size());
    } else {
        allgemein = ZeitstempelDatum(stempel, gTelegramm.Tageswechsel);
        tag = allgemein;
    }
    // Most entries share the day of the one before: equal texts are the same date.
    if (!GleicherText(tag, stand.letzterTag) && DatumVergleichen(tag, stand.letzterTag) != 0) {
        KanalTagListe = new KanalTag(KanalTagListe, tag);
        gTelegramm.AnzahlTage += 1;
        stand.letzterTag = tag;
    }
    return KanalTagListe;
}

constexpr std::uint32_t Vollstundenbit = std::uint32_t{1} << 24;

// The first eight bytes of a key for the stamp's date (twelve digits) and its hour (up to 22) plus one.
std::uint64_t StundeDanach(std::string_view stempel, int stunde) {
    std::array<char, sizeof(std::uint64_t)> naechste;
    std::memcpy(naechste.data(), stempel.data(), naechste.size());
    naechste[6] = static_cast<char>('0' + (stunde + 1) / 10);
    naechste[7] = static_cast<char>('0' + (stunde + 1) % 10);
    std::uint64_t datumStunde = 0;
    std::memcpy(&datumStunde, naechste.data(), sizeof datumStunde);
    return datumStunde;
}

// True when the stamp (of key `schluessel`, not a full hour) lies in the gas day of the full hour
// after it, whose key is `vorher`. A gas day ends at a whole local hour, that hour's first moment
// included, and the zone moves the time by whole hours: the times after a full hour up to the
// next one belong to the gas day of the next. Taken only where the steps of the local time leave
// no doubt: two-digit hours 00 to 23 on the same UTC date and in the same zone, days 01 to 27 (a
// step to the next day and back is the same date in every month) and day-change hours 0 to 23.
bool InDerNaechstenVollstunde(std::string_view stempel, const Stundenschluessel& schluessel,
                              const Stundenschluessel& vorher) {
    const int tageswechsel = gTelegramm.Tageswechsel;
    if (tageswechsel < 0 || tageswechsel > 23 || (schluessel.zoneUndVollstunde & Vollstundenbit) != 0 ||
        (schluessel.zoneUndVollstunde | Vollstundenbit) != vorher.zoneUndVollstunde || !ZwoelfZiffern(stempel))
        return false;
    const int tag = (stempel[4] - '0') * 10 + (stempel[5] - '0');
    const int stunde = (stempel[6] - '0') * 10 + (stempel[7] - '0');
    if (tag < 1 || tag > 27 || stunde > 22) return false;
    return StundeDanach(stempel, stunde) == vorher.datumStunde;
}

// True when the stamp of a full hour (key `schluessel`) lies in the gas day of the stamp read
// just before it in the same UTC hour (key `vorher`, not a full hour): date, hour and zone give
// both the same local date and hour, and the full hour belongs to the day before only when that
// hour is the day-change hour itself. Taken for the usual zone of a sign and two digits.
bool InDerselbenStunde(std::string_view stempel, const Stundenschluessel& schluessel,
                       const Stundenschluessel& vorher) {
    if (schluessel.datumStunde != vorher.datumStunde || (vorher.zoneUndVollstunde & Vollstundenbit) != 0 ||
        schluessel.zoneUndVollstunde != (vorher.zoneUndVollstunde | Vollstundenbit) ||
        !ZwoelfZiffern(stempel))
        return false;
    int zone = 0;
    if (!UeblicheZone(stempel, zone)) return false;
    // The hour moved into the day by one day step.
    const int lokal = (stempel[6] - '0') * 10 + (stempel[7] - '0') + zone;
    return (lokal >= 24 ? lokal - 24 : lokal < 0 ? lokal + 24 : lokal) != gTelegramm.Tageswechsel;
}

// True when the stamp of a full hour (key `schluessel`) lies in the gas day of the full hour after
// it (key `vorher`) on the same UTC date, in the same zone of a sign and two digits. Taken where
// neither local time leaves the stamp's date: there a full hour belongs to the day before up to
// and including the day-change hour, so that the two differ only when the stamp's is that hour.
bool EineVollstundeZuvor(std::string_view stempel, const Stundenschluessel& schluessel,
                         const Stundenschluessel& vorher) {
    if (schluessel.zoneUndVollstunde != vorher.zoneUndVollstunde || !ZwoelfZiffern(stempel)) return false;
    int zone = 0;
    if (!UeblicheZone(stempel, zone)) return false;
    const int stunde = (stempel[6] - '0') * 10 + (stempel[7] - '0');
    if (stunde > 22 || StundeDanach(stempel, stunde) != vorher.datumStunde) return false;
    const int lokal = stunde + zone;
    return lokal >= 0 && lokal <= 22 && lokal != gTelegramm.Tageswechsel;
}

// Whether the stamp of a new key lies in the gas day of the one before (key `vorher`), by the one
// of the three tests above that can hold for it: the first for a stamp that is no full hour, the
// second for a full hour after one that is none, the third for a full hour after a full hour.
bool ImTagZuvor(std::string_view stempel, const Stundenschluessel& schluessel, const Stundenschluessel& vorher) {
    if ((schluessel.zoneUndVollstunde & Vollstundenbit) == 0)
        return InDerNaechstenVollstunde(stempel, schluessel, vorher);
    if ((vorher.zoneUndVollstunde & Vollstundenbit) == 0) return InDerselbenStunde(stempel, schluessel, vorher);
    return EineVollstundeZuvor(stempel, schluessel, vorher);
}

// TagDesProfileintrags of a stamp whose key is not that of the entry before.
KanalTag* TagDerNeuenStunde(std::string_view stempel, const Stundenschluessel& schluessel, Tagesstand& stand) {
    const bool gleicherTag = stand.schluesselGesetzt && ImTagZuvor(stempel, schluessel, stand.stundenschluessel);
    KanalTag* tag = gleicherTag ? KanalTagListe : TagDesEintrags(stempel, stand);
    stand.stundenschluessel = schluessel;
    stand.schluesselGesetzt = true;
    return tag;
}

// TagDesEintrags of a checked load-profile stamp (twelve digits, then its zone). Its gas day
// follows from date, hour and zone, and from the minutes and seconds only as to whether both
// are 0: a stamp that agrees in these with the one before joins the same day, uncomputed, and
// so do the stamps that the tests above find in the day of the one before.
[[gnu::always_inline]] inline KanalTag* TagZumSchluessel(std::string_view stempel, const Stundenschluessel& schluessel,
                                                      Tagesstand& stand) {
    if (stand.schluesselGesetzt && schluessel == stand.stundenschluessel) return KanalTagListe;
    return TagDerNeuenStunde(stempel, schluessel, stand);
}

[[gnu::always_inline]] inline KanalTag* TagDesProfileintrags(std::string_view stempel, Tagesstand& stand) {
    return TagZumSchluessel(stempel, SchluesselVon(stempel), stand);
}

// The status word of an entry: four hex digits and the status digit in bits 16-19.
bool StatuswortLesen(int& status) {
    Lesezeiger& z = gIecLeser.Zeiger;
    if (HexWortLesen(z, &status) != Gelesen) return false;
    const int ziffer = Statusziffer(z.Holen());
    if (ziffer < 0) return false;
    status |= ziffer << 16;
    return true;
}

// The suffix letter behind a reading: its index ('a' = 1, 0 for none or one above the highest),
// and the reading without it.
int SuffixAbtrennen(std::string_view& wert) {
    const char letztes = wert.empty() ? '0' : wert.back();
    if (letztes >= '0' && letztes <= '9') return 0;
    wert.remove_suffix(1);
    const int suffix = static_cast<signed char>(letztes) - ('a' - 1);
    return suffix > SuffixMax ? 0 : suffix;
}

// A reading without its suffix, right-aligned into its field without a digit lost.
using Wertfeld = decltype(KanalWert::Wert);
void WertAusrichten(Wertfeld& feld, std::string_view wert) {
    // A reading has at most the characters its reader takes; the field keeps the first of them
    // that it has room for. One that fits is aligned in the field itself.
    const std::string_view genommen = wert.substr(0, KanalwertGrenze);
    if (genommen.size() <= feld.Raum && WertBreite <= feld.Raum) {
        feld.Schreiben([genommen](char* platz) { return RechtsBuendigGanz(platz, genommen, WertBreite); });
    } else {
        std::array<char, KanalwertGrenze> text;
        const std::size_t n = RechtsBuendigGanz(text.data(), genommen, WertBreite);
        feld = std::string_view(text.data(), n);
    }
}

// A channel's reading into its field: the suffix letter off, right-aligned without a digit lost.
void KanalwertSetzen(KanalWert& k, std::string_view wert, int32_t status) {
    k.Suffix = SuffixAbtrennen(wert);
    WertAusrichten(k.Wert, wert);
    k.Status = status;
}

// Whether a reading (without its suffix) that ends at `ende` of its line is padded in one vector step.
constexpr bool WertImStueck(std::size_t laenge, std::size_t ende) {
    return laenge <= WertBreite && ende >= StueckBreite && StueckBreite <= Wertfeld::Raum;
}

// The reading whose lanes `text` marks in the sixteen bytes of its line up to `ende`, padded
// into its field.
[[gnu::always_inline]] inline void WertAusStueck(Wertfeld& feld, const char* ende, Bytes16 text) {
    static_assert(StueckBreite - WertBreite == 7, "the shuffle moves the last nine lanes to the front");
    Bytes16 x;
    std::memcpy(&x, ende - StueckBreite, sizeof x);
    // Lane 16 is the first of the second vector, a NUL.
    const Bytes16 gefuellt = __builtin_shufflevector((x & text) | (' ' & ~text), Bytes16{}, 7, 8, 9, 10, 11, 12, 13,
                                                     14, 15, 16, 16, 16, 16, 16, 16, 16);
    feld.Schreiben([&gefuellt](char* platz) {
        std::memcpy(platz, &gefuellt, sizeof gefuellt);
        return WertBreite;
    });
}

// KanalwertSetzen of the reading zeile[ab, ab + n), into the field of a new line. One of at most
// the field's width that has sixteen bytes of its line up to its end is padded with blanks in
// one vector step: the bytes before it in the line are taken along, blanked and moved to the
// field's start, NULs behind them, as the new field holds them there.
void KanalwertAusZeile(KanalWert& k, std::string_view zeile, std::size_t ab, std::size_t n, int32_t status) {
    std::string_view wert = zeile.substr(ab, n);
    k.Suffix = SuffixAbtrennen(wert);
    k.Status = status;
    const std::size_t ende = ab + wert.size();
    if (!WertImStueck(wert.size(), ende)) {
        WertAusrichten(k.Wert, wert);
        return;
    }
    WertAusStueck(k.Wert, zeile.data() + ende, LetzteSpuren(wert.size()));
}

// Status and value of every channel into the new line (none for a job of days only); false
// when one is missing.
bool KanalwerteLesen(LastprofilZeile* zeile) {
    Lesezeiger& z = gIecLeser.Zeiger;
    const int kanaele = gTelegramm.AnzahlKanaele < KanalAnzahl ? gTelegramm.AnzahlKanaele : KanalAnzahl;
    for (int i = 0; i < kanaele; ++i) {
        int status = 0;
        std::string_view wert;
        if (HexWortLesen(z, &status) != Gelesen || FeldZeigenBisEnde(z, wert) != Gelesen) return false;
        if (zeile) KanalwertSetzen(zeile->Kanal[static_cast<std::size_t>(i)], wert, status);
    }
    return true;
}

// The stamp as the entry keeps it: one that a faulty firmware wrote is mended in `platz`;
// every other one stays where it is shown.
std::string_view StempelNehmen(std::string_view stempel, std::string& platz) {
    if (gTelegramm.FwDatumFix == 0) return stempel;
    platz.assign(stempel);
    FwDatumKorrigieren(platz);
    return platz;
}

// Result of one entry line of the load profile.
enum class Eintrag { Gelesen, Uebergangen, Fehler };

// ---- the usual entry line in one pass

// HexWortLesen at p when it succeeds: four hex digits inside the line.
bool HexWortBei(std::string_view zeile, std::size_t p, int32_t& wert) {
    if (zeile.size() < p + 4) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(zeile.data() + p);
    const int a = HexZiffernwert[b[0]], c = HexZiffernwert[b[1]], d = HexZiffernwert[b[2]], e = HexZiffernwert[b[3]];
    if ((a | c | d | e) < 0) return false;
    wert = a << 12 | c << 8 | d << 4 | e;
    return true;
}

// The bytes that end a field, as one byte repeated over a word.
using Wort = std::uint64_t;
using wortweise::Einsen;
using wortweise::GleicheBytes;

// The first of the n bytes at f that is the NUL or one of the delimiters, or n: eight bytes a
// step where the words are little-endian, one by one otherwise and in the tail. It and the
// readers of a field built on it are always inlined: a call per field costs more than the scan.
template <char... Trenner>
[[gnu::always_inline]] inline std::size_t ErstesEnde(const char* f, std::size_t n) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + sizeof(Wort) <= n; i += sizeof(Wort)) {
            const Wort w = wortweise::Wort(f + i);
            const Wort treffer = (GleicheBytes(w, 0) | ... | GleicheBytes(w, Einsen * static_cast<unsigned char>(Trenner)));
            if (treffer != 0) return i + static_cast<std::size_t>(std::countr_zero(treffer)) / 8;
        }
    }
    for (; i < n; ++i)
        if (f[i] == '\0' || ((f[i] == Trenner) || ...)) return i;
    return n;
}

// The field from p up to the first delimiter, when FeldZeigen or FeldZeigenBisEnde (limit
// `grenze`) reads it: a delimiter, not the NUL, before the limit. The field's length, or npos.
template <char... Trenner>
[[gnu::always_inline]] inline std::size_t FeldBei(std::string_view zeile, std::size_t p, std::size_t grenze) {
    if (p >= zeile.size()) return std::string_view::npos;
    const std::size_t n = std::min(zeile.size() - p, grenze - 1);
    const std::size_t i = ErstesEnde<Trenner...>(zeile.data() + p, n);
    return i < n && zeile[p + i] != '\0' ? i : std::string_view::npos;
}



// The parts of an entry line of the usual form, shown where they stand.
// Left uninitialised: set field by field for each line, the channels up to `kanaele` only.
struct Eintragsteile {
    std::string_view stempel;
    int32_t status;
    std::string_view onr;
    int kanaele;
    std::array<int32_t, KanalAnzahl> kanalstatus;
    std::string_view zeile;  // the whole line, in which the readings begin at wertAb
    std::array<std::size_t, KanalAnzahl> wertAb;
    std::array<std::size_t, KanalAnzahl> wertLaenge;
};

// A channel at h: its status word and the length of its reading, when both read.
[[gnu::always_inline]] inline bool KanalBei(std::string_view zeile, std::size_t h, int32_t& status, std::size_t& laenge) {
    if (!HexWortBei(zeile, h, status)) return false;
    laenge = FeldBei<';', ')', '\r'>(zeile, h + 4, KanalwertGrenze);
    return laenge != std::string_view::npos;
}

// The channels one behind the other from `ab` on, as the field readers take them; where each
// begins into `kanalAb`.
bool KanaeleNacheinander(std::string_view zeile, std::size_t ab, Eintragsteile& t,
                         std::array<std::size_t, KanalAnzahl>& kanalAb) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(t.kanaele); ++k) {
        kanalAb[k] = ab;
        if (!KanalBei(zeile, ab, t.kanalstatus[k], t.wertLaenge[k])) return false;
        ab += 4 + t.wertLaenge[k] + 1;
    }
    return true;
}

// The channels read where those of the line before began, each on its own, so that no read
// waits for the end of the one before; true only when each begins right behind the one
// before it, from `ab` on: then they are exactly what the readers take one behind the other.
bool KanaeleWieZuvor(std::string_view zeile, std::size_t ab, Eintragsteile& t,
                     const std::array<std::size_t, KanalAnzahl>& kanalAb) {
    bool gelesen = true;
    for (std::size_t k = 0; k < static_cast<std::size_t>(t.kanaele); ++k)
        gelesen &= KanalBei(zeile, kanalAb[k], t.kanalstatus[k], t.wertLaenge[k]);
    if (!gelesen) return false;
    for (std::size_t k = 0; k < static_cast<std::size_t>(t.kanaele); ++k) {
        if (kanalAb[k] != ab) return false;
        ab += 4 + t.wertLaenge[k] + 1;
    }
    return true;
}

// The line taken apart when every step of the general way below would succeed on it and
// its stamp needs no repair; false, with nothing changed but `kanalAb`, for every other line.
// The checks are those of the field readers, in one pass over the line.
bool EintragZerlegen(std::string_view zeile, Eintragsteile& t, std::array<std::size_t, KanalAnzahl>& kanalAb) {
    if (zeile.size() < StempelBreite + 5 || gTelegramm.FwDatumFix != 0) return false;
    // Twelve digits whose pairs ZeitstempelPruefen accepts, and no NUL in the zone.
    if (!ZwoelfZiffern(zeile)) return false;
    for (std::size_t paar = 0; paar < 6; ++paar)
        if (zeile[2 * paar] > Hoechste[paar]) return false;
    if (zeile[12] == '\0' || zeile[13] == '\0' || zeile[14] == '\0') return false;
    t.stempel = zeile.substr(0, StempelBreite);
    // The status word and its digit.
    if (!HexWortBei(zeile, StempelBreite, t.status)) return false;
    const int ziffer = Statusziffer(zeile[StempelBreite + 4]);
    if (ziffer < 0) return false;
    t.status |= ziffer << 16;
    std::size_t p = StempelBreite + 5;
    const std::size_t onr = FeldBei<';'>(zeile, p, OnrGrenze);
    if (onr == std::string_view::npos) return false;
    t.onr = zeile.substr(p, onr);
    p += onr + 1;
    t.kanaele = gTelegramm.AnzahlKanaele < KanalAnzahl ? gTelegramm.AnzahlKanaele : KanalAnzahl;
    if (!KanaeleWieZuvor(zeile, p, t, kanalAb) && !KanaeleNacheinander(zeile, p, t, kanalAb)) return false;
    t.zeile = zeile;
    for (std::size_t k = 0; k < static_cast<std::size_t>(t.kanaele); ++k) t.wertAb[k] = kanalAb[k] + 4;
    return true;
}

// ---- lines of the same form as the one before

// Where piece i of a line of n bytes (at least 16) begins.
constexpr std::size_t StueckAb(std::size_t i, std::size_t n) {
    return (i + 1) * StueckBreite <= n ? i * StueckBreite : n - StueckBreite;
}

constexpr std::size_t Stuecke(std::size_t n) { return (n + StueckBreite - 1) / StueckBreite; }

// A byte that no field reader of an entry line stops at or fails on: none of ';' ')' CR LF NUL,
// and (to keep the test to two ranges, one on each side of ';') nothing else below ')' or from
// 0x7F on.
constexpr signed char GewoehnlichUnter = ')';
constexpr signed char GewoehnlichUeber = 0x7F;
constexpr bool IstGewoehnlich(char c) { return c > GewoehnlichUnter && c < GewoehnlichUeber && c != ';'; }

// The range of one byte of the form, both ends included.
struct Bytegrenzen {
    unsigned char tief;
    unsigned char hoch;
};

constexpr Bytegrenzen Bereich(char tief, char hoch) {
    return {static_cast<unsigned char>(tief), static_cast<unsigned char>(hoch)};
}

// An ordinary byte c of the line taken apart: one on the same side of ';' (digits, point and
// sign below it, letters above).
constexpr Bytegrenzen GewoehnlichWie(char c) {
    if (c < ';') return Bereich(GewoehnlichUnter + 1, ';' - 1);
    return Bereich(';' + 1, GewoehnlichUeber - 1);
}

// A byte that must stand as it is.
constexpr Bytegrenzen Genau(char c) { return Bereich(c, c); }

// The hex digit c of the line taken apart: one of its own kind (decimal, upper or lower case).
constexpr Bytegrenzen HexWie(char c) {
    if (c >= '0' && c <= '9') return Bereich('0', '9');
    if (c >= 'A' && c <= 'F') return Bereich('A', 'F');
    return Bereich('a', 'f');
}

// A decimal digit, as the twelve of the stamp are.
constexpr Bytegrenzen Ziffernbereich = Bereich('0', '9');

// The reading zeile[ab, ab + n) of channel k in the form: its last byte kept to a digit, or to
// itself, so that every line of the form has its suffix and its length without it.
void LesungNehmen(Zeilenform& f, std::size_t k, std::string_view zeile, std::size_t ab, std::size_t n,
                   std::array<Bytegrenzen, FormStueckeMax * StueckBreite>& b) {
    std::string_view wert = zeile.substr(ab, n);
    if (!wert.empty()) {
        const std::size_t letztes = ab + wert.size() - 1;
        b[letztes] = IstZiffer(zeile[letztes]) ? Ziffernbereich : Genau(zeile[letztes]);
    }
    f.suffix[k] = SuffixAbtrennen(wert);
    f.wertEnde[k] = ab + wert.size();
    f.imStueck[k] = WertImStueck(wert.size(), f.wertEnde[k]);
    if (f.imStueck[k]) f.wertSpuren[k] = LetzteSpuren(wert.size());
}

// The Onr zeile[20, 20 + onr.size()) in the form: one of at most sixteen decimal digits alone, as
// OnrLesen reads it in words, kept to digits, so that every line of the form has such an Onr.
void OnrNehmen(Zeilenform& f, std::string_view onr, std::array<Bytegrenzen, FormStueckeMax * StueckBreite>& b) {
    constexpr std::size_t ab = StempelBreite + 5;
    f.onrZiffern = onr.size() <= StueckBreite && std::all_of(onr.begin(), onr.end(), IstZiffer);
    if (!f.onrZiffern) return;
    for (std::size_t i = ab; i < ab + onr.size(); ++i) b[i] = Ziffernbereich;
    f.onrSpuren = LetzteSpuren(onr.size());
    constexpr std::size_t WortBytes = sizeof(std::uint64_t);
    f.onrWortMaske = onr.empty() || onr.size() > WortBytes ? 0 : ~std::uint64_t{0} << 8 * (WortBytes - onr.size());
}

// The form of a line that EintragZerlegen took apart into t and kanalAb; none for a line that
// does not end with its line feed or is longer than the pieces kept.
void FormBilden(Zeilenform& f, std::string_view zeile, const Eintragsteile& t,
                const std::array<std::size_t, KanalAnzahl>& kanalAb) {
    const std::size_t n = zeile.size();
    f.laenge = 0;
    if (n < StueckBreite || n > FormStueckeMax * StueckBreite || zeile.back() != '\n') return;
    std::array<Bytegrenzen, FormStueckeMax * StueckBreite> b;
    for (std::size_t i = 0; i < n; ++i) b[i] = IstGewoehnlich(zeile[i]) ? GewoehnlichWie(zeile[i]) : Genau(zeile[i]);
    // The twelve digits of the stamp, each pair within the highest first digit ZeitstempelPruefen takes.
    for (std::size_t i = 0; i < 12; ++i)
        b[i] = Bereich('0', i % 2 == 0 ? Hoechste[i / 2] : '9');
    const auto hexwort = [&](std::size_t ab) {
        for (std::size_t i = ab; i < ab + 4; ++i) b[i] = HexWie(zeile[i]);
    };
    hexwort(StempelBreite);
    // The status digit: a decimal digit, or the '@' or '!' it was.
    const char ziffer = zeile[StempelBreite + 4];
    b[StempelBreite + 4] = IstZiffer(ziffer) ? Ziffernbereich : Genau(ziffer);
    for (std::size_t k = 0; k < static_cast<std::size_t>(t.kanaele); ++k) {
        hexwort(kanalAb[k]);
        LesungNehmen(f, k, zeile, kanalAb[k] + 4, t.wertLaenge[k], b);
    }
    OnrNehmen(f, t.onr, b);
    f.stuecke = Stuecke(n);
    for (std::size_t s = 0; s < f.stuecke; ++s) {
        const std::size_t ab = StueckAb(s, n);
        f.stueckAb[s] = ab;
        for (std::size_t j = 0; j < StueckBreite; ++j) {
            f.tiefGekippt[s][j] = static_cast<unsigned char>(b[ab + j].tief ^ 0x80);
            f.spanneGekippt[s][j] = static_cast<signed char>((b[ab + j].hoch - b[ab + j].tief) ^ 0x80);
        }
    }
    f.kanaele = t.kanaele;
    f.onrLaenge = t.onr.size();
    f.kanalAb = kanalAb;
    f.wertLaenge = t.wertLaenge;
    f.laenge = n;
}

// True when the first f.laenge bytes from `text` on, all of them read in, keep to the form of
// Stuecke pieces. The verdict of all pieces is taken at the end.
template <std::size_t Stuecke>
[[gnu::always_inline]] inline bool FormPasst(const Zeilenform& f, const char* text) {
    Bytes16 fehlt{};
    for (std::size_t s = 0; s < Stuecke; ++s) {
        Ubytes16 x;
        std::memcpy(&x, text + f.stueckAb[s], sizeof x);
        // x - tief ^ 0x80 is x - (tief ^ 0x80); a byte below its range wraps round to above the span.
        const Ubytes16 abstand = x - f.tiefGekippt[s];
        fehlt |= std::bit_cast<Bytes16>(abstand) > f.spanneGekippt[s];
    }
    std::uint64_t haelften[2];
    std::memcpy(haelften, &fehlt, sizeof haelften);
    return (haelften[0] | haelften[1]) == 0;
}

// The value of eight decimal digits in a word, the first digit in its lowest byte: pairs, then
// fours, then all eight put together by multiplications.
std::uint32_t AchtZiffern(std::uint64_t w) {
    w = (w & 0x0F0F0F0F0F0F0F0FULL) * 2561 >> 8;
    w = (w & 0x00FF00FF00FF00FFULL) * 6553601 >> 16;
    return static_cast<std::uint32_t>((w & 0x0000FFFF0000FFFFULL) * 42949672960001ULL >> 32);
}

// Whether every byte of the word is a decimal digit: its high half is 3 and stays 3 with 6 added.
bool AchtZiffernWort(std::uint64_t w) {
    constexpr std::uint64_t Hoch = 0xF0F0F0F0F0F0F0F0ULL, Drei = 0x3030303030303030ULL;
    return (w & Hoch) == Drei && ((w + 0x0606060606060606ULL) & Hoch) == Drei;
}

// The sixteen bytes of a line up to `ende`, the lanes `ziffern` kept and the others '0', as two
// words of eight; `vorn` holds the first eight.
struct Zifferworte {
    std::uint64_t vorn = 0;
    std::uint64_t hinten = 0;
};
[[gnu::always_inline]] inline Zifferworte OnrWorte(const char* ende, Bytes16 ziffern) {
    Bytes16 x;
    std::memcpy(&x, ende - StueckBreite, sizeof x);
    x = (x & ziffern) | ('0' & ~ziffern);
    Zifferworte w;
    std::memcpy(&w.vorn, &x, sizeof w.vorn);
    std::memcpy(&w.hinten, reinterpret_cast<const char*>(&x) + sizeof w.vorn, sizeof w.hinten);
    return w;
}

// The number of two words of eight decimal digits, saturated as GanzzahlLesen saturates.
[[gnu::always_inline]] inline int OnrWert(Zifferworte w) {
    const std::uint64_t wert = std::uint64_t{AchtZiffern(w.vorn)} * 100000000 + AchtZiffern(w.hinten);
    constexpr std::uint64_t Groesste = 2147483647;
    return static_cast<int>(wert < Groesste ? wert : Groesste);
}

// GanzzahlLesen of the Onr field, a view into the line `zeile`. The usual one of at most 16
// digits with sixteen bytes of its line up to its end is read as two words of eight digits, the
// bytes before it in the line taken as leading zeros; its value is saturated as there.
int OnrLesen(std::string_view zeile, std::string_view onr) {
    const std::size_t ende = static_cast<std::size_t>(onr.data() - zeile.data()) + onr.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (onr.size() <= StueckBreite && ende >= StueckBreite) {
            const Zifferworte w = OnrWorte(zeile.data() + ende, LetzteSpuren(onr.size()));
            if (AchtZiffernWort(w.vorn) && AchtZiffernWort(w.hinten)) return OnrWert(w);
        }
    }
    return GanzzahlLesen(onr);
}

// OnrLesen of the Onr of a line of the form.
[[gnu::always_inline]] inline int FormOnrLesen(const Zeilenform& f, std::string_view zeile) {
    constexpr std::size_t ab = StempelBreite + 5;
    if constexpr (std::endian::native == std::endian::little) {
        // Digits alone, with the stamp before them: up to eight as one word, whose value always
        // fits, more as two.
        if (f.onrWortMaske != 0) {
            const std::uint64_t w = wortweise::Wort(zeile.data() + ab + f.onrLaenge - sizeof(std::uint64_t));
            constexpr std::uint64_t Nullen = 0x3030303030303030ULL;
            return static_cast<int>(AchtZiffern((w & f.onrWortMaske) | (Nullen & ~f.onrWortMaske)));
        }
        if (f.onrZiffern) return OnrWert(OnrWorte(zeile.data() + ab + f.onrLaenge, f.onrSpuren));
    }
    return OnrLesen(zeile, zeile.substr(ab, f.onrLaenge));
}

// HexWortLesen of four hex digits at p, as a line of the form has them: each digit's value from
// its low four bits, with 9 added for a letter (the 0x40 bit), all four put together at once.
[[gnu::always_inline]] inline int32_t FormHexWort(std::string_view zeile, std::size_t p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t w = 0;
        std::memcpy(&w, zeile.data() + p, sizeof w);
        const std::uint32_t ziffern = (w & 0x0F0F0F0FU) + ((w >> 6) & 0x01010101U) * 9;
        // The first digit lies in the lowest byte: pairs into bytes 0 and 2, then the two bytes.
        const std::uint32_t paare = ((ziffern << 4) | (ziffern >> 8)) & 0x00FF00FFU;
        return static_cast<int32_t>((paare & 0xFFU) << 8 | paare >> 16);
    }
    int32_t wert = 0;
    HexWortBei(zeile, p, wert);
    return wert;
}

// The entry of a line taken apart, with the effects of the general way.
Eintrag EintragNehmen(const Eintragsteile& t, Tagesstand& stand) {
    KanalTag* tag = TagDesProfileintrags(t.stempel, stand);
    if (!tag) return Eintrag::Uebergangen;
    if (gIecLeser.NurTage) return Eintrag::Gelesen;
    // An empty Onr field reads as the one blank FeldZeigen shows, which is 0 too.
    tag->Zeilen = new LastprofilZeile(tag->Zeilen, OnrLesen(t.zeile, t.onr), t.stempel, t.status);
    LastprofilZeile& zeile = *tag->Zeilen;
    const std::size_t kanaele = t.kanaele > 0 ? static_cast<std::size_t>(t.kanaele) : 0;
    for (std::size_t k = 0; k < kanaele; ++k)
        KanalwertAusZeile(zeile.Kanal[k], t.zeile, t.wertAb[k], t.wertLaenge[k], t.kanalstatus[k]);
    return Eintrag::Gelesen;
}

// The hex words of the line before in a run of one form, the line's status word first and then the
// channels': their four bytes (0 before the first line, as no hex digit is) and their values. A
// word is mostly the same as in the line before, and then its value too.
struct VorigeWoerter {
    std::array<std::uint32_t, 1 + KanalAnzahl> bytes{};
    std::array<int32_t, 1 + KanalAnzahl> werte{};
};

// FormHexWort at p, or the value of word i of the line before when it has the same bytes.
[[gnu::always_inline]] inline int32_t HexWortWieZuvor(std::string_view zeile, std::size_t p, VorigeWoerter& vorige,
                                                      std::size_t i) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, zeile.data() + p, sizeof bytes);
    if (bytes != vorige.bytes[i]) {
        vorige.bytes[i] = bytes;
        vorige.werte[i] = FormHexWort(zeile, p);
    }
    return vorige.werte[i];
}

// The entry of a line of the form, as EintragNehmen takes the parts that EintragZerlegen finds
// in it: the form gives the places of the parts, the channels' suffixes and lanes. The status
// words and the readings only for a job that keeps the lines.
[[gnu::always_inline]] inline void FormzeileNehmen(const Zeilenform& f, std::string_view zeile, Tagesstand& stand,
                                                   bool nurTage, VorigeWoerter& vorige) {
    // A form is at least sixteen bytes long.
    const std::string_view stempel(zeile.data(), StempelBreite);
    KanalTag* tag = TagZumSchluessel(stempel, SchluesselDerZeile(zeile.data()), stand);
    if (!tag || nurTage) return;
    // The form has hex digits at the words.
    const int32_t status =
        HexWortWieZuvor(zeile, StempelBreite, vorige, 0) | Statusziffer(zeile[StempelBreite + 4]) << 16;
    const int onr = FormOnrLesen(f, zeile);
    // The stamp's twelve digits and zone keep to ranges without the NUL.
    tag->Zeilen = LastprofilZeile::Anhaengen(tag->Zeilen, onr, LastprofilZeile::VollerStempel{zeile.data()}, status);
    LastprofilZeile& neu = *tag->Zeilen;
    const std::size_t kanaele = f.kanaele > 0 ? static_cast<std::size_t>(f.kanaele) : 0;
    for (std::size_t k = 0; k < kanaele; ++k) {
        const int32_t kanalstatus = HexWortWieZuvor(zeile, f.kanalAb[k], vorige, 1 + k);
        KanalWert& kanal = neu.Kanal[k];
        if (!f.imStueck[k]) {
            KanalwertAusZeile(kanal, zeile, f.kanalAb[k] + 4, f.wertLaenge[k], kanalstatus);
            continue;
        }
        kanal.Suffix = f.suffix[k];
        kanal.Status = kanalstatus;
        WertAusStueck(kanal.Wert, zeile.data() + f.wertEnde[k], f.wertSpuren[k]);
    }
}

// The lines of the block that come with the form of the last one taken apart, each read with
// the cursor on it as BlockzeileHolen reads it and taken as its entry; false when not one came.
// They lie in the kept telegram, as long as the whole limit of a line lies read in behind them.
// The lines of the form from `voraus` on, as far as they come, for a form of Stuecke pieces: a
// loop of its own for each number of pieces, so that the test of a line knows its pieces. The
// bytes taken.
template <std::size_t Stuecke>
std::size_t FormzeilenNehmen(const Zeilenform& f, std::string_view voraus, std::size_t letzterAnfang,
                             Tagesstand& stand) {
    std::size_t ab = 0;
    const bool nurTage = gIecLeser.NurTage;
    VorigeWoerter vorige;
    while (ab <= letzterAnfang && FormPasst<Stuecke>(f, voraus.data() + ab)) {
        FormzeileNehmen(f, std::string_view(voraus.data() + ab, f.laenge), stand, nurTage, vorige);
        ab += f.laenge;
    }
    return ab;
}

template <std::size_t... N>
constexpr auto FormzeilenLaeufe(std::index_sequence<N...>) {
    return std::array{FormzeilenNehmen<N + 1>...};
}

bool FormgleicheZeilenNehmen(Tagesstand& stand) {
    const Zeilenform& f = stand.form;
    if (f.laenge == 0 || gTelegramm.FwDatumFix != 0 || f.kanaele != std::min(gTelegramm.AnzahlKanaele, KanalAnzahl))
        return false;
    const std::string_view voraus = ZeilenVoraus(gIecLeser, BlockzeileMax);
    constexpr std::size_t Grenze = static_cast<std::size_t>(BlockzeileMax) + 1;
    if (voraus.size() < Grenze) return false;
    // A line may begin up to here; the form is never longer than the limit.
    static_assert(FormStueckeMax * StueckBreite <= Grenze);
    const std::size_t letzterAnfang = voraus.size() - Grenze;
    // A form has one to FormStueckeMax pieces.
    static constexpr auto Laeufe = FormzeilenLaeufe(std::make_index_sequence<FormStueckeMax>{});
    const std::size_t ab = Laeufe[f.stuecke - 1](f, voraus, letzterAnfang, stand);
    // Taken from the block at once: no entry looks at the reader.
    if (ab == 0) return false;
    VorausNehmen(gIecLeser, ab, f.laenge);
    return true;
}

// ---- every entry line

Eintrag LastprofilEintragLesen(Tagesstand& stand) {
    Eintragsteile teile;
    if (EintragZerlegen(gIecLeser.Zeiger.Rest(), teile, stand.kanalAb)) {
        FormBilden(stand.form, gIecLeser.Zeiger.Rest(), teile, stand.kanalAb);
        return EintragNehmen(teile, stand);
    }
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string_view stempel;
    if (ZeichenZeigen(z, stempel, StempelBreite) != Gelesen) {
        FehlerSetzen(FehlerLpTage);
        return Eintrag::Fehler;
    }
    if (ZeitstempelPruefen(stempel) != 0) return Eintrag::Uebergangen;
    std::string korrigiert;
    stempel = StempelNehmen(stempel, korrigiert);
    KanalTag* tag = TagDesProfileintrags(stempel, stand);
    if (!tag) return Eintrag::Uebergangen;
    int status = 0;
    std::string_view feld;
    if (!StatuswortLesen(status) || FeldZeigen(z, feld, ';') != Gelesen) {
        FehlerSetzen(FehlerLpTage);
        return Eintrag::Fehler;
    }
    if (!gIecLeser.NurTage) tag->Zeilen = new LastprofilZeile(tag->Zeilen, GanzzahlLesen(feld), stempel, status);
    if (!KanalwerteLesen(gIecLeser.NurTage ? nullptr : tag->Zeilen)) {
        FehlerSetzen(FehlerLpWerte);
        return Eintrag::Fehler;
    }
    return Eintrag::Gelesen;
}

// A date line of the block: the first gives bis, the last von.
bool DatumszeileNehmen() {
    const std::string_view zeile = gIecLeser.Zeiger.zeile;
    if (zeile.size() < 6 || zeile[2] != '-' || zeile[5] != '-') return false;
    Telegrammdaten& t = gTelegramm;
    const std::string datum = TextBisZeilenende(zeile, DatumBreite);
    if (t.bis.empty()) t.bis = datum;
    t.von = datum;
    return true;
}

// The number that a logbook line holds in [ab, ab + n), as atoi reads it.
int ZahlIn(std::string_view kopf, std::size_t ab, std::size_t n) {
    const std::string_view feld = kopf.substr(ab, n);
    // The usual field of a few digits alone: their value at once.
    constexpr std::size_t ZiffernMax = 9;
    if (feld.empty() || feld.size() > ZiffernMax || !std::all_of(feld.begin(), feld.end(), IstZiffer))
        return GanzzahlLesen(feld);
    int wert = 0;
    for (const char c : feld) wert = wert * 10 + (c - '0');
    return wert;
}

// The message text of a logbook entry: up to CR, ')', ';' or the line end, at most 23.
// Shown where it stands in the line, the cursor behind it.
std::string_view MeldungZeigen() {
    Lesezeiger& z = gIecLeser.Zeiger;
    const std::string_view rest = z.Rest();
    std::size_t n = 0;
    while (n < rest.size() && n < MeldungBreite) {
        const char c = rest[n];
        if (c == '\r' || c == ')' || c == ';' || c == '\n' || c == '\0') break;
        ++n;
    }
    z.pos += n;
    return rest.substr(0, n);
}

Eintrag LogbuchEintragLesen(Tagesstand& stand) {
    Lesezeiger& z = gIecLeser.Zeiger;
    std::string_view kopf;
    if (ZeichenZeigen(z, kopf, LogbuchKopf) != Gelesen) {
        FehlerSetzen(FehlerLbZeile);
        return Eintrag::Fehler;
    }
    const bool neu = kopf[20] == ';';
    std::string_view stempel = kopf.substr(neu ? 0 : 8, StempelBreite);
    std::string korrigiert;
    stempel = StempelNehmen(stempel, korrigiert);
    KanalTag* tag = TagDesEintrags(stempel, stand);
    if (!tag) return Eintrag::Uebergangen;

    const std::string_view zeile = z.zeile;
    char buchstabe = 0;
    int onr = 0, nr = 0, unterCode = 0;
    std::size_t hinter = 0;
    if (neu) {
        buchstabe = kopf[15];
        onr = ZahlIn(kopf, 16, 4);
        nr = (kopf[21] & 0xF) * 10 + (kopf[22] & 0xF);
        unterCode = HexZiffer(z.Zeichen());
        hinter = 24;
    } else {
        nr = GanzzahlLesen(kopf);  // the number at the line's start, as atoi reads it
        buchstabe = kopf[3];
        onr = ZahlIn(kopf, 4, 4);
        hinter = 23;
    }
    if (onr < 0 || hinter >= zeile.size() || zeile[hinter] != ';') {
        FehlerSetzen(FehlerLbEintraege);
        return Eintrag::Fehler;
    }
    // Nothing behind this point can fail.
    if (gIecLeser.NurTage) return Eintrag::Gelesen;
    tag->Logbuch = new LogbuchEintrag(tag->Logbuch, onr, stempel, buchstabe, nr);
    z.pos = hinter + 1;

    int mwOnr = -1;
    if (z.Zeichen() == ';') {
        z.Holen();
    } else {
        std::string_view feld;
        if (FeldZeigen(z, feld, ';') == Gelesen) mwOnr = GanzzahlLesen(feld);
    }
    const std::string_view text = MeldungZeigen();
    // Copied for the accents only when the text holds one of their marks.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '^' || c == '\''; })) {
        tag->Logbuch->TexteSetzen(mwOnr, unterCode, text);
    } else {
        std::string ersetzt(text);
        AkzentErsetzen(ersetzt);
        tag->Logbuch->TexteSetzen(mwOnr, unterCode, ersetzt);
    }
    return Eintrag::Gelesen;
}

// Reads the entry lines of a block up to its closing line; `ende` is the message for a
// file that ends inside the block. `vorweg` may read and take a line of a form it knows
// itself, true when it did.
template <typename Zeile, typename Vorweg>
void BlockLesen(const char* ende, Zeile eintragLesen, Vorweg vorweg) {
    gTelegramm.AnzahlTage = 0;
    Tagesstand stand;
    for (;;) {
        if (vorweg(stand)) continue;
        if (!BlockzeileHolen()) {
            FehlerSetzen(ende);
            return;
        }
        if (IstBlockende()) return;
        if (eintragLesen(stand) == Eintrag::Fehler) return;
    }
}

}  // namespace

void WertekopfLesen() {
    if (KennzifferTabelle[0].Muster.starts_with('9')) {
        LogbuchLesen();
        return;
    }
    std::string feld;
    if (!KopfFeld(feld)) return KopfFehler();
    if (feld == "1-4") {
        // Four fields of no use here; the last one read stands for the channel count.
        std::string weiteres;
        for (int i = 0; i < 4; ++i)
            if (KopfFeld(weiteres)) feld = weiteres;
    } else if (IstKurzkopf(feld)) {
        KurzkopfLesen();
        return;
    }
    KanaeleAusKopf(feld);
    if (!PeriodeLesen()) return KopfFehler();
    if (!KopfFeld(feld)) return KopfFehler();
    gTelegramm.Tageswechsel = GanzzahlLesen(feld);
    // Reading goes on: the dispatcher stops after the block.
    if (gTelegramm.Tageswechsel < 0 || gTelegramm.Tageswechsel > TageswechselMax) FehlerSetzen(FehlerTgwKopf);
    // The entry count; the block ends at its closing line.
    if (!KopfFeld(feld)) return KopfFehler();
    LastprofilLesen();
}

void LastprofilLesen() {
    BlockLesen(
        FehlerLpZeile,
        [](Tagesstand& stand) {
            if (DatumszeileNehmen()) return Eintrag::Uebergangen;
            return LastprofilEintragLesen(stand);
        },
        // A line of the form of the last one taken apart is neither the closing line nor a date
        // line: its stamp begins with digits.
        FormgleicheZeilenNehmen);
}

void LogbuchLesen() {
    BlockLesen(FehlerLbTage, LogbuchEintragLesen, [](Tagesstand&) { return false; });
}

void FwDatumKorrigieren(std::string& zeitstempel) {
    if (zeitstempel.size() < 6 || zeitstempel[0] != '1' || zeitstempel.compare(0, 6, "120229") < 0) return;
    const std::string datum = zeitstempel.substr(0, 2) + '-' + zeitstempel.substr(2, 2) + '-' + zeitstempel.substr(4, 2);
    const std::string vorher = VorigerTag(datum);
    if (vorher.size() < DatumBreite) return;
    zeitstempel.replace(0, 6, vorher.substr(0, 2) + vorher.substr(3, 2) + vorher.substr(6, 2));
}

}  // namespace vako::asw
