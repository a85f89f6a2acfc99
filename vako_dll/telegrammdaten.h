// The global state of Vako_Dll in one place: telegram data, month-change readings,
// zone table and the heads of the day lists. Read and written by every unit of the library.
#pragma once

#include <array>
#include <string>

namespace vako::dll {

class LastprofilTag;
class WasserTag;

struct ZeitzonenEintrag {
    std::string WechselDatum;  // YY-MM-DD; empty = entry not set
    int ZoneBisher = 0;        // zone before that date: 0 = MEZ, 1 = MESZ
};

struct Zeitzonentabelle {
    std::array<ZeitzonenEintrag, 3> Eintrag{};
    int GeraeteZone = 0;  // zone of the device time
};

struct AbschlussEintrag {
    std::string Datum;         // YY-MM-DD
    std::string Zeit;          // HH:MM
    std::string MonatsDatum;   // day whose month the reading closes
    std::string Zaehlerstand;  // right-aligned, 9 characters (never cut when longer)
    int EigeneZeit = 0;        // 1: Datum/Zeit are the reading's own time stamp
    std::string Maximum;       // right-aligned
    std::string MaxDatum;
    std::string MaxZeit;
};

// Texts are held whole; the widths noted are those the readers give them.
struct Telegrammdaten {
    int Geraeteklasse = 0;     // 2 for "QEB", else 0
    std::string Geraetetyp;    // 3
    std::string Firmware;      // 8
    std::string Geraetename;   // 14
    std::string BattKap;       // 5
    std::string BattWechsel;   // 8
    std::string GeraeteDatum;  // 8, YY-MM-DD
    std::string GeraeteZeit;   // 8, HH:MM:SS
    std::string DatumZeit30;   // 15
    int Tageswechsel = 0;
    int MpProTag = 0;
    int Messperiode = 0;
    std::string MpText;        // 6
    int TageImKopf = 0;
    int AnzahlTage = 0;
    int AnzahlAbschluesse = 0;
    int AnzahlMonate = 0;
    std::string Einheit;       // 4
    std::string FaktorText;    // 9
    double Faktor = 0.0;
    std::string Wertformat5;
    std::string Wertformat9;
    std::string Wertformat11;
    std::string Von;           // 8
    std::string Bis;           // 8
    std::string PcZeit;        // 8
    std::string FCode;         // 3
    Zeitzonentabelle Zeitzonen;
    int PcZeitZone = 0;
    std::string Version;       // 6
};

constexpr int AbschlussAnzahl = 14;

// The library's global records; they persist from one job to the next.
extern Telegrammdaten gTelegramm;
extern std::array<AbschlussEintrag, AbschlussAnzahl> gAbschlusstabelle;
extern LastprofilTag* LastprofilListe;
extern WasserTag* WasserListe;
extern int AnzahlVormZst;
// Whether the readers keep the period values: only the roads that print them need them; the
// others take the days alone (dates, counts, the errors of their lines). Set by QuelleLesen.
extern bool WerteLesen;

void ZeitzonenTabelleLoeschen();

// Returns every global of the library to its state when freshly loaded (for tests).
void ZustandZuruecksetzen();

}  // namespace vako::dll
