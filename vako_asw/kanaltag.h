// The day list of Vako_Asw: gas days (KanalTag), their load-profile lines (LastprofilZeile) and
// logbook entries (LogbuchEintrag) with short texts held in the nodes (Festtext), and print methods.
// Built by the block readers, filled by the evaluation, printed by the tables and printouts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "telegrammdaten.h"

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
    std::array<KanalWert, KanalAnzahl> Kanal{};
};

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
