// The billing-period values of a Vako_Asw telegram: maxima (7.6., 7.7.), meter readings
// (7.8., 7.9.) and amounts (7.24.) per channel and period, and the splitter of value lists.
// Handlers of the code table of the IEC-form reader; FelderTeilen also serves the
// configuration lookup.
#include <string>
#include <string_view>

#include "auftrag.h"
#include "feldleser.h"
#include "feldleser_asw.h"
#include "iec_leser.h"
#include "telegrammdaten.h"
#include "zeitstempel.h"

namespace vako::asw {

std::array<std::string, FelderAnzahl> Felder;

namespace {

enum class Gruppe { Maximum, Menge, Zaehlerstand };

// What tells one value code from the others: its group and its messages.
struct Wertcode {
    Gruppe gruppe;
    const char* ohneKanal;   // no channel digit where one is needed
    const char* ohnePeriode; // neither "(" nor "*"
    const char* liste;       // faulty value list
};

constexpr Wertcode Code76{Gruppe::Maximum, "Fehler bei KanNr 7.6.X", "Fehler bei KanNr/AsNr 7.6.X",
                          "Fehler bei Maximas 7.6."};
constexpr Wertcode Code77{Gruppe::Maximum, "", "Fehler bei KanNr/AsNr 7.7.X", "Fehler bei Maximas 7.7."};
constexpr Wertcode Code78{Gruppe::Zaehlerstand, "Fehler bei KanNr 7.8.X", "Fehler bei KanNr/AsNr 7.8.X",
                          "Fehler bei ZST 7.8."};
constexpr Wertcode Code79{Gruppe::Zaehlerstand, "Fehler bei KanNr 7.9.X", "Fehler bei KanNr/AsNr 7.9.X",
                          "Fehler bei ZST 7.9."};
constexpr Wertcode Code724{Gruppe::Menge, "Fehler bei KanNr 7.24.X", "Fehler bei KanNr/AsNr 7.24.X",
                           "Fehler bei Mengen 7.24."};

constexpr int KeinKanal = -1;
constexpr std::size_t WertBreite = 9;
constexpr std::size_t EinheitBreite = 5;
constexpr std::size_t StempelBreite = 15;
constexpr std::size_t DatumStempelBreite = 14;  // YY-MM-DD hh:mm
constexpr std::string_view OhneZeit = "000000";
constexpr std::string_view OhneDatum = "00-00-00";

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
bool IstBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IstHexZiffer(char c) { return IstZiffer(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IstTyp3() { return gAuftrag.GerTypNr == 3; }

// The channel digit at the cursor as c = digit - '1'; false (with the message) without one.
bool KanalZifferLesen(const Wertcode& code, int& c) {
    Lesezeiger& z = gIecLeser.Zeiger;
    const char ziffer = z.Zeichen();
    if (!IstZiffer(ziffer)) {
        FehlerSetzen(code.ohneKanal);
        return false;
    }
    c = ziffer - '1';
    z.Holen();
    return true;
}

// Result of reading the period of a value line.
enum class Periode { Gelesen, Uebergehen, Fehler };

// "(" for the current period, or "*", the billing-period number and "(". A number outside
// the table's periods, or one that no "(" follows, passes the line over.
Periode PeriodeLesen(const Wertcode& code, int& p) {
    Lesezeiger& z = gIecLeser.Zeiger;
    const char c = z.Holen();
    if (c == '(') {
        p = AktuellePeriode;
        return Periode::Gelesen;
    }
    if (c != '*') {
        FehlerSetzen(code.ohnePeriode);
        return Periode::Fehler;
    }
    std::string feld;
    if (asw::FeldLesen(z, feld, '(') != Gelesen) return Periode::Uebergehen;
    p = GanzzahlLesen(feld);
    return p >= 0 && p < PeriodenAnzahl ? Periode::Gelesen : Periode::Uebergehen;
}

PeriodenGruppe& GruppeVon(PeriodenWert& w, Gruppe g) {
    switch (g) {
        case Gruppe::Maximum: return w.Maximum;
        case Gruppe::Menge: return w.Menge;
        case Gruppe::Zaehlerstand: break;
    }
    return w.Zaehlerstand;
}

// The time stamp of a maximum or reading from field k; false when the field has no form of one.
bool ZeitstempelNehmen(PeriodenGruppe& g, const std::string& feld) {
    if (feld.size() == StempelBreite && feld[2] != '-') {
        g.Zeitstempel = feld;
        if (!feld.starts_with(OhneZeit)) g.Vorhanden = 1;
        return true;
    }
    if (feld.size() == DatumStempelBreite && feld[2] == '-') {
        const std::string_view f = feld;
        g.Zeitstempel = ZeitstempelBilden(f.substr(0, 8), f.substr(9, 5), 0);
        if (f.substr(0, 8) != OhneDatum) g.Vorhanden = 1;
        return true;
    }
    return false;
}

// The value list behind the "(" into the group of channel and period.
void WertelisteLesen(const Wertcode& code, int kanal, int p) {
    const int n = FelderTeilen(gIecLeser.Zeiger.Rest(), ';');
    const int mindestens = code.gruppe == Gruppe::Menge ? 1 : 2;
    if (n < mindestens) {
        FehlerSetzen(code.liste);
        return;
    }
    PeriodenGruppe& g = GruppeVon(gTelegramm.Periodenwerte[static_cast<std::size_t>(kanal)][static_cast<std::size_t>(p)],
                                  code.gruppe);
    std::string wert = Felder[0];
    // Never a digit of the value lost.
    RechtsBuendigGanz(wert, WertBreite);
    g.Wert = wert;
    std::size_t k = 1;

    // A maximum of two fields is value and stamp: its second field is never a unit.
    const bool einheitMoeglich = code.gruppe == Gruppe::Zaehlerstand ||
                                 (code.gruppe == Gruppe::Menge && n >= 2) ||
                                 (code.gruppe == Gruppe::Maximum && n >= 3);
    if (einheitMoeglich && !Felder[1].empty() && (IstBuchstabe(Felder[1][0]) || Felder[1][0] == ' ')) {
        g.Einheit = Felder[1].substr(0, EinheitBreite);
        k = 2;
    }
    if (n >= 3 && Felder[k].size() == 1) {
        const char status = Felder[k][0];
        // A single character that is no hex digit marks a value without validity.
        if (!IstHexZiffer(status)) return;
        g.Status = HexZiffer(status);
        ++k;
    }
    if (code.gruppe == Gruppe::Menge) {
        g.Vorhanden = 1;
        return;
    }
    if (k < static_cast<std::size_t>(n) && ZeitstempelNehmen(g, Felder[k])) return;
    // The current reading needs no time.
    if (code.gruppe == Gruppe::Zaehlerstand && p == AktuellePeriode) {
        g.Vorhanden = 1;
        return;
    }
    FehlerSetzen(code.liste);
}

// Channel digit (when the line carries one), period, channel mapping, value list. The
// mapping gives the channel index of c, or KeinKanal to pass the line over.
template <typename Abbildung>
void WertzeileLesen(const Wertcode& code, bool mitZiffer, Abbildung abbildung) {
    int c = KeinKanal;
    if (mitZiffer && !KanalZifferLesen(code, c)) return;
    int p = 0;
    if (PeriodeLesen(code, p) != Periode::Gelesen) return;
    const int kanal = abbildung(c);
    if (kanal < 0 || kanal >= KanalAnzahl) return;
    WertelisteLesen(code, kanal, p);
}

// The channel of a digit for the devices whose digits count the channels from 1.
int KanalDerZiffer(int c) { return c >= 0 && c < KanalAnzahl ? c : KeinKanal; }

// Type 3 devices: digit 1 and 2 to the two channels given.
int ZweiKanaele(int c, int kanal1, int kanal2) { return c == 0 ? kanal1 : c == 1 ? kanal2 : KeinKanal; }

}  // namespace

int FelderTeilen(std::string_view text, char trenner) {
    for (std::string& f : Felder) f.clear();
    std::size_t feld = 0;
    for (const char c : text) {
        if (c == '\0') return 0;
        if (c == trenner) {
            if (++feld == FelderAnzahl) return 0;
            continue;
        }
        if (c == ')' || c == '\r' || c == '\n') return static_cast<int>(feld + 1);
        if (Felder[feld].size() == FeldBreite) return 0;
        Felder[feld] += c;
    }
    return 0;
}

void Maximas76Lesen() {
    if (IstTyp3()) WertzeileLesen(Code76, false, [](int) { return 2; });
    else WertzeileLesen(Code76, true, KanalDerZiffer);
}

void Maximas77Lesen() {
    // Only type 3 devices send the maximum of this code.
    if (!IstTyp3()) return;
    WertzeileLesen(Code77, false, [](int) { return 0; });
}

void Zst78Lesen() {
    if (IstTyp3()) WertzeileLesen(Code78, true, [](int c) { return ZweiKanaele(c, 2, 3); });
    else WertzeileLesen(Code78, true, KanalDerZiffer);
}

void Zst79Lesen() {
    // Other devices: digit and period are checked, the values are not kept.
    if (IstTyp3()) WertzeileLesen(Code79, true, [](int c) { return ZweiKanaele(c, 0, 1); });
    else WertzeileLesen(Code79, true, [](int) { return KeinKanal; });
}

void Mengen724Lesen() {
    if (IstTyp3()) WertzeileLesen(Code724, true, [](int c) { return ZweiKanaele(c, 2, 0); });
    else WertzeileLesen(Code724, true, KanalDerZiffer);
}

}  // namespace vako::asw
