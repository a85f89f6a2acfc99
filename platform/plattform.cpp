// The platform layer: the only place that knows whether it runs on Windows.
// Used by the date unit (file time), the index and configuration paths, and the vako tool.
#include "plattform.h"

#include "zeichensatz.h"

#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace vako::plattform {

std::string ProgrammDatenOrdner() {
#if defined(_WIN32)
    return "C:/ProgramData";
#else
    const char* ordner = std::getenv("PROGRAMDATA");
    if (!ordner || !*ordner) return "/var/lib";
    // The libraries' paths are Windows-1252 texts; the environment holds UTF-8. A folder
    // name that Windows-1252 cannot hold is kept as it is: its files are then not found.
    std::string text;
    if (Utf8NachCp1252(ordner, text)) return text;
    return ordner;
#endif
}

LokaleZeit AenderungszeitLokal(std::FILE* datei) {
    LokaleZeit z;
    if (!datei) return z;
#if defined(_WIN32)
    struct _stat64 st;
    if (_fstat64(_fileno(datei), &st) != 0) return z;
    __time64_t zeit = st.st_mtime;
    struct tm lokal;
    if (_localtime64_s(&lokal, &zeit) != 0) return z;
#else
    struct stat st;
    if (fstat(fileno(datei), &st) != 0) return z;
    time_t zeit = st.st_mtime;
    struct tm lokal;
    if (!localtime_r(&zeit, &lokal)) return z;
#endif
    z.gueltig = true;
    z.stunde = lokal.tm_hour;
    z.minute = lokal.tm_min;
    z.sekunde = lokal.tm_sec;
    z.sommerzeit = lokal.tm_isdst > 0;
    return z;
}

void* BibliothekLaden(const std::string& pfad, std::string* fehler) {
#if defined(_WIN32)
    HMODULE h = LoadLibraryA(pfad.c_str());
    if (!h && fehler) *fehler = "LoadLibrary failed with code " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(h);
#else
    void* h = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h && fehler) {
        const char* grund = dlerror();
        *fehler = grund ? grund : "dlopen failed";
    }
    return h;
#endif
}

void* FunktionSuchen(void* bibliothek, const std::string& name, int argumentBytes) {
    if (!bibliothek) return nullptr;
#if defined(_WIN32)
    std::string dekoriert = "_" + name + "@" + std::to_string(argumentBytes);
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(bibliothek), dekoriert.c_str()));
#else
    (void)argumentBytes;
    return dlsym(bibliothek, name.c_str());
#endif
}

std::string BibliotheksDateiname(const std::string& name) {
#if defined(_WIN32)
    return name + ".dll";
#else
    return "lib" + name + ".so";
#endif
}

// The path up to its last separator; empty when there is none.
static std::string OrdnerVon(const std::string& pfad) {
    std::string::size_type ende = pfad.find_last_of("/\\");
    return ende == std::string::npos ? std::string() : pfad.substr(0, ende);
}

std::string ProgrammOrdner() {
    std::string pfad(4096, '\0');
#if defined(_WIN32)
    DWORD n = GetModuleFileNameA(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
    if (n == 0 || n >= pfad.size()) return {};
#else
    ssize_t n = readlink("/proc/self/exe", pfad.data(), pfad.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= pfad.size()) return {};
#endif
    pfad.resize(static_cast<std::size_t>(n));
    return OrdnerVon(pfad);
}

void AusgabeBinaer() {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace vako::plattform
