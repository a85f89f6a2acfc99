// Every file that a job writes is written whole or not at all: a new file (printout,
// table) that fails is removed, an appended record that fails is cut back, and an index
// whose change fails is left exactly as it was. Used by the writers of both libraries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vako {

// How long a writer waits for another front end's lock on the same file.
inline constexpr int SperreWartezeitMs = 5000;

// A new file, filled piece by piece and then finished. Like every file here it is unbuffered:
// its pieces should be large. When a write, the flush or the
// close fails, Abschliessen removes the file (unless it is no regular file, such as a
// device) and returns false; the pieces after the first failure are not written.
class Zieldatei {
public:
    Zieldatei() = default;
    // A file still open is finished as by Abschliessen.
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // Creates or empties the file; false when it cannot be opened.
    bool Oeffnen(std::string_view pfad);
    bool Offen() const { return datei_ != nullptr; }
    void Schreiben(std::string_view bytes);
    // Flushes and closes; true when every byte reached the file.
    bool Abschliessen();

private:
    std::FILE* datei_ = nullptr;
    std::string pfad_;
    bool gut_ = true;
};

// The whole file in one piece through a Zieldatei.
bool DateiGanzSchreiben(std::string_view pfad, std::string_view inhalt);

// A file that records are appended to, each whole or not at all.
class Anhangdatei {
public:
    Anhangdatei() = default;
    ~Anhangdatei() { Schliessen(); }
    Anhangdatei(const Anhangdatei&) = delete;
    Anhangdatei& operator=(const Anhangdatei&) = delete;

    // Opens the file for appending, creating it when missing; false when it cannot be opened.
    bool Oeffnen(std::string_view pfad);
    // Appends `satz` under the file's lock. When not all of it reaches the file, the file
    // is cut back to its old length. False then, and when the lock is not had.
    bool Anhaengen(std::string_view satz);
    // False when the close failed.
    bool Schliessen();

private:
    std::FILE* datei_ = nullptr;
};

// Open, one Anhaengen and close.
bool DateiGanzAnhaengen(std::string_view pfad, std::string_view satz);

// A file opened for reading and writing that the opening never empties (created when
// missing), held under its exclusive lock until it is closed: the index of both libraries.
class GesperrteDatei {
public:
    GesperrteDatei() = default;
    ~GesperrteDatei() { Schliessen(); }
    GesperrteDatei(const GesperrteDatei&) = delete;
    GesperrteDatei& operator=(const GesperrteDatei&) = delete;

    // False when the file can neither be opened nor created, is no regular file, or its
    // lock is not had within SperreWartezeitMs.
    bool Oeffnen(std::string_view pfad);
    // Size in bytes; -1 when it cannot be had.
    std::int64_t Groesse() const;
    // `anzahl` bytes from `stelle`; false when they cannot all be read.
    bool Lesen(std::int64_t stelle, std::size_t anzahl, std::string& aus);
    // Replaces the bytes from `stelle` to the end of the file by `neu`, whole or not at all:
    // the part behind the old end is written first and cut off again when it fails; only then
    // are the old bytes overwritten, and they are put back when that fails.
    bool EndeErsetzen(std::int64_t stelle, std::string_view neu);
    // The same when the caller has just read, under this lock, all bytes from `stelle` to
    // the end (`altesEnde`): they give the size and what is put back, not read again.
    bool EndeErsetzen(std::int64_t stelle, std::string_view neu, std::string_view altesEnde);
    // Gives up the lock and closes; false when the close failed.
    bool Schliessen();

private:
    bool SchreibenAn(std::int64_t stelle, std::string_view bytes);

    std::FILE* datei_ = nullptr;
    bool anhaengend_ = false;  // opened to create it: every write goes to the end
};

}  // namespace vako
