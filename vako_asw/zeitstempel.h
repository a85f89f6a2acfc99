// Time stamps of Vako_Asw (YYMMDDhhmmss in UTC with the zone hours behind it): their
// check, their local date and time, gas day and month, printed forms and the raster test.
// Used by the block readers, the value handlers, the nodes, the evaluation and the writers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vako::asw {

// The local date and time of a stamp, in the fields of a broken-down calendar time.
struct Zeitstempelteile {
    int Jahr = 0;     // years since 1900
    int Monat = 0;    // 0..11 (a stamp with impossible pairs gives what it holds)
    int Tag = 0;      // 1..31
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Zone = 0;     // zone index 0..24
};

// The 4-character zone text of a zone index ("GMT ", "MEZ ", "MESZ", "+03H", ...).
std::string_view Zonentext(int zonenIndex);

void ZeitstempelZerlegen(std::string_view stempel, Zeitstempelteile& teile);
// Stunde and Minute of ZeitstempelZerlegen alone, without the calendar steps.
void ZeitstempelUhrzeit(std::string_view stempel, int& stunde, int& minute);
// ZeitstempelUhrzeit along a walk through stamps in time order, which mostly differ from the
// stamp before in the minute alone: the hour is then taken over, not read again.
class Uhrzeitfolge {
public:
    // Inline: the load-profile printout asks it for every interval line.
    void Lesen(std::string_view stempel, int& stunde, int& minute) {
        // The same date, hour, second and zone as the stamp before, and a minute of two
        // digits: the stamp has twelve digits as that one, and its hour is that one's.
        if (gueltig_ && stempel.size() == Laenge && std::memcmp(stempel.data(), vorher_.data(), 8) == 0 &&
            std::memcmp(stempel.data() + 10, vorher_.data() + 10, Laenge - 10) == 0) {
            const unsigned zehner = static_cast<unsigned char>(stempel[8]) - unsigned{'0'};
            const unsigned einer = static_cast<unsigned char>(stempel[9]) - unsigned{'0'};
            if (zehner <= 9 && einer <= 9) {
                stunde = stunde_;
                minute = static_cast<int>(zehner * 10 + einer);
                return;
            }
        }
        const Uhrzeit neu = Neu(stempel);
        stunde = neu.stunde;
        minute = neu.minute;
    }

private:
    // Returned, not written through references: the caller's numbers can stay in registers.
    struct Uhrzeit {
        int stunde;
        int minute;
    };
    Uhrzeit Neu(std::string_view stempel);
    static constexpr std::size_t Laenge = 15;  // twelve digits and "+hh"
    std::array<char, Laenge> vorher_{};
    bool gueltig_ = false;  // vorher_ holds a stamp of twelve digits and the length, read to stunde_
    int stunde_ = 0;
};
void ZeitTagVor(Zeitstempelteile& teile);
void ZeitTagZurueck(Zeitstempelteile& teile);
void ZeitMonatVor(Zeitstempelteile& teile);
void ZeitMonatZurueck(Zeitstempelteile& teile);

// Whether characters 1-12 of the stamp are all digits, as in nearly every stamp: then no
// NUL cuts the stamp before its zone, and each pair can be read at once. Inline: the block
// reader asks it for every line. Eight and four characters at once: each is a digit when its
// high half is 3 and stays 3 with 6 added (no byte carries into the next).
inline bool ZwoelfZiffern(std::string_view stempel) {
    if (stempel.size() < 12) return false;
    std::uint64_t acht = 0;
    std::uint32_t vier = 0;
    std::memcpy(&acht, stempel.data(), sizeof acht);
    std::memcpy(&vier, stempel.data() + sizeof acht, sizeof vier);
    constexpr std::uint64_t Hoch = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t Drei = 0x3030303030303030;
    constexpr std::uint64_t Sechs = 0x0606060606060606;
    const auto ziffern = [](std::uint64_t w, std::uint64_t maske) {
        return (w & Hoch & maske) == (Drei & maske) && ((w + Sechs) & Hoch & maske) == (Drei & maske);
    };
    return ziffern(acht, ~std::uint64_t{0}) && ziffern(vier, 0xFFFFFFFF);
}

// 0 when the six date and time pairs pass, else the number 1..6 of the first that fails.
int ZeitstempelPruefen(std::string_view stempel);
// Gas day YY-MM-DD of the stamp; day-change hour -1: the plain local calendar date.
std::string ZeitstempelDatum(std::string_view stempel, int tageswechsel);
// YYMM of the stamp's gas day.
std::string ZeitstempelMonat(std::string_view stempel, int tageswechsel);
std::string ZeitstempelZeit(std::string_view stempel);     // "hh:mm:ss ZONE"
// "hh:mm:ss", the separator and the zone text of a stamp taken apart, appended to `aus`.
void ZeitAnhaengen(std::string& aus, const Zeitstempelteile& teile, char trenner);
std::string ZeitstempelKurz(std::string_view stempel);     // "DD.hhmmssZONE"
std::string ZeitstempelTagZeit(std::string_view stempel);  // "DD.MM hh:mm"
std::string ZeitstempelVoll(std::string_view stempel);     // "DD.MM.YYYY hh:mm"
// 1 when the stamp's minute is not a multiple of the period (0 counts as 60), else 0.
int ZeitstempelNichtImRaster(std::string_view stempel, int periode);
// The UTC stamp with "+zz" behind it of a local date YY-MM-DD and time HH:MM[:SS].
std::string ZeitstempelBilden(std::string_view datum, std::string_view zeit, int zone);

}  // namespace vako::asw
