// The XML element printers of the telegram index (head, foot, element lines, entry
// frame) and the two file steps on the index: a new index and one appended entry.
// Used by the index writers of both libraries.
#pragma once

#include <string>
#include <string_view>

namespace vako {

// Path of the telegram index below the program-data folder; both libraries append there.
std::string Telegrammindex();

// A value with '&', '<' and '>' written as entity references, and the control characters
// that XML does not allow (all below 0x20 but TAB, LF and CR) as blanks.
std::string XmlText(std::string_view wert);
// An attribute value: as XmlText, and '"' as well.
std::string XmlAttributWert(std::string_view wert);

// The printers append their lines, each ended with CR LF, to the text of the file
// being built; the caller writes it in one piece.
void XmlKopfSchreiben(std::string& datei);
void XmlEndeSchreiben(std::string& datei);
// "\t<name>value</name>"; with an attribute text "\t<name attribut>value</name>".
// The value is escaped as by XmlText, the attribute text stands as the caller formed it.
void XmlElementSchreiben(std::string& datei, std::string_view name, std::string_view wert,
                         const char* attribut = nullptr);
// "\t<name/>" or "\t<name attribut/>".
void XmlLeerElementSchreiben(std::string& datei, std::string_view name,
                             const char* attribut = nullptr);
// "<telegramm datei="...">" with the path escaped, and "</telegramm>".
void XmlEintragAnfangSchreiben(std::string& datei, std::string_view pfad);
void XmlEintragEndeSchreiben(std::string& datei);

// The foot line as it stands at the end of every index these libraries write.
inline constexpr std::string_view XmlIndexEnde = "</telegramme>\r\n";

// Both file steps hold the index's exclusive lock from opening to closing and change it
// whole or not at all (common/dateischreiben.h); a lock not had within a few seconds
// fails the step with the file untouched.
// Makes the file at `pfad` (created, or emptied when it exists) a new index of head and
// foot; false when the file cannot be created, locked or written.
bool XmlIndexNeu(std::string_view pfad);
// Appends one entry (its lines as built by the printers) in place of the foot and
// writes the foot behind it. A missing or empty file is created with the head first.
// A file that does not end with the foot is left untouched. False when nothing
// could be appended; the file is then as it was.
bool XmlIndexAnhaengen(std::string_view pfad, std::string_view eintrag);

}  // namespace vako
