// The XML element printers and the file steps of the telegram index.
// Shared by the index writers of both libraries; an existing index is never destroyed,
// and a change that fails leaves it as it was.
#include "xmlelemente.h"

#include <cstdint>

#include "dateischreiben.h"
#include "plattform.h"

namespace vako {

std::string Telegrammindex() { return plattform::ProgrammDatenOrdner() + "/QDX/Vako/index.xml"; }

// XML allows no control character but TAB, LF and CR; the others become blanks, so that
// every index of ASCII content stays well-formed.
static bool Steuerzeichen(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// True for a character that goes into the text as it is.
static bool Unveraendert(char c, bool anfuehrung) {
    return !Steuerzeichen(c) && c != '&' && c != '<' && c != '>' && (c != '"' || !anfuehrung);
}

static void Maskiert(std::string& aus, std::string_view wert, bool anfuehrung) {
    std::size_t i = 0;
    while (i < wert.size()) {
        // The characters that stay as they are go in as one piece.
        std::size_t lauf = i;
        while (lauf < wert.size() && Unveraendert(wert[lauf], anfuehrung)) ++lauf;
        aus.append(wert.data() + i, lauf - i);
        if (lauf == wert.size()) return;
        switch (wert[lauf]) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        default: aus += ' '; break;  // a control character
        }
        i = lauf + 1;
    }
}

std::string XmlText(std::string_view wert) {
    std::string aus;
    Maskiert(aus, wert, false);
    return aus;
}

std::string XmlAttributWert(std::string_view wert) {
    std::string aus;
    Maskiert(aus, wert, true);
    return aus;
}

void XmlKopfSchreiben(std::string& datei) { datei += "<?xml version=\"1.0\" ?>\r\n<telegramme>\r\n"; }

void XmlEndeSchreiben(std::string& datei) { datei += XmlIndexEnde; }

static void StartTag(std::string& datei, std::string_view name, const char* attribut) {
    datei += "\t<";
    datei += name;
    if (attribut) {
        datei += ' ';
        datei += attribut;
    }
}

void XmlElementSchreiben(std::string& datei, std::string_view name, std::string_view wert,
                         const char* attribut) {
    StartTag(datei, name, attribut);
    datei += '>';
    Maskiert(datei, wert, false);
    datei += "</";
    datei += name;
    datei += ">\r\n";
}

void XmlLeerElementSchreiben(std::string& datei, std::string_view name, const char* attribut) {
    StartTag(datei, name, attribut);
    datei += "/>\r\n";
}

void XmlEintragAnfangSchreiben(std::string& datei, std::string_view pfad) {
    datei += "<telegramm datei=\"";
    Maskiert(datei, pfad, true);
    datei += "\">\r\n";
}

void XmlEintragEndeSchreiben(std::string& datei) { datei += "</telegramm>\r\n"; }

bool XmlIndexNeu(std::string_view pfad) {
    // In place under the lock, so that an append of another front end never runs into
    // a file emptied under it.
    GesperrteDatei datei;
    if (!datei.Oeffnen(pfad)) return false;
    std::string text;
    XmlKopfSchreiben(text);
    XmlEndeSchreiben(text);
    const bool geschrieben = datei.EndeErsetzen(0, text);
    return datei.Schliessen() && geschrieben;
}

static std::string NeuerIndexMit(std::string_view eintrag) {
    std::string text;
    XmlKopfSchreiben(text);
    text += eintrag;
    XmlEndeSchreiben(text);
    return text;
}

// Appends to the open index: in place of its foot, which is checked first, or as a whole
// new index in an empty file. False for a file that does not end with the foot these
// libraries write, and when the change fails.
static bool AnhangSchreiben(GesperrteDatei& datei, std::string_view eintrag) {
    const std::int64_t groesse = datei.Groesse();
    // An empty file holds no index yet.
    if (groesse == 0) return datei.EndeErsetzen(0, NeuerIndexMit(eintrag));
    const std::int64_t fuss = static_cast<std::int64_t>(XmlIndexEnde.size());
    std::string ende;
    if (groesse < fuss || !datei.Lesen(groesse - fuss, XmlIndexEnde.size(), ende) || ende != XmlIndexEnde)
        return false;
    std::string text(eintrag);
    XmlEndeSchreiben(text);
    // The foot just read is the whole old end: it is not read again.
    return datei.EndeErsetzen(groesse - fuss, text, ende);
}

bool XmlIndexAnhaengen(std::string_view pfad, std::string_view eintrag) {
    // The lock spans the check of the foot and the write, so two front ends never put
    // their entries over the same foot.
    GesperrteDatei datei;
    if (!datei.Oeffnen(pfad)) return false;
    const bool angehaengt = AnhangSchreiben(datei, eintrag);
    return datei.Schliessen() && angehaengt;
}

}  // namespace vako
