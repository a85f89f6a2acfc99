// Shared parts of the fuzz targets of both libraries: work folder, files, text exports with the
// buffer contract, the index check and the comparison of two runs. Compiled once for each
// library (fuzz/CMakeLists.txt); used by every fuzz/ziel_*.cpp.
#include "fuzzhilfe.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "auftrag.h"
#include "vako_abi.h"

// The export of whichever library the target is linked with: both bear this name.
extern "C" VAKO_API void VAKO_CALL IndexNew(char* puffer);

namespace fs = std::filesystem;

namespace vakofuzz {

namespace {

// The exchange buffer of the text exports: the job text goes in and the status text comes back in
// the same 1024 bytes. TextExport fills the bytes that neither text covers with the pattern, so
// that a stray write shows.
constexpr std::size_t Puffergroesse = 1024;
constexpr unsigned char Fuellbyte = 0xA5;

// A TMPDIR that is set and not empty wins, then /dev/shm, then /tmp. mkdtemp replaces the six X in
// place, so it gets a writable copy with its own terminator.
std::string OrdnerAnlegen() {
    const char* tmp = std::getenv("TMPDIR");
    std::string basis = tmp && *tmp ? tmp : (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    std::string muster = basis + "/vako-fuzz-XXXXXX";
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return std::string(name.data());
}

// Empty until the first call of Arbeitsordner, which creates the folder and registers its removal.
std::string gOrdner;

// Runs only at a normal exit. Fehlschlag ends in abort, which skips atexit handlers, so after a
// fault the folder stays with its files. The error_code form keeps remove_all from throwing on
// file system errors.
void Aufraeumen() {
    std::error_code fehler;
    if (!gOrdner.empty()) fs::remove_all(gOrdner, fehler);
}

}  // namespace

// Creates everything on the first call and afterwards only returns the path. Pfad,
// Konfigurationspfad and Indexpfad go through here, so asking for a path is enough to have the
// folders and the configuration in place.
const std::string& Arbeitsordner() {
    if (gOrdner.empty()) {
        gOrdner = OrdnerAnlegen();
        std::atexit(Aufraeumen);
        const std::string programmdaten = gOrdner + "/programdata";
        fs::create_directories(programmdaten + "/QDX/Global");
        fs::create_directories(programmdaten + "/QDX/Vako");
        // Replaces an inherited value, so the variable points into the work folder. It has to be
        // set before the first export runs.
        setenv("PROGRAMDATA", programmdaten.c_str(), 1);
        DateiSchreiben(programmdaten + "/QDX/Global/VAKO_GER.CFG", StandardKonfiguration());
    }
    return gOrdner;
}

std::string Pfad(std::string_view name) { return Arbeitsordner() + "/" + std::string(name); }

std::string Konfigurationspfad() { return Arbeitsordner() + "/programdata/QDX/Global/VAKO_GER.CFG"; }

std::string_view StandardKonfiguration() {
    return "Geraetekonfiguration fuer die Fuzz-Ziele\r\n"
           "G,QEB,3\r\nK1,1,P.01(,Betriebsvolumen,0,3\r\nK2,1,P.02(,Normvolumen,0,3\r\n"
           "G,DL2,1\r\nK1,1,P.01(,Gasvolumen,0,1\r\nK2,1,P.02(,Druck,0,1\r\nK3,1,P.03(,Temperatur,0,1\r\n"
           "G,DLX,1\r\nK1,1,P.01(,Volumen,0,1\r\nK2,1,P.02(,Druck,0,1\r\nK4,1,P.04(,Durchfluss\r\n"
           "G,EK2,2\r\nK1,1,P.01(,Volumen,0,2\r\nK2,1,P.03(,Temperatur,0,2\r\n";
}

// Replaces an existing file. Empty content still creates a file of length 0, which DateiLesen
// tells apart from a missing one.
void DateiSchreiben(const std::string& pfad, std::string_view inhalt) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) {
        std::perror(pfad.c_str());
        std::abort();
    }
    if (!inhalt.empty()) std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// A missing file becomes a text of its own, so that "not written" and "written empty" differ when
// two passes are compared.
std::string DateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void DateiEntfernen(const std::string& pfad) { std::remove(pfad.c_str()); }

void Dateizeit(const std::string& pfad) {
    // 2024-03-15 10:20:30 UTC: every run of an input sees the same file time.
    const struct timespec zeiten[2] = {{1710498030, 0}, {1710498030, 0}};
    // Sets access and modification time. Call it after DateiSchreiben, since writing sets the time
    // anew.
    utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0);
}

// Reports the first difference and ends the process with abort, which the fuzzer sees as a crash;
// it does not return. Checks without texts to compare pass "" twice and get position 0.
void Fehlschlag(std::string_view was, std::string_view erwartet, std::string_view erhalten) {
    std::size_t i = 0;
    while (i < erwartet.size() && i < erhalten.size() && erwartet[i] == erhalten[i]) ++i;
    auto ausschnitt = [i](std::string_view s) {
        // The excerpt starts up to 40 bytes before the difference and has at most 120: a
        // difference at byte 100 shows bytes 60 to 179.
        const std::size_t ab = i > 40 ? i - 40 : 0;
        return std::string(s.substr(ab < s.size() ? ab : s.size(), 120));
    };
    std::fprintf(stderr, "\n==== FAULT: %.*s\n---- first difference at byte %zu\n---- expected: %s\n---- got:      %s\n",
                 static_cast<int>(was.size()), was.data(), i, ausschnitt(erwartet).c_str(),
                 ausschnitt(erhalten).c_str());
    std::abort();
}

// Runs one export on a guarded buffer and returns the status text. Two rules are checked: the
// buffer starts with the status, and every byte behind it is as it was before the call.
std::string TextExport(void (*exportfunktion)(char*), std::string_view auftrag) {
    // Exactly 1024 bytes on the heap, so that a write behind them is caught.
    std::vector<unsigned char> vorher(Puffergroesse, Fuellbyte);
    // A longer job text is cut to 1023 bytes, which leaves room for the terminator.
    const std::size_t n = auftrag.size() < Puffergroesse - 1 ? auftrag.size() : Puffergroesse - 1;
    std::memcpy(vorher.data(), auftrag.data(), n);
    vorher[n] = '\0';
    std::unique_ptr<char[]> puffer(new char[Puffergroesse]);
    std::memcpy(puffer.get(), vorher.data(), Puffergroesse);
    exportfunktion(puffer.get());
    // The job record keeps the result, so its status text is what the buffer must start with.
    const std::string status = vako::GetAuftragsData();
    const std::size_t ende = status.size() < Puffergroesse - 1 ? status.size() : Puffergroesse - 1;
    if (std::memcmp(puffer.get(), status.data(), ende) != 0)
        Fehlschlag("buffer does not hold the status text", status, std::string(puffer.get(), ende));
    // The comparison starts right behind the status, so not even a terminator may be added there.
    // With a job of 60 bytes and a status of 70, byte 70 must still be 0xA5; with a status of 10,
    // byte 10 must still be job text.
    if (std::memcmp(puffer.get() + ende, vorher.data() + ende, Puffergroesse - ende) != 0)
        Fehlschlag("bytes behind the status text changed", "", "");
    return status;
}

std::string Indexpfad() { return Arbeitsordner() + "/programdata/QDX/Vako/index.xml"; }

// A new index with one entry: the head, the entry, the foot; never anything behind the foot.
void IndexPruefen(const std::string& index) {
    constexpr std::string_view kopf = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n";
    constexpr std::string_view fuss = "</telegramme>\r\n";
    if (index.rfind(kopf, 0) != 0) Fehlschlag("index does not start with its head", kopf, index);
    // The size test comes first: it keeps head and foot from overlapping and the unsigned
    // subtraction from wrapping on a short index.
    if (index.size() < kopf.size() + fuss.size() || index.compare(index.size() - fuss.size(), fuss.size(), fuss) != 0)
        Fehlschlag("index does not end with its foot", fuss, index);
}

void DoppeltPruefen(std::string_view telegramm, const Doppellauf& lauf) {
    lauf.zuruecksetzen();
    const std::string quelle = Pfad("telegramm.txt");
    DateiSchreiben(quelle, telegramm);
    Dateizeit(quelle);
    const Ergebnisse frisch = lauf.alle(quelle);
    lauf.fremde();
    lauf.musterZuruecksetzen();
    const Ergebnisse danach = lauf.alle(quelle);
    for (std::size_t i = 0; i < frisch.size() && i < danach.size(); ++i)
        if (frisch[i] != danach[i])
            Fehlschlag(std::string(lauf.namen[i]) + " differs after jobs on other telegrams", frisch[i], danach[i]);
}

// Keeps the last two digits of a non-negative number: 7 gives "07", 113 gives "13".
std::string Zweistellig(int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

// Vako_Dll writes its new index at the fixed path, Vako_Asw at Ziel: the job names both.
void IndexNeu() { TextExport(IndexNew, "|" + Indexpfad() + "||0|0|0|||0||Index|1|"); }

// Derives the job from the byte sum, so the same input runs the same job each time. Sum 25 gives
// gerTypNr 1, variante 1 and kanDatenNr true (25 / 6 = 4, 4 % 4 = 0). The choices repeat every 24
// sums, which covers each combination.
Jobwahl JobwahlAus(const uint8_t* daten, std::size_t groesse) {
    unsigned summe = 0;
    for (std::size_t i = 0; i < groesse; ++i) summe += daten[i];
    Jobwahl w;
    w.gerTypNr = static_cast<int>(summe % 2);
    w.variante = 1 + static_cast<int>(summe / 2 % 3);
    w.kanDatenNr = summe / 6 % 4 == 0;
    return w;
}

}  // namespace vakofuzz
