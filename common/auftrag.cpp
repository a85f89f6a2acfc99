// The job record and its texts: parser, take-over, status text and write-back.
// Used by the export units of both libraries at the start and end of every job.
#include "auftrag.h"

#include <climits>
#include <cstring>

#include "feldleser.h"
#include "plattform.h"
#include "zahlformat.h"

namespace vako {

Auftrag gAuftrag{};
ExportZusatz gExportZusatz{};
int32_t GewaehlteVariante = 1;

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

// A number field keeps the low 16 bits of atoi's reading (saturated at 32 bits), as
// a 16-bit store does.
static int16_t ZahlAusToken(std::string_view t) {
    // "40000" is stored as 40000 - 65536 = -25536, and "65536" as 0. The way through unsigned
    // types makes the cut a plain mask of the low bits.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(GanzzahlLesen(t)) & 0xFFFFu));
}

// `groesse` must be at least 1, since `groesse - 1` would wrap at 0. A 200-character text for
// Quelle[180] is stored as 179 characters and a NUL, with 179 in the length word. Bytes behind the
// NUL keep their old content.
void TextSetzen(char* area, std::size_t groesse, void* laenge, std::string_view text) {
    std::size_t n = text.size() < groesse - 1 ? text.size() : groesse - 1;
    std::memcpy(area, text.data(), n);
    area[n] = '\0';
    if (laenge) {
        int16_t wert = static_cast<int16_t>(n);
        std::memcpy(laenge, &wert, sizeof wert);
    }
}

std::string_view TextFeld(const char* area, std::size_t groesse) {
    const void* nul = std::memchr(area, '\0', groesse);
    // An area filled to its last byte has no NUL and is returned whole; GerName with four
    // characters is such a case.
    return {area, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - area) : groesse};
}

// The case numbers are the positions in the job text, the same order in which GetAuftragsData
// writes the fields, so both must change together.
static void TokenSpeichern(int feld, std::string_view token) {
    Auftrag& a = gAuftrag;
    switch (feld) {
    case 0: TextSetzen(a.Quelle, sizeof a.Quelle, &a.LenQuelle, token); break;
    case 1: TextSetzen(a.Ziel, sizeof a.Ziel, &a.LenZiel, token); break;
    case 2: {
        // GerName has neither a length word nor room for a fifth byte: "BNCH" fills it without a
        // NUL, a shorter name gets one.
        std::size_t n = token.size() < 4 ? token.size() : 4;
        std::memcpy(a.GerName, token.data(), n);
        if (n < 4) a.GerName[n] = '\0';
        break;
    }
    case 3: a.Eos1 = ZahlAusToken(token); break;
    case 4: a.GerTypNr = ZahlAusToken(token); break;
    case 5: a.KanNr = ZahlAusToken(token); break;
    case 6: TextSetzen(a.KanDatenNr, sizeof a.KanDatenNr, &a.LenKanDatenNr, token); break;
    // The channel names are stored without their length word, so the take-over
    // empties them: a text job never brings a channel-name list in.
    case 7: TextSetzen(a.KanName, sizeof a.KanName, nullptr, token); break;
    case 8: a.Fehler = ZahlAusToken(token); break;
    case 9: TextSetzen(a.FehlerText, sizeof a.FehlerText, &a.LenFehlerText, token); break;
    case 10: TextSetzen(a.Ueberschrift, sizeof a.Ueberschrift, &a.LenUeberschrift, token); break;
    case 11: a.VariantenNr = ZahlAusToken(token); break;
    default: break;
    }
}

void GetAuftragFromData(const char* auftragstext) {
    // Clearing first means that a field left empty or missing in the text reads as 0 or as an
    // empty text, not as the last job's value.
    std::memset(&gAuftrag, 0, sizeof gAuftrag);
    if (!auftragstext) return;
    std::string_view text(auftragstext);
    int feld = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A field counts only once its closing bar is found: "a|b" sets Quelle to "a" and drops
        // "b".
        if (text[i] != '|') continue;
        std::string_view token = text.substr(anfang, i - anfang);
        // An empty token is not stored but still counted, so the later fields keep their
        // positions. Fields after the twelfth are ignored.
        if (feld <= 11 && !token.empty()) TokenSpeichern(feld, token);
        ++feld;
        anfang = i + 1;
    }
}

// Puts the NUL at Min(length word, size - 1); a negative length word gives an empty text.
static void TextKuerzen(char* area, int32_t groesse, int16_t laenge) {
    // With an area of 90 bytes a length word of 200 puts the NUL at 89, and one of -5 at 0. The
    // length word itself is not corrected.
    int32_t stelle = Min(laenge, groesse - 1);
    if (stelle < 0) stelle = 0;
    area[stelle] = '\0';
}

void AuftragNormalisieren(const Auftrag* satz) {
    Auftrag& a = gAuftrag;
    // Without a caller's record the steps below work on what gAuftrag already holds, as after
    // GetAuftragFromData.
    if (satz) std::memcpy(&a, satz, sizeof a);
    TextKuerzen(a.Quelle, sizeof a.Quelle, a.LenQuelle);
    TextKuerzen(a.Ziel, sizeof a.Ziel, a.LenZiel);
    TextKuerzen(a.KanDatenNr, sizeof a.KanDatenNr, a.LenKanDatenNr);
    TextKuerzen(a.KanName, sizeof a.KanName, a.LenKanName);
    TextKuerzen(a.Ueberschrift, sizeof a.Ueberschrift, a.LenUeberschrift);
    a.Eos1 = 0;
    a.Fehler = 0;
    a.LenFehlerText = 0;
    std::memset(a.FehlerText, 0, sizeof a.FehlerText);
    // VariantenNr itself stays as given, so a job with 0 runs as variant 1 while the status text
    // still shows 0.
    GewaehlteVariante = a.VariantenNr < 1 ? 1 : a.VariantenNr;
    // Each character is replaced by exactly one, so the length word stays right: "A\r\nB" becomes
    // "A, B".
    for (char& c : a.Ueberschrift) {
        if (c == '\0') break;
        if (c == '\r') c = ',';
        else if (c == '\n') c = ' ';
    }
}

static void ZahlAnhaengen(std::string& s, int zahl) {
    GanzAnhaengen(s, zahl);  // as "%d"
    s += '|';
}

static void TextAnhaengen(std::string& s, const char* area, std::size_t groesse) {
    s += TextFeld(area, groesse);
    s += '|';
}

std::string GetAuftragsData() {
    const Auftrag& a = gAuftrag;
    std::string s;
    s.reserve(700);
    TextAnhaengen(s, a.Quelle, sizeof a.Quelle);
    TextAnhaengen(s, a.Ziel, sizeof a.Ziel);
    TextAnhaengen(s, a.GerName, sizeof a.GerName);
    ZahlAnhaengen(s, a.Eos1);
    ZahlAnhaengen(s, a.GerTypNr);
    ZahlAnhaengen(s, a.KanNr);
    TextAnhaengen(s, a.KanDatenNr, sizeof a.KanDatenNr);
    TextAnhaengen(s, a.KanName, sizeof a.KanName);
    ZahlAnhaengen(s, a.Fehler);
    TextAnhaengen(s, a.FehlerText, sizeof a.FehlerText);
    TextAnhaengen(s, a.Ueberschrift, sizeof a.Ueberschrift);
    ZahlAnhaengen(s, a.VariantenNr);
    return s;
}

void AuftragZurueckgeben(Auftrag* satz) {
    if (!satz) return;
    std::string_view text = TextFeld(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText);
    // The length is counted anew from the text up to its NUL, and just that many bytes are copied
    // below; no NUL follows them in the caller's record.
    gAuftrag.LenFehlerText = static_cast<int16_t>(text.size());
    satz->Fehler = gAuftrag.Fehler;
    satz->LenFehlerText = gAuftrag.LenFehlerText;
    std::memcpy(satz->FehlerText, text.data(), text.size());
}

void ZusatzUebernehmen(const ExportZusatz* satz) {
    ExportZusatz& z = gExportZusatz;
    // On null the earlier export record stays in force and is merely cut again.
    if (satz) std::memcpy(&z, satz, sizeof z);
    TextKuerzen(z.ExportDatei, sizeof z.ExportDatei, z.LenExportDatei);
    TextKuerzen(z.ExportText1, sizeof z.ExportText1, z.LenExportText1);
    TextKuerzen(z.ExportText2, sizeof z.ExportText2, z.LenExportText2);
    TextKuerzen(z.ExportText3, sizeof z.ExportText3, z.LenExportText3);
}

void FehlerSetzen(std::string_view meldung) {
    gAuftrag.Fehler = 1;
    TextSetzen(gAuftrag.FehlerText, sizeof gAuftrag.FehlerText, &gAuftrag.LenFehlerText, meldung);
}

void StatustextSchreiben(char* puffer, std::string_view status) {
    if (!puffer) return;
    // A status text from GetAuftragsData has at most 672 text bytes, five numbers of six
    // characters and twelve bars, 714 in all, so this limit does not cut it.
    std::size_t n = status.size() < 1023 ? status.size() : 1023;
    std::memcpy(puffer, status.data(), n);
}

void TextauftragAusfuehren(char* puffer, void (*ablauf)()) {
    if (!puffer) return;
    const plattform::GleitkommaRahmen rahmen;
    // The job text is copied into gAuftrag before the buffer is overwritten. `ablauf` takes no
    // arguments and finds its job there, and its results go back the same way.
    GetAuftragFromData(puffer);
    ablauf();
    StatustextSchreiben(puffer, GetAuftragsData());
}

}  // namespace vako
