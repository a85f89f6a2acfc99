// Shared parts of the fuzz targets: work folder, files, text exports with the buffer contract,
// and the double run of every evaluation export that shows data carried over from another job.
// Used by every fuzz/ziel_*.cpp.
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
#include "quellelesen_iec.h"
#include "telegrammdaten.h"
#include "vako_dll.h"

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

// ---- the two telegrams of other meters that run between the two passes ----

std::string Hex4(unsigned v) {
    // Filled from the last digit forwards with the low 16 bits; higher bits are dropped. 0x0F60
    // gives "0F60".
    constexpr std::string_view ziffern = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = ziffern[v & 0xF];
    return s;
}

// Keeps the last two digits of a non-negative number: 7 gives "07", 113 gives "13".
std::string Zweistellig(int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

// A meter of class QEB with every header value, thirteen month changes and two days.
std::string FremdesIecTelegramm() {
    // The literal must break after \x02: without the break the F behind it would be read as
    // another hex digit of the escape.
    std::string t = "/?!\r\n/QJX5QEB V9.99\r\n0.0.(Fremder Zaehler 99)\r\n0.2.(V9.99;2000)\r\n"
                    "28.(23:59:59)\r\n29.(23-12-31)\r\n30.(23-12-31,23:59)\r\n"
                    "27.(011;1;23-10-29;1;23-03-26;0;22-10-30;1)\r\n34.(11 %;30-01-01)\r\n94.(12)\r\n"
                    "\x02" "F(77)\r\n7.8.1(  999999.9*m3)\r\n";
    for (int k = 1; k <= 13; ++k) {
        // Months run backwards from December: k = 1 gives 12, k = 12 gives 01, and k = 13 gives 01
        // once more.
        const std::string mm = Zweistellig(k <= 12 ? 13 - k : 1);
        t += "7.8.1*" + Zweistellig(k) + "(99" + Zweistellig(k) + "00.0;23-" + mm + "-01 12:00)\r\n";
        // One digit behind the star: k = 1 to 9 becomes 7.6.1*1 to 7.6.1*9, k = 10 to 13 becomes
        // 7.7.1*1 to 7.7.1*4.
        t += (k <= 9 ? "7.6.1*" + std::to_string(k) : "7.7.1*" + std::to_string(k - 9)) + "(88.8;23-" + mm +
             "-15 11:11)\r\n";
    }
    t += "P.01(0.01;kWh;96;2;)\r\n";
    for (const char* tag : {"23-12-31", "23-12-30"}) {
        t += tag;
        // 96 values without separators, falling from 0F60 to 0F01, so every position of the day
        // has its own value.
        for (unsigned p = 96; p >= 1; --p) t += Hex4(0x0F00 + p);
        t += "\r\n";
    }
    return t + "!\r\n";
}

// A K-form meter with name, battery, channel 2, thirteen month changes and two days.
std::string FremdesKTelegramm() {
    const std::string k23 = "K230000000 0\r\n";
    // Pads a record with '0' to 156 characters. A longer z would wrap the unsigned difference, so
    // the loops below write a record out before it can pass 156.
    auto auffuellen = [](std::string z) { return z.append(156 - z.size(), '0'); };
    std::string t = auffuellen("K01000STOER1K41000STOER2K02000311223K42000235959K0911 010130K1107       "
                               "K102 -101234K18 00960002K03 999999.9K85 0012    ") + k23;
    std::string z = "K43000000000";
    for (int k = 1; k <= 14; ++k) {
        // Two characters not read, DDMMYY, HHMM, three not read, the reading in nine.
        const std::string eintrag =
            "0001" + Zweistellig(k <= 12 ? 13 - k : 1) + "23" + "1200" + "000" + " 99" + Zweistellig(k) + "00.0";
        // An entry has 24 characters and is never split over two records. The 12-character head
        // and six entries make exactly 156, so the first record is written at k = 7.
        if (z.size() + eintrag.size() > 156) {
            t += z + k23;
            z.clear();
        }
        z += eintrag;
    }
    t += auffuellen(z) + k23;
    for (const char* tag : {"311223", "301223"}) {
        z = std::string("K15000") + tag;
        for (int p = 1; p <= 96; ++p) {
            // Each value has six characters, "001001" to "001096". The first record holds the
            // 12-character head and 24 values, the next two hold 26 each, and the last 20 are
            // padded after the loop.
            if (z.size() + 6 > 156) {
                t += z + k23;
                z.clear();
            }
            z += "00" + std::to_string(1000 + p);
        }
        t += auffuellen(z) + k23;
    }
    return t;
}

// Twelve fields, each closed by '|', in the same order as the text in IndexNeu. Without kanDatenNr
// the seventh field is empty but keeps its bar, so the fields behind it do not move.
std::string Jobtext(const std::string& quelle, const Jobwahl& w) {
    return quelle + "|" + Pfad("ziel.txt") + "|FUZZ|0|" + std::to_string(w.gerTypNr) + "|0|" +
           (w.kanDatenNr ? "P.02(" : "") + "||0||Fuzz Ueberschrift|" + std::to_string(w.variante) + "|";
}

// The job record and export record of AuswertungInfoExcelLpEx.
std::string LpExAufrufen(const std::string& quelle, const Jobwahl& w) {
    vako::Auftrag a{};
    vako::TextSetzen(a.Quelle, sizeof a.Quelle, &a.LenQuelle, quelle);
    vako::TextSetzen(a.Ziel, sizeof a.Ziel, &a.LenZiel, Pfad("ziel.txt"));
    std::memcpy(a.GerName, "FUZZ", 4);
    a.GerTypNr = static_cast<int16_t>(w.gerTypNr);
    a.VariantenNr = static_cast<int16_t>(w.variante);
    vako::TextSetzen(a.Ueberschrift, sizeof a.Ueberschrift, &a.LenUeberschrift, "Fuzz Ueberschrift");
    // Prefilled so that characters counted in LenFehlerText but not written by the export show up
    // as x in the result.
    std::memset(a.FehlerText, 'x', sizeof a.FehlerText);
    vako::ExportZusatz z{};
    vako::TextSetzen(z.ExportDatei, sizeof z.ExportDatei, &z.LenExportDatei, Pfad("export.txt"));
    vako::TextSetzen(z.ExportText1, sizeof z.ExportText1, &z.LenExportText1, "T1");
    vako::TextSetzen(z.ExportText2, sizeof z.ExportText2, &z.LenExportText2, "Text zwei");
    vako::TextSetzen(z.ExportText3, sizeof z.ExportText3, &z.LenExportText3, "Text drei");
    AuswertungInfoExcelLpEx(&a, &z);
    // The length comes from the export, so it is held to 0 to 80 before it is used: -1 becomes 0,
    // 200 becomes 80.
    const int laenge = a.LenFehlerText < 0 ? 0 : a.LenFehlerText > 80 ? 80 : a.LenFehlerText;
    // The error number comes first, because ExportsatzPruefen recognises a failed job by the
    // prefix "1|".
    return std::to_string(a.Fehler) + "|" + std::string(a.FehlerText, static_cast<std::size_t>(laenge));
}

// Must run before an export whose files are read afterwards; otherwise the output of the job
// before could pass for its own. A file that is then not written reads as "<missing>".
void AusgabenEntfernen() {
    DateiEntfernen(Pfad("ziel.txt"));
    DateiEntfernen(Pfad("export.txt"));
}

std::string Indexpfad() { return Arbeitsordner() + "/programdata/QDX/Vako/index.xml"; }

// Jobs on the telegrams of two other meters, as a front end runs them between two jobs.
void FremdeJobs() {
    // Built once and reused for every input, since both telegrams are constant.
    static const std::string iec = FremdesIecTelegramm();
    static const std::string k = FremdesKTelegramm();
    const Jobwahl wahl;
    // Results are dropped here, but TextExport still checks the buffer on each call. The output
    // files and index entries left behind do not reach the second pass, because AlleAuswertungen
    // removes the outputs and starts a new index before it reads them.
    for (const std::string* t : {&iec, &k}) {
        const std::string quelle = Pfad("fremd.txt");
        DateiSchreiben(quelle, *t);
        Dateizeit(quelle);
        const std::string job = Jobtext(quelle, wahl);
        TextExport(AuswertungMonat, job);
        TextExport(AuswertungLast, job);
        TextExport(AuswertungExcel, job);
        TextExport(IndexAdd, job);
        LpExAufrufen(quelle, wahl);
    }
}

// The export record is appended whole or not at all, and every field ends with ';'.
void ExportsatzPruefen(const std::string& antwort, const std::string& satz) {
    // No export file, or an empty one, is accepted whatever the job reported.
    if (satz == "<missing>" || satz.empty()) return;
    if (antwort.rfind("1|", 0) == 0) Fehlschlag("export record written although the job failed", "", antwort);
    if (satz.back() != ';') Fehlschlag("export record not closed by ';'", ";", satz.substr(satz.size() - 1));
}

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

void IndexNeu() { TextExport(IndexNew, "|||0|0|0|||0||Index|1|"); }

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

// Always returns 17 entries in a fixed order: two for each of five exports, three for the LpEx
// call, two for each index export. The list of names in TelegrammPruefen follows this order and
// must change with it.
Ergebnisse AlleAuswertungen(const std::string& quelle, const Jobwahl& wahl) {
    const std::string job = Jobtext(quelle, wahl);
    Ergebnisse e;
    for (auto* f : {AuswertungInfo, AuswertungMonat, AuswertungLast, AuswertungExcel, AuswertungInfoExcel}) {
        AusgabenEntfernen();
        e.push_back(TextExport(f, job));
        e.push_back(DateiLesen(Pfad("ziel.txt")));
    }
    AusgabenEntfernen();
    e.push_back(LpExAufrufen(quelle, wahl));
    e.push_back(DateiLesen(Pfad("ziel.txt")));
    e.push_back(DateiLesen(Pfad("export.txt")));
    // The last three entries are record, Ziel and ExportDatei, so size() - 3 is the record that
    // belongs to the export file.
    ExportsatzPruefen(e[e.size() - 3], e.back());
    for (auto* f : {IndexAdd, AddXmlIndex}) {
        // A new index before each export, so that IndexPruefen sees one entry and not the sum of
        // both.
        IndexNeu();
        e.push_back(TextExport(f, job));
        e.push_back(DateiLesen(Indexpfad()));
        IndexPruefen(e.back());
    }
    return e;
}

// Runs all evaluations on the input, then jobs on other telegrams, then the same evaluations
// again. Any difference between the passes means that state was carried over.
void TelegrammPruefen(const uint8_t* daten, std::size_t groesse) {
    static const char* const namen[] = {
        "AuswertungInfo status", "AuswertungInfo Ziel", "AuswertungMonat status", "AuswertungMonat Ziel",
        "AuswertungLast status", "AuswertungLast Ziel", "AuswertungExcel status", "AuswertungExcel Ziel",
        "AuswertungInfoExcel status", "AuswertungInfoExcel Ziel", "AuswertungInfoExcelLpEx record",
        "AuswertungInfoExcelLpEx Ziel", "AuswertungInfoExcelLpEx ExportDatei", "IndexAdd status",
        "IndexAdd index", "AddXmlIndex status", "AddXmlIndex index"};
    const std::string_view telegramm(reinterpret_cast<const char*>(daten), groesse);
    const Jobwahl wahl = JobwahlAus(daten, groesse);
    Arbeitsordner();
    // Clears what earlier inputs in the same process left, so that the first pass can serve as the
    // reference and a fault can be repeated from its input alone.
    vako::dll::ZustandZuruecksetzen();
    const std::string quelle = Pfad("telegramm.txt");
    DateiSchreiben(quelle, telegramm);
    Dateizeit(quelle);
    const Ergebnisse frisch = AlleAuswertungen(quelle, wahl);
    FremdeJobs();
    // The pattern of the data-block entry is the one thing a job may pass on to the next.
    vako::dll::KennzifferTabelleZuruecksetzen();
    const Ergebnisse danach = AlleAuswertungen(quelle, wahl);
    for (std::size_t i = 0; i < frisch.size(); ++i)
        if (frisch[i] != danach[i])
            Fehlschlag(std::string(namen[i]) + " differs after jobs on other telegrams", frisch[i], danach[i]);
}

}  // namespace vakofuzz
