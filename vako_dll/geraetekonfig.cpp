// The device configuration lookup of Vako_Dll: the section of the device type names the
// data blocks it can deliver; those the telegram holds go into the job's block and
// channel lists. Called by the IEC-form reader after the identification.
#include "geraetekonfig.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "auftrag.h"
#include "dateizugang.h"
#include "iec_leser.h"
#include "iec_rahmen.h"
#include "konfigdatei.h"
#include "telegrammdaten.h"

namespace vako::dll {

namespace {

// Telegram lines are compared in pieces of at most 1199 characters.
constexpr std::size_t TelegrammzeileMax = 1199;
// Positions of the device type in a section line.
constexpr std::size_t TypPosition = 2;
constexpr std::size_t TypBreite = 3;
// The code of an entry line stands behind the first ',' from this position on.
constexpr std::size_t CodeSuchePosition = 4;
// The job record's lists hold 89 characters.
constexpr std::size_t ListeMax = sizeof(Auftrag::KanDatenNr) - 1;

bool IstZeilenende(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// The name from `ab` to the next ',' or the line end.
std::string_view NameAb(std::string_view zeile, std::size_t ab) {
    std::size_t i = ab;
    while (i < zeile.size() && zeile[i] != ',' && !IstZeilenende(zeile[i])) ++i;
    return zeile.substr(ab, i - ab);
}

// The code from `ab` to the next ',' (`weiter` then tells that a name follows); without
// one it runs to the end of the text, its line end included.
std::string_view CodeAb(std::string_view zeile, std::size_t ab, bool* weiter) {
    std::size_t i = ab;
    while (i < zeile.size() && zeile[i] != ',' && zeile[i] != '\0') ++i;
    *weiter = i < zeile.size() && zeile[i] == ',';
    return zeile.substr(ab, i - ab);
}

bool HatZeilenende(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IstAbschnitt(std::string_view zeile, std::string_view typ) {
    return typ.size() == TypBreite && zeile.size() >= TypPosition + TypBreite &&
           zeile.substr(TypPosition, TypBreite) == typ;
}

// True when `element` is one of the ';' elements of the list.
bool Enthaelt(std::string_view liste, std::string_view element) {
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = liste.find(';', anfang);
        if (liste.substr(anfang, ende == liste.npos ? liste.npos : ende - anfang) == element) return true;
        if (ende == liste.npos) return false;
        anfang = ende + 1;
    }
}

// The list with the element behind it, unless it holds the element already.
std::string Ergaenzt(std::string_view liste, std::string_view element) {
    if (liste.empty()) return std::string(element);
    if (Enthaelt(liste, element)) return std::string(liste);
    std::string neu(liste);
    neu += ';';
    neu += element;
    return neu;
}

// Both lists get their element, or neither, so that they stay in step.
void ListenErgaenzen(std::string_view code, std::string_view name) {
    Auftrag& a = gAuftrag;
    const std::string codes = Ergaenzt(TextFeld(a.KanDatenNr, sizeof a.KanDatenNr), code);
    const std::string namen = Ergaenzt(TextFeld(a.KanName, sizeof a.KanName), name);
    if (codes.size() > ListeMax || namen.size() > ListeMax) return;
    TextSetzen(a.KanDatenNr, sizeof a.KanDatenNr, &a.LenKanDatenNr, codes);
    TextSetzen(a.KanName, sizeof a.KanName, &a.LenKanName, namen);
}

// An entry line of the section: the data-block code and its channel name.
struct Eintrag {
    std::string code;
    std::string name;
    bool imTelegramm = false;
};

// The entry of one line; false when the line names no block that a telegram line could begin.
bool EintragLesen(std::string_view eintrag, Eintrag& e) {
    // A NUL from the search position on ends the text that is searched.
    const std::string_view zeile = eintrag.substr(0, eintrag.find('\0', CodeSuchePosition));
    const std::size_t komma = zeile.find(',', CodeSuchePosition);
    if (komma == zeile.npos) return false;
    bool nameFolgt = false;
    const std::string_view code = CodeAb(zeile, komma + 1, &nameFolgt);
    const std::string_view name = nameFolgt ? NameAb(zeile, komma + 1 + code.size() + 1) : std::string_view{};
    // An empty code would stand for every line of the telegram. A code that runs into the
    // line end (an entry without a name field) begins no block head line, and its line end
    // must never reach the lists.
    if (code.empty() || HatZeilenende(code)) return false;
    e.code = std::string(code);
    e.name = std::string(name);
    return true;
}

// Marks the entries whose code (which holds no NUL) begins a line of the telegram. Every
// line counts, a last one without line feed too; a NUL in a line ends its text. One pass
// for all entries: a block the telegram lacks would otherwise cost a pass of its own.
void BloeckeSuchen(std::vector<Eintrag>& eintraege) {
    if (!gIecLeser.Quelldatei || eintraege.empty()) return;
    Zeilenblock& block = TelegrammBlock();
    // The reader keeps the telegram from its start on; the scan and the reading after it take
    // it from there. A telegram too large to keep is read again from the file.
    if (block.Behalten) VonVornZeigen(block);
    else BehaltendZurueckspulen(block);
    std::string puffer;
    std::string_view zeile;
    std::size_t offen = eintraege.size();
    // As the code holds no NUL, a piece begins with it exactly when its text up to a NUL does.
    while (offen > 0 && StueckZeigen(block, puffer, zeile, TelegrammzeileMax) > 0) {
        for (Eintrag& e : eintraege) {
            // The first character first: most lines differ from every code in it already.
            if (e.imTelegramm || zeile[0] != e.code[0] || !zeile.starts_with(e.code)) continue;
            e.imTelegramm = true;
            --offen;
        }
    }
}

}  // namespace

void GeraeteKonfigLesen() {
    std::FILE* datei = plattform::DateiOeffnen(Geraetekonfiguration(), "rb");
    if (!datei) return;
    Textdatei konfig(datei);
    const std::string& typ = gTelegramm.Geraetetyp;
    std::string zeile;
    bool abschnitt = false;
    while (!abschnitt && konfig.Zeile(zeile)) abschnitt = IstAbschnitt(zeile, typ);
    if (abschnitt) {
        std::vector<Eintrag> eintraege;
        bool eintragszeilen = false;
        while (konfig.Zeile(zeile) && zeile[0] == 'K') {
            eintragszeilen = true;
            Eintrag e;
            if (EintragLesen(zeile, e)) eintraege.push_back(std::move(e));
        }
        BloeckeSuchen(eintraege);
        // In the order of the file, so that the lists fill as the section names them.
        for (const Eintrag& e : eintraege)
            if (e.imTelegramm) ListenErgaenzen(e.code, e.name);
        if (eintragszeilen && gIecLeser.Quelldatei) VonVornZeigen(TelegrammBlock());
    }
    std::fclose(datei);
}

}  // namespace vako::dll
