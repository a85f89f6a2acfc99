// The frame of the IEC-form readers: the line reader, the pattern test and the choice of
// one element of a ';' list. Used by the IEC readers of both libraries, the K-form
// reader and the page and table heads.
#include "iec_rahmen.h"

namespace vako {

namespace {

// An element of a list is cut to the width of the element buffer the heads print from.
constexpr std::size_t ElementBreite = 11;

// Start and end of one element of a ';' list.
struct Element {
    std::size_t anfang;
    std::size_t ende;
};

// The element that begins at `anfang`: a ';' separates only with at least one character
// of the element before it, so a leading ';' belongs to the element.
Element ElementAb(std::string_view liste, std::size_t anfang) {
    for (std::size_t i = anfang; i < liste.size(); ++i)
        if (liste[i] == ';' && i > anfang) return {anfang, i};
    return {anfang, liste.size()};
}

}  // namespace

int ZeileLesen(std::FILE* datei, std::string& puffer, int max) {
    puffer.clear();
    if (!datei) return 0;
    // A line of max + 1 bytes at most, and never less than one byte per call.
    const std::size_t grenze = max > 0 ? static_cast<std::size_t>(max) + 1 : 1;
    // fgets takes the line from the stream's buffer in one go; byte by byte a year of
    // values costs most of the reading. The room behind the line is filled with '\n' first,
    // so the NUL that fgets puts behind the line is found even when the line holds NULs.
    puffer.assign(grenze + 1, '\n');
    if (!std::fgets(puffer.data(), static_cast<int>(grenze + 1), datei)) {
        puffer.clear();
        return 0;
    }
    // The first NUL ends the line when a line feed or the limit stands before it;
    // otherwise the line holds NUL bytes or ended at the end of the file: take the last NUL.
    std::size_t laenge = std::string_view(puffer).find('\0');
    if (laenge != grenze && (laenge == 0 || puffer[laenge - 1] != '\n')) laenge = puffer.rfind('\0');
    if (laenge == 0 || (laenge < grenze && puffer[laenge - 1] != '\n')) {
        // The bytes of a last line without line feed are no line.
        puffer.clear();
        return 0;
    }
    puffer.resize(laenge);
    return static_cast<int>(laenge);
}

std::optional<std::size_t> MusterPruefen(std::string_view text, std::string_view muster) {
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // A NUL inside the text ends it as the end of the text does.
        if (i >= text.size() || text[i] == '\0') return std::nullopt;
        if (muster[i] != '?' && muster[i] != text[i]) return std::nullopt;
    }
    return muster.size();
}

std::string ListenElement(std::string_view liste, int n) {
    Element e{0, liste.size()};
    if (n >= 1) {
        e = ElementAb(liste, 0);
        for (int nr = 1; nr < n && e.ende < liste.size(); ++nr) e = ElementAb(liste, e.ende + 1);
    }
    const std::size_t laenge = e.ende - e.anfang;
    return std::string(liste.substr(e.anfang, laenge < ElementBreite ? laenge : ElementBreite));
}

}  // namespace vako
