// The telegram index of Vako_Dll: the new index of IndexNew and the entry that
// IndexAdd and AddXmlIndex append after every reading, failed ones too.
#include "telegrammindex.h"

#include <string_view>

#include "auftrag.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "xmlelemente.h"

namespace vako::dll {

// A field up to its NUL, as the element shows it.
static std::string BisNul(const std::string& feld) { return feld.substr(0, feld.find('\0')); }

// The size must come from the caller, since sizeof on the pointer here would not give the length
// of the job field.
static std::string AuftragsText(const char* area, std::size_t groesse) {
    return std::string(TextFeld(area, groesse));
}

// Telegram texts are cut at their first NUL; one without a NUL is kept whole, because find then
// returns npos.
Indexeintrag IndexeintragBilden() {
    const Telegrammdaten& t = gTelegramm;
    Indexeintrag e;
    e.datei = AuftragsText(gAuftrag.Quelle, sizeof gAuftrag.Quelle);
    e.geraetetyp = BisNul(t.Geraetetyp);
    e.firmware = BisNul(t.Firmware);
    e.geraetename = BisNul(t.Geraetename);
    e.kanal = AuftragsText(gAuftrag.KanName, sizeof gAuftrag.KanName);
    e.datenblock = AuftragsText(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr);
    e.von = BisNul(t.Von);
    e.bis = BisNul(t.Bis);
    e.datum = BisNul(t.GeraeteDatum);
    e.zeit = BisNul(t.GeraeteZeit);
    e.fcode = BisNul(t.FCode);
    e.battkap = BisNul(t.BattKap);
    e.battx = BisNul(t.BattWechsel);
    return e;
}

// The calls fix the order of the lines in the file. A new field needs a place in the struct, in
// IndexeintragBilden and here.
std::string IndexeintragText(const Indexeintrag& e) {
    std::string text;
    XmlEintragAnfangSchreiben(text, e.datei);
    XmlElementSchreiben(text, "geraetetyp", e.geraetetyp);
    XmlElementSchreiben(text, "firmware", e.firmware);
    XmlElementSchreiben(text, "geraetename", e.geraetename);
    XmlElementSchreiben(text, "kanal", e.kanal);
    XmlElementSchreiben(text, "datenblock", e.datenblock);
    XmlElementSchreiben(text, "von", e.von);
    XmlElementSchreiben(text, "bis", e.bis);
    XmlElementSchreiben(text, "datum", e.datum);
    XmlElementSchreiben(text, "zeit", e.zeit);
    XmlElementSchreiben(text, "fcode", e.fcode);
    XmlElementSchreiben(text, "battkap", e.battkap);
    XmlElementSchreiben(text, "battx", e.battx);
    XmlEintragEndeSchreiben(text);
    return text;
}

void IndexNeuSchreiben() {
    if (!XmlIndexNeu(Telegrammindex())) FehlerSetzen(meldung::ZielNichtOffen);
}

void IndexEintragSchreiben() {
    // The append runs whatever gAuftrag.Fehler holds, so a failed reading is entered too. The
    // error is looked at afterwards, just to decide whether a failed append may report itself.
    bool angehaengt = XmlIndexAnhaengen(Telegrammindex(), IndexeintragText(IndexeintragBilden()));
    // A reader's message stays the first one.
    if (!angehaengt && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
}

}  // namespace vako::dll
