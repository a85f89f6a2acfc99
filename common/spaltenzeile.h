// The column line of the printouts (a line of blanks into which texts are put at fixed
// columns) and the texts the page layouts of both libraries share: page width, weekdays.
// Used by the page frame of Vako_Dll and the page parts of Vako_Asw.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vako {

constexpr int Spaltenzeilenbreite = 70;
constexpr int Seitenbreite = 68;

// A line of 70 blanks into which texts are put at the fixed columns of the layout.
// Texts must be put from left to right. A text longer than its width is written
// whole and moves everything right of it along, so no width can overrun the line;
// while every text fits, the line is exactly the fixed layout.
class Spaltenzeile {
public:
    Spaltenzeile();
    // Puts `text` at layout column `spalte` (0 = first); `breite` is the width the
    // layout gives it (-1: the text's own length, so it never moves the rest).
    void Setzen(int spalte, std::string_view text, int breite = -1) {
        const std::size_t pos =
            static_cast<std::size_t>(spalte < 0 ? 0 : spalte) + static_cast<std::size_t>(verschiebung_);
        if (zeile_.size() < pos + text.size()) zeile_.resize(pos + text.size(), ' ');
        std::string::traits_type::move(zeile_.data() + pos, text.data(), text.size());
        const std::size_t b = breite < 0 ? text.size() : static_cast<std::size_t>(breite);
        if (text.size() > b) verschiebung_ += static_cast<int>(text.size() - b);
    }
    void Zeichen(int spalte, char c) { Setzen(spalte, std::string_view(&c, 1), 1); }
    // The line up to (not including) layout column `ende`, moved along by the
    // excess of the texts put so far.
    std::string Bis(int ende) const;
    // Characters by which the layout has been moved right so far.
    int Verschiebung() const { return verschiebung_; }

private:
    std::string zeile_;
    int verschiebung_ = 0;
};

// Weekday abbreviations by weekday number: 0 "??", 1 "Mo" .. 7 "So".
extern const std::array<std::string_view, 8> Wochentagstexte;
// The entry of Wochentagstexte; "??" for any number outside 1..7.
std::string_view WochentagText(int wochentagNr);

}  // namespace vako
