// The telegram index of Vako_Asw: the new index of IndexNew at the job's Ziel and the
// entry that IndexAdd and AddXmlIndex append after every reading, failed ones too.
#include "telegrammindex.h"

#include "auftrag.h"
#include "iec_rahmen.h"
#include "meldungen.h"
#include "telegrammdaten.h"
#include "xmlelemente.h"

namespace vako::asw {

namespace {

constexpr std::size_t DatumLaenge = 8;

// With the stamp of code 30. (or the one built) the entry carries it alone; only a
// device date of full length without a stamp is shown as date and time.
bool DatumUndZeitZeigen(const Telegrammdaten& t) {
    return BisNul(t.datumzeit).empty() && BisNul(t.datum).size() == DatumLaenge;
}

}  // namespace

std::string IndexeintragText() {
    const Telegrammdaten& t = gTelegramm;
    std::string text;
    XmlEintragAnfangSchreiben(text, TextFeld(gAuftrag.Quelle, sizeof gAuftrag.Quelle));
    XmlElementSchreiben(text, "geraetetyp", BisNul(t.geraetetyp));
    XmlElementSchreiben(text, "firmware", BisNul(t.firmware));
    XmlElementSchreiben(text, "geraetename", BisNul(t.geraetename));
    XmlElementSchreiben(text, "kanal", TextFeld(gAuftrag.KanName, sizeof gAuftrag.KanName));
    XmlElementSchreiben(text, "datenblock", TextFeld(gAuftrag.KanDatenNr, sizeof gAuftrag.KanDatenNr));
    XmlElementSchreiben(text, "von", BisNul(t.von));
    XmlElementSchreiben(text, "bis", BisNul(t.bis));
    if (DatumUndZeitZeigen(t)) {
        XmlElementSchreiben(text, "datum", BisNul(t.datum));
        XmlElementSchreiben(text, "zeit", BisNul(t.zeit));
    } else {
        XmlElementSchreiben(text, "datumzeit", BisNul(t.datumzeit));
    }
    XmlElementSchreiben(text, "fcode", BisNul(t.fcode));
    XmlElementSchreiben(text, "battkap", BisNul(t.battkap));
    XmlElementSchreiben(text, "battx", BisNul(t.battx));
    XmlEintragEndeSchreiben(text);
    return text;
}

void IndexNeuSchreiben() {
    const std::string ziel(TextFeld(gAuftrag.Ziel, sizeof gAuftrag.Ziel));
    if (!XmlIndexNeu(ziel)) FehlerSetzen(meldung::ZielNichtOffen);
}

void IndexEintragSchreiben() {
    bool angehaengt = XmlIndexAnhaengen(Telegrammindex(), IndexeintragText());
    // A reader's message stays the first one.
    if (!angehaengt && gAuftrag.Fehler == 0) FehlerSetzen(meldung::ZielNichtOffen);
}

void XmlLeerElementSchreiben(std::string& datei, std::string_view name, const char* attribut) {
    datei += "\t<";
    datei += name;
    if (attribut) {
        datei += ' ';
        datei += attribut;
    }
    datei += " />\r\n";
}

}  // namespace vako::asw
