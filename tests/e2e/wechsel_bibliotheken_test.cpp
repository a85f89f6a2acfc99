// Both libraries loaded into one process, their jobs alternating on the same telegrams: every
// answer, output file and index must be the one that a fresh process gives for that job alone.
// Part of the end-to-end tests (native build); the test program is its own fresh process too.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plattform.h"
#include "testdateien.h"
#include "vako_abi.h"

namespace {

namespace fs = std::filesystem;
using TextExport = void(VAKO_CALL*)(char*);

constexpr std::string_view LeererIndex = "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n</telegramme>\r\n";

// The status text: the buffer up to its twelfth '|'.
std::string Statustext(const std::vector<char>& puffer) {
    std::size_t ende = 0;
    for (int striche = 0; ende < puffer.size() && striche < 12; ++ende)
        if (puffer[ende] == '|') ++striche;
    return std::string(puffer.data(), ende);
}

std::string Aufrufen(TextExport f, const std::string& auftrag) {
    std::vector<char> puffer(1024, '\0');
    std::memcpy(puffer.data(), auftrag.c_str(), auftrag.size() + 1);
    f(puffer.data());
    return Statustext(puffer);
}

TextExport Binden(void* bibliothek, const std::string& name) {
    return reinterpret_cast<TextExport>(vako::plattform::FunktionSuchen(bibliothek, name, 4));
}

// The program called as "--frisch LIBRARY EXPORT JOB": loads the library, runs the one job and
// writes the status text to its output.
int FrischerLauf(const char* bibliothekPfad, const char* name, const char* auftrag) {
    std::string grund;
    void* bibliothek = vako::plattform::BibliothekLaden(bibliothekPfad, &grund);
    TextExport f = bibliothek ? Binden(bibliothek, name) : nullptr;
    if (!f) {
        std::fprintf(stderr, "cannot bind %s of %s: %s\n", name, bibliothekPfad, grund.c_str());
        return 2;
    }
    const std::string status = Aufrufen(f, auftrag);
    std::fwrite(status.data(), 1, status.size(), stdout);
    return 0;
}

// One job of one library.
struct Job {
    const char* bibliothek;  // path of the shared library
    std::string exportName;
    std::string auftrag;
};

// What a job leaves: the status text, the output file and the index.
struct Ergebnis {
    std::string status, ziel, index;
};

class WechselBibliotheken : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = testdateien::OrdnerDesTests("wechsel");
        fs::create_directories(ordner_ / "QDX" / "Vako");
        fs::create_directories(ordner_ / "QDX" / "Global");
        programmDaten_.emplace("PROGRAMDATA", ordner_.string());
        // The example's configuration and the logger type of the Vako_Asw telegrams.
        const std::string konfig = testdateien::Lesen(fs::path(VAKO_WURZEL) / "examples/programdata/QDX/Global/VAKO_GER.CFG") +
                                   "G,NP7,1\r\nK1,1,P.01(,Volumen,,1\r\nK2,1,9.(,E-Logbuch,,1\r\n";
        Schreiben(ordner_ / "QDX" / "Global" / "VAKO_GER.CFG", konfig);
        for (const char* t : {"examples/iec_monat.txt", "examples/k_lastprofil.txt", "examples/asw_monat.txt",
                              "tests/e2e/cases/asw_logbuch_zwei_seiten/eingabe/logbuch.txt",
                              "tests/e2e/cases/asw_monat_vier_kanaele/eingabe/telegramm.txt"}) {
            const fs::path quelle = ordner_ / (std::to_string(telegramme_.size()) + "_" + fs::path(t).filename().string());
            fs::copy_file(fs::path(VAKO_WURZEL) / t, quelle);
            telegramme_.push_back(quelle);
        }
    }

    static void Schreiben(const fs::path& pfad, std::string_view inhalt) {
        std::FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_TRUE(f) << pfad;
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
    }

    fs::path Ziel() const { return ordner_ / "ziel.txt"; }
    fs::path Index() const { return ordner_ / "QDX" / "Vako" / "index.xml"; }

    // Every job carries its data-block code, so no job depends on the one before it.
    std::string Auftrag(const fs::path& quelle, const std::string& datenblock, const std::string& kanal) const {
        return quelle.string() + "|" + Ziel().string() + "|WECHSEL|0|0|0|" + datenblock + "|" + kanal +
               "|0||Wechsel der Bibliotheken|1|";
    }

    // The jobs of both libraries on each telegram, one of each library in turn.
    std::vector<Job> Jobs() const {
        std::vector<Job> jobs;
        for (const fs::path& t : telegramme_) {
            std::vector<Job> dll, asw;
            for (const char* e : {"AuswertungInfo", "AuswertungMonat", "AuswertungLast", "AuswertungExcel",
                                  "AuswertungInfoExcel", "IndexAdd", "AddXmlIndex"})
                dll.push_back({VAKO_DLL_PFAD, e, Auftrag(t, "P.01(", "")});
            for (const char* e : {"AswInfo", "AswMonat", "AswLast", "AswExcel", "IndexAdd"})
                asw.push_back({VAKO_ASW_PFAD, e, Auftrag(t, "P.01(", "")});
            for (const char* e : {"AswMonat", "AswExcel", "AddXmlIndex"})
                asw.push_back({VAKO_ASW_PFAD, e, Auftrag(t, "9.(", "E-Logbuch")});
            for (std::size_t i = 0; i < dll.size() || i < asw.size(); ++i) {
                if (i < dll.size()) jobs.push_back(dll[i]);
                if (i < asw.size()) jobs.push_back(asw[i]);
            }
        }
        return jobs;
    }

    // Before every job, in both kinds of run: no output file, an empty index.
    void Vorbereiten() {
        std::error_code fehler;
        fs::remove(Ziel(), fehler);
        Schreiben(Index(), LeererIndex);
    }

    Ergebnis Ablesen(std::string status) const {
        return {std::move(status), fs::exists(Ziel()) ? testdateien::Lesen(Ziel()) : "<no file>",
                testdateien::Lesen(Index())};
    }

    // The job alone in a fresh process: this program run again with --frisch.
    Ergebnis Frisch(const Job& job) {
        Vorbereiten();
        int rohr[2];
        EXPECT_EQ(pipe(rohr), 0);
        const pid_t kind = fork();
        if (kind == 0) {
            dup2(rohr[1], STDOUT_FILENO);
            close(rohr[0]);
            close(rohr[1]);
            execl("/proc/self/exe", "wechsel", "--frisch", job.bibliothek, job.exportName.c_str(), job.auftrag.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(rohr[1]);
        std::string status;
        char stueck[4096];
        for (ssize_t n; (n = read(rohr[0], stueck, sizeof stueck)) > 0;) status.append(stueck, static_cast<std::size_t>(n));
        close(rohr[0]);
        int ende = -1;
        waitpid(kind, &ende, 0);
        EXPECT_TRUE(WIFEXITED(ende) && WEXITSTATUS(ende) == 0) << job.exportName << " in a fresh process";
        return Ablesen(status);
    }

    Ergebnis ImProzess(const Job& job) {
        Vorbereiten();
        void* bibliothek = std::string(job.bibliothek) == VAKO_DLL_PFAD ? dll_ : asw_;
        TextExport f = Binden(bibliothek, job.exportName);
        if (!f) return {"no export " + job.exportName, "", ""};
        return Ablesen(Aufrufen(f, job.auftrag));
    }

    fs::path ordner_;
    std::vector<fs::path> telegramme_;
    std::optional<testdateien::Umgebungswert> programmDaten_;
    void* dll_ = nullptr;
    void* asw_ = nullptr;
    std::map<std::string, bool> frischGeschrieben_;
};

// The jobs run forward and then backward in the one process that holds both libraries; each
// must give what it gives alone.
TEST_F(WechselBibliotheken, JederJobWieInEinemFrischenProzess) {
    const std::vector<Job> jobs = Jobs();
    std::vector<Ergebnis> frisch;
    for (const Job& j : jobs) frisch.push_back(Frisch(j));

    std::string grund;
    dll_ = vako::plattform::BibliothekLaden(VAKO_DLL_PFAD, &grund);
    ASSERT_TRUE(dll_) << grund;
    asw_ = vako::plattform::BibliothekLaden(VAKO_ASW_PFAD, &grund);
    ASSERT_TRUE(asw_) << grund;
    std::vector<std::size_t> folge;
    for (std::size_t i = 0; i < jobs.size(); ++i) folge.push_back(i);
    for (std::size_t i = jobs.size(); i-- > 0;) folge.push_back(i);
    for (std::size_t i : folge) {
        const Ergebnis e = ImProzess(jobs[i]);
        const std::string wer = jobs[i].exportName + " of " + fs::path(jobs[i].bibliothek).filename().string() +
                                " on " + jobs[i].auftrag.substr(0, jobs[i].auftrag.find('|'));
        EXPECT_EQ(e.status, frisch[i].status) << wer;
        EXPECT_EQ(e.ziel, frisch[i].ziel) << wer;
        EXPECT_EQ(e.index, frisch[i].index) << wer;
    }
    // The month printouts of both libraries were written, so the files compared hold something.
    for (const Job& j : jobs)
        if (j.exportName == "AuswertungMonat" || j.exportName == "AswMonat")
            frischGeschrieben_[j.exportName] |= frisch[&j - jobs.data()].ziel != "<no file>";
    EXPECT_TRUE(frischGeschrieben_["AuswertungMonat"]);
    EXPECT_TRUE(frischGeschrieben_["AswMonat"]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--frisch") return FrischerLauf(argv[2], argv[3], argv[4]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
