// Benchmarks of the evaluation exports of Vako_Dll on large telegrams, each beside its floor:
// reading the same telegram file whole and writing a file of the export's output size (the output file,
// or the answer of an export that writes none), timed in the same runs; beside it reading the telegram alone.
// Built with -DVAKO_BENCH=ON; run by the target bench_laufen on the telegrams of telegramme_erzeugen.py.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "vako_dll.h"

namespace fs = std::filesystem;

namespace {

using Export = void (*)(char*);

struct Auswertung {
    const char* name;
    Export funktion;
    bool schreibtIndex;  // the output is the index, not Ziel
};

const Auswertung Auswertungen[] = {
    {"AuswertungInfo", AuswertungInfo, false},
    {"AuswertungMonat", AuswertungMonat, false},
    {"AuswertungLast", AuswertungLast, false},
    {"AuswertungExcel", AuswertungExcel, false},
    {"IndexAdd", IndexAdd, true},
};

struct Fall {
    std::string telegramm;  // file name, e.g. iec_1jahr_06min.txt
    fs::path quelle;
    std::uintmax_t telegrammBytes = 0;
    const Auswertung* auswertung = nullptr;
    std::string auftrag;     // the job text
    fs::path ausgabe;        // Ziel, or the index
    std::uintmax_t ausgabeBytes = 0;
};

fs::path gLaufordner;
fs::path gIndex;

// The export's buffer: the job text and room for the status text behind it.
void Aufrufen(Export funktion, const std::string& auftrag, std::vector<char>& puffer) {
    std::fill(puffer.begin(), puffer.end(), '\0');
    std::memcpy(puffer.data(), auftrag.data(), auftrag.size());
    funktion(puffer.data());
}

// Field 8 (Fehler) of a status text and field 9 (FehlerText).
bool Fehlerfrei(const std::vector<char>& puffer, std::string* meldung) {
    std::string status(puffer.data(), strnlen(puffer.data(), puffer.size()));
    std::vector<std::string> felder;
    std::string feld;
    for (char c : status) {
        if (c == '|') {
            felder.push_back(feld);
            feld.clear();
        } else {
            feld += c;
        }
    }
    if (felder.size() < 12) {
        *meldung = status;
        return false;
    }
    *meldung = felder[9];
    return felder[8] == "0";
}

std::string Jobtext(const Fall& f) {
    std::string ziel = f.auswertung->schreibtIndex ? "" : f.ausgabe.string();
    return f.quelle.string() + "|" + ziel + "|BNCH|0|0|0|||0||Lastgang Messstelle 4711|1|";
}

void IndexNeu() {
    std::vector<char> puffer(1024);
    Aufrufen(IndexNew, "|||0|0|0|||0||Index|1|", puffer);
}

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von, Uhr::time_point bis) { return std::chrono::duration<double>(bis - von).count(); }

// Reads the telegram whole into `lesen`.
bool TelegrammLesen(const Fall& f, std::string& lesen) {
    std::FILE* ein = std::fopen(f.quelle.c_str(), "rb");
    if (!ein) return false;
    std::size_t n = std::fread(lesen.data(), 1, lesen.size(), ein);
    std::fclose(ein);
    benchmark::DoNotOptimize(n);
    return true;
}

// Writes a file of the output's size.
bool AusgabeGroessSchreiben(const std::string& schreiben) {
    std::FILE* aus = std::fopen((gLaufordner / "boden.bin").c_str(), "wb");
    if (!aus) return false;
    std::fwrite(schreiben.data(), 1, schreiben.size(), aus);
    std::fclose(aus);
    return true;
}

// Each run times the export and, right before it, its floor: reading the telegram whole
// and writing a file of the output's size (and reading alone), so that export and floor
// always meet the same load of a shared machine.
void ExportMessen(benchmark::State& state, const Fall& f) {
    std::vector<char> puffer(1024);
    std::string lesen(f.telegrammBytes, '\0');
    const std::string schreiben(f.ausgabeBytes, 'x');
    double boden = 0.0, nurLesen = 0.0;
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        const bool gelesen = TelegrammLesen(f, lesen);
        const Uhr::time_point t1 = Uhr::now();
        if (!gelesen || !TelegrammLesen(f, lesen) || !AusgabeGroessSchreiben(schreiben)) {
            state.SkipWithError("floor: telegram not readable or floor file not writable");
            break;
        }
        const Uhr::time_point t2 = Uhr::now();
        if (f.auswertung->schreibtIndex) IndexNeu();
        const Uhr::time_point t3 = Uhr::now();
        Aufrufen(f.auswertung->funktion, f.auftrag, puffer);
        benchmark::DoNotOptimize(puffer.data());
        const Uhr::time_point t4 = Uhr::now();
        state.SetIterationTime(Sekunden(t3, t4));
        nurLesen += Sekunden(t0, t1);
        boden += Sekunden(t1, t2);
    }
    state.counters["floor_s"] = benchmark::Counter(boden, benchmark::Counter::kAvgIterations);
    state.counters["read_s"] = benchmark::Counter(nurLesen, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.telegrammBytes));
}

// One run of the export before the measurement: it must succeed, and it gives the output size.
bool Vorbereiten(Fall& f) {
    std::vector<char> puffer(1024);
    if (f.auswertung->schreibtIndex) IndexNeu();
    Aufrufen(f.auswertung->funktion, f.auftrag, puffer);
    std::string meldung;
    if (!Fehlerfrei(puffer, &meldung)) {
        std::cerr << f.auswertung->name << " on " << f.telegramm << " failed: " << meldung << "\n";
        return false;
    }
    std::error_code fehler;
    f.ausgabeBytes = fs::file_size(f.ausgabe, fehler);
    // An export that writes no file (AuswertungInfo) gives its answer only: that is its output.
    if (fehler) f.ausgabeBytes = strnlen(puffer.data(), puffer.size());
    return true;
}

// Keeps the time of every run and, at the end, prints each export beside its floor.
class VergleichsReporter : public benchmark::ConsoleReporter {
public:
    explicit VergleichsReporter(const std::vector<Fall>* faelle) : faelle_(faelle) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
            Zeiten neu{r.real_accumulated_time / static_cast<double>(r.iterations), Zaehler(r, "floor_s"),
                       Zaehler(r, "read_s")};
            auto [it, erstes] = zeiten_.emplace(r.run_name.function_name, neu);
            if (!erstes) {  // repetitions: the best run of each
                it->second.auswertung = std::min(it->second.auswertung, neu.auswertung);
                it->second.boden = std::min(it->second.boden, neu.boden);
                it->second.lesen = std::min(it->second.lesen, neu.lesen);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %9s %-16s %11s %9s %11s %7s %9s %8s\n", "telegram", "bytes", "export", "time ms",
                    "MB/s", "floor ms", "ratio", "read ms", "to read");
        for (const Fall& f : *faelle_) {
            auto z = zeiten_.find(std::string(f.auswertung->name) + "/" + f.telegramm);
            if (z == zeiten_.end()) continue;
            const Zeiten& t = z->second;
            double mbs = static_cast<double>(f.telegrammBytes) / t.auswertung / 1e6;
            double verhaeltnis = t.auswertung / t.boden;
            std::printf("%-22s %9ju %-16s %11.3f %9.1f %11.3f %7.2f %9.3f %8.1f%s\n", f.telegramm.c_str(),
                        f.telegrammBytes, f.auswertung->name, t.auswertung * 1e3, mbs, t.boden * 1e3, verhaeltnis,
                        t.lesen * 1e3, t.auswertung / t.lesen, verhaeltnis > 3.0 ? "  above 3x floor" : "");
        }
        std::fflush(stdout);
    }

private:
    struct Zeiten {
        double auswertung, boden, lesen;  // seconds per run
    };
    static double Zaehler(const Run& r, const char* name) {
        auto it = r.counters.find(name);
        return it == r.counters.end() ? 0.0 : it->second.value;
    }
    const std::vector<Fall>* faelle_;
    std::map<std::string, Zeiten> zeiten_;
};

// The telegrams of the generator's folder, IEC form first, each sorted by name.
std::vector<fs::path> Telegramme(const fs::path& ordner) {
    std::vector<fs::path> t;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.is_regular_file() && e.path().extension() == ".txt") t.push_back(e.path());
    std::sort(t.begin(), t.end());
    return t;
}

std::string OptionEntnehmen(int& argc, char** argv, const std::string& name) {
    std::string wert;
    const std::string vorne = "--" + name + "=";
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind(vorne, 0) == 0) wert = a.substr(vorne.size());
        else argv[j++] = argv[i];
    }
    argc = j;
    return wert;
}

}  // namespace

int main(int argc, char** argv) {
    std::string ordner = OptionEntnehmen(argc, argv, "telegramme");
    if (ordner.empty()) {
        std::cerr << "usage: vako_bench --telegramme=FOLDER [benchmark options]\n"
                     "FOLDER holds the telegrams and programdata/ of telegramme_erzeugen.py.\n";
        return 2;
    }
    const fs::path telegrammordner = fs::absolute(ordner);
    const fs::path programmdaten = telegrammordner / "programdata";
    gLaufordner = telegrammordner / "lauf";
    gIndex = programmdaten / "QDX" / "Vako" / "index.xml";
    fs::create_directories(gLaufordner);
    fs::create_directories(gIndex.parent_path());
    setenv("PROGRAMDATA", programmdaten.c_str(), 1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    std::vector<Fall> faelle;
    for (const fs::path& quelle : Telegramme(telegrammordner)) {
        for (const Auswertung& a : Auswertungen) {
            Fall f;
            f.telegramm = quelle.filename().string();
            f.quelle = quelle;
            f.telegrammBytes = fs::file_size(quelle);
            f.auswertung = &a;
            f.ausgabe = a.schreibtIndex ? gIndex : gLaufordner / (std::string(a.name) + "_" + f.telegramm);
            f.auftrag = Jobtext(f);
            if (!Vorbereiten(f)) return 1;
            faelle.push_back(f);
        }
    }
    if (faelle.empty()) {
        std::cerr << "no telegrams in " << telegrammordner << "\n";
        return 1;
    }
    for (const Fall& f : faelle) {
        std::string name = std::string(f.auswertung->name) + "/" + f.telegramm;
        benchmark::RegisterBenchmark(name.c_str(), ExportMessen, f)->UseManualTime()->Unit(benchmark::kMicrosecond);
    }
    VergleichsReporter reporter(&faelle);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
