// The one locale-free number formatter of both libraries: printf-style formats
// with the same text on every build; exact ties round away from zero.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vako {

// One argument of Format: an integer, a floating value, a text or a character.
class FormatWert {
public:
    enum class Art { Ganz, Vorzeichenlos, Gleitkomma, Text, Zeichen };
    FormatWert(int v) : art_(Art::Ganz), ganz_(v) {}
    FormatWert(long v) : art_(Art::Ganz), ganz_(v) {}
    FormatWert(long long v) : art_(Art::Ganz), ganz_(v) {}
    FormatWert(unsigned v) : art_(Art::Vorzeichenlos), vlos_(v) {}
    FormatWert(unsigned long v) : art_(Art::Vorzeichenlos), vlos_(v) {}
    FormatWert(unsigned long long v) : art_(Art::Vorzeichenlos), vlos_(v) {}
    FormatWert(double v) : art_(Art::Gleitkomma), gleit_(v) {}
    FormatWert(char v) : art_(Art::Zeichen), ganz_(static_cast<unsigned char>(v)) {}
    FormatWert(const char* v) : art_(Art::Text), text_(v ? v : "") {}
    FormatWert(std::string_view v) : art_(Art::Text), text_(v) {}
    FormatWert(const std::string& v) : art_(Art::Text), text_(v) {}

    Art art() const { return art_; }
    long long ganz() const { return ganz_; }
    unsigned long long vorzeichenlos() const { return vlos_; }
    double gleitkomma() const { return gleit_; }
    std::string_view text() const { return text_; }

private:
    Art art_;
    long long ganz_ = 0;
    unsigned long long vlos_ = 0;
    double gleit_ = 0.0;
    std::string_view text_;
};

// printf-style formatting of the conversions %d %i %u %x %X %o %f %F %lf %s %c %% with
// the flags '-', '0', '+', ' ', '#', a width and a precision (a '*' takes either from
// an int argument; length modifiers such as l, ll, h are accepted).
// A value wider than its width is written whole. Integer arguments given to %f and
// floating arguments given to %d are converted, never reinterpreted; a negative
// value given to %u or %x wraps at 32 bits (8/16/64 with hh/h/ll) as printf does.
// A missing argument counts as 0 or the empty text; an unknown conversion is
// copied as written. NaN is "nan" whatever its sign bit, so every build agrees.
std::string Format(std::string_view format, std::initializer_list<FormatWert> werte);

// One floating value with one conversion such as "%9.1lf".
std::string FormatZahl(std::string_view format, double wert);
// The text of Format("%<breite>d", {wert}) (fuell ' ') or of Format("%0<breite>d", {wert})
// (fuell '0') appended to `aus`, without a format to take apart: for the integer cells
// that the table and printout rows write once per line.
void GanzAnhaengen(std::string& aus, long long wert, int breite = 0, char fuell = ' ');
// The same text written at z, for a row laid out in room made ahead: z has room for
// GanzRaum(breite) characters. Returns the text's end.
char* GanzSchreiben(char* z, long long wert, int breite = 0, char fuell = ' ');
// The most characters GanzSchreiben writes: the width, or 20 digits and a sign.
constexpr std::size_t GanzRaum(int breite) { return breite > 21 ? static_cast<std::size_t>(breite) : 21; }

// The short way of ZahlFormat, inline because the table writers take it once per value:
// a right-aligned %N.Df alone with up to three decimals and a value 0 <= v < 2^53 (not -0).
namespace zahl_kurz {

// Positive doubles order as their bits; the sign bit, NaN and infinity lie above 2^53.
inline constexpr std::uint64_t Grenze = 0x4340000000000000;  // the bits of 2^53

// 10^Stellen for the decimals of the short way.
template <int Stellen>
inline constexpr std::uint64_t Zehner = Stellen == 0 ? 1 : Stellen == 1 ? 10 : Stellen == 2 ? 100 : 1000;

// "00" "01" .. "99": two digits per lookup.
inline constexpr std::array<char, 200> ZifferPaare = [] {
    std::array<char, 200> paare{};
    for (std::size_t i = 0; i < 100; ++i) {
        paare[2 * i] = static_cast<char>('0' + i / 10);
        paare[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return paare;
}();

// v * zehner rounded for bits of a value 0 <= v < 2^53: v = m / 2^k, so the product is
// m * zehner / 2^k, an exact tie going up (away from zero), zehner at most 1000.
inline std::uint64_t Gerundet(std::uint64_t bits, std::uint64_t zehner) {
    const int hoch = static_cast<int>(bits >> 52);
    if (hoch == 0) return 0;  // zero or subnormal: far below one half of the last place
    const int k = 1075 - hoch;
    const std::uint64_t z = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) * zehner;
    if (k == 0) return z;
    if (k >= 64) return 0;  // v < 2^-11: below one half of the third decimal
    return (z + (std::uint64_t{1} << (k - 1))) >> k;  // z < 2^63: no overflow
}

inline std::size_t Stellenzahl(std::uint64_t v) {
    std::size_t n = 1;
    for (std::uint64_t grenze = 10; n < 20 && v >= grenze; grenze *= 10) ++n;
    return n;
}

// Writes v, which has at most n digits, as n digits (zeros in front) so that they end just
// before `ende`; returns where they begin. The caller has made the room.
inline char* ZiffernVor(char* ende, std::uint64_t v, std::size_t n) {
    for (; n >= 2; n -= 2, v /= 100) {
        const std::size_t paar = static_cast<std::size_t>(v % 100) * 2;
        *--ende = ZifferPaare[paar + 1];
        *--ende = ZifferPaare[paar];
    }
    if (n == 1) *--ende = static_cast<char>('0' + v);  // the last digit: v < 10
    return ende;
}

// Writes the digits of v (no zeros in front) so that they end just before `ende`;
// returns where they begin. The caller has made the room.
inline char* ZiffernRueckwaerts(char* ende, std::uint64_t v) {
    for (; v >= 100; v /= 100) {
        const std::size_t paar = static_cast<std::size_t>(v % 100) * 2;
        *--ende = ZifferPaare[paar + 1];
        *--ende = ZifferPaare[paar];
    }
    if (v < 10) {
        *--ende = static_cast<char>('0' + v);
        return ende;
    }
    *--ende = ZifferPaare[2 * v + 1];
    *--ende = ZifferPaare[2 * v];
    return ende;
}

}  // namespace zahl_kurz

// A format for one floating value, taken apart once and used for many values: the
// text it appends is exactly FormatZahl(format, wert). A format of one %f or %F
// directive (with literal text around it) is written directly into the caller's
// string; any other format goes the general way.
class ZahlFormat {
public:
    explicit ZahlFormat(std::string_view format);
    // Appends the value's text to `aus`.
    void Anhaengen(std::string& aus, double wert) const;
    // The same text with its first '.' made ',' (as PunktZuKomma does it).
    void MitKommaAnhaengen(std::string& aus, double wert) const;
    // The same text in the German form that ZahlDeutsch (zahltext.h) gives it.
    void DeutschAnhaengen(std::string& aus, double wert) const;
    std::string Text(double wert) const;
    // ziel = Text(wert), the short way's values written into ziel's own room.
    void Setzen(std::string& ziel, double wert) const;

private:
    friend class Zahlenschreiber;
    friend class Rohwertformat;
    enum class Form { Punkt, Komma, Deutsch };
    // The text of any value and format, in the given form.
    void AllgemeinAnhaengen(std::string& aus, double wert, Form form) const;
    void DirektAnhaengen(std::string& aus, double wert) const;

    std::string format_;   // kept for the general way
    bool direkt_ = false;  // a single %f/%F directive without '*'
    bool kurz_ = false;    // that directive alone, right-aligned, no sign flag, at most 3 decimals
    std::size_t vorn_ = 0, hinten_ = 0;  // literal text before and after it in format_
    bool links_ = false, nullen_ = false, plus_ = false, blank_ = false, alternativ_ = false;
    bool gross_ = false;
    int breite_ = 0;
    int stellen_ = 6;
    bool punkt_ = true;    // a decimal point is written
    // The short way: integer parts below this fill the width without moving it (0: none).
    std::uint64_t passt_ = 0;
};

// Raw device counts times a scale factor, the values of the tables and printouts: the text
// of a count is exactly the ZahlFormat's text of the double count * faktor. When faktor is
// 10^-k (k = 0..3) and the format takes the short way, the text comes from the count's
// digits alone, without the floating product.
//
// Why that is the same text: the literal 10^-k in the source is one of the two doubles next
// to 10^-k, so f = 10^-k (1 + e) with |e| <= 2^-52; the count c < 2^32 is exact as a double,
// and the product p of c and f, rounded to double, to the x87 extended form or first to the
// one and then the other, is x (1 + d) with x = c * 10^-k exact and |d| < 2^-50. D <= 3 on
// the short way. With D decimals:
// - D >= k: x has at most D decimals, and |p - x| < x * 2^-50 < 2^32 * 2^-50 = 2^-18, far
//   below half a unit of the D-th decimal (0.0005 or more): p rounds to x, whose digits are
//   those of c * 10^(D-k).
// - D < k, m = 10^(k-D), c = a m + r: x * 10^D = a + r / m lies 1 / (2m) or more from every
//   tie unless 2r = m, and |p - x| * 10^D < (c / m) 2^-50 < 1 / (2m) since c < 2^49: p rounds
//   as x does, to a + (2r > m). A count with 2r = m takes the general way, whose double
//   product lies on one side of the tie or the other.
// Any other factor or format takes the general way for every count.
class Rohwertformat {
public:
    Rohwertformat(std::string_view format, double faktor);
    // The text of count * faktor, as ZahlFormat::Text(count * faktor) gives it.
    std::string Text(std::uint32_t roh) const;

private:
    friend class Zahlenschreiber;
    // The count times 10^D, rounded as the product would be; false: the general way.
    bool Gerundet(std::uint32_t roh, std::uint64_t& q) const {
        if (teiler_ == 1) {
            q = roh * mal_;
            return true;
        }
        if (teiler_ == 0) return false;
        const std::uint64_t rest = roh % teiler_;
        if (2 * rest == teiler_) return false;  // the exact value is a tie
        q = roh / teiler_ + (2 * rest > teiler_ ? 1 : 0);
        return true;
    }

    ZahlFormat format_;
    double faktor_;
    std::uint64_t mal_ = 1;     // 10^(D-k) when D >= k
    std::uint64_t teiler_ = 0;  // 1 when D >= k, 10^(k-D) when D < k; 0: the general way
};

// Writes many values and short texts onto the end of one string, as a table or a row
// of cells is built: room is made ahead in large steps and each value is written
// straight into it, so a value costs no growth of the string of its own. The texts
// are exactly those of ZahlFormat's ...Anhaengen. Until Ende() (or the destructor)
// the string carries spare room behind the text, so meanwhile it is written only
// through this writer and no text given to it may point into the string.
class Zahlenschreiber {
public:
    // `vorrat`: the room the run is expected to take, made at once when room is first needed.
    explicit Zahlenschreiber(std::string& aus, std::size_t vorrat = 0)
        : aus_(aus), frei_(aus.data() + aus.size()), grenze_(frei_), vorrat_(vorrat) {}
    ~Zahlenschreiber() { Ende(); }
    Zahlenschreiber(const Zahlenschreiber&) = delete;
    Zahlenschreiber& operator=(const Zahlenschreiber&) = delete;

    void Anhaengen(const ZahlFormat& format, double wert) { Schreiben<ZahlFormat::Form::Punkt>(format, wert); }
    void MitKommaAnhaengen(const ZahlFormat& format, double wert) { Schreiben<ZahlFormat::Form::Komma>(format, wert); }
    void DeutschAnhaengen(const ZahlFormat& format, double wert) { Schreiben<ZahlFormat::Form::Deutsch>(format, wert); }
    // The same for a raw count: the texts of the count times the format's factor.
    void Anhaengen(const Rohwertformat& format, std::uint32_t roh) { RohSchreiben<ZahlFormat::Form::Punkt>(format, roh); }
    void MitKommaAnhaengen(const Rohwertformat& format, std::uint32_t roh) {
        RohSchreiben<ZahlFormat::Form::Komma>(format, roh);
    }
    void DeutschAnhaengen(const Rohwertformat& format, std::uint32_t roh) {
        RohSchreiben<ZahlFormat::Form::Deutsch>(format, roh);
    }
    // A run of counts as the day lists keep them (int32_t, read as unsigned counts), each
    // between `vor` and `nach`: the texts of Text(vor), Anhaengen(format, count), Text(nach)
    // one count after the other.
    void ReiheAnhaengen(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                        std::string_view vor, std::string_view nach);
    void ReiheMitKommaAnhaengen(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl,
                                std::string_view vor, std::string_view nach);
    void Text(std::string_view text) {
        char* z = Platz(text.size());
        if (!text.empty()) std::memcpy(z, text.data(), text.size());
        frei_ = z + text.size();
    }
    void Zeichen(char c) {
        *Platz(1) = c;
        ++frei_;
    }
    // n blanks: the spare room is blanks already, so they cost no copy.
    void Leer(std::size_t n) {
        Platz(n);
        frei_ += n;
    }
    // The characters written so far, the string's own text in front of the run included.
    std::size_t Laenge() const { return static_cast<std::size_t>(frei_ - aus_.data()); }
    // Room for n characters behind the text, blanks, for a caller that lays out a stretch of
    // fixed columns itself: it writes only into these n and then takes all of them as text
    // with Weiter(n), before any other write through the writer.
    char* Raum(std::size_t n) { return Platz(n); }
    void Weiter(std::size_t n) { frei_ += n; }
    // Cuts the spare room off: the string is the text written.
    void Ende();
    // The text written so far handed to `abgeben(std::string&)`, which may take it out of the
    // string, as a writer does that gives its output to the file in pieces; the writing goes on
    // behind what stays.
    template <typename Abgabe>
    void Abgeben(Abgabe abgeben) {
        Ende();
        abgeben(aus_);
        frei_ = grenze_ = aus_.data() + aus_.size();
    }

private:
    using Form = ZahlFormat::Form;

    // Room for n characters behind the text.
    char* Platz(std::size_t n) {
        if (static_cast<std::size_t>(grenze_ - frei_) < n) Erweitern(n);
        return frei_;
    }
    // The spare room is made of blanks and stays so: every write covers only room that
    // then counts as text. So a value's leading blanks are there already.
    void Erweitern(std::size_t n);
    // Any value the short way does not take, through the format's general way.
    void Allgemein(const ZahlFormat& format, double wert, Form form);

    template <Form F>
    void Schreiben(const ZahlFormat& format, double wert) {
        const auto bits = std::bit_cast<std::uint64_t>(wert);
        if (!format.kurz_ || bits >= zahl_kurz::Grenze) {
            Allgemein(format, wert, F);
            return;
        }
        switch (format.stellen_) {  // the decimals as a constant: constant divisors, no digit loop
        case 0: Kurz<F, 0>(format, bits); return;
        case 1: Kurz<F, 1>(format, bits); return;
        case 2: Kurz<F, 2>(format, bits); return;
        default: Kurz<F, 3>(format, bits); return;
        }
    }

    template <Form F>
    void RohSchreiben(const Rohwertformat& format, std::uint32_t roh) {
        std::uint64_t q = 0;
        if (!format.Gerundet(roh, q)) {
            Schreiben<F>(format.format_, roh * format.faktor_);
            return;
        }
        switch (format.format_.stellen_) {  // Gerundet holds only for the short way's formats
        case 0: KurzGerundet<F, 0>(format.format_, q); return;
        case 1: KurzGerundet<F, 1>(format.format_, q); return;
        case 2: KurzGerundet<F, 2>(format.format_, q); return;
        default: KurzGerundet<F, 3>(format.format_, q); return;
        }
    }

    // The run writers (zahlformat.cpp): the short way's runs by form, decimals and texts.
    template <Form F>
    void Reihe(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl, std::string_view vor,
               std::string_view nach);
    template <Form F, bool EinZeichen>
    void ReiheStellen(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl, std::string_view vor,
                      std::string_view nach);
    template <Form F, int Stellen, bool EinZeichen>
    void ReiheKurz(const Rohwertformat& format, const std::int32_t* roh, std::size_t anzahl, std::string_view vor,
                   std::string_view nach);

    // The short way for the bits of a value 0 <= v < 2^53.
    template <Form F, int Stellen>
    void Kurz(const ZahlFormat& format, std::uint64_t bits) {
        KurzGerundet<F, Stellen>(format, zahl_kurz::Gerundet(bits, zahl_kurz::Zehner<Stellen>));
    }

    static constexpr char Trenner(Form f) { return f == Form::Punkt ? '.' : ','; }

    // Integer parts below this fill the width exactly: in the German form only those
    // below 1000, which take no thousands point.
    template <Form F>
    static std::uint64_t Passgrenze(const ZahlFormat& format) {
        return F == Form::Deutsch && format.passt_ > 1000 ? 1000 : format.passt_;
    }

    // A value whose integer part is below Passgrenze, written so that it ends at `ende`:
    // the digits, the point and the decimals; the blanks in front are there already.
    template <Form F, int Stellen>
    static void Passend(char* ende, std::uint64_t ganz, std::uint64_t bruch, bool punkt) {
        char* z = zahl_kurz::ZiffernVor(ende, bruch, Stellen);
        if (punkt) *--z = Trenner(F);
        zahl_kurz::ZiffernRueckwaerts(z, ganz);
    }

    // The text of q = value * 10^Stellen rounded, right-aligned in the width.
    template <Form F, int Stellen>
    void KurzGerundet(const ZahlFormat& format, std::uint64_t q) {
        const std::uint64_t ganz = q / zahl_kurz::Zehner<Stellen>;
        if (ganz >= Passgrenze<F>(format)) {
            Gezaehlt(format, q, F);
            return;
        }
        // Mostly the number fits its width: then it ends there, and its digits need no count.
        const bool punkt = Stellen > 0 || format.punkt_;  // read before any digit is written
        const std::size_t breite = static_cast<std::size_t>(format.breite_);
        char* ende = Platz(breite) + breite;
        frei_ = ende;
        Passend<F, Stellen>(ende, ganz, q - ganz * zahl_kurz::Zehner<Stellen>, punkt);
    }

    // The same for a number as wide as its width or wider, or one with a thousands point:
    // its digits are counted first. Out of line: few values take it.
    void Gezaehlt(const ZahlFormat& format, std::uint64_t q, Form form);

    // The cells of the runs with a one-character separator and at most eight characters,
    // kept for the runs that follow through the same writer: the cell of a small q is made
    // once and then copied as one word, blanks behind it standing for the spare room.
    struct Zellen {
        static constexpr std::size_t Anzahl = 256;
        // What the cells' texts depend on; breite 0: none made yet.
        Form form = Form::Punkt;
        int stellen = 0;
        std::size_t breite = 0;
        bool punkt = false;
        char vor = '\0';
        std::uint64_t passt = 0;
        std::array<std::uint64_t, Anzahl> text;  // 0: not made; cleared when the kind is set
    };
    // Makes the cells ready for a run of this kind: kept when the last run was of the same
    // kind, else all marked as not made. Returns the q below which the cells serve.
    template <Form F, int Stellen>
    std::uint64_t ZellenBereit(std::size_t breite, bool punkt, char vor, std::uint64_t passt);
    // Makes the cell of q and returns its word.
    template <Form F, int Stellen>
    std::uint64_t ZelleMachen(std::uint64_t q);
    Zellen zellen_;

    // The text written ends at frei_; the spare room behind it runs to grenze_, the end
    // of aus_. Only Erweitern, Allgemein and Ende change aus_ and set both anew.
    std::string& aus_;
    char* frei_;
    char* grenze_;
    std::size_t vorrat_;
};

}  // namespace vako
