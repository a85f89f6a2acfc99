// Starts a program under Wine without the TZ variable, then returns its exit status.
// Wine hands the host's TZ (which its own clock needs) into the Windows environment,
// where the C runtime would read it with US daylight-saving rules; a Windows front end
// has no TZ, so the end-to-end runner starts vako.exe through this program.
#include <windows.h>

// The command line behind the first argument (this program's own name).
static const wchar_t* RestDerZeile(const wchar_t* zeile) {
    bool inAnfuehrung = false;
    while (*zeile && (inAnfuehrung || (*zeile != L' ' && *zeile != L'\t'))) {
        if (*zeile == L'"') inAnfuehrung = !inAnfuehrung;
        ++zeile;
    }
    while (*zeile == L' ' || *zeile == L'\t') ++zeile;
    return zeile;
}

int main() {
    SetEnvironmentVariableW(L"TZ", nullptr);
    const wchar_t* rest = RestDerZeile(GetCommandLineW());
    if (!*rest) return 2;
    int laenge = lstrlenW(rest);
    wchar_t* befehl = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, (laenge + 1) * sizeof(wchar_t)));
    if (!befehl) return 2;
    lstrcpyW(befehl, rest);

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(nullptr, befehl, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &prozess))
        return 2;
    WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(prozess.hProcess, &status);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return static_cast<int>(status);
}
