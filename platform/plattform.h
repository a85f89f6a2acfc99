// The small layer that stands in for what differs between Windows and other systems:
// the program-data folder, the local file time, and loading a library at run time.
#pragma once

#include <cstdio>
#include <string>

namespace vako::plattform {

// "C:/ProgramData" on Windows; elsewhere $PROGRAMDATA when set, else "/var/lib"; in
// Windows-1252, as the paths of a job (plattform::DateiOeffnen converts them back).
std::string ProgrammDatenOrdner();

struct LokaleZeit {
    bool gueltig = false;
    int stunde = 0, minute = 0, sekunde = 0;
    bool sommerzeit = false;
};
// Modification time of an open file, in local time with its daylight-saving flag.
LokaleZeit AenderungszeitLokal(std::FILE* datei);

// Loads a shared library; null on failure with the reason in `fehler`.
void* BibliothekLaden(const std::string& pfad, std::string* fehler);
// Finds an export by its plain name; on Windows by its stdcall name with `argumentBytes`.
void* FunktionSuchen(void* bibliothek, const std::string& name, int argumentBytes);

// File name of a shared library on this system: "libName.so", or "Name.dll" on Windows.
std::string BibliotheksDateiname(const std::string& name);
// Folder of the running program, without a closing separator; empty when unknown.
std::string ProgrammOrdner();
// Puts standard output into binary mode, so that bytes leave as they stand.
void AusgabeBinaer();

}  // namespace vako::plattform
