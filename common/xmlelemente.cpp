// The XML element printers and the file steps of the telegram index.
// Shared by the index writers of both libraries; an existing index is never destroyed.
#include "xmlelemente.h"

#include <cstdio>

#include "plattform.h"

namespace vako {

std::string Telegrammindex() { return plattform::ProgrammDatenOrdner() + "/QDX/Vako/index.xml"; }

static void Maskiert(std::string& aus, std::string_view wert, bool anfuehrung) {
    for (char c : wert) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"':
            if (anfuehrung) aus += "&quot;";
            else aus += c;
            break;
        default: aus += c; break;
        }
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

// Writes the text and closes the file; false when any byte did not reach it.
static bool SchreibenUndSchliessen(std::FILE* datei, std::string_view text) {
    bool gut = std::fwrite(text.data(), 1, text.size(), datei) == text.size();
    if (std::fflush(datei) != 0) gut = false;
    if (std::fclose(datei) != 0) gut = false;
    return gut;
}

bool XmlIndexNeu(const std::string& pfad) {
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (!datei) return false;
    std::string text;
    XmlKopfSchreiben(text);
    XmlEndeSchreiben(text);
    return SchreibenUndSchliessen(datei, text);
}

// Size of the open file, -1 when it cannot be had.
static long Groesse(std::FILE* datei) {
    if (std::fseek(datei, 0, SEEK_END) != 0) return -1;
    return std::ftell(datei);
}

// True when the last bytes of the file are the foot these libraries write.
static bool EndetMitFuss(std::FILE* datei, long groesse) {
    const long fuss = static_cast<long>(XmlIndexEnde.size());
    if (groesse < fuss) return false;
    if (std::fseek(datei, groesse - fuss, SEEK_SET) != 0) return false;
    std::string ende(XmlIndexEnde.size(), '\0');
    if (std::fread(ende.data(), 1, ende.size(), datei) != ende.size()) return false;
    return ende == XmlIndexEnde;
}

static std::string NeuerIndexMit(std::string_view eintrag) {
    std::string text;
    XmlKopfSchreiben(text);
    text += eintrag;
    XmlEndeSchreiben(text);
    return text;
}

// No index there yet: create it without ever emptying a file that appeared meanwhile.
static bool IndexAnlegen(const std::string& pfad, std::string_view eintrag) {
    std::FILE* datei = std::fopen(pfad.c_str(), "ab+");
    if (!datei) return false;
    if (Groesse(datei) != 0) {
        std::fclose(datei);
        return false;
    }
    return SchreibenUndSchliessen(datei, NeuerIndexMit(eintrag));
}

bool XmlIndexAnhaengen(const std::string& pfad, std::string_view eintrag) {
    std::FILE* datei = std::fopen(pfad.c_str(), "r+b");
    if (!datei) return IndexAnlegen(pfad, eintrag);
    long groesse = Groesse(datei);
    if (groesse == 0) {
        // An empty file holds no index yet.
        if (std::fseek(datei, 0, SEEK_SET) != 0) {
            std::fclose(datei);
            return false;
        }
        return SchreibenUndSchliessen(datei, NeuerIndexMit(eintrag));
    }
    if (groesse < 0 || !EndetMitFuss(datei, groesse)) {
        std::fclose(datei);
        return false;
    }
    const long fuss = static_cast<long>(XmlIndexEnde.size());
    if (std::fseek(datei, groesse - fuss, SEEK_SET) != 0) {
        std::fclose(datei);
        return false;
    }
    std::string text(eintrag);
    XmlEndeSchreiben(text);
    return SchreibenUndSchliessen(datei, text);
}

}  // namespace vako
