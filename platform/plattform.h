// The small layer that stands in for what differs between Windows and other systems:
// the program-data folder, the local file time, loading a library at run time, and the
// floating-point settings of the calling thread.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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

// For the life of the object the thread computes in IEEE double rounded to nearest, whatever
// its caller had set: the x87 unit at 53-bit precision and rounding to nearest, SSE rounding
// to nearest without flushing subnormals to zero. The caller's control bits come back at the
// end; exception masks and flags are left alone. Taken by the exports that take a job.
class GleitkommaRahmen {
public:
    GleitkommaRahmen();
    ~GleitkommaRahmen();
    GleitkommaRahmen(const GleitkommaRahmen&) = delete;
    GleitkommaRahmen& operator=(const GleitkommaRahmen&) = delete;

private:
    // What the caller had; a system uses the fields of its own unit only.
    [[maybe_unused]] unsigned x87_ = 0;  // x87 control word
    [[maybe_unused]] unsigned sse_ = 0;  // MXCSR
    [[maybe_unused]] int rundung_ = 0;   // the rounding mode where there is neither
};

// Sets the precision of the x87 unit of the thread to 24, 53 or 64 bits, as front ends
// differ in it; false for another width or where there is no x87 unit. For the vako tool.
bool X87GenauigkeitSetzen(int bits);

}  // namespace vako::plattform
