// The global state of Vako_Asw in one place: the telegram data of the read-out with its
// channel descriptions and billing-period values, the day list and the month rows.
// Cleared by the take-over of every job; read and written by every unit of the library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vako::asw {

class KanalTag;
struct KanalMonat;

inline constexpr int KanalAnzahl = 4;
inline constexpr int PeriodenAnzahl = 101;  // billing periods 0..99 and 100, the current one
inline constexpr int AktuellePeriode = 100;

// The description of one channel (code 7.2.X, completed after reading).
struct KanalInfo {
    std::string Messpunkt;      // 20, blank-padded
    int Funktion = 0;           // 0..15, index of the function texts of the printouts
    int Art = 0;                // 0 "NE", 1 "E", 2 "Er"
    std::string Einheit;        // 7; "--" for an empty unit field
    int MpMaximum = 0;          // minutes, 0 = none
    int MpLastprofil = 0;       // minutes
    int KanalTageswechsel = 0;  // set by the page parts before they print it
};

// One group of billing-period values: the maximum, the amount or the meter reading.
// The amount has no time stamp.
struct PeriodenGruppe {
    std::string Wert;         // 9, right-aligned with blanks in front
    std::string Einheit;      // at most 5
    int Status = 0;           // 0..15
    std::string Zeitstempel;  // 15, when the value occurred
    int Vorhanden = 0;        // 1 = valid
};

struct PeriodenWert {
    PeriodenGruppe Maximum;
    PeriodenGruppe Menge;
    PeriodenGruppe Zaehlerstand;
};

// Texts are held whole; the widths noted are those the handlers give them.
struct Telegrammdaten {
    int IndexModus = 0;       // 1 while IndexAdd or AddXmlIndex runs
    int Kennungsnummer = 0;   // last two of exactly 12 identification characters
    int FwDatumFix = 0;       // 1: stamps from 29.02.2012 on are one day late
    std::string geraetename;  // 20, right-aligned
    std::string ZltNr;        // 33, blank-padded
    std::string battkap;      // 5
    std::string battx;        // 8
    std::string datum;        // 8, code 29.
    std::string zeit;         // 8, code 28.
    int Zonenziffer = 0;      // digit of code 27.; -1 = none read
    std::string datumzeit;    // 15, a time stamp
    int Tageswechsel = 0;
    int MpProTag = 0;
    int AnzahlTage = 0;
    int AsNr = 0;             // -1 = none read
    int AnzahlKanalMonate = 0;
    int AnzahlKanaele = 0;    // 0..4
    int KanalInfoAnzahl = 0;  // 0 = no code 7.2. line read
    std::array<KanalInfo, KanalAnzahl> Kanal{};
    std::array<std::array<PeriodenWert, PeriodenAnzahl>, KanalAnzahl> Periodenwerte{};
    std::string von;          // 8, YY-MM-DD or "--.--.--"
    std::string bis;          // 8
    std::string PcZeit;       // 8, HH:MM:SS of the telegram file
    std::string fcode;        // 3
    std::string geraetetyp;   // 3
    std::string firmware;     // 5, blank-padded
    float FirmwareZahl = 0.0f;
    std::string FabNr;        // 6, blank-padded
    std::string KuNr;         // 20, blank-padded
};

// The library's global records.
extern Telegrammdaten gTelegramm;
// The day list: the held day is the oldest (read last, as telegrams list newest first).
extern KanalTag* KanalTagListe;

// 0 when MpProTag is one of the 13 period codes, else 255; changes nothing.
int MessperiodeSetzen();

// Every field of the telegram data to zero, texts empty (the day list is not touched).
void MessdatenLoeschen();

// Returns every global of the library to its state when freshly loaded (for tests).
void ZustandZuruecksetzen();
// Entry 0 of the telegram reader's code table back to "Par", as in a freshly loaded
// library (quellelesen_iec.cpp); part of ZustandZuruecksetzen.
void KennzifferTabelleZuruecksetzen();

}  // namespace vako::asw
