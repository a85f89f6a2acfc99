// Shared parts of the fuzz targets: a private work folder with its program-data folder,
// files written from an input, text exports run with the buffer contract checked, and the
// run of every evaluation export of either library on one telegram (fuzzhilfe_dll.cpp,
// fuzzhilfe_asw.cpp). Used by every fuzz/ziel_*.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vakofuzz {

// The work folder, made once per process below $TMPDIR (else /dev/shm or /tmp); the
// environment's PROGRAMDATA points to its programdata/, which holds QDX/Global and QDX/Vako.
const std::string& Arbeitsordner();
// A path inside the work folder.
std::string Pfad(std::string_view name);
// Path of the device configuration file below the work folder's programdata/.
std::string Konfigurationspfad();
// The configuration the telegram targets read: sections of several device types.
std::string_view StandardKonfiguration();

void DateiSchreiben(const std::string& pfad, std::string_view inhalt);
// The file's bytes, or "<missing>" when there is none.
std::string DateiLesen(const std::string& pfad);
void DateiEntfernen(const std::string& pfad);
// Gives the file a fixed modification time, so that every run shows the same file time.
void Dateizeit(const std::string& pfad);

// Prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fehlschlag(std::string_view was, std::string_view erwartet, std::string_view erhalten);

// Runs a text export on the job text in a buffer of 1024 bytes and returns the status text.
// Aborts when the buffer does not start with the job record's status text or a byte behind
// it changed.
std::string TextExport(void (*exportfunktion)(char*), std::string_view auftrag);

// Replaces the index of the work folder by a new, empty one (IndexNew of the linked library).
void IndexNeu();
std::string Indexpfad();
// A new index with one entry: head, entry, foot; never anything behind the foot.
void IndexPruefen(const std::string& index);
// Two digits of v, with a leading zero.
std::string Zweistellig(int v);

// What one telegram gives under each evaluation export: status texts and written files.
using Ergebnisse = std::vector<std::string>;

// Options of the jobs, taken from the input so that the fuzzer varies them too.
struct Jobwahl {
    int gerTypNr = 0;
    int variante = 1;
    bool kanDatenNr = false;  // the job brings a data-block list along
};
Jobwahl JobwahlAus(const uint8_t* daten, std::size_t groesse);

// Runs every evaluation export on the telegram file, each after the one before, as a front
// end would call them.
Ergebnisse AlleAuswertungen(const std::string& quelle, const Jobwahl& wahl);

// The double run of one library: the telegram written to the work folder, the library reset,
// every export run (`alle` on the telegram's path), then jobs on other telegrams (`fremde`), the
// data-block pattern put back (the one thing a job may pass on to the next) and every export
// again; aborts at the first result that differs, named by namen[i].
struct Doppellauf {
    void (*zuruecksetzen)();
    std::function<Ergebnisse(const std::string&)> alle;
    void (*fremde)();
    void (*musterZuruecksetzen)();
    const char* const* namen;
};
void DoppeltPruefen(std::string_view telegramm, const Doppellauf& lauf);

// Vako_Dll (fuzzhilfe_dll.cpp): runs every export twice on the telegram: once in a freshly
// reset library, once after jobs on two other telegrams. What a telegram gives must come
// from that telegram alone.
void TelegrammPruefen(const uint8_t* daten, std::size_t groesse);

// Vako_Asw (fuzzhilfe_asw.cpp): the same for its exports, with the job's data-block code,
// device type number and channel name taken from the input.
void AswTelegrammPruefen(const uint8_t* daten, std::size_t groesse);
// The configuration the Vako_Asw targets read by default: sections of its device types.
std::string_view AswKonfiguration();
// The job text of Vako_Asw on the telegram file, with Ziel in the work folder.
std::string AswJobtext(const std::string& quelle, int gerTypNr, std::string_view kanDatenNr,
                       std::string_view kanName);

}  // namespace vakofuzz
