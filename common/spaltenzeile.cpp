// The column line of the printouts and the weekday texts of their page layouts.
// Used by the page frame of Vako_Dll and the page parts of Vako_Asw.
#include "spaltenzeile.h"

namespace vako {

const std::array<std::string_view, 8> Wochentagstexte = {"??", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

Spaltenzeile::Spaltenzeile() : zeile_(Spaltenzeilenbreite, ' ') {}

std::string Spaltenzeile::Bis(int ende) const {
    std::string zeile = zeile_;
    zeile.resize(static_cast<std::size_t>(ende < 0 ? 0 : ende) + static_cast<std::size_t>(verschiebung_), ' ');
    return zeile;
}

std::string_view WochentagText(int wochentagNr) {
    if (wochentagNr < 1 || wochentagNr > 7) return Wochentagstexte[0];
    return Wochentagstexte[static_cast<std::size_t>(wochentagNr)];
}

}  // namespace vako
