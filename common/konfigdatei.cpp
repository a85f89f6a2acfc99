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

int Textdatei::Byte() {
    if (pos_ == fuellung_) {
        if (gelesen_) return EOF;
        pos_ = 0;
        fuellung_ = std::fread(puffer_.data(), 1, puffer_.size(), datei_);
        gelesen_ = fuellung_ < puffer_.size();
        if (fuellung_ == 0) return EOF;
    }
    return static_cast<unsigned char>(puffer_[pos_++]);
}

int Textdatei::Zeichen() {
    if (ende_) return EOF;
    int c = Byte();
    if (c == '\r') {
        const int folgt = Byte();
        if (folgt == '\n') return '\n';
        // Not taken: it stands just before pos_, in the piece read last.
        if (folgt != EOF) --pos_;
    }
    if (c == EOF || c == StrgZ) {
        ende_ = true;
        return EOF;
    }
    return c;
}

}  // namespace vako
