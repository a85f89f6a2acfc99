// The one way in which the libraries open, measure, cut, lock and remove the files of a
// job. Paths are Windows-1252 texts as the job names them. Used by the readers (telegram,
// configuration, page table), the writers of common/dateischreiben.h and their tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace vako::plattform {

// Opens a file as std::fopen does with `modus` ("rb", "wb", "ab", "r+b", "ab+", ...); null
// on failure. On Linux the path is the UTF-8 form of the Windows-1252 path; on Windows it
// goes to the system as it is. A mode that reads ('r' or '+') opens regular files only: a
// folder, FIFO or device gives null, as a missing file does. No open ever waits for a
// FIFO's other end. On Linux the stream comes back unbuffered, as the writers set theirs:
// every reader of these libraries takes the file in large blocks of its own.
std::FILE* DateiOeffnen(std::string_view pfad, const char* modus);

// True when the open file is a regular file (not a device, FIFO or the like).
bool IstRegulaereDatei(std::FILE* datei);

// The first byte of a stream just opened for reading, as std::fgetc gives it (EOF for an
// empty or unreadable file); the stream is left at the file's start with nothing read ahead.
int ErstesZeichen(std::FILE* datei);

// Removes the file at `pfad`; false when it could not be removed.
bool DateiEntfernen(std::string_view pfad);

// Size of the open file in bytes (what its stream still buffers not counted); -1 on failure.
std::int64_t DateiGroesse(std::FILE* datei);

// Sets the stream's position to byte `stelle`; false on failure.
bool DateiPositionieren(std::FILE* datei, std::int64_t stelle);

// `anzahl` bytes from byte `stelle` into `ziel`, and `bytes` written at byte `stelle` (at the
// end for stelle < 0, as a stream opened to append writes) and sent to the file: false when
// not all of them could be read or written. For the unbuffered streams of the writers; the
// position of the stream is left unspecified (Linux reads and writes at the place itself,
// one call instead of a move and the transfer).
bool DateiLesenAn(std::FILE* datei, std::int64_t stelle, std::size_t anzahl, char* ziel);
bool DateiSchreibenAn(std::FILE* datei, std::int64_t stelle, std::string_view bytes);

// Sends what the stream buffers and cuts or extends the file to `laenge` bytes; false on failure.
bool DateiKuerzen(std::FILE* datei, std::int64_t laenge);

// Takes the exclusive lock of the open file, waiting at most `wartezeitMs` for another
// process to give it up; false when it is not had by then. The lock is an advisory one
// that every writer of these libraries takes (fcntl on Linux, LockFileEx on Windows); it
// covers a byte far behind any data, so other programs can still read the file meanwhile.
// On a file system that knows no locks at all the wait is skipped and true returned.
bool DateiSperren(std::FILE* datei, int wartezeitMs);
// Gives the lock up again; closing the file does so as well.
void DateiEntsperren(std::FILE* datei);
// Closes a file whose lock DateiSperren took, the lock given up with it: on Linux by the close
// itself, on Windows by DateiEntsperren first, as Windows frees the locks of a closed file
// only some time later. False when the close failed.
bool GesperrtSchliessen(std::FILE* datei);

}  // namespace vako::plattform
