// One day of water values (WasserTag): day quantity, four windows, maxima and minima.
// Built by the K16 block, read by the finishing step and the water report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vako::dll {

class WasserTag {
public:
    WasserTag(WasserTag* naechster, std::string datum);
    ~WasserTag();  // deletes the chain behind it, node by node
    WasserTag(const WasserTag&) = delete;
    WasserTag& operator=(const WasserTag&) = delete;

    WasserTag* Naechster() const { return Folgetag; }
    WasserTag* Letzter();
    WasserTag* Suchen(const std::string& datum);

    std::string Datum;
    int32_t WochentagNr = 0;
    std::array<std::string, 4> Fenster;  // HHMMDD as read; six blanks until read
    std::array<int32_t, 4> FensterWert{};
    std::array<int32_t, 4> Maxima{};  // 1-, 5-, 15-, 60-minute values
    std::array<int32_t, 4> Minima{};
    int32_t Tagesmenge = 0;
    WasserTag* Folgetag = nullptr;
};

}  // namespace vako::dll
