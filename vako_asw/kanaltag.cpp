// The day list of Vako_Asw: gas days with their load-profile lines and logbook entries,
// their links and deletion, the memory of the lines, the status and message texts and the
// print methods of lines and entries. Built by the block readers; printed by the tables and
// the printouts.
#include "kanaltag.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "datum_asw.h"

#include "lastprofilauswertung.h"
#include "zahlformat.h"
#include "zahltext.h"
#include "wortweise.h"
#include "zeitstempel.h"

namespace vako::asw {

namespace {

constexpr std::array<std::string_view, 11> Zeilenstatustexte = {
    "Ok ", "MEL", "ZST", "ZST", "UHR", "UHR", "?6 ", "?7 ", "ERR", "CRC", "???"};

constexpr std::array<std::string_view, 12> Wertstatustexte = {
    "?0 ", "Ok ", "?  ", "?  ", "?4 ", "?5 ", "?6 ", "?7 ", "?8 ", "?9 ", "?A ", "???"};

constexpr std::array<std::string_view, 64> Meldungstabelle = {
    "NONE", "MP  ", "EVTK", "EVTG", "ALAK", "ALAG", "USV1", "USN1", "USV3", "USN3", "ZSV ", "ZSN ", "ESA ",
    "ESZ ", "NEA ", "NEW ", "BAA ", "BAW ", "PAR ", "PAS ", "RSA ", "RSZ ", "CRCR", "CRCF", "VO80", "VOLL",
    "QUI ", "LOE ", "SGV ", "SGN ", "SGA ", "SGW ", "SGX ", "BAT ", "HND ", "RST ", "ERRF", "TSTF", "LOED",
    "LOEP", "SETV", "SETN", "SGR ", "MOD ", "MAX ", "??  ", "??  ", "??  ", "??  ", "??  ", "PMIK", "PMIG",
    "PMAK", "PMAG", "PMEK", "PMEG", "TMIK", "TMIG", "TMAK", "TMAG", "TMEK", "TMEG", "BATU", "    "};

template <std::size_t N>
std::string_view Eintrag(const std::array<std::string_view, N>& tabelle, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return tabelle[N - 1];
    return tabelle[static_cast<std::size_t>(index)];
}

using wortweise::NulImWort;
using wortweise::Wort;

// The text up to its first NUL. A text of 8 to 16 characters, as a time stamp, is looked
// through as two words that cover it, with no call.
std::string_view OhneNul(std::string_view text) {
    if (text.size() >= 8 && text.size() <= 16 && !NulImWort(Wort(text.data())) &&
        !NulImWort(Wort(text.data() + text.size() - 8)))
        return text;
    return text.substr(0, text.find('\0'));
}

// The text up to its first NUL, at most `hoechstens` characters.
std::string Kopie(std::string_view text, std::size_t hoechstens) { return std::string(OhneNul(text).substr(0, hoechstens)); }

constexpr std::size_t MeldungstextLaenge = 23;
constexpr std::string_view Zeilenende = "\r\n";

// The channels a line prints: n of its four, none for a count below 1.
std::size_t Kanaele(int n) {
    if (n < 0) return 0;
    return n > KanalAnzahl ? KanalAnzahl : static_cast<std::size_t>(n);
}

// The local calendar date of a stamp as DD.MM.YYYY; the day-change hour -1 never moves it.
std::string LokalesDatumLang(std::string_view stempel) { return DatumLang(ZeitstempelDatum(stempel, -1)); }

// Whether LokalesDatumLang of a stamp, taken apart in `t`, can be written from the parts:
// while they are a date of two-digit fields.
bool DatumAusTeilen(std::string_view stempel, const Zeitstempelteile& t) {
    const int jahr = t.Jahr % 100;
    return jahr >= 0 && t.Monat >= -1 && t.Monat <= 98 && t.Tag >= 0 && t.Tag <= 99 &&
           stempel.substr(0, 6) != "000000";
}

// Room for the ten characters of a date written from the parts.
constexpr std::size_t DatumRaum = 10;

// LokalesDatumLang written from the parts at z (DatumAusTeilen holds); returns the end.
char* LokalesDatumLangSchreiben(char* z, const Zeitstempelteile& t) {
    const int jahr = t.Jahr % 100;
    const std::size_t tag = static_cast<std::size_t>(t.Tag) * 2;
    const std::size_t monat = static_cast<std::size_t>(t.Monat + 1) * 2;
    const std::size_t jj = static_cast<std::size_t>(jahr) * 2;
    z[0] = zahl_kurz::ZifferPaare[tag];
    z[1] = zahl_kurz::ZifferPaare[tag + 1];
    z[2] = '.';
    z[3] = zahl_kurz::ZifferPaare[monat];
    z[4] = zahl_kurz::ZifferPaare[monat + 1];
    z[5] = '.';
    // The century as DatumLang reads it from the year's first digit.
    z[6] = jahr >= 90 ? '1' : '2';
    z[7] = jahr >= 90 ? '9' : '0';
    z[8] = zahl_kurz::ZifferPaare[jj];
    z[9] = zahl_kurz::ZifferPaare[jj + 1];
    return z + DatumRaum;
}

// LokalesDatumLang of a stamp, taken apart in `t`, appended: written from the parts where
// DatumAusTeilen allows it, else the way of LokalesDatumLang itself.
void LokalesDatumLangAnhaengen(std::string& aus, std::string_view stempel, const Zeitstempelteile& t) {
    if (!DatumAusTeilen(stempel, t)) {
        aus += LokalesDatumLang(stempel);
        return;
    }
    char datum[DatumRaum];
    aus.append(datum, static_cast<std::size_t>(LokalesDatumLangSchreiben(datum, t) - datum));
}

// "-%X " of a sub-code: the hex digits of a positive code written at once, any other the
// general way.
void UnterCodeAnhaengen(std::string& aus, int32_t code) {
    if (code <= 0) {
        aus += Format("-%X ", {code});
        return;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    aus += '-';
    const std::size_t anfang = aus.size();
    for (auto rest = static_cast<std::uint32_t>(code); rest > 0; rest /= 16) aus += Hex[rest % 16];
    std::reverse(aus.begin() + static_cast<std::ptrdiff_t>(anfang), aus.end());
    aus += ' ';
}

// DatumKurz of the stamp's local calendar date, of the stamp taken apart in `t`: written from
// the parts while they are a date of two-digit fields, else the way of ZeitstempelDatum.
void LokalesDatumKurzAnhaengen(std::string& aus, std::string_view stempel, const Zeitstempelteile& t) {
    if (!DatumAusTeilen(stempel, t) || t.Stunde < 0) {
        aus += DatumKurz(ZeitstempelDatum(stempel, -1));
        return;
    }
    GanzAnhaengen(aus, t.Tag, 2, '0');
    aus += '.';
    GanzAnhaengen(aus, t.Monat + 1, 2, '0');
    aus += '.';
    GanzAnhaengen(aus, t.Jahr % 100, 2, '0');
}

// Follows Vorheriger to the node read first.
template <typename Knoten>
Knoten* ErsterKnoten(Knoten* k) {
    while (k->Vorheriger()) k = k->Vorheriger();
    return k;
}

}  // namespace

struct Kettenpflege {
    // Deletes a chain along Vorheriger one node at a time: a logbook day can hold 10,000
    // entries, too many for a chain of destructors on the stack.
    template <typename Knoten>
    static void Loeschen(Knoten*& vorheriger) {
        Knoten* k = vorheriger;
        vorheriger = nullptr;
        while (k) {
            Knoten* weiter = k->vorheriger_;
            k->vorheriger_ = nullptr;
            k->naechster_ = nullptr;
            delete k;
            k = weiter;
        }
    }

    // A line holds nothing that needs its destructor but the chain on its link: the lines of a
    // chain go back to their memory one after the other without it, their links only read, or
    // all at once where the memory knows the chain.
    static void Loeschen(LastprofilZeile*& vorheriger) {
        LastprofilZeile* k = vorheriger;
        vorheriger = nullptr;
        if (k && gZeilenvorrat.KetteGeben(k)) return;
        while (k) {
            LastprofilZeile* weiter = k->vorheriger_;
            LastprofilZeile::operator delete(k);
            k = weiter;
        }
    }

    // A node that goes leaves its later neighbour without a link to it.
    template <typename Knoten>
    static void Abhaengen(Knoten* k) {
        if (k->naechster_ && k->naechster_->vorheriger_ == k) k->naechster_->vorheriger_ = nullptr;
    }
    static void Abhaengen(LastprofilZeile* k) {
        if (!k->naechster_ || k->naechster_->vorheriger_ != k) return;
        k->naechster_->vorheriger_ = nullptr;
        gZeilenvorrat.KettenGeaendert();
    }
};

std::string_view Zeilenstatustext(int index) { return Eintrag(Zeilenstatustexte, index); }
std::string_view Wertstatustext(int index) { return Eintrag(Wertstatustexte, index); }
std::string_view Meldungstabellentext(int nr) { return Eintrag(Meldungstabelle, nr); }

// ---- LastprofilZeile

Zeilenvorrat gZeilenvorrat;

Zeilenvorrat::~Zeilenvorrat() {
    for (auto& stueck : stuecke_) ASAN_UNPOISON_MEMORY_REGION(stueck.plaetze.get(), ProStueck * sizeof(Platz));
}

// A place given back, or the first of the next piece: the one kept after the piece in use, or
// a new one.
void* Zeilenvorrat::NehmenSonst() {
    ++lebend_;
    if (frei_) {
        Frei* f = frei_;
        ASAN_UNPOISON_MEMORY_REGION(f, sizeof(Platz));
        frei_ = f->weiter;
        return f;
    }
    if (naechster_ != ende_) {
        Platz* platz = naechster_++;
        ASAN_UNPOISON_MEMORY_REGION(platz, sizeof(Platz));
        return platz;
    }
    if (anfang_ && stueck_ + 1 < stuecke_.size()) {
        StueckNehmen(stueck_ + 1, 0);
    } else {
        stuecke_.push_back({std::make_unique_for_overwrite<Platz[]>(ProStueck),
                            std::make_unique_for_overwrite<std::uint16_t[]>(ProStueck)});
        ASAN_POISON_MEMORY_REGION(stuecke_.back().plaetze.get(), ProStueck * sizeof(Platz));
        StueckNehmen(stuecke_.size() - 1, 0);
    }
    Platz* platz = naechster_++;
    ASAN_UNPOISON_MEMORY_REGION(platz, sizeof(Platz));
    return platz;
}

// The place given back goes onto the list of free places; the last place taken, also the last
// of the piece before when the piece in use has none taken, is simply no longer taken, as the
// inline way does it.
void Zeilenvorrat::GebenSonst(void* knoten) {
    if (naechster_ == anfang_ && stueck_ > 0 && knoten == &stuecke_[stueck_ - 1].plaetze[ProStueck - 1]) {
        StueckNehmen(stueck_ - 1, ProStueck - 1);
    } else if (naechster_ != anfang_ && knoten == naechster_ - 1) {
        --naechster_;
    } else {
        WeiterVorholen(knoten);
        Frei* f = static_cast<Frei*>(knoten);
        f->weiter = frei_;
        frei_ = f;
    }
    ASAN_POISON_MEMORY_REGION(knoten, sizeof(Platz));
    if (--lebend_ == 0) Leeren();
}

void Zeilenvorrat::Verketten(const void* knoten, const void* vorher) {
    const auto adresse = reinterpret_cast<std::uintptr_t>(knoten);
    // The piece in use first, where nearly every line is built.
    if (ImStueck(stueck_, adresse)) {
        const std::size_t i = (adresse - Anfang(stueck_)) / sizeof(Platz);
        laeufe_[i] = Lauf(laeufe_, i, vorher, anfang_);
        return;
    }
    for (std::size_t p = 0; p < stuecke_.size(); ++p) {
        if (!ImStueck(p, adresse)) continue;
        const std::size_t i = (adresse - Anfang(p)) / sizeof(Platz);
        stuecke_[p].laeufe[i] = Lauf(stuecke_[p].laeufe.get(), i, vorher, stuecke_[p].plaetze.get());
        return;
    }
}

// The piece in use, of which the first `belegt` places are taken.
void Zeilenvorrat::StueckNehmen(std::size_t stueck, std::size_t belegt) {
    stueck_ = stueck;
    anfang_ = stuecke_[stueck].plaetze.get();
    naechster_ = anfang_ + belegt;
    ende_ = anfang_ + ProStueck;
    laeufe_ = stuecke_[stueck].laeufe.get();
}

// A place given back out of the order of taking: the places a few steps further on, the next
// to go as the lines were taken one after the other, are asked for ahead, as the link of each
// node is no longer in the cache.
void Zeilenvorrat::WeiterVorholen(const void* knoten) {
    const auto adresse = reinterpret_cast<std::uintptr_t>(knoten);
    if (!ImStueck(hinweis_, adresse)) {
        hinweis_ = 0;
        while (hinweis_ < stuecke_.size() && !ImStueck(hinweis_, adresse)) ++hinweis_;
        if (hinweis_ == stuecke_.size()) return;
    }
    const std::size_t platz = (adresse - Anfang(hinweis_)) / sizeof(Platz);
    if (platz >= Vorlauf) __builtin_prefetch(&stuecke_[hinweis_].plaetze[platz - Vorlauf]);
}

std::uintptr_t Zeilenvorrat::Anfang(std::size_t stueck) const {
    return reinterpret_cast<std::uintptr_t>(stuecke_[stueck].plaetze.get());
}

bool Zeilenvorrat::ImStueck(std::size_t stueck, std::uintptr_t adresse) const {
    return stueck < stuecke_.size() && adresse >= Anfang(stueck) &&
           adresse < Anfang(stueck) + ProStueck * sizeof(Platz);
}

// No node lives: all room is free again; pieces beyond Behalten go back.
void Zeilenvorrat::Leeren() {
    frei_ = nullptr;
    geaendert_ = false;
    const std::size_t bleiben = Behalten / (ProStueck * sizeof(Platz));
    for (std::size_t i = 0; i < stuecke_.size(); ++i) {
        if (i < bleiben) ASAN_POISON_MEMORY_REGION(stuecke_[i].plaetze.get(), ProStueck * sizeof(Platz));
        else ASAN_UNPOISON_MEMORY_REGION(stuecke_[i].plaetze.get(), ProStueck * sizeof(Platz));
    }
    if (stuecke_.size() > bleiben) stuecke_.resize(bleiben);
    if (stuecke_.empty()) {
        stueck_ = 0;
        anfang_ = naechster_ = ende_ = nullptr;
        laeufe_ = nullptr;
    } else {
        StueckNehmen(0, 0);
    }
}

LastprofilZeile::LastprofilZeile(LastprofilZeile* vorher, int32_t onr, std::string_view zeitstempel, int32_t status)
    : vorheriger_(vorher), Status(status), Onr(onr), Kanal{} {
    Zeitstempel = OhneNul(zeitstempel);
    if (vorher) vorher->naechster_ = this;
    gZeilenvorrat.Verketten(this, vorher);
}

LastprofilZeile::~LastprofilZeile() {
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

LastprofilZeile* LastprofilZeile::Erster() { return ErsterKnoten(this); }

void LastprofilZeile::KanalSetzen(int kanal, std::string_view wert, int32_t suffix, int32_t status) {
    if (kanal < 0 || kanal >= KanalAnzahl) return;
    KanalWert& k = Kanal[static_cast<std::size_t>(kanal)];
    k.Wert = OhneNul(wert);
    k.Suffix = suffix;
    k.Status = status;
}

// The start of a printout line: day and local time with the zone, line status and Onr.
static void ZeilenKopf(const LastprofilZeile& z, std::string& aus) {
    Zeitstempelteile t;
    ZeitstempelZerlegen(z.Zeitstempel, t);
    const auto zweistellig = [](int wert) { return wert >= 0 && wert <= 99; };
    if (zweistellig(t.Tag) && zweistellig(t.Stunde) && zweistellig(t.Minute) && zweistellig(t.Sekunde)) {
        // ZeitstempelKurz of the parts, written in place.
        GanzAnhaengen(aus, t.Tag, 2, '0');
        aus += '.';
        GanzAnhaengen(aus, t.Stunde, 2, '0');
        GanzAnhaengen(aus, t.Minute, 2, '0');
        GanzAnhaengen(aus, t.Sekunde, 2, '0');
        aus += Zonentext(t.Zone);
    } else {
        aus += ZeitstempelKurz(z.Zeitstempel);
    }
    aus += ' ';
    aus += Zeilenstatustext((z.Status >> 16) & 0x0F);
    GanzAnhaengen(aus, z.Onr, 5);
    aus += ' ';
}

void LastprofilZeile::AusgebenMarkiert(std::string& aus, int n, const unsigned char* marken) const {
    ZeilenKopf(*this, aus);
    const auto markiert = [marken](std::size_t i) { return marken && marken[i] != 0; };
    if (n == 1) {
        aus += Kanal[0].Wert;
        aus += markiert(0) ? '!' : ' ';
        aus += Wertstatustext(Kanal[0].Status & 0xFF);
    } else {
        for (std::size_t i = 0; i < Kanaele(n); ++i) {
            aus += Kanal[i].Wert;
            aus += (Kanal[i].Status & 0x1) == 0 ? '?' : (markiert(i) ? '!' : ' ');
            aus += "  ";
        }
    }
    aus += Zeilenende;
}

void LastprofilZeile::Ausgeben(std::string& aus, int n) const {
    ZeilenKopf(*this, aus);
    if (n == 1) {
        aus += Kanal[0].Wert;
        aus += ' ';
        aus += Wertstatustext(Kanal[0].Status & 0xFF);
    } else {
        for (std::size_t i = 0; i < Kanaele(n); ++i) {
            aus += Kanal[i].Wert;
            aus += (Kanal[i].Status & 0xFF) == 1 ? ' ' : '?';
            aus += "  ";
        }
    }
    aus += Zeilenende;
}

// A row of AusgebenExcel is laid out in room made ahead: the head's cells and, a channel at a
// time, the cells around its consumption, which the writer sets itself.
constexpr std::size_t ExcelKopfRaum = DatumRaum + 1 + GanzRaum(2) + 1 + GanzRaum(2) + 1 + 1 + GanzRaum(5);
constexpr std::size_t ExcelFlagsRaum = 2 + GanzRaum(0);

// "%02d" of a field of the parts at z; returns the end.
static char* ZweiStelligSchreiben(char* z, int wert) {
    if (wert < 0 || wert > 99) return GanzSchreiben(z, wert, 2, '0');
    z[0] = static_cast<char>('0' + wert / 10);
    z[1] = static_cast<char>('0' + wert % 10);
    return z + 2;
}

// The place of the first '.' in the text, text.size() when there is none: eight characters
// a step, as a word whose bytes that are '.' become 0 and are found by the borrow trick
// (the lowest flagged byte is always a true one).
static std::size_t PunktStelle(std::string_view text) {
    std::size_t i = 0;
    for (; std::endian::native == std::endian::little && i + 8 <= text.size(); i += 8) {
        const std::uint64_t treffer = wortweise::GleicheBytes(Wort(text.data() + i), wortweise::Einsen * '.');
        if (treffer != 0) return i + static_cast<std::size_t>(std::countr_zero(treffer)) / 8;
    }
    while (i < text.size() && text[i] != '.') ++i;
    return i;
}

// The text at z with its first '.' made ','; returns the end.
static char* MitKommaSchreiben(char* z, std::string_view text) {
    std::copy(text.begin(), text.end(), z);
    const std::size_t punkt = PunktStelle(text);
    if (punkt < text.size()) z[punkt] = ',';
    return z + text.size();
}

// "%05d" of the Onr at z; returns the end.
static char* OnrSchreiben(char* z, int32_t onr) {
    if (onr < 0 || onr > 99999) return GanzSchreiben(z, onr, 5, '0');
    const auto zahl = static_cast<std::uint32_t>(onr);
    const std::size_t vorn = (zahl / 100 % 100) * 2, hinten = (zahl % 100) * 2;
    z[0] = static_cast<char>('0' + zahl / 10000);
    z[1] = zahl_kurz::ZifferPaare[vorn];
    z[2] = zahl_kurz::ZifferPaare[vorn + 1];
    z[3] = zahl_kurz::ZifferPaare[hinten];
    z[4] = zahl_kurz::ZifferPaare[hinten + 1];
    return z + 5;
}

// Whether the stamp differs from the kept one in its hour and minute alone, the pairs at 6 and
// 8, which must be digits, as the kept stamp's other eight date and time characters are: the
// four read as one word, each a digit when its high half is 3 and stays 3 with 6 added.
static bool NurUhrzeitAnders(std::string_view stempel, const Tabellenkopf& kopf) {
    if (!kopf.Gueltig || stempel.size() != kopf.Stempel.size()) return false;
    constexpr std::uint64_t OhneStunde = ~(std::uint64_t{0xFFFF} << 48);  // bytes 6 and 7 off
    constexpr std::uint64_t OhneMinute = ~std::uint64_t{0xFFFFFF};       // the word from 7: bytes 7 to 9 off
    std::uint32_t uhrzeit = 0;
    std::memcpy(&uhrzeit, stempel.data() + 6, sizeof uhrzeit);
    return ((Wort(stempel.data()) ^ Wort(kopf.Stempel.data())) & OhneStunde) == 0 &&
           ((Wort(stempel.data() + 7) ^ Wort(kopf.Stempel.data() + 7)) & OhneMinute) == 0 &&
           (uhrzeit & 0xF0F0F0F0) == 0x30303030 && ((uhrzeit + 0x06060606) & 0xF0F0F0F0) == 0x30303030;
}

// The kept head with this row's hour, minute and Onr; false, and nothing changed, when the
// zone moves the new hour into another day than the kept one. An Onr one below the one
// before, as the rows mostly come, changes its last digit alone.
static bool KopfNachfuehren(std::string_view stempel, int32_t onr, Tabellenkopf& kopf) {
    if (stempel[6] != kopf.Stempel[6] || stempel[7] != kopf.Stempel[7]) {
        int stunde = 0, minute = 0;
        ZeitstempelUhrzeit(stempel, stunde, minute);
        // The zone's hours, less a day where it moves the time into another day: the same for
        // both, so both lie in the same local day.
        const auto versatz = [](std::string_view s, int lokal) { return lokal - ((s[6] - '0') * 10 + (s[7] - '0')); };
        const std::string_view gehalten(kopf.Stempel.data(), kopf.Stempel.size());
        if (stunde < 0 || stunde > 99 || versatz(stempel, stunde) != versatz(gehalten, kopf.Stunde)) return false;
        ZweiStelligSchreiben(&kopf.Text[11], stunde);
        kopf.Stunde = stunde;
        kopf.Stempel[6] = stempel[6];
        kopf.Stempel[7] = stempel[7];
    }
    kopf.Text[14] = stempel[8];
    kopf.Text[15] = stempel[9];
    if (onr == kopf.Onr) return true;
    char& letzte = kopf.Text[kopf.Laenge - 1];
    if (onr == kopf.Onr - 1 && letzte != '0') --letzte;
    else OnrSchreiben(&kopf.Text[kopf.Laenge - 5], onr);
    kopf.Onr = onr;
    return true;
}

// The head of a row: local date, time, zone and Onr.
static void ExcelKopf(const LastprofilZeile& z, Zahlenschreiber& aus, Tabellenkopf& kopf) {
    const std::string_view stempel = z.Zeitstempel;
    const bool onrFuenfstellig = z.Onr >= 0 && z.Onr <= 99999;
    if (std::endian::native == std::endian::little && onrFuenfstellig && NurUhrzeitAnders(stempel, kopf) &&
        KopfNachfuehren(stempel, z.Onr, kopf)) {
        char* const anfang = aus.Raum(Tabellenkopf::Raum);
        std::memcpy(anfang, kopf.Text.data(), Tabellenkopf::Raum);
        aus.Weiter(kopf.Laenge);
        return;
    }
    Zeitstempelteile t;
    ZeitstempelZerlegen(stempel, t);
    const bool datumAusTeilen = DatumAusTeilen(stempel, t);
    if (!datumAusTeilen) aus.Text(LokalesDatumLang(stempel));
    const std::string_view zone = Zonentext(t.Zone);
    char* const anfang = aus.Raum(ExcelKopfRaum + zone.size());
    char* p = anfang;
    if (datumAusTeilen) p = LokalesDatumLangSchreiben(p, t);
    *p++ = '\t';
    p = ZweiStelligSchreiben(p, t.Stunde);
    *p++ = ':';
    // A head of the usual widths is kept for the rows after.
    const bool ueblich = datumAusTeilen && p - anfang == 14 && stempel.size() == kopf.Stempel.size() &&
                         ZwoelfZiffern(stempel) && onrFuenfstellig;
    p = ZweiStelligSchreiben(p, t.Minute);
    *p++ = '\t';
    p = std::copy(zone.begin(), zone.end(), p);
    *p++ = '\t';
    p = OnrSchreiben(p, z.Onr);
    const auto laenge = static_cast<std::size_t>(p - anfang);
    kopf.Gueltig = ueblich && laenge <= Tabellenkopf::Raum;
    if (kopf.Gueltig) {
        kopf.Text.fill(' ');
        std::copy(anfang, p, kopf.Text.begin());
        kopf.Laenge = laenge;
        kopf.Stunde = t.Stunde;
        kopf.Onr = z.Onr;
        std::copy(stempel.begin(), stempel.end(), kopf.Stempel.begin());
    }
    aus.Weiter(laenge);
}

void Verbrauchstexte::Neu(Zahlenschreiber& aus, int stellen, double wert, Eintrag& e) {
    const std::size_t vorher = aus.Laenge();
    VerbrauchMitKommaAnhaengen(aus, stellen, wert);
    const std::size_t laenge = aus.Laenge() - vorher;
    if (laenge > e.text.size()) return;
    const char* const ende = aus.Raum(0);
    e.text.fill(' ');
    std::copy(ende - laenge, ende, e.text.begin());
    e.laenge = laenge;
    e.bits = std::bit_cast<std::uint64_t>(wert);
    e.stellen = stellen;
}

inline std::size_t Verbrauchstexte::Platz(int stellen, std::uint64_t bits) {
    return ((bits * 0x9E3779B97F4A7C15ULL) >> 58 ^ static_cast<unsigned>(stellen)) % std::tuple_size_v<decltype(eintraege_)>;
}

inline char* Verbrauchstexte::Schreiben(char* z, int stellen, double wert) const {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    const Eintrag& e = eintraege_[Platz(stellen, bits)];
    if (e.stellen != stellen || e.bits != bits || stellen < 0) return nullptr;
    std::memcpy(z, e.text.data(), e.text.size());
    return z + e.laenge;
}

void Verbrauchstexte::Anhaengen(Zahlenschreiber& aus, int stellen, double wert) {
    char* const z = aus.Raum(Raum);
    if (const char* ende = Schreiben(z, stellen, wert)) {
        aus.Weiter(static_cast<std::size_t>(ende - z));
        return;
    }
    Neu(aus, stellen, wert, eintraege_[Platz(stellen, std::bit_cast<std::uint64_t>(wert))]);
}

// The flags' cell of a computed channel between its tabs at p; returns the end. Flags of one
// digit, as nearly all are, without the integer writer.
static char* FlagsSchreiben(char* p, const KanalWert& k) {
    *p++ = '\t';
    if (k.Flags >= 0 && k.Flags <= 9) *p++ = static_cast<char>('0' + k.Flags);
    else p = GanzSchreiben(p, k.Flags);
    *p++ = '\t';
    return p;
}

// The three cells of a computed channel: flags, consumption and, with `summe`, the day sum.
// A consumption the run has written before is copied with the cells around it in one room.
static void ExcelKanal(const KanalWert& k, const KanalSumme* summe, Zahlenschreiber& aus,
                       Verbrauchstexte& verbrauchstexte) {
    const bool mitSumme = summe && summe->Gesetzt && summe->Status < 8;
    const std::size_t summenRaum = mitSumme ? summe->Text.size() : 0;
    char* const anfang = aus.Raum(ExcelFlagsRaum + Verbrauchstexte::Raum + 1 + summenRaum);
    char* p = FlagsSchreiben(anfang, k);
    if (!k.Verbrauch.Leer()) {
        char* const ende = verbrauchstexte.Schreiben(p, k.Verbrauch.Stellen(), k.Verbrauch.Wert());
        if (!ende) {
            // Not written before: by the formatter, in a room of its own.
            aus.Weiter(static_cast<std::size_t>(p - anfang));
            verbrauchstexte.Anhaengen(aus, k.Verbrauch.Stellen(), k.Verbrauch.Wert());
            char* const zelle = aus.Raum(1 + summenRaum);
            zelle[0] = '\t';
            if (mitSumme) MitKommaSchreiben(zelle + 1, summe->Text);
            aus.Weiter(1 + summenRaum);
            return;
        }
        p = ende;
    }
    *p++ = '\t';
    if (mitSumme) p = MitKommaSchreiben(p, summe->Text);
    aus.Weiter(static_cast<std::size_t>(p - anfang));
}

// The three cells of a channel that is not computed.
static char* LeereZellen(char* p) {
    p[0] = p[1] = p[2] = '\t';
    return p + 3;
}

// The channels of a day-change row, whose computed channels carry the day sum, and its end.
static void SummenKanaele(const LastprofilZeile& z, std::size_t kanaele,
                          const std::array<KanalSumme, KanalAnzahl>& summen, Zahlenschreiber& aus,
                          Verbrauchstexte& verbrauchstexte) {
    for (std::size_t i = 0; i < kanaele; ++i) {
        const KanalWert& k = z.Kanal[i];
        if (k.Berechnet) {
            ExcelKanal(k, &summen[i], aus, verbrauchstexte);
        } else {
            LeereZellen(aus.Raum(3));
            aus.Weiter(3);
        }
    }
    char* const ende = aus.Raum(Zeilenende.size());
    std::copy(Zeilenende.begin(), Zeilenende.end(), ende);
    aus.Weiter(Zeilenende.size());
}

// The channels of any other row and its end, in one room: a consumption the run has not
// written before takes the formatter's way, and the rest of the row a room anew.
static void ZeilenKanaele(const LastprofilZeile& z, std::size_t kanaele, Zahlenschreiber& aus,
                          Verbrauchstexte& verbrauchstexte) {
    constexpr std::size_t ZeilenRaum =
        KanalAnzahl * (ExcelFlagsRaum + Verbrauchstexte::Raum + 1) + Zeilenende.size();
    char* anfang = aus.Raum(ZeilenRaum);
    char* p = anfang;
    for (std::size_t i = 0; i < kanaele; ++i) {
        const KanalWert& k = z.Kanal[i];
        if (!k.Berechnet) {
            p = LeereZellen(p);
            continue;
        }
        p = FlagsSchreiben(p, k);
        if (!k.Verbrauch.Leer()) {
            char* const ende = verbrauchstexte.Schreiben(p, k.Verbrauch.Stellen(), k.Verbrauch.Wert());
            if (ende) {
                p = ende;
            } else {
                aus.Weiter(static_cast<std::size_t>(p - anfang));
                verbrauchstexte.Anhaengen(aus, k.Verbrauch.Stellen(), k.Verbrauch.Wert());
                anfang = p = aus.Raum(ZeilenRaum);
            }
        }
        *p++ = '\t';
    }
    p = std::copy(Zeilenende.begin(), Zeilenende.end(), p);
    aus.Weiter(static_cast<std::size_t>(p - anfang));
}

// The row of AusgebenExcel; with `summen` the day-change row of AusgebenExcelMehr.
static void ExcelZeile(const LastprofilZeile& z, Zahlenschreiber& aus, int n,
                       const std::array<KanalSumme, KanalAnzahl>* summen, Tabellenkopf& kopf) {
    ExcelKopf(z, aus, kopf);
    if (summen) SummenKanaele(z, Kanaele(n), *summen, aus, kopf.Verbrauch);
    else ZeilenKanaele(z, Kanaele(n), aus, kopf.Verbrauch);
}

void LastprofilZeile::AusgebenExcel(Zahlenschreiber& aus, int n, Tabellenkopf& kopf) const {
    if (Art() != 1) return;
    ExcelZeile(*this, aus, n, nullptr, kopf);
}

void LastprofilZeile::AusgebenExcelMehr(Zahlenschreiber& aus, int n,
                                        const std::array<KanalSumme, KanalAnzahl>& summen,
                                        Tabellenkopf& kopf) const {
    if (Art() != 1) return;
    ExcelZeile(*this, aus, n, (Status & 0x1000) != 0 ? &summen : nullptr, kopf);
}

void LastprofilZeile::AusgebenExcel(std::string& aus, int n) const {
    Zahlenschreiber schreiber(aus);
    Tabellenkopf kopf;
    AusgebenExcel(schreiber, n, kopf);
}

void LastprofilZeile::AusgebenExcelMehr(std::string& aus, int n,
                                        const std::array<KanalSumme, KanalAnzahl>& summen) const {
    Zahlenschreiber schreiber(aus);
    Tabellenkopf kopf;
    AusgebenExcelMehr(schreiber, n, summen, kopf);
}

std::string Verbrauchszahl::Text() const { return Leer() ? std::string() : VerbrauchText(Stellen(), Wert()); }

// ---- LogbuchEintrag

LogbuchEintrag::LogbuchEintrag(LogbuchEintrag* vorher, int32_t onr, std::string_view zeitstempel, char buchstabe,
                               int32_t nr)
    : Onr(onr), Nr(nr), Buchstabe(buchstabe), vorheriger_(vorher) {
    Zeitstempel = OhneNul(zeitstempel);
    if (vorher) vorher->naechster_ = this;
}

LogbuchEintrag::~LogbuchEintrag() {
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

LogbuchEintrag* LogbuchEintrag::Erster() { return ErsterKnoten(this); }

void LogbuchEintrag::TexteSetzen(int32_t mwOnr, int32_t unterCode, std::string_view text) {
    MwOnr = mwOnr;
    UnterCode = unterCode;
    Meldungstext = Kopie(text, MeldungstextLaenge);
}

void LogbuchEintrag::Ausgeben(std::string& aus) const {
    Zeitstempelteile t;
    ZeitstempelZerlegen(Zeitstempel, t);
    LokalesDatumKurzAnhaengen(aus, Zeitstempel, t);
    aus += ' ';
    ZeitAnhaengen(aus, t, ' ');
    aus += "  ";
    aus += Buchstabe;
    GanzAnhaengen(aus, Onr, 4, '0');
    aus += "  ";
    if (MwOnr < 0) {
        aus += "  -   ";
    } else {
        GanzAnhaengen(aus, MwOnr, 5, '0');
        aus += ' ';
    }
    GanzAnhaengen(aus, Nr, 3, ' ');
    if (UnterCode != 0) UnterCodeAnhaengen(aus, UnterCode);
    else aus += "   ";
    aus += Meldungstabellentext(Nr);
    aus += ' ';
    aus += Meldungstext;
    aus += Zeilenende;
}

void LogbuchEintrag::AusgebenExcel(std::string& aus) const {
    Zeitstempelteile t;
    ZeitstempelZerlegen(Zeitstempel, t);
    LokalesDatumLangAnhaengen(aus, Zeitstempel, t);
    aus += '\t';
    ZeitAnhaengen(aus, t, '\t');
    aus += '\t';
    aus += Buchstabe;
    GanzAnhaengen(aus, Onr, 4, '0');
    aus += '\t';
    if (MwOnr >= 0) GanzAnhaengen(aus, MwOnr, 5, '0');
    aus += '\t';
    GanzAnhaengen(aus, Nr, 3);
    aus += '\t';
    if (UnterCode != 0) aus += Format("%X", {UnterCode});
    aus += '\t';
    aus += Meldungstabellentext(Nr);
    aus += '\t';
    aus += Meldungstext;
    aus += Zeilenende;
}

// ---- KanalTag

KanalTag::KanalTag(KanalTag* vorher, std::string_view datum)
    : Datum(Kopie(datum, std::string_view::npos)), WochentagNr(Wochentag(Datum)), vorheriger_(vorher) {
    if (vorher) vorher->naechster_ = this;
}

KanalTag::~KanalTag() {
    // The lines from the one read last on, so that they go in the reverse order of their
    // taking; a delete of that line would give it back after all the others.
    if (Zeilen) Kettenpflege::Abhaengen(Zeilen);
    Kettenpflege::Loeschen(Zeilen);
    delete Logbuch;
    Kettenpflege::Abhaengen(this);
    Kettenpflege::Loeschen(vorheriger_);
}

KanalTag* KanalTag::Erster() { return ErsterKnoten(this); }

KanalTag* KanalTag::Suchen(std::string_view datum) {
    const std::string_view gesucht = datum.substr(0, datum.find('\0'));
    for (KanalTag* t = this; t; t = t->vorheriger_) {
        if (t->Datum == gesucht) return t;
    }
    return nullptr;
}

}  // namespace vako::asw
