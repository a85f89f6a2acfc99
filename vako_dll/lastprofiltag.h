// One day of the load profile (LastprofilTag) and the list of such days.
// Built by the readers, changed by the finishing step, read by the month split and writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vako::dll {

class LastprofilTag {
public:
    // Builds a day in front of `naechster` with MpProTag + 1 value slots (slot 0 unused), all 0.
    LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag);
    // The same day without value slots (every read gives 0), for a job that prints no values.
    struct OhneWerte {};
    LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag, OhneWerte);
    // The same day with slot 0 at 0 and slots 1..MpProTag not cleared, for a reader that writes
    // every one of them before the day is read: a year of values is not written twice.
    struct ZuFuellen {};
    LastprofilTag(LastprofilTag* naechster, std::string datum, int mpProTag, ZuFuellen);
    ~LastprofilTag();  // deletes the chain behind it, node by node
    // Days are built and dropped by the hundred per job: their memory is recycled (lastprofiltag.cpp).
    static void* operator new(std::size_t groesse);
    static void operator delete(void* p, std::size_t groesse) noexcept;
    LastprofilTag(const LastprofilTag&) = delete;
    LastprofilTag& operator=(const LastprofilTag&) = delete;

    // Index 1..MpProTag; an index outside the array is ignored (reads give 0).
    // Inline: the readers, the gas-day move and the printouts call them once per value.
    void WertSetzen(int i, int32_t v) {
        if (i >= 0 && i < static_cast<int>(Werte.size())) Werte[static_cast<std::size_t>(i)] = v;
    }
    int32_t Wert(int i) const {
        return i >= 0 && i < static_cast<int>(Werte.size()) ? Werte[static_cast<std::size_t>(i)] : 0;
    }
    int Laenge() const { return static_cast<int>(Werte.size()) - 1; }  // periods the array holds
    // Periods the day was built for, with or without its value slots.
    int Perioden() const { return perioden_; }

    LastprofilTag* Naechster() const { return Folgetag; }
    LastprofilTag* Letzter();
    LastprofilTag* Suchen(const std::string& datum);
    void Statistik();

    std::string Datum;
    int32_t WochentagNr = 0;
    std::vector<int32_t> Werte;
    int32_t WertAnzahl = 0;
    int32_t MaxIndex = 0;
    int32_t MinIndex = 0;
    int32_t Tagessumme = 0;
    LastprofilTag* Folgetag = nullptr;

private:
    int32_t perioden_ = 0;
};

}  // namespace vako::dll
