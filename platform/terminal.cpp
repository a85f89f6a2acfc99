// The vako tool's terminal: arguments from the locale's character set (Linux) or the wide
// command line (Windows) to Windows-1252, and Windows-1252 answers back to the terminal.
// Used by tools/vako.cpp.
#include "terminal.h"

#include <cstdio>

#include "zeichensatz.h"

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#else
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#endif

namespace vako::plattform {

void BytesAusgeben(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

#if defined(_WIN32)

namespace {

constexpr UINT Cp1252 = 1252;

std::wstring Breit(std::string_view text) {
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(Cp1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring breit(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(Cp1252, 0, text.data(), static_cast<int>(text.size()), breit.data(), n);
    return breit;
}

// A wide text in a code page; `verlustfrei` false when a character had no byte there.
std::string Schmal(const std::wstring& breit, UINT codepage, bool* verlustfrei) {
    if (breit.empty()) return {};
    // UTF-8 holds every character and takes no replacement character.
    const bool ersetzbar = codepage != CP_UTF8;
    BOOL ersetzt = FALSE;
    BOOL* ersatz = ersetzbar && verlustfrei ? &ersetzt : nullptr;
    const char* zeichen = ersetzbar ? "?" : nullptr;
    const DWORD art = ersetzbar && verlustfrei ? WC_NO_BEST_FIT_CHARS : 0;
    const int laenge = static_cast<int>(breit.size());
    const int n = WideCharToMultiByte(codepage, art, breit.data(), laenge, nullptr, 0, zeichen, ersatz);
    std::string schmal(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(codepage, art, breit.data(), laenge, schmal.data(), n, zeichen, ersatz);
    if (verlustfrei) *verlustfrei = n > 0 && !ersetzt;
    return schmal;
}

}  // namespace

std::vector<Argument> Argumente(int argc, char** argv) {
    std::vector<Argument> argumente;
    int anzahl = 0;
    LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    for (int i = 1; i < argc; ++i) {
        Argument a;
        a.roh = argv[i];
        // The C runtime splits the command line as CommandLineToArgvW does; should the two
        // ever count differently, the runtime's bytes of the ANSI code page are taken.
        if (breit && anzahl == argc) a.text = Schmal(breit[i], Cp1252, &a.gueltig);
        else a.text = a.roh;
        argumente.push_back(a);
    }
    if (breit) LocalFree(breit);
    return argumente;
}

std::string TerminalZeichensatz() {
    DWORD modus = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modus)) return "the Windows console";
    return "code page " + std::to_string(GetACP());
}

void TerminalAusgeben(std::string_view text) {
    HANDLE ausgabe = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD modus = 0;
    if (GetConsoleMode(ausgabe, &modus)) {
        std::fflush(stdout);
        const std::wstring breit = Breit(text);
        DWORD geschrieben = 0;
        WriteConsoleW(ausgabe, breit.data(), static_cast<DWORD>(breit.size()), &geschrieben, nullptr);
        return;
    }
    const UINT codepage = GetACP();
    if (codepage == Cp1252 || NurAscii(text)) BytesAusgeben(text);
    else BytesAusgeben(Schmal(Breit(text), codepage, nullptr));
}

#else

namespace {

// The locale's character set, read once.
const std::string& Zeichensatz() {
    static const std::string name = [] {
        std::setlocale(LC_CTYPE, "");
        const char* z = nl_langinfo(CODESET);
        return std::string(z && *z ? z : "ANSI_X3.4-1968");
    }();
    return name;
}

bool IstUtf8() { return Zeichensatz() == "UTF-8"; }

// The text converted by iconv from one character set into the other; false when a
// character has no place in the target or the conversion is not known.
bool MitIconv(const char* nach, const char* von, std::string_view text, std::string& aus) {
    iconv_t wandler = iconv_open(nach, von);
    if (wandler == reinterpret_cast<iconv_t>(-1)) return false;
    aus.assign(text.size() * 4 + 16, '\0');
    char* ein = const_cast<char*>(text.data());
    std::size_t einRest = text.size();
    char* ziel = aus.data();
    std::size_t zielRest = aus.size();
    bool gut = iconv(wandler, &ein, &einRest, &ziel, &zielRest) != static_cast<std::size_t>(-1) && einRest == 0;
    gut = gut && iconv(wandler, nullptr, nullptr, &ziel, &zielRest) != static_cast<std::size_t>(-1);
    aus.resize(aus.size() - zielRest);
    iconv_close(wandler);
    return gut;
}

bool NachCp1252(std::string_view text, std::string& aus) {
    if (NurAscii(text)) {
        aus.assign(text);
        return true;
    }
    if (IstUtf8()) return Utf8NachCp1252(text, aus);
    return MitIconv("CP1252", Zeichensatz().c_str(), text, aus);
}

}  // namespace

std::vector<Argument> Argumente(int argc, char** argv) {
    std::vector<Argument> argumente;
    for (int i = 1; i < argc; ++i) {
        Argument a;
        a.roh = argv[i];
        a.gueltig = NachCp1252(a.roh, a.text);
        if (!a.gueltig) a.text = a.roh;
        argumente.push_back(a);
    }
    return argumente;
}

std::string TerminalZeichensatz() { return Zeichensatz(); }

void TerminalAusgeben(std::string_view text) {
    if (NurAscii(text)) return BytesAusgeben(text);
    if (IstUtf8()) return BytesAusgeben(Cp1252NachUtf8(text));
    std::string aus;
    for (char c : text) {
        std::string zeichen;
        if (static_cast<unsigned char>(c) < 0x80) aus += c;
        else if (MitIconv(Zeichensatz().c_str(), "CP1252", std::string_view(&c, 1), zeichen)) aus += zeichen;
        else aus += '?';
    }
    BytesAusgeben(aus);
}

#endif

}  // namespace vako::plattform
