// The day list of Vako_Asw: gas days (KanalTag), their load-profile lines (LastprofilZeile) and
// logbook entries (LogbuchEintrag) with short texts held in the nodes (Festtext), the memory of
// the lines (Zeilenvorrat), and print methods. Built by the block readers, filled by the
// evaluation, printed by the tables and printouts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "telegrammdaten.h"

// The sanitizer build learns which places of the line nodes' memory are free, so that a node
// used after its delete is found there as with any other memory; elsewhere this costs nothing.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(stelle, groesse) ((void)(stelle), (void)(groesse))
#define ASAN_UNPOISON_MEMORY_REGION(stelle, groesse) ((void)(stelle), (void)(groesse))
#endif

namespace vako {
class Zahlenschreiber;
}

namespace vako::asw {

// A text of at most N characters kept in the node itself, with no allocation of its own;
// shown as a std::string_view. A longer text is cut to N, as the field holds no more.
template <std::size_t N>
class Festtext {
public:
    static_assert(N < 256, "the length is kept in one byte");
    // Only the length is set: the characters behind it are never read, and a node with its
    // texts is built once for every line read.
    Festtext() {}
    Festtext& operator=(std::string_view text) {
        // One copy of the counted bytes: a loop over the bytes would read the length back after
        // every byte it stores, as a char may alias it. A text that fills the field, as a time
        // stamp does, is copied as a constant size, with no call.
        if (text.size() >= N) {
            std::memcpy(zeichen_.data(), text.data(), N);
            laenge_ = static_cast<unsigned char>(N);
            return *this;
        }
        std::copy_n(text.data(), text.size(), zeichen_.data());
        laenge_ = static_cast<unsigned char>(text.size());
        return *this;
    }
    static constexpr std::size_t Raum = N;
    // The text written in place by `schreiben(char* platz)`, which writes at most N characters
    // and returns how many: no area in between to copy from.
    template <typename Schreiber>
    void Schreiben(Schreiber schreiben) {
        laenge_ = static_cast<unsigned char>(schreiben(zeichen_.data()));
    }
    operator std::string_view() const { return {zeichen_.data(), laenge_}; }
    const char* data() const { return zeichen_.data(); }
    std::size_t size() const { return laenge_; }
    bool empty() const { return laenge_ == 0; }
    const char* begin() const { return zeichen_.data(); }
    const char* end() const { return zeichen_.data() + laenge_; }
    char operator[](std::size_t i) const { return zeichen_[i]; }
    std::string_view substr(std::size_t ab, std::size_t n = std::string_view::npos) const {
        return std::string_view(*this).substr(ab, n);
    }
    std::size_t find(char c, std::size_t ab = 0) const { return std::string_view(*this).find(c, ab); }
    friend bool operator==(const Festtext& a, std::string_view b) { return std::string_view(a) == b; }

private:
    std::array<char, N> zeichen_;
    unsigned char laenge_ = 0;
};

// Links of all three node kinds: Vorheriger leads to the node read just before (the
// next later one, as telegrams list newest first), Naechster to the node read just after.
// A node owns the node on its Vorheriger link; deleting the held node (the one read
// last, the oldest) deletes the whole list.

// The consumption sum of one channel over a day or a month.
struct KanalSumme {
    int32_t Gesetzt = 0;  // 1 once the evaluation has dealt with the channel
    int32_t Status = 0;   // Verbrauchsstatus flags of the sum
    std::string Text;     // "%9.*f" with a decimal point; empty while Status >= 0x80
};

// The consumption of a line's channel, kept as its number and decimals: its text "%9.*f"
// (with a decimal point) is made only where a table shows it, straight into the table.
// Kept in nine bytes of no alignment, so that a channel of a line takes 40 bytes: every walk
// along the lines loads all of them.
class Verbrauchszahl {
public:
    void Setzen(int stellen, double wert) {
        stellen_ = static_cast<signed char>(stellen);
        std::memcpy(wert_, &wert, sizeof wert);
    }
    void Leeren() { stellen_ = -1; }
    bool Leer() const { return stellen_ < 0; }
    double Wert() const {
        double wert = 0.0;
        std::memcpy(&wert, wert_, sizeof wert);
        return wert;
    }
    int Stellen() const { return stellen_; }  // decimals; -1 = no text
    std::string Text() const;  // "" while Leer

private:
    signed char stellen_ = -1;  // -1 = no text (not computed, or Flags >= 0x80)
    unsigned char wert_[sizeof(double)] = {};
};

// One channel of a load-profile line. The numbers are as narrow as their values allow, in
// an order that leaves no gaps.
struct KanalWert {
    Festtext<23> Wert;        // register reading as read, right-aligned in 9; the readers take 23 at most
    uint16_t Status = 0;      // the channel's four hex status digits
    int16_t Suffix = 0;       // letter behind the number: 'a' = 1 ... 27; 0 = none; below 0 for a byte below 'a'
    int16_t Flags = 0;        // Verbrauchsstatus flags of the consumption (at most 0x8F)
    uint8_t Berechnet = 0;    // 1 when a consumption was computed for this line
    Verbrauchszahl Verbrauch;
};
static_assert(sizeof(KanalWert) == 40, "a channel of a line in 40 bytes");

// The consumption cells of one table's run, by the value's bits and decimals: consumptions
// repeat often, and a repeated one is copied from here instead of being formatted again.
// Held by the run (Tabellenkopf), so nothing carries over to another job.
class Verbrauchstexte {
public:
    // The text "%9.*f" of the value with its first '.' made ',', written through `aus`.
    void Anhaengen(Zahlenschreiber& aus, int stellen, double wert);
    static constexpr std::size_t Raum = 16;
    // That text written at z when it is kept, as Raum characters blank-padded: the end of its
    // own characters; nullptr when it is not kept.
    char* Schreiben(char* z, int stellen, double wert) const;

private:
    struct Eintrag;
    // The text of a value not kept in its entry: formatted, and kept there when it fits.
    static void Neu(Zahlenschreiber& aus, int stellen, double wert, Eintrag& e);
    static std::size_t Platz(int stellen, std::uint64_t bits);

    // A text of up to 16 characters, as nearly all are, blank-padded to 16: it is copied as
    // that constant size into the writer's spare room, which is blanks.
    struct Eintrag {
        std::uint64_t bits = 0;
        int stellen = -1;  // -1: none kept here
        std::size_t laenge = 0;
        std::array<char, Raum> text{};
    };
    std::array<Eintrag, 64> eintraege_;
};

// What one table's run carries from row to row: the head cells of the row written last (date,
// time, zone and Onr), which the next row, whose stamp differs from it in the hour and minute
// alone, as it mostly does, takes over with its own time and Onr instead of taking its stamp
// apart; and the consumption cells written so far (kanaltag.cpp).
struct Tabellenkopf {
    static constexpr std::size_t Raum = 32;
    bool Gueltig = false;
    std::array<char, 15> Stempel{};
    // "DD.MM.YYYY\tHH:MM\tZone\tOnr" of the row written last, blank-padded to be copied as the
    // constant size; the minute at 14, the Onr's five digits end the text.
    std::array<char, Raum> Text{};
    std::size_t Laenge = 0;
    int Stunde = 0;  // the local hour in Text
    int32_t Onr = 0;
    Verbrauchstexte Verbrauch;
};

// Deletes and unlinks the chains of all three node kinds (kanaltag.cpp).
struct Kettenpflege;

class LastprofilZeile {
    // The links first, beside the status word: a walk along the lines reads these and one
    // channel, and finds them in one cache line.
    friend class KanalTag;
    friend struct Kettenpflege;
    LastprofilZeile* vorheriger_ = nullptr;
    LastprofilZeile* naechster_ = nullptr;

public:
    LastprofilZeile(LastprofilZeile* vorher, int32_t onr, std::string_view zeitstempel, int32_t status);
    // A stamp of the field's full width that holds no NUL, as a reader that checked its bytes
    // shows it: taken as it is.
    struct VollerStempel {
        const char* zeichen;
    };
    // new LastprofilZeile(vorher, onr, stempel, status) of such a stamp, all of it inline, as a
    // reader makes one for every line.
    static LastprofilZeile* Anhaengen(LastprofilZeile* vorher, int32_t onr, VollerStempel stempel, int32_t status);
    ~LastprofilZeile();  // deletes the chain on its Vorheriger link
    LastprofilZeile(const LastprofilZeile&) = delete;
    LastprofilZeile& operator=(const LastprofilZeile&) = delete;
    // Line nodes come from memory that the library keeps from job to job (kanaltag.cpp).
    static void* operator new(std::size_t groesse);
    static void operator delete(void* knoten) noexcept;

    void KanalSetzen(int kanal, std::string_view wert, int32_t suffix, int32_t status);

    LastprofilZeile* Vorheriger() const { return vorheriger_; }
    LastprofilZeile* Naechster() const { return naechster_; }
    LastprofilZeile* Erster();

    // The print methods append their line, closed by CR LF, to `aus`.
    // marken: one byte per channel (n of them), not 0 = irregular value.
    void AusgebenMarkiert(std::string& aus, int n, const unsigned char* marken) const;
    void Ausgeben(std::string& aus, int n) const;
    void AusgebenExcel(std::string& aus, int n) const;
    void AusgebenExcelMehr(std::string& aus, int n, const std::array<KanalSumme, KanalAnzahl>& summen) const;
    // The same rows onto a table written through `aus`, as a whole table is made; `kopf`
    // carries the head cells from row to row.
    void AusgebenExcel(Zahlenschreiber& aus, int n, Tabellenkopf& kopf) const;
    void AusgebenExcelMehr(Zahlenschreiber& aus, int n, const std::array<KanalSumme, KanalAnzahl>& summen,
                           Tabellenkopf& kopf) const;

    int32_t Art() const { return Status & 0xFF; }  // entry kind: low byte of the status word

    int32_t Status = 0;       // bits 0-15 hex status, 16-19 status digit
    int32_t Onr = 0;
    Festtext<15> Zeitstempel;
    // Cleared whole by the public constructor; Anhaengen sets only the members' own first values,
    // as the characters of a text behind its length are never read.
    std::array<KanalWert, KanalAnzahl> Kanal;

private:
    // The line of Anhaengen, built at the place its memory has noted it for.
    LastprofilZeile(LastprofilZeile* vorher, int32_t onr, VollerStempel stempel, int32_t status) noexcept;
};

// The memory of the line nodes. A year of lines takes some 20 MB, and memory the process gets
// fresh costs a fault on every page it first touches: far more than reading the lines. So
// the pieces stay with the library when the last node of a job goes, up to Behalten bytes,
// and the next job's nodes take the same pages again. Only memory is kept: every node is
// built anew. The usual taking and giving back are inline, as they come once for every line.
class Zeilenvorrat {
public:
    Zeilenvorrat() = default;
    Zeilenvorrat(const Zeilenvorrat&) = delete;
    Zeilenvorrat& operator=(const Zeilenvorrat&) = delete;
    ~Zeilenvorrat();

    // The next place of the piece in use, while none lies given back in between.
    void* Nehmen() {
        if (frei_ != nullptr || naechster_ == ende_) return NehmenSonst();
        ++lebend_;
        Platz* platz = naechster_++;
        ASAN_UNPOISON_MEMORY_REGION(platz, sizeof(Platz));
        return platz;
    }
    // Nehmen for a line that is built there with the link `vorher`, noted as Verketten notes it.
    void* NehmenVerkettet(const void* vorher) {
        if (frei_ != nullptr || naechster_ == ende_) {
            void* platz = NehmenSonst();
            Verketten(platz, vorher);
            return platz;
        }
        const auto i = static_cast<std::size_t>(naechster_ - anfang_);
        laeufe_[i] = Lauf(laeufe_, i, vorher, anfang_);
        ++lebend_;
        Platz* platz = naechster_++;
        ASAN_UNPOISON_MEMORY_REGION(platz, sizeof(Platz));
        // The places a few lines on are asked for ahead: a line is written whole into memory that
        // is mostly no longer in the cache.
        if (ende_ - naechster_ > static_cast<std::ptrdiff_t>(Vorlauf)) {
            const char* voraus = reinterpret_cast<const char*>(naechster_ + Vorlauf);
            __builtin_prefetch(voraus, 1);
            __builtin_prefetch(voraus + 64, 1);
            __builtin_prefetch(voraus + 128, 1);
            __builtin_prefetch(voraus + 192, 1);
        }
        return platz;
    }
    // A line built at `knoten` with the link `vorher`: whether it continues the chain of the
    // place below it, noted for KetteGeben. Nothing is noted for a line outside this memory.
    void Verketten(const void* knoten, const void* vorher);
    // A link that no longer leads where its line was built with: the chains noted before may
    // no longer hold, and go the way of one line at a time up to the next empty memory.
    void KettenGeaendert() { geaendert_ = true; }
    // The chain of lines from `letzte`, the place taken last, along the links, given back at once
    // when it is noted as one whole: true then. The lines of a day are taken one after the other
    // and go together, and their memory is then not read at all.
    bool KetteGeben(const void* letzte) {
        if (geaendert_ || naechster_ == anfang_ || letzte != naechster_ - 1) return false;
        const std::size_t n = laeufe_[naechster_ - 1 - anfang_];
        if (n == 0 || n > lebend_) return false;
        naechster_ -= n;
        ASAN_POISON_MEMORY_REGION(naechster_, n * sizeof(Platz));
        lebend_ -= n;
        if (lebend_ == 0) Leeren();
        return true;
    }
    // A day list is deleted along its links, from the line read last on: the lines go in the
    // reverse order of their taking. The place taken last is simply no longer taken, nothing
    // written into it; the places below it stay taken or on the list of free places.
    void Geben(void* knoten) {
        if (naechster_ == anfang_ || knoten != naechster_ - 1 || lebend_ == 1) {
            GebenSonst(knoten);
            return;
        }
        --lebend_;
        --naechster_;
        ASAN_POISON_MEMORY_REGION(naechster_, sizeof(Platz));
        // The place below goes next, and its link is no longer in the cache.
        if (naechster_ - anfang_ >= static_cast<std::ptrdiff_t>(Vorlauf)) __builtin_prefetch(naechster_ - Vorlauf);
    }

private:
    struct Frei {
        Frei* weiter;
    };
    struct alignas(LastprofilZeile) Platz {
        unsigned char bytes[sizeof(LastprofilZeile)];
    };
    static constexpr std::size_t ProStueck = (std::size_t{1} << 20) / sizeof(Platz);
    static constexpr std::size_t Behalten = std::size_t{32} << 20;
    static constexpr std::size_t Vorlauf = 16;

    // The places of one piece; per place, how many places up to it hold a chain of lines built
    // one after the other, each linked to the place below it and the first to none: 0 where
    // that is not so. Only the entry of a place that holds a line counts.
    struct Stueck {
        std::unique_ptr<Platz[]> plaetze;
        std::unique_ptr<std::uint16_t[]> laeufe;
    };
    static_assert(ProStueck < 65535, "a chain's length in a piece fits its entry");
    // The entry of place i of a piece whose line was built with the link `vorher`.
    static std::uint16_t Lauf(const std::uint16_t* laeufe, std::size_t i, const void* vorher, const Platz* plaetze) {
        if (vorher == nullptr) return 1;
        if (i == 0 || vorher != plaetze + i - 1 || laeufe[i - 1] == 0) return 0;
        return static_cast<std::uint16_t>(laeufe[i - 1] + 1);
    }

    void* NehmenSonst();
    void GebenSonst(void* knoten);
    void StueckNehmen(std::size_t stueck, std::size_t belegt);
    void WeiterVorholen(const void* knoten);
    std::uintptr_t Anfang(std::size_t stueck) const;
    bool ImStueck(std::size_t stueck, std::uintptr_t adresse) const;
    void Leeren();

    std::vector<Stueck> stuecke_;
    std::size_t stueck_ = 0;      // the piece taken from
    // Of that piece: its places, and the first of them not taken yet (all null before the first);
    // its chains' entries.
    Platz* anfang_ = nullptr;
    Platz* naechster_ = nullptr;
    Platz* ende_ = nullptr;
    std::uint16_t* laeufe_ = nullptr;
    bool geaendert_ = false;      // a link of a line was cut since the memory was last empty
    Frei* frei_ = nullptr;        // places given back while nodes live
    std::size_t hinweis_ = 0;     // the piece of the place given back last
    std::size_t lebend_ = 0;
};
extern Zeilenvorrat gZeilenvorrat;

inline void* LastprofilZeile::operator new(std::size_t) { return gZeilenvorrat.Nehmen(); }

inline void LastprofilZeile::operator delete(void* knoten) noexcept {
    if (knoten) gZeilenvorrat.Geben(knoten);
}

inline LastprofilZeile::LastprofilZeile(LastprofilZeile* vorher, int32_t onr, VollerStempel stempel,
                                        int32_t status) noexcept
    : vorheriger_(vorher), Status(status), Onr(onr) {
    Zeitstempel = std::string_view(stempel.zeichen, decltype(Zeitstempel)::Raum);
    if (vorher) vorher->naechster_ = this;
}

inline LastprofilZeile* LastprofilZeile::Anhaengen(LastprofilZeile* vorher, int32_t onr, VollerStempel stempel,
                                                   int32_t status) {
    return ::new (gZeilenvorrat.NehmenVerkettet(vorher)) LastprofilZeile(vorher, onr, stempel, status);
}

class LogbuchEintrag {
public:
    LogbuchEintrag(LogbuchEintrag* vorher, int32_t onr, std::string_view zeitstempel, char buchstabe, int32_t nr);
    ~LogbuchEintrag();  // deletes the chain on its Vorheriger link
    LogbuchEintrag(const LogbuchEintrag&) = delete;
    LogbuchEintrag& operator=(const LogbuchEintrag&) = delete;

    // Sets MwOnr and the sub-code; keeps at most 23 characters of the text.
    void TexteSetzen(int32_t mwOnr, int32_t unterCode, std::string_view text);

    LogbuchEintrag* Vorheriger() const { return vorheriger_; }
    LogbuchEintrag* Naechster() const { return naechster_; }
    LogbuchEintrag* Erster();

    // One printout line / one table row, closed by CR LF, appended to `aus`.
    void Ausgeben(std::string& aus) const;
    void AusgebenExcel(std::string& aus) const;

    int32_t Onr = 0;
    Festtext<15> Zeitstempel;
    int32_t Nr = 0;           // event number, index of the message table
    int32_t UnterCode = 0;
    int32_t MwOnr = 0;        // -1 = none
    std::string Meldungstext; // at most 23
    char Buchstabe = ' ';

private:
    friend class KanalTag;
    friend struct Kettenpflege;
    LogbuchEintrag* vorheriger_ = nullptr;
    LogbuchEintrag* naechster_ = nullptr;
};

class KanalTag {
public:
    KanalTag(KanalTag* vorher, std::string_view datum);
    ~KanalTag();  // deletes its lines, its logbook entries and the chain on its Vorheriger link
    KanalTag(const KanalTag&) = delete;
    KanalTag& operator=(const KanalTag&) = delete;

    KanalTag* Vorheriger() const { return vorheriger_; }
    KanalTag* Naechster() const { return naechster_; }
    KanalTag* Erster();
    // The first day, from this one on along Vorheriger, whose date equals `datum`.
    KanalTag* Suchen(std::string_view datum);

    std::string Datum;            // YY-MM-DD
    int32_t WochentagNr = 0;      // 1 = Monday .. 7 = Sunday, 0 = not convertible
    LastprofilZeile* Zeilen = nullptr;   // the day's line read last (its oldest); owned
    std::array<KanalSumme, KanalAnzahl> Summen{};
    LogbuchEintrag* Logbuch = nullptr;   // the day's entry read last (its oldest); owned

private:
    friend struct Kettenpflege;
    KanalTag* vorheriger_ = nullptr;
    KanalTag* naechster_ = nullptr;
};

// The text tables of the print methods; an index outside a table gives its last entry.
std::string_view Zeilenstatustext(int index);  // bits 16-19 of a line's status word
std::string_view Wertstatustext(int index);    // low byte of a channel status word
std::string_view Meldungstabellentext(int nr);  // event number, 4 characters

}  // namespace vako::asw
