// The month records of Vako_Dll and the month split of the load-profile days.
// Used by the month, load-profile and RUNEK printouts and by the spreadsheet table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "telegrammdaten.h"

namespace vako::dll {

class LastprofilTag;
class Druckdatei;

// One month of the load profile: its days along the list and the readings that
// open and close it. The records are part of the library state.
class MonatsSatz {
public:
    // Datum := d; EndeIndex and AnfangIndex from the readings.
    void Init(std::string_view d);
    // ErsterTag := cursor; counts the days of this record's month and leaves the
    // cursor on the first day of the next month, or null at the end of the list.
    void TageZaehlen(LastprofilTag*& cursor);
    // The seven statistic fields from the days 1..TageAnzahl.
    void Statistik();

    // One month's table and summary (the month printout, monatschreiben.cpp).
    void Ausgeben(Druckdatei& datei) const;
    // One block of up to seven days, days d.., periods a..b (the load-profile printout).
    void LastprofilBlockSchreiben(Druckdatei& datei, int d, int a, int b) const;

    std::string Datum;             // Datum of the month's first day
    int32_t AnfangIndex = -1;      // Abschlusstabelle entry that opens the month, -1 = none
    int32_t EndeIndex = -1;        // entry that closes it (0 = current reading), -1 = none
    LastprofilTag* ErsterTag = nullptr;  // not owned
    int32_t TageAnzahl = 0;
    int32_t TagMaxSumme = 0;       // day numbers from 1; 0 = none
    int32_t TagMinSumme = 0;
    int32_t TagMaxMp = 0;
    int32_t TagMinMp = 0;
    int32_t SummeMoFr = 0;
    int32_t SummeSaSo = 0;
    int32_t Monatssumme = 0;
};

constexpr int MonatsSatzAnzahl = 13;

// The month records, filled from index 0; gTelegramm.AnzahlMonate counts those in use.
extern std::array<MonatsSatz, MonatsSatzAnzahl> MonatsSaetze;

// Completes the readings, runs the day statistics and splits the days into months.
// Expects a LastprofilListe with at least one day (does nothing without one). Without
// `tagesstatistik` the days' weekday, sum and extremes stay unset (for the table, which
// prints none of them).
void MonateBilden(bool tagesstatistik = true);
// MonatsSatz::Statistik for the records in use (only the month printout needs it).
void MonateStatistik();
// The Abschlusstabelle entry whose MonatsDatum lies in the month of d, or -1.
int ZaehlerstandSuchen(std::string_view d);
// Date and time of a reading without its own time stamp: the start of the next month.
void ZaehlerstandZeitErgaenzen(AbschlussEintrag& eintrag);

}  // namespace vako::dll
