// The XML index writers of Vako_Asw: a new, empty index at the job's Ziel and the entry
// of the telegram just read, appended to the index shared with Vako_Dll.
// Used by the exports IndexNew, IndexAdd and AddXmlIndex.
#pragma once

#include <string>
#include <string_view>

namespace vako::asw {

// The lines of this library's entry (thirteen or fourteen), each ended with CR LF,
// from the job record and the telegram data.
std::string IndexeintragText();

// Writes a new, empty index at Ziel; sets the error when it cannot be created.
void IndexNeuSchreiben();
// Appends the entry to the shared index; sets the error (unless an earlier one stands)
// when the index cannot be opened, created or is not one of ours.
void IndexEintragSchreiben();

// This library's empty element, "\t<name />" or "\t<name attribut />" (a blank before
// "/>"); hides the shared printer within the library. No index writer uses it.
void XmlLeerElementSchreiben(std::string& datei, std::string_view name, const char* attribut = nullptr);

}  // namespace vako::asw
