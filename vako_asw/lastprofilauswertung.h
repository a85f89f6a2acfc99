// The load-profile evaluation of Vako_Asw: consumptions with their status flags from the
// register readings of every channel, day sums, month rows and the lookups of a stamp's
// month row and billing period. Used by the tables and the printouts.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "kanaltag.h"
#include "wortweise.h"
#include "zahltext.h"

namespace vako::asw {

// Verbrauchsstatus: the status flags of a computed consumption or sum.
namespace verbrauch {
inline constexpr int32_t Fehlerbit = 0x01;       // error bit, or a clock set within tolerance
inline constexpr int32_t Negativ = 0x02;         // negative, or an intermediate reading added
inline constexpr int32_t Uhrgestellt = 0x04;     // clock set beyond tolerance or unmatched
inline constexpr int32_t SuffixWechsel = 0x08;   // suffix differs from the reference
inline constexpr int32_t Ungueltig = 0x80;       // value invalid: no text
}  // namespace verbrauch

// One month of gas days.
struct KanalMonat {
    std::string Datum;                 // YY-MM-DD of the month's oldest day
    KanalTag* ErsterTag = nullptr;     // not owned
    int32_t Tage = 0;                  // consecutive days of the month along Vorheriger
    std::array<KanalSumme, KanalAnzahl> Summen{};
    std::array<KanalTag*, KanalAnzahl> MaxTag{};

    // Fills the row from *tag and moves *tag past the month.
    void Init(KanalTag** tag);
    // The row's sum and maximum day of channel c.
    void Summe(int kanal);
};

inline constexpr int KanalMonateRaum = 52;
inline constexpr int KanalMonateHoechstens = 51;
// The month rows; AnzahlKanalMonate of the telegram data says how many are filled.
extern std::array<KanalMonat, KanalMonateRaum> KanalMonate;

// What the evaluation fills: with the lines' consumptions (Verbrauch), or without them for a
// printout that shows only day and month sums (Verbrauch is left as it was; flags, Berechnet
// and all sums are the same).
enum class Auswertungsumfang { MitZeilen, NurSummen };
// A day with its newest line (null for a day without lines), as the evaluation's walk ends
// the day: a table that writes each day from its newest line on need not look for it again.
struct Tagesende {
    KanalTag* Tag = nullptr;
    LastprofilZeile* NeuesteZeile = nullptr;
};
// Told of every line of the evaluation's walk, in time order, with its day: a printout that
// has to look at every line does so in that walk, while the line is at hand.
class Zeilenbegleiter {
public:
    virtual void Zeile(const KanalTag& tag, const LastprofilZeile& zeile) = 0;

protected:
    ~Zeilenbegleiter() = default;
};
// With `tagesenden` the walk's day ends are appended there, oldest day first; `begleiter` is
// told of each line after the walk dealt with it.
void LastprofilAuswerten(Auswertungsumfang umfang = Auswertungsumfang::MitZeilen,
                         std::vector<Tagesende>* tagesenden = nullptr, Zeilenbegleiter* begleiter = nullptr);
void KanalVerbrauchBerechnen(int kanal);
void MonatsTabelleAufbauen();
// "%9.*f" of a consumption with `stellen` decimals.
std::string VerbrauchText(int stellen, double wert);
// ziel = VerbrauchText(stellen, wert), written into ziel's own room: for a text set again
// and again, as each line's consumption is.
void VerbrauchSetzen(std::string& ziel, int stellen, double wert);
// VerbrauchText(stellen, wert) with its first '.' made ',', written through `aus`.
void VerbrauchMitKommaAnhaengen(Zahlenschreiber& aus, int stellen, double wert);
// a - b of two register readings, with one register wrap.
double ZaehlerDifferenz(std::string_view a, std::string_view b);
// ZaehlerDifferenz along one walk through the lines, where each reading is first the newer
// one and then the reference of the next: the value of the newer text is kept, found again
// by the text's place. Only for texts that stay unchanged in place while the object lives.
// A newer text of the usual form, as nearly all are, is read from where it differs from
// the one before.
class Zaehlerdifferenzen {
public:
    // The usual step inline, where b is the text read the step before and a differs from it in
    // its last three characters at most, to a value not below it: every walk of the evaluation
    // and the printouts takes it for each channel of each line. Another step from b is
    // Nachlesen's, any other Schritt's.
    double Differenz(std::string_view a, std::string_view b) {
        // b, kept unchanged in place, is the text messzahl_ was read from, of 9 to 16 characters.
        if (b.data() == text_ && b.size() == schnell_ && a.size() == schnell_) {
            std::uint64_t ziffern = 0;
            if (!LetzteZifferLesen(a, b, ziffern)) return Nachlesen(a, b);
            // At most 15 digits: the integer is converted as a signed one, the shorter way.
            const double wert = static_cast<double>(static_cast<std::int64_t>(ziffern)) / teiler_;
            const double d = wert - wert_;
            if (d >= 0) {
                text_ = a.data();
                messzahl_.Ziffern = ziffern;
                messzahl_.Wert = wert;
                wert_ = wert;  // stellen_ stays messzahl_.Stellen
                return d;
            }
        }
        return Schritt(a, b);
    }
    // The characters behind the last '.' of the newer text a of the last Differenz.
    int Stellen() const { return stellen_; }

private:
    static std::uint64_t Wort(const char* z) { return wortweise::Wort(z); }
    // The digits of MesswertNachlesen(a, b, messzahl_) into `ziffern`, for texts of the same 9
    // to 16 characters (two words cover them) that differ in their last three characters
    // alone, each a digit in both or a '.' in both, as most steps of a walk do: the kept digits
    // with those changed. The step of the last digit alone is taken first.
    bool LetzteZifferLesen(std::string_view a, std::string_view b, std::uint64_t& ziffern) {
        const std::size_t n = a.size();
        const std::uint64_t letztesA = Wort(a.data() + n - 8), letztesB = Wort(b.data() + n - 8);
        // The characters in front of the last word, and the last word without its top byte,
        // the last character, alike.
        const std::uint64_t vorne = (Wort(a.data()) ^ Wort(b.data())) & vorne_;
        const std::uint64_t hinten = letztesA ^ letztesB;
        if ((vorne | (hinten << 8)) == 0) {
            const unsigned neu = static_cast<unsigned>(letztesA >> 56) - unsigned{'0'};
            const unsigned alt = static_cast<unsigned>(letztesB >> 56) - unsigned{'0'};
            if (neu <= 9 && alt <= 9) {
                ziffern = messzahl_.Ziffern - alt + neu;
                return true;
            }
        }
        return (vorne | (hinten << 24)) == 0 && LetzteDreiLesen(letztesA, letztesB, ziffern);
    }
    // The same for the top three bytes of the last words of a and b, the rest alike.
    bool LetzteDreiLesen(std::uint64_t letztesA, std::uint64_t letztesB, std::uint64_t& ziffern) const {
        std::uint64_t alt = 0, neu = 0;
        for (unsigned schieben = 40; schieben < 64; schieben += 8) {
            const unsigned zeichenA = static_cast<unsigned>(letztesA >> schieben) & 0xFF;
            const unsigned zeichenB = static_cast<unsigned>(letztesB >> schieben) & 0xFF;
            if (zeichenA - unsigned{'0'} <= 9 && zeichenB - unsigned{'0'} <= 9) {
                neu = neu * 10 + (zeichenA - unsigned{'0'});
                alt = alt * 10 + (zeichenB - unsigned{'0'});
            } else if (zeichenA != '.' || zeichenB != '.') {
                return false;
            }
        }
        ziffern = messzahl_.Ziffern - alt + neu;
        return true;
    }
    // teiler_ = 10^Stellen of messzahl_, exact: a reading of the usual form has at most 15 digits.
    void TeilerSetzen();
    // Any step of Differenz; out of line, so that the usual step keeps its values in registers.
    [[gnu::noinline]] double Schritt(std::string_view a, std::string_view b);
    // Differenz where b is the kept text and a, of b's length, not as LetzteZifferLesen takes it.
    [[gnu::noinline]] double Nachlesen(std::string_view a, std::string_view b);
    // The step's end once messzahl_ is read from a, or messwert_ is false: a kept, and the
    // difference to b's value wertB.
    double Uebernehmen(std::string_view a, std::string_view b, double wertB);
    // Differenz of a text read whole, against b read anew unless it is the kept one.
    double Neu(std::string_view a, std::string_view b);
    // The kept value and decimals of a, read into messzahl_ or not, and the difference.
    double Abschliessen(std::string_view a, std::string_view b, double wertB);
    // schnell_ of the kept text.
    void SchnellSetzen() {
        const bool schnell = std::endian::native == std::endian::little && messwert_ && laenge_ >= 9 && laenge_ <= 16;
        schnell_ = schnell ? laenge_ : std::string_view::npos;
        if (!schnell) return;
        if (teilerStellen_ != messzahl_.Stellen) TeilerSetzen();
        vorne_ = ~std::uint64_t{0} >> (8 * (16 - laenge_));
    }
    // A negative difference d: the register may have wrapped once.
    static double Rueckwaerts(std::string_view a, std::string_view b, double wertB, double d);

    const char* text_ = nullptr;
    std::size_t laenge_ = 0;
    double wert_ = 0.0;
    int stellen_ = 0;
    bool messwert_ = false;  // the kept text is of the usual form, read into messzahl_
    // laenge_ when the kept text is of the usual form and 9 to 16 long, the usual step's, and
    // then teiler_ is 10^Stellen and vorne_ has the bytes of its first word in front of its
    // last word; npos, the size of no text, otherwise.
    std::size_t schnell_ = std::string_view::npos;
    std::uint64_t vorne_ = 0;
    Messzahl messzahl_;
    int teilerStellen_ = 0;
    double teiler_ = 1.0;  // 10^teilerStellen_
};
// Billing period 0..100 whose maximum lies in the stamp's gas month, or -1.
int AbrechnungIndexSuchen(std::string_view zeitstempel, int kanal);
// Month row of the stamp's gas day, or -1.
int MonatIndexSuchen(std::string_view zeitstempel);

}  // namespace vako::asw
