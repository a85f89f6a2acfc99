// Benchmarks of the evaluation exports of Vako_Dll on large telegrams, each beside its floor:
// reading the same telegram file whole and writing a file of the export's output size (the output file,
// or the answer of an export that writes none); beside it the time of reading the telegram alone.
// Built with -DVAKO_BENCH=ON; run by the target bench_laufen on the telegrams of telegramme_erzeugen.py.
#include <benchmark/benchmark.h>

#include <algorithm>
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

void ExportMessen(benchmark::State& state, const Fall& f) {
    std::vector<char> puffer(1024);
    for (auto _ : state) {
        if (f.auswertung->schreibtIndex) {
            state.PauseTiming();
            IndexNeu();
            state.ResumeTiming();
        }
        Aufrufen(f.auswertung->funktion, f.auftrag, puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.telegrammBytes));
}

// Reads the telegram whole into `lesen`; false (the run marked failed) when it cannot.
bool TelegrammLesen(benchmark::State& state, const Fall& f, std::string& lesen) {
    std::FILE* ein = std::fopen(f.quelle.c_str(), "rb");
    if (!ein) {
        state.SkipWithError("telegram not readable");
        return false;
    }
    std::size_t n = std::fread(lesen.data(), 1, lesen.size(), ein);
    std::fclose(ein);
    benchmark::DoNotOptimize(n);
    return true;
}

// The least that any export of this telegram must do: read the file whole, write its output.
void BodenMessen(benchmark::State& state, const Fall& f) {
    std::string lesen(f.telegrammBytes, '\0');
    std::string schreiben(f.ausgabeBytes, 'x');
    const fs::path ziel = gLaufordner / "boden.bin";
    for (auto _ : state) {
        if (!TelegrammLesen(state, f, lesen)) break;
        if (!schreiben.empty()) {
            std::FILE* aus = std::fopen(ziel.c_str(), "wb");
            if (!aus) {
                state.SkipWithError("floor file not writable");
                break;
            }
            std::fwrite(schreiben.data(), 1, schreiben.size(), aus);
            std::fclose(aus);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.telegrammBytes));
}

// Reading the telegram whole and nothing else: the least of an export that only reads.
void LesenMessen(benchmark::State& state, const Fall& f) {
    std::string lesen(f.telegrammBytes, '\0');
    for (auto _ : state)
        if (!TelegrammLesen(state, f, lesen)) break;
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
            double sekunden = r.real_accumulated_time / static_cast<double>(r.iterations);
            auto [it, neu] = zeiten_.emplace(r.benchmark_name(), sekunden);
            if (!neu) it->second = std::min(it->second, sekunden);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %9s %-16s %11s %9s %11s %7s %9s %8s\n", "telegram", "bytes", "export", "time ms",
                    "MB/s", "floor ms", "ratio", "read ms", "to read");
        for (const Fall& f : *faelle_) {
            std::string name = std::string(f.auswertung->name) + "/" + f.telegramm;
            auto e = zeiten_.find(name);
            auto b = zeiten_.find("Boden/" + name);
            auto l = zeiten_.find("Lesen/" + f.telegramm);
            if (e == zeiten_.end() || b == zeiten_.end() || l == zeiten_.end()) continue;
            double mbs = static_cast<double>(f.telegrammBytes) / e->second / 1e6;
            double verhaeltnis = e->second / b->second;
            std::printf("%-22s %9ju %-16s %11.3f %9.1f %11.3f %7.2f %9.3f %8.1f%s\n", f.telegramm.c_str(),
                        f.telegrammBytes, f.auswertung->name, e->second * 1e3, mbs, b->second * 1e3, verhaeltnis,
                        l->second * 1e3, e->second / l->second, verhaeltnis > 3.0 ? "  above 3x floor" : "");
        }
        std::fflush(stdout);
    }

private:
    const std::vector<Fall>* faelle_;
    std::map<std::string, double> zeiten_;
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
        if (f.auswertung == &Auswertungen[0])
            benchmark::RegisterBenchmark(("Lesen/" + f.telegramm).c_str(), LesenMessen, f)->Unit(benchmark::kMicrosecond);
        std::string name = std::string(f.auswertung->name) + "/" + f.telegramm;
        benchmark::RegisterBenchmark(("Boden/" + name).c_str(), BodenMessen, f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name.c_str(), ExportMessen, f)->Unit(benchmark::kMicrosecond);
    }
    VergleichsReporter reporter(&faelle);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
