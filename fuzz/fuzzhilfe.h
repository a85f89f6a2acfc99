// Shared parts of the fuzz targets: a private work folder with its program-data folder,
// files written from an input, text exports run with the buffer contract checked, and the
// run of every evaluation export on one telegram. Used by every fuzz/ziel_*.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Replaces the index of the work folder by a new, empty one.
void IndexNeu();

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

// Runs every export twice on the telegram: once in a freshly reset library, once after
// jobs on two other telegrams. What a telegram gives must come from that telegram alone.
void TelegrammPruefen(const uint8_t* daten, std::size_t groesse);

}  // namespace vakofuzz
