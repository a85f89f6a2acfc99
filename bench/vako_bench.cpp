// Benchmarks of the evaluation exports of Vako_Dll and Vako_Asw on large telegrams, each beside
// its floor: the file work of the export and nothing more (the telegram read whole from the page
// cache, and for an export that writes, its output's bytes written the way it opens its file).
// Every case runs on the build folder's disk and on a tmpfs; every answer is checked.
// Built with -DVAKO_BENCH=ON; run by the target bench_laufen on the telegrams of telegramme_erzeugen.py.
#include <benchmark/benchmark.h>

#include <unistd.h>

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

#include "plattform.h"

namespace fs = std::filesystem;

namespace {

using Export = void (*)(char*);

// How an export meets its output file.
enum class Ausgabe {
    Keine,      // reads only: its floor is the bare read
    NeueDatei,  // a printout or table: a new file at Ziel
    Anhaengen,  // an index entry: appended in front of the index's foot
};

struct Auswertung {
    const char* name;
    Ausgabe ausgabe;
    Export funktion = nullptr;
};

// The exports timed, by library; the telegrams named asw_* are Vako_Asw's.
std::vector<Auswertung> gDllExporte = {{"AuswertungInfo", Ausgabe::Keine},
                                       {"AuswertungMonat", Ausgabe::NeueDatei},
                                       {"AuswertungLast", Ausgabe::NeueDatei},
                                       {"AuswertungExcel", Ausgabe::NeueDatei},
                                       {"IndexAdd", Ausgabe::Anhaengen}};
std::vector<Auswertung> gAswExporte = {{"AswInfo", Ausgabe::Keine},
                                       {"AswMonat", Ausgabe::NeueDatei},
                                       {"AswLast", Ausgabe::NeueDatei},
                                       {"AswExcel", Ausgabe::NeueDatei},
                                       {"IndexAdd", Ausgabe::Anhaengen}};

constexpr std::string_view LeererIndex = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n</telegramme>\r\n";
constexpr long IndexFuss = 15;  // "</telegramme>\r\n", rewritten behind every entry

// Where the outputs go: the build folder's disk or a tmpfs, each with its program-data folder.
struct Ablage {
    std::string name;
    fs::path ordner;  // outputs and floor files
    fs::path programmdaten;
    fs::path Index() const { return programmdaten / "QDX" / "Vako" / "index.xml"; }
};

struct Fall {
    const Ablage* ablage = nullptr;
    std::string telegramm;  // file name, e.g. iec_1jahr_06min.txt
    fs::path quelle;
    std::uintmax_t telegrammBytes = 0;
    const Auswertung* auswertung = nullptr;
    std::string auftrag;           // the job text
    fs::path ziel;                 // Ziel of a new file
    std::uintmax_t ausgabeBytes = 0;   // bytes the export writes: the file, or the entry with the foot
    std::uintmax_t alteBodenBytes = 0;  // what the old floor wrote: the whole output file or the answer
    std::string Name() const { return ablage->name + "/" + auswertung->name + "/" + telegramm; }
};

// The export's buffer: the job text and room for the status text behind it.
void Aufrufen(Export funktion, const std::string& auftrag, std::vector<char>& puffer) {
    std::fill(puffer.begin(), puffer.end(), '\0');
    std::memcpy(puffer.data(), auftrag.data(), auftrag.size());
    funktion(puffer.data());
}

// Field 8 (Fehler) of a status text must be 0; *meldung gets field 9 (FehlerText).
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
    // Vako_Asw takes its data block from the configuration; the logbook logger has only that one.
    return f.quelle.string() + "|" + f.ziel.string() + "|BNCH|0|0|0|||0||Lastgang Messstelle 4711|1|";
}

void DateiSchreiben(const fs::path& pfad, std::string_view inhalt) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return;
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// Before each repetition, on both sides alike: no output file of the last one, a fresh index.
void Vorbereiten(const Fall& f, const fs::path& bodenDatei, const fs::path& bodenIndex) {
    std::error_code fehler;
    switch (f.auswertung->ausgabe) {
        case Ausgabe::Keine:
            break;
        case Ausgabe::NeueDatei:
            fs::remove(f.ziel, fehler);
            fs::remove(bodenDatei, fehler);
            break;
        case Ausgabe::Anhaengen:
            DateiSchreiben(f.ablage->Index(), LeererIndex);
            DateiSchreiben(bodenIndex, LeererIndex);
            break;
    }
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
    return n == lesen.size();
}

// The floor: the telegram read whole, then the output's bytes as the export writes them.
bool Boden(const Fall& f, std::string& lesen, const std::string& schreiben, const fs::path& bodenDatei,
           const fs::path& bodenIndex) {
    if (!TelegrammLesen(f, lesen)) return false;
    std::FILE* aus = nullptr;
    switch (f.auswertung->ausgabe) {
        case Ausgabe::Keine:
            return true;
        case Ausgabe::NeueDatei:
            aus = std::fopen(bodenDatei.c_str(), "wb");
            break;
        case Ausgabe::Anhaengen:
            aus = std::fopen(bodenIndex.c_str(), "r+b");
            if (aus && std::fseek(aus, -IndexFuss, SEEK_END) != 0) {
                std::fclose(aus);
                return false;
            }
            break;
    }
    if (!aus) return false;
    const bool ganz = std::fwrite(schreiben.data(), 1, schreiben.size(), aus) == schreiben.size();
    return std::fclose(aus) == 0 && ganz;
}

// The floor as it was measured before: the telegram read, and a file of the whole output's
// size written over the one left by the last repetition.
bool AlterBoden(const Fall& f, std::string& lesen, const std::string& schreiben, const fs::path& datei) {
    if (!TelegrammLesen(f, lesen)) return false;
    std::FILE* aus = std::fopen(datei.c_str(), "wb");
    if (!aus) return false;
    std::fwrite(schreiben.data(), 1, schreiben.size(), aus);
    return std::fclose(aus) == 0;
}

// Each run times the export and, right before it, its floor and the old floor, so that they
// always meet the same load of a shared machine.
void ExportMessen(benchmark::State& state, const Fall& f) {
    setenv("PROGRAMDATA", f.ablage->programmdaten.c_str(), 1);
    const fs::path bodenDatei = f.ablage->ordner / "boden.txt";
    const fs::path bodenIndex = f.ablage->ordner / "boden_index.xml";
    const fs::path alterBoden = f.ablage->ordner / "boden_alt.bin";
    std::vector<char> puffer(1024);
    std::string lesen(f.telegrammBytes, '\0');
    const std::string schreiben(f.ausgabeBytes, 'x');
    const std::string alt(f.alteBodenBytes, 'x');
    double boden = 0.0, alterBodenZeit = 0.0;
    for (auto _ : state) {
        Vorbereiten(f, bodenDatei, bodenIndex);
        const Uhr::time_point t0 = Uhr::now();
        const bool bodenGut = Boden(f, lesen, schreiben, bodenDatei, bodenIndex);
        const Uhr::time_point t1 = Uhr::now();
        const bool altGut = AlterBoden(f, lesen, alt, alterBoden);
        const Uhr::time_point t2 = Uhr::now();
        if (!bodenGut || !altGut) {
            state.SkipWithError("floor: telegram not readable or floor file not writable");
            break;
        }
        Aufrufen(f.auswertung->funktion, f.auftrag, puffer);
        benchmark::DoNotOptimize(puffer.data());
        const Uhr::time_point t3 = Uhr::now();
        std::string meldung;
        if (!Fehlerfrei(puffer, &meldung)) {
            state.SkipWithError(("the export failed: " + meldung).c_str());
            break;
        }
        state.SetIterationTime(Sekunden(t2, t3));
        boden += Sekunden(t0, t1);
        alterBodenZeit += Sekunden(t1, t2);
    }
    state.counters["floor_s"] = benchmark::Counter(boden, benchmark::Counter::kAvgIterations);
    state.counters["old_floor_s"] = benchmark::Counter(alterBodenZeit, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.telegrammBytes));
}

// One run of the export before the measurement: it must succeed, and it gives the output size.
bool Probelauf(Fall& f) {
    setenv("PROGRAMDATA", f.ablage->programmdaten.c_str(), 1);
    std::vector<char> puffer(1024);
    std::error_code fehler;
    fs::remove(f.ziel, fehler);
    DateiSchreiben(f.ablage->Index(), LeererIndex);
    Aufrufen(f.auswertung->funktion, f.auftrag, puffer);
    std::string meldung;
    if (!Fehlerfrei(puffer, &meldung)) {
        std::cerr << f.Name() << " failed: " << meldung << "\n";
        return false;
    }
    switch (f.auswertung->ausgabe) {
        case Ausgabe::Keine:
            // The old floor wrote a file of the answer's size.
            f.alteBodenBytes = strnlen(puffer.data(), puffer.size());
            break;
        case Ausgabe::NeueDatei:
            f.ausgabeBytes = fs::file_size(f.ziel, fehler);
            f.alteBodenBytes = f.ausgabeBytes;
            break;
        case Ausgabe::Anhaengen:
            f.alteBodenBytes = fs::file_size(f.ablage->Index(), fehler);
            f.ausgabeBytes = f.alteBodenBytes - (LeererIndex.size() - IndexFuss);
            break;
    }
    return !fehler;
}

// Keeps the time of every run and, at the end, prints each export beside its floor, one
// table per place of the outputs.
class VergleichsReporter : public benchmark::ConsoleReporter {
public:
    VergleichsReporter(const std::vector<Fall>* faelle, const std::vector<Ablage>* ablagen)
        : faelle_(faelle), ablagen_(ablagen) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
            Zeiten neu{r.real_accumulated_time / static_cast<double>(r.iterations), Zaehler(r, "floor_s"),
                       Zaehler(r, "old_floor_s")};
            auto [it, erstes] = zeiten_.emplace(r.run_name.function_name, neu);
            if (!erstes) {  // repetitions: the best run of each
                it->second.auswertung = std::min(it->second.auswertung, neu.auswertung);
                it->second.boden = std::min(it->second.boden, neu.boden);
                it->second.alterBoden = std::min(it->second.alterBoden, neu.alterBoden);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ablage& a : *ablagen_) Tabelle(a);
        std::fflush(stdout);
    }

private:
    struct Zeiten {
        double auswertung, boden, alterBoden;  // seconds per run
    };

    void Tabelle(const Ablage& a) const {
        std::printf("\nOutputs on %s (%s)\n", a.name.c_str(), a.ordner.c_str());
        std::printf("%-24s %9s %-16s %10s %9s %10s %7s %10s %7s  %s\n", "telegram", "bytes", "export", "time ms",
                    "MB/s", "floor ms", "ratio", "old fl ms", "old r.", "note");
        for (const Fall& f : *faelle_) {
            if (f.ablage != &a) continue;
            auto z = zeiten_.find(f.Name());
            if (z == zeiten_.end()) continue;  // filtered out, or failed (reported above)
            const Zeiten& t = z->second;
            const double mbs = static_cast<double>(f.telegrammBytes) / t.auswertung / 1e6;
            const double verhaeltnis = t.auswertung / t.boden;
            std::string vermerk;
            if (f.auswertung->ausgabe == Ausgabe::Keine) {
                if (mbs < 3000.0) vermerk = "below 3 GB/s";
            } else if (verhaeltnis > 3.0) {
                vermerk = "above 3x floor";
            }
            std::printf("%-24s %9ju %-16s %10.3f %9.1f %10.3f %7.2f %10.3f %7.2f  %s\n", f.telegramm.c_str(),
                        f.telegrammBytes, f.auswertung->name, t.auswertung * 1e3, mbs, t.boden * 1e3, verhaeltnis,
                        t.alterBoden * 1e3, t.auswertung / t.alterBoden, vermerk.c_str());
        }
    }

    static double Zaehler(const Run& r, const char* name) {
        auto it = r.counters.find(name);
        return it == r.counters.end() ? 0.0 : it->second.value;
    }
    const std::vector<Fall>* faelle_;
    const std::vector<Ablage>* ablagen_;
    std::map<std::string, Zeiten> zeiten_;
};

// The telegrams of the generator's folder, sorted by name.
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

bool ExporteBinden(const char* pfad, std::vector<Auswertung>& exporte) {
    std::string grund;
    void* bibliothek = vako::plattform::BibliothekLaden(pfad, &grund);
    if (!bibliothek) {
        std::cerr << "cannot load " << pfad << ": " << grund << "\n";
        return false;
    }
    for (Auswertung& a : exporte) {
        a.funktion = reinterpret_cast<Export>(vako::plattform::FunktionSuchen(bibliothek, a.name, 4));
        if (!a.funktion) {
            std::cerr << pfad << " has no export " << a.name << "\n";
            return false;
        }
    }
    return true;
}

// A place for the outputs with its program-data folder and the telegrams' configuration.
Ablage AblageAnlegen(const std::string& name, const fs::path& ordner, const fs::path& konfiguration) {
    Ablage a{name, ordner / "lauf", ordner / "programdata"};
    fs::create_directories(a.ordner);
    fs::create_directories(a.Index().parent_path());
    fs::create_directories(a.programmdaten / "QDX" / "Global");
    if (a.programmdaten / "QDX" / "Global" / "VAKO_GER.CFG" != konfiguration)
        fs::copy_file(konfiguration, a.programmdaten / "QDX" / "Global" / "VAKO_GER.CFG",
                      fs::copy_options::overwrite_existing);
    return a;
}

// The folder on the tmpfs, removed however the run ends.
struct TmpfsOrdner {
    fs::path pfad;
    ~TmpfsOrdner() {
        std::error_code fehler;
        if (!pfad.empty()) fs::remove_all(pfad, fehler);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string ordner = OptionEntnehmen(argc, argv, "telegramme");
    std::string tmpfs = OptionEntnehmen(argc, argv, "tmpfs");
    if (ordner.empty()) {
        std::cerr << "usage: vako_bench --telegramme=FOLDER [--tmpfs=DIR] [benchmark options]\n"
                     "FOLDER holds the telegrams and programdata/ of telegramme_erzeugen.py; the outputs go\n"
                     "to FOLDER/lauf and to a folder below DIR (default /dev/shm; 'none' skips it).\n";
        return 2;
    }
    if (!ExporteBinden(VAKO_DLL_PFAD, gDllExporte) || !ExporteBinden(VAKO_ASW_PFAD, gAswExporte)) return 1;
    const fs::path telegrammordner = fs::absolute(ordner);
    const fs::path konfiguration = telegrammordner / "programdata" / "QDX" / "Global" / "VAKO_GER.CFG";

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    std::vector<Ablage> ablagen;
    ablagen.push_back(AblageAnlegen("disk", telegrammordner, konfiguration));
    TmpfsOrdner shm;
    if (tmpfs != "none") {
        shm.pfad = fs::path(tmpfs.empty() ? "/dev/shm" : tmpfs) / ("vako-bench-" + std::to_string(getpid()));
        ablagen.push_back(AblageAnlegen("tmpfs", shm.pfad, konfiguration));
    }

    std::vector<Fall> faelle;
    for (const Ablage& ablage : ablagen) {
        for (const fs::path& quelle : Telegramme(telegrammordner)) {
            const bool asw = quelle.filename().string().rfind("asw_", 0) == 0;
            for (const Auswertung& a : asw ? gAswExporte : gDllExporte) {
                Fall f;
                f.ablage = &ablage;
                f.telegramm = quelle.filename().string();
                f.quelle = quelle;
                f.telegrammBytes = fs::file_size(quelle);
                f.auswertung = &a;
                if (a.ausgabe == Ausgabe::NeueDatei) f.ziel = ablage.ordner / (std::string(a.name) + "_" + f.telegramm);
                f.auftrag = Jobtext(f);
                if (!Probelauf(f)) return 1;
                faelle.push_back(f);
            }
        }
    }
    if (faelle.empty()) {
        std::cerr << "no telegrams in " << telegrammordner << "\n";
        return 1;
    }
    for (const Fall& f : faelle)
        benchmark::RegisterBenchmark(f.Name().c_str(), ExportMessen, f)->UseManualTime()->Unit(benchmark::kMicrosecond);
    VergleichsReporter reporter(&faelle, &ablagen);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
