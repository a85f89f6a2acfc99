// The one locale-free number formatter of both libraries: printf-style formats
// with the same text on every build; exact ties round away from zero.
#pragma once

#include <cstdint>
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

// A format for one floating value, taken apart once and used for many values: the
// text it appends is exactly FormatZahl(format, wert). A format of one %f or %F
// directive (with literal text around it) is written directly into the caller's
// string; any other format goes the general way.
class ZahlFormat {
public:
    explicit ZahlFormat(std::string_view format);
    // Appends the value's text to `aus`.
    void Anhaengen(std::string& aus, double wert) const;
    std::string Text(double wert) const;

private:
    std::string format_;   // kept for the general way
    bool direkt_ = false;  // a single %f/%F directive without '*'
    std::size_t vorn_ = 0, hinten_ = 0;  // literal text before and after it in format_
    bool links_ = false, nullen_ = false, plus_ = false, blank_ = false, alternativ_ = false;
    bool gross_ = false;
    int breite_ = 0;
    int stellen_ = 6;
};

}  // namespace vako
