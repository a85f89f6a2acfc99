// File access of the platform layer: open (regular files only for reading, never waiting on
// a FIFO), size, position, cutting, removing and the exclusive lock of the writers.
// Used by every reader and writer of a job's files in both libraries.
#include "dateizugang.h"

#include <chrono>
#include <cstring>
#include <string>

#include "zeichensatz.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace vako::plattform {

namespace {

// A mode that reads takes regular files only.
bool LiestModus(const char* modus) { return modus[0] == 'r' || std::strchr(modus, '+') != nullptr; }

bool ModusBekannt(const char* modus) { return modus && (modus[0] == 'r' || modus[0] == 'w' || modus[0] == 'a'); }

using Uhr = std::chrono::steady_clock;

}  // namespace

#if defined(_WIN32)

namespace {

HANDLE HandleVon(std::FILE* datei) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(datei))); }

// The locked byte: far behind the data, as Windows locks are mandatory for the bytes they cover.
OVERLAPPED Sperrstelle() {
    OVERLAPPED stelle{};
    stelle.Offset = 0;
    stelle.OffsetHigh = 0x40000000;
    return stelle;
}

}  // namespace

std::FILE* DateiOeffnen(std::string_view pfad, const char* modus) {
    if (!ModusBekannt(modus)) return nullptr;
    const std::string name(pfad);
    std::FILE* datei = std::fopen(name.c_str(), modus);
    if (datei && LiestModus(modus) && !IstRegulaereDatei(datei)) {
        std::fclose(datei);
        datei = nullptr;
    }
    return datei;
}

bool IstRegulaereDatei(std::FILE* datei) {
    HANDLE h = HandleVon(datei);
    if (h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileInformationByHandle(h, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

int ErstesZeichen(std::FILE* datei) {
    const int c = std::fgetc(datei);
    std::rewind(datei);
    return c;
}

bool DateiEntfernen(std::string_view pfad) { return std::remove(std::string(pfad).c_str()) == 0; }

std::int64_t DateiGroesse(std::FILE* datei) {
    LARGE_INTEGER groesse;
    if (!GetFileSizeEx(HandleVon(datei), &groesse)) return -1;
    return groesse.QuadPart;
}

bool DateiPositionieren(std::FILE* datei, std::int64_t stelle) { return _fseeki64(datei, stelle, SEEK_SET) == 0; }

bool DateiLesenAn(std::FILE* datei, std::int64_t stelle, std::size_t anzahl, char* ziel) {
    return DateiPositionieren(datei, stelle) && std::fread(ziel, 1, anzahl, datei) == anzahl;
}

bool DateiSchreibenAn(std::FILE* datei, std::int64_t stelle, std::string_view bytes) {
    if (stelle >= 0 && !DateiPositionieren(datei, stelle)) return false;
    const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
    return std::fflush(datei) == 0 && geschrieben;
}

bool DateiKuerzen(std::FILE* datei, std::int64_t laenge) {
    if (std::fflush(datei) != 0) return false;
    LARGE_INTEGER stelle;
    stelle.QuadPart = laenge;
    HANDLE h = HandleVon(datei);
    return SetFilePointerEx(h, stelle, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

bool DateiSperren(std::FILE* datei, int wartezeitMs) {
    HANDLE h = HandleVon(datei);
    const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        OVERLAPPED stelle = Sperrstelle();
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &stelle)) return true;
        const DWORD grund = GetLastError();
        if (grund == ERROR_NOT_SUPPORTED || grund == ERROR_INVALID_FUNCTION) return true;
        if (grund != ERROR_LOCK_VIOLATION || Uhr::now() >= ende) return false;
        Sleep(10);
    }
}

void DateiEntsperren(std::FILE* datei) {
    OVERLAPPED stelle = Sperrstelle();
    UnlockFileEx(HandleVon(datei), 0, 1, 0, &stelle);
}

bool GesperrtSchliessen(std::FILE* datei) {
    DateiEntsperren(datei);
    return std::fclose(datei) == 0;
}

#else

namespace {

int OeffnenFlags(const char* modus) {
    const bool plus = std::strchr(modus, '+') != nullptr;
    switch (modus[0]) {
    case 'r': return plus ? O_RDWR : O_RDONLY;
    case 'w': return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    default: return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    }
}

// The locked byte: far behind the data, the same byte as the Windows build locks.
constexpr off_t Sperrstelle = off_t{1} << 62;

int SperreSetzen(int fd, short art, int befehl) {
    struct flock sperre;
    std::memset(&sperre, 0, sizeof sperre);
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = Sperrstelle;
    sperre.l_len = 1;
    return fcntl(fd, befehl, &sperre);
}

bool IstRegulaer(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void KurzWarten() {
    struct timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
}

}  // namespace

std::FILE* DateiOeffnen(std::string_view pfad, const char* modus) {
    if (!ModusBekannt(modus)) return nullptr;
    const std::string name = Cp1252NachUtf8(pfad);
    const int flags = OeffnenFlags(modus);
    // Without O_NONBLOCK a FIFO would hold the open until its other end appears.
    const int fd = open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // Only a mode that reads must know what kind of file it got.
    bool gut = !LiestModus(modus) || IstRegulaer(fd);
    // F_SETFL changes the status flags alone (O_APPEND, O_NONBLOCK, ...), so the flags of
    // the open without O_NONBLOCK are what F_GETFL would give with it cleared.
    gut = gut && fcntl(fd, F_SETFL, flags) == 0;
    std::FILE* datei = gut ? fdopen(fd, modus) : nullptr;
    if (!datei) {
        close(fd);
        return nullptr;
    }
    // Every reader and writer here takes the file in large blocks of its own; a stream buffer
    // would only cost a size query and memory of its own at the first read or write.
    std::setvbuf(datei, nullptr, _IONBF, 0);
    return datei;
}

bool IstRegulaereDatei(std::FILE* datei) { return IstRegulaer(fileno(datei)); }

int ErstesZeichen(std::FILE* datei) {
    // Read past the stream: its buffer is not filled, and the file stays at its start.
    unsigned char c = 0;
    return pread(fileno(datei), &c, 1, 0) == 1 ? c : EOF;
}

bool DateiEntfernen(std::string_view pfad) { return unlink(Cp1252NachUtf8(pfad).c_str()) == 0; }

std::int64_t DateiGroesse(std::FILE* datei) {
    struct stat st;
    if (fstat(fileno(datei), &st) != 0) return -1;
    return st.st_size;
}

bool DateiPositionieren(std::FILE* datei, std::int64_t stelle) {
    return fseeko(datei, static_cast<off_t>(stelle), SEEK_SET) == 0;
}

bool DateiLesenAn(std::FILE* datei, std::int64_t stelle, std::size_t anzahl, char* ziel) {
    if (std::fflush(datei) != 0) return false;
    const int fd = fileno(datei);
    while (anzahl > 0) {
        const ssize_t n = pread(fd, ziel, anzahl, static_cast<off_t>(stelle));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ziel += n;
        anzahl -= static_cast<std::size_t>(n);
        stelle += n;
    }
    return true;
}

bool DateiSchreibenAn(std::FILE* datei, std::int64_t stelle, std::string_view bytes) {
    if (stelle < 0) {  // through the stream, which appends
        const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
        return std::fflush(datei) == 0 && geschrieben;
    }
    if (std::fflush(datei) != 0) return false;
    const int fd = fileno(datei);
    while (!bytes.empty()) {
        const ssize_t n = pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(stelle));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        stelle += n;
    }
    return true;
}

bool DateiKuerzen(std::FILE* datei, std::int64_t laenge) {
    return std::fflush(datei) == 0 && ftruncate(fileno(datei), static_cast<off_t>(laenge)) == 0;
}

bool DateiSperren(std::FILE* datei, int wartezeitMs) {
    const int fd = fileno(datei);
    // Locks of the open file itself, so that no other descriptor of the same process
    // can drop them; kernels before 3.15 know only the per-process kind.
    int befehl = F_OFD_SETLK;
    const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(wartezeitMs);
    for (;;) {
        if (SperreSetzen(fd, F_WRLCK, befehl) == 0) return true;
        const int grund = errno;
        if (grund == EINVAL && befehl == F_OFD_SETLK) {
            befehl = F_SETLK;
            continue;
        }
        if (grund == ENOLCK || grund == EINVAL || grund == EOPNOTSUPP) return true;
        if ((grund != EAGAIN && grund != EACCES && grund != EINTR) || Uhr::now() >= ende) return false;
        KurzWarten();
    }
}

void DateiEntsperren(std::FILE* datei) {
    const int fd = fileno(datei);
    if (SperreSetzen(fd, F_UNLCK, F_OFD_SETLK) != 0) SperreSetzen(fd, F_UNLCK, F_SETLK);
}

// Both kinds of lock end with the close: the lock of the open file with its last descriptor,
// which no one here duplicates, and the per-process kind with any descriptor of the file.
bool GesperrtSchliessen(std::FILE* datei) { return std::fclose(datei) == 0; }

#endif

}  // namespace vako::plattform
