// The field readers and character routines of Vako_Asw's own: its wider FeldLesen, the
// reader of a value list's last field, hex digits and the accent pairs of logbook texts.
// Used by the IEC reader of Vako_Asw, its handlers and its blocks.
#include "feldleser_asw.h"

#include <array>

namespace vako::asw {

namespace {

// FeldLesen: the delimiter lies among the first 40 characters fetched.
constexpr int FeldGrenze = 41;
// FeldLesenBisEnde: the end of the field lies among the first 24 characters fetched.
constexpr int EndfeldGrenze = 25;

// Shows the characters up to the first one that `istEnde` accepts (consumed, not shown).
// Fails at the end of the line and when the `grenze`-th character is fetched; `aus` then shows
// the characters fetched before. The cursor moves as one Holen per character fetched.
// `istEnde` accepts the NUL too, which ends the line.
template <typename Ende>
int FeldBisEnde(Lesezeiger& z, std::string_view& aus, int grenze, Ende istEnde) {
    const std::string_view rest = z.Rest();
    // The characters that may belong to the field: the line's, fewer than `grenze`.
    const std::size_t letztes = static_cast<std::size_t>(grenze - 1);
    const std::size_t n = rest.size() < letztes ? rest.size() : letztes;
    std::size_t i = 0;
    while (i < n && !istEnde(rest[i])) ++i;
    aus = rest.substr(0, i);
    z.pos += i + 1;
    // Behind the line's end every character fetched is the NUL that ends it; the
    // `grenze`-th fails whatever it is.
    return i < n && rest[i] != '\0' ? Gelesen : Fehlgeschlagen;
}

// The characters that end a last field and the NUL that ends the line, by byte: one lookup
// per character of a reading.
constexpr std::array<bool, 256> EndfeldEndeBauen() {
    std::array<bool, 256> t{};
    t[0] = true;
    t[static_cast<unsigned char>(';')] = true;
    t[static_cast<unsigned char>(')')] = true;
    t[static_cast<unsigned char>('\r')] = true;
    return t;
}
constexpr std::array<bool, 256> EndfeldEnde = EndfeldEndeBauen();
constexpr auto IstEndfeldEnde = [](char c) { return EndfeldEnde[static_cast<unsigned char>(c)]; };

}  // namespace

int FeldZeigen(Lesezeiger& z, std::string_view& aus, char trenner) {
    const int r = FeldBisEnde(z, aus, FeldGrenze, [trenner](char c) { return c == trenner || c == '\0'; });
    // The handlers print an empty field as one blank.
    if (r == Gelesen && aus.empty()) aus = " ";
    return r;
}

int FeldLesen(Lesezeiger& z, std::string& aus, char trenner) {
    std::string_view feld;
    const int r = FeldZeigen(z, feld, trenner);
    aus.assign(feld);
    return r;
}

int FeldZeigenBisEnde(Lesezeiger& z, std::string_view& aus) {
    return FeldBisEnde(z, aus, EndfeldGrenze, IstEndfeldEnde);
}

int FeldLesenBisEnde(Lesezeiger& z, std::string& aus) {
    std::string_view feld;
    const int r = FeldZeigenBisEnde(z, feld);
    aus.assign(feld);
    return r;
}

std::size_t ErsteZiffer(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0' || (text[i] >= '0' && text[i] <= '9')) return i;
    }
    return text.size();
}

int HexZiffer(char c) {
    // Characters are signed, as on the device's own platform: bytes from 0x80 on lie below '9'.
    int wert = static_cast<signed char>(c);
    if (wert > '9') wert -= 7;
    return wert & 0x0F;
}

int HexByte(std::string_view text) {
    const char erstes = text.size() > 0 ? text[0] : '\0';
    const char zweites = text.size() > 1 && erstes != '\0' ? text[1] : '\0';
    return HexZiffer(erstes) * 16 + HexZiffer(zweites);
}

void AkzentErsetzen(std::string& text) {
    std::size_t ziel = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool paar = (c == '^' || c == '\'') && i + 1 < text.size() && text[i + 1] == 'e';
        if (paar) {
            text[ziel++] = c == '^' ? '\xEA' : '\xE9';
            ++i;
        } else {
            text[ziel++] = c;
        }
    }
    text.resize(ziel);
}

}  // namespace vako::asw
