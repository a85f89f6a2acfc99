// The platform layer: the only place that knows whether it runs on Windows or on an x86 FPU.
// Used by the date unit (file time), the index and configuration paths, the exports
// (floating-point settings) and the vako tool.
#include "plattform.h"

#include <cfenv>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "zeichensatz.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <float.h>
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

// On a null file or a failed system call the result keeps its defaults, so callers must look at
// gueltig before they use the time: 00:00:00 alone may also be a real midnight.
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
    // tm_isdst is negative when the flag is unknown; that counts as no daylight saving.
    z.sommerzeit = lokal.tm_isdst > 0;
    return z;
}

void* BibliothekLaden(const std::string& pfad, std::string* fehler) {
#if defined(_WIN32)
    HMODULE h = LoadLibraryA(pfad.c_str());
    if (!h && fehler) *fehler = "LoadLibrary failed with code " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(h);
#else
    // RTLD_NOW makes a library with unresolved symbols fail here, not at a later call; RTLD_LOCAL
    // keeps its symbols out of the lookup for libraries loaded afterwards.
    void* h = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h && fehler) {
        // dlerror clears the message as it returns it, so it is called once and its result kept.
        const char* grund = dlerror();
        *fehler = grund ? grund : "dlopen failed";
    }
    return h;
#endif
}

void* FunktionSuchen(void* bibliothek, const std::string& name, int argumentBytes) {
    if (!bibliothek) return nullptr;
#if defined(_WIN32)
    // K23Test with 4 argument bytes is looked up as "_K23Test@4"; a wrong byte count finds
    // nothing.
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
    // readlink cuts a long path without an error and writes no NUL. A completely filled buffer
    // therefore counts as cut, and the folder as unknown.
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

#if defined(__i386__) || defined(__x86_64__)
#define VAKO_X87 1
// x87 control word: precision in bits 8-9 (10: 53 bits, 11: 64 bits), rounding in bits 10-11
// (00: to nearest).
constexpr unsigned X87Steuerbits = 0x0F00;
constexpr unsigned X87Genauigkeitsbits = 0x0300;
constexpr unsigned X87Doppelt = 0x0200;

static unsigned X87Lesen() {
    unsigned short wort = 0;
    __asm__ volatile("fnstcw %0" : "=m"(wort) : : "memory");
    return wort;
}

static void X87Schreiben(unsigned wort) {
    const auto w = static_cast<unsigned short>(wort);
    __asm__ volatile("fldcw %0" : : "m"(w) : "memory");
}
#endif

#if defined(__SSE2__)
#define VAKO_SSE 1
// MXCSR: rounding in bits 13-14 (00: to nearest), flush to zero in bit 15, subnormals read
// as zero in bit 6.
constexpr unsigned SseSteuerbits = 0xE040;

static unsigned SseLesen() {
    unsigned wort = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(wort) : : "memory");
    return wort;
}

static void SseSchreiben(unsigned wort) { __asm__ volatile("ldmxcsr %0" : : "m"(wort) : "memory"); }
#endif

GleitkommaRahmen::GleitkommaRahmen() {
#if defined(VAKO_X87)
    x87_ = X87Lesen();
    X87Schreiben((x87_ & ~X87Steuerbits) | X87Doppelt);
#endif
#if defined(VAKO_SSE)
    sse_ = SseLesen();
    SseSchreiben(sse_ & ~SseSteuerbits);
#endif
#if !defined(VAKO_X87) && !defined(VAKO_SSE)
    rundung_ = std::fegetround();
    std::fesetround(FE_TONEAREST);
#endif
}

GleitkommaRahmen::~GleitkommaRahmen() {
#if defined(VAKO_X87)
    X87Schreiben((X87Lesen() & ~X87Steuerbits) | (x87_ & X87Steuerbits));
#endif
#if defined(VAKO_SSE)
    SseSchreiben((SseLesen() & ~SseSteuerbits) | (sse_ & SseSteuerbits));
#endif
#if !defined(VAKO_X87) && !defined(VAKO_SSE)
    std::fesetround(rundung_);
#endif
}

bool X87GenauigkeitSetzen(int bits) {
    if (bits != 24 && bits != 53 && bits != 64) return false;
#if defined(_WIN32)
    // The call that Windows programs make for it.
    _controlfp(bits == 24 ? _PC_24 : bits == 53 ? _PC_53 : _PC_64, _MCW_PC);
    return true;
#elif defined(VAKO_X87)
    const unsigned feld = bits == 24 ? 0x0000 : bits == 53 ? X87Doppelt : X87Genauigkeitsbits;
    X87Schreiben((X87Lesen() & ~X87Genauigkeitsbits) | feld);
    return true;
#else
    return false;
#endif
}

}  // namespace vako::plattform
