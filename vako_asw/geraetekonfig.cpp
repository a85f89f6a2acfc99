// The device configuration lookup and the firmware check of Vako_Asw: the one data block of
// the job with its channel name and device type number, and the firmware date error.
// Called by the IEC-form reader after the identification.
#include "geraetekonfig.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "auftrag.h"
#include "dateizugang.h"
#include "feldleser.h"
#include "iec_leser.h"
#include "iec_rahmen.h"
#include "konfigdatei.h"
#include "telegrammdaten.h"

namespace vako::asw {

namespace {

// Positions of the device type in a section line.
constexpr std::size_t TypPosition = 2;
constexpr std::size_t TypBreite = 3;
// Entry lines of identification number 99 carry this selector at positions 3 to 6.
constexpr std::size_t WahlPosition = 3;
constexpr std::string_view Wahl99 = "/?99";
constexpr int Kennung99 = 99;

// Fields of the configuration lines.
constexpr int AbschnittFelder = 3;
constexpr int EintragFelder = 4;
constexpr int EintragMitTypNr = 6;
constexpr std::size_t FeldTyp = 1;
constexpr std::size_t FeldTypNr = 2;
constexpr std::size_t FeldCode = 2;
constexpr std::size_t FeldName = 3;
constexpr std::size_t FeldEintragTypNr = 5;

// The firmware versions whose stamps are one day late from 29.02.2012 on.
constexpr float FirmwareVon = 7.1f;
constexpr float FirmwareBis = 7.58f;

// The lines of the firmware pre-scan: day change, version, device stamp.
constexpr std::string_view TgwCode = "94.(";
constexpr std::string_view VersionCode = "0.2.(";
constexpr std::string_view StempelCode = "30.(";

bool IstAbschnitt(std::string_view zeile, std::string_view typ) {
    return !zeile.empty() && zeile[0] == 'G' && zeile.size() >= TypPosition + TypBreite &&
           zeile.substr(TypPosition, TypBreite) == typ;
}

bool IstEintrag(std::string_view zeile) { return !zeile.empty() && zeile[0] == 'K'; }

// Reads up to the section line of the device type and takes its device type number.
// False when the file has no such section.
bool AbschnittSuchen(Textdatei& konfig) {
    std::string& zeile = gIecLeser.Feldpuffer;
    const std::string& typ = gTelegramm.geraetetyp;
    while (konfig.Zeile(zeile)) {
        if (!IstAbschnitt(zeile, typ)) continue;
        if (FelderTeilen(zeile, ',') >= AbschnittFelder && Felder[FeldTyp] == typ) {
            const int v = GanzzahlLesen(Felder[FeldTypNr]);
            if (v >= 0 && v <= 9) gAuftrag.GerTypNr = static_cast<int16_t>(v);
        }
        return true;
    }
    return false;
}

// The entry in Felder becomes the job's data block.
void EintragNehmen(int felder) {
    Auftrag& a = gAuftrag;
    TextSetzen(a.KanDatenNr, sizeof a.KanDatenNr, &a.LenKanDatenNr, Felder[FeldCode]);
    TextSetzen(a.KanName, sizeof a.KanName, &a.LenKanName, Felder[FeldName]);
    if (felder >= EintragMitTypNr) {
        const int v = GanzzahlLesen(Felder[FeldEintragTypNr]);
        if (v >= 1 && v <= 9) a.GerTypNr = static_cast<int16_t>(v);
    }
}

// The pieces of a telegram held whole in memory, as TelegrammstueckLesen takes them one by
// one: whether a place begins one and where that one ends. A scan that looks for a few
// texts finds them with one search each and asks here, instead of taking every piece.
// The places asked about must not go back: the line start is carried from one to the next.
class Stueckfinder {
public:
    explicit Stueckfinder(std::string_view text) : text_(text) {}

    bool BeginntStueck(std::size_t p) {
        // The last line feed between the place asked before and this one begins the line.
        for (std::size_t i = p; i > bekannt_; --i) {
            if (text_[i - 1] == '\n') {
                zeilenanfang_ = i;
                break;
            }
        }
        bekannt_ = p;
        // A line longer than a piece goes on in pieces of the full length.
        return p < text_.size() && (p - zeilenanfang_) % SuchzeileMax == 0;
    }

    // The piece that begins at p.
    std::string_view Stueck(std::size_t p) const {
        const std::string_view rest = text_.substr(p, SuchzeileMax);
        return rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1);
    }

private:
    std::string_view text_;
    std::size_t zeilenanfang_ = 0;
    std::size_t bekannt_ = 0;
};

// True when a line of the telegram begins with the code; the telegram is read from its start.
bool BlockImTelegramm(std::string_view code) {
    if (!gIecLeser.Quelldatei) return false;
    TelegrammZurueckspulen();
    std::string_view text;
    if (GanzeDatei(gIecLeser.TelegrammBlock(), text)) {
        // A code ends before ')', CR and LF: it lies in one line, and when at a piece's start, in that piece.
        Stueckfinder stuecke(text);
        for (std::size_t p = text.find(code); p != std::string_view::npos; p = text.find(code, p + 1))
            if (stuecke.BeginntStueck(p)) return true;
        return false;
    }
    while (TelegrammstueckLesen(SuchzeileMax) > 0)
        if (gIecLeser.Zeiger.zeile.starts_with(code)) return true;
    return false;
}

// Identification number 99: the section's "/?99" entry, whatever the telegram holds.
bool Eintrag99Suchen(Textdatei& konfig) {
    AbschnittSuchen(konfig);
    std::string& zeile = gIecLeser.Feldpuffer;
    while (konfig.Zeile(zeile) && IstEintrag(zeile)) {
        if (zeile.size() < WahlPosition + Wahl99.size() || zeile.substr(WahlPosition, Wahl99.size()) != Wahl99)
            continue;
        const int felder = FelderTeilen(zeile, ',');
        if (felder < EintragFelder) continue;
        EintragNehmen(felder);
        return true;
    }
    return false;
}

// The first entry of the section whose block begins a line of the telegram.
void EintragSuchen(Textdatei& konfig) {
    if (!AbschnittSuchen(konfig)) return;
    std::string& zeile = gIecLeser.Feldpuffer;
    while (konfig.Zeile(zeile) && IstEintrag(zeile)) {
        const int felder = FelderTeilen(zeile, ',');
        if (felder < EintragFelder) continue;
        // Felder is overwritten by no telegram scan: the code stays for the take-over.
        if (BlockImTelegramm(Felder[FeldCode])) {
            EintragNehmen(felder);
            return;
        }
    }
}

// The configuration file from its start again, in a fresh reader.
bool KonfigVonVorn(std::FILE* datei) { return std::fseek(datei, 0, SEEK_SET) == 0; }

bool IstFehlerFirmware() {
    const std::string& typ = gTelegramm.geraetetyp;
    return gAuftrag.GerTypNr == 3 && (typ == "NP7" || typ == "NPQ");
}

// One piece of the firmware pre-scan, with the cursor over it: a day-change line is read, and
// while s is not 0 a version line or a device stamp decides s.
void FirmwareStueck(int& s) {
    Lesezeiger& z = gIecLeser.Zeiger;
    const std::string_view zeile = z.zeile;
    if (zeile.starts_with(TgwCode)) {
        z.pos = TgwCode.size();
        TgwLesen();
    } else if (s != 0 && zeile.starts_with(VersionCode)) {
        z.pos = VersionCode.size();
        VersionLesen();
        const float f = gTelegramm.FirmwareZahl;
        s = gAuftrag.Fehler == 0 && f >= FirmwareVon && f <= FirmwareBis ? 2 : 0;
    } else if (s != 0 && zeile.starts_with(StempelCode)) {
        s = 0;
    }
}

// The pre-scan over a telegram held whole: the three codes end in '(', which no entry line of
// a data block holds, so only the pieces that hold one at the code's place are looked at.
void FirmwareKlammernPruefen(std::string_view text, int& s) {
    Stueckfinder stuecke(text);
    auto pruefen = [&](std::size_t klammer, std::size_t abstand) {
        if (klammer < abstand || !stuecke.BeginntStueck(klammer - abstand)) return;
        gIecLeser.Zeiger = Lesezeiger(stuecke.Stueck(klammer - abstand));
        FirmwareStueck(s);
    };
    // Version code first: its piece would begin before that of the others at the same '('.
    for (std::size_t k = text.find('('); k != std::string_view::npos; k = text.find('(', k + 1)) {
        pruefen(k, VersionCode.size() - 1);
        pruefen(k, TgwCode.size() - 1);
    }
}

}  // namespace

void GeraeteKonfigLesen() {
    // Opened in binary and read as text mode reads it, the same on every system.
    std::FILE* datei = plattform::DateiOeffnen(Geraetekonfiguration(), "rb");
    if (datei) {
        bool genommen = false;
        if (gTelegramm.Kennungsnummer == Kennung99) {
            Textdatei konfig(datei);
            genommen = Eintrag99Suchen(konfig);
        }
        // Without a "/?99" entry the normal lookup reads the file again from its start.
        if (!genommen && KonfigVonVorn(datei)) {
            Textdatei konfig(datei);
            EintragSuchen(konfig);
        }
        std::fclose(datei);
    }
    TelegrammZurueckspulen();
}

void FirmwarePruefen() {
    // 0: no date error; 1: a candidate until its version lines are read; 2: the error.
    int s = IstFehlerFirmware() ? 1 : 0;
    std::string_view text;
    if (GanzeDatei(gIecLeser.TelegrammBlock(), text)) {
        FirmwareKlammernPruefen(text, s);
    } else {
        while (TelegrammstueckLesen(SuchzeileMax) > 0) FirmwareStueck(s);
    }
    TelegrammZurueckspulen();
    if (s == 2) gTelegramm.FwDatumFix = 1;
}

}  // namespace vako::asw
