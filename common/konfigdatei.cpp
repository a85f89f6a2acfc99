// The device configuration file of both libraries: where it lies and how its lines are read.
// Used by the configuration lookups of Vako_Dll and Vako_Asw.
#include "konfigdatei.h"

#include "plattform.h"

namespace vako {

namespace {

constexpr int StrgZ = 0x1A;

}  // namespace

std::string Geraetekonfiguration() { return plattform::ProgrammDatenOrdner() + "/QDX/Global/VAKO_GER.CFG"; }

bool Textdatei::Zeile(std::string& zeile) {
    zeile.clear();
    while (zeile.size() < ZeileMax) {
        const int c = Zeichen();
        if (c == EOF) {
            zeile.clear();
            return false;
        }
        zeile += static_cast<char>(c);
        if (c == '\n') break;
    }
    return true;
}

int Textdatei::Zeichen() {
    if (ende_) return EOF;
    int c = std::fgetc(datei_);
    if (c == '\r') {
        const int folgt = std::fgetc(datei_);
        if (folgt == '\n') return '\n';
        if (folgt != EOF) std::ungetc(folgt, datei_);
    }
    if (c == EOF || c == StrgZ) {
        ende_ = true;
        return EOF;
    }
    return c;
}

}  // namespace vako
