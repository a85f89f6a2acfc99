// Fuzz target: the job text (parser, take-over, status text, the export route through the
// caller's buffer) and the binary job record with its write-back. Built by fuzz/CMakeLists.txt.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "fuzzhilfe.h"
#include "telegrammdaten.h"
#include "vako_dll.h"

namespace {

std::string StatusNachUebernahme(const char* text) {
    vako::GetAuftragFromData(text);
    vako::dll::AuftragUebernehmen(nullptr);
    return vako::GetAuftragsData();
}

void TextauftragPruefen(const uint8_t* daten, size_t groesse) {
    std::vector<char> text(daten, daten + groesse);
    text.push_back('\0');
    const std::string status = StatusNachUebernahme(text.data());
    if (status.size() >= 700) vakofuzz::Fehlschlag("status text of 700 characters or more", "", status);
    if (std::count(status.begin(), status.end(), '|') != 12)
        vakofuzz::Fehlschlag("status text without exactly twelve fields", "", status);
    // A returned status text may come back as the next job text.
    const std::string wieder = StatusNachUebernahme(status.c_str());
    if (wieder != status) vakofuzz::Fehlschlag("status text passed back as a job", status, wieder);
    // IndexNew reads no telegram and writes only the index of the work folder.
    vakofuzz::TextExport(IndexNew, std::string_view(text.data()));
}

// Bytes of the caller's record that the write-back may change: Fehler, LenFehlerText and
// the message characters.
bool DarfSichAendern(std::size_t i, int laenge) {
    constexpr std::size_t fehler = offsetof(vako::Auftrag, Fehler);
    constexpr std::size_t text = offsetof(vako::Auftrag, FehlerText);
    return (i >= fehler && i < text) || (i >= text && i < text + static_cast<std::size_t>(laenge));
}

void BinaerauftragPruefen(const uint8_t* daten, size_t groesse) {
    std::vector<unsigned char> roh(sizeof(vako::Auftrag) + sizeof(vako::ExportZusatz), 0);
    std::memcpy(roh.data(), daten, std::min(groesse, roh.size()));
    vako::Auftrag satz;
    vako::ExportZusatz zusatz;
    std::memcpy(&satz, roh.data(), sizeof satz);
    std::memcpy(&zusatz, roh.data() + sizeof satz, sizeof zusatz);
    const vako::Auftrag vorher = satz;
    vako::dll::AuftragUebernehmen(&satz);
    vako::ZusatzUebernehmen(&zusatz);
    const std::string status = vako::GetAuftragsData();
    if (status.size() >= 700) vakofuzz::Fehlschlag("status text of a binary job too long", "", status);
    // A message made of the input's bytes, as a reader would set one.
    const std::size_t n = std::min<std::size_t>(groesse, 100);
    vako::FehlerSetzen(std::string_view(reinterpret_cast<const char*>(daten), n));
    vako::AuftragZurueckgeben(&satz);
    const int laenge = satz.LenFehlerText;
    if (laenge < 0 || laenge > 79) vakofuzz::Fehlschlag("LenFehlerText out of range", "", std::to_string(laenge));
    if (std::memcmp(satz.FehlerText, vako::gAuftrag.FehlerText, static_cast<std::size_t>(laenge)) != 0)
        vakofuzz::Fehlschlag("message written back", "", "");
    const auto* a = reinterpret_cast<const unsigned char*>(&vorher);
    const auto* b = reinterpret_cast<const unsigned char*>(&satz);
    for (std::size_t i = 0; i < sizeof satz; ++i)
        if (a[i] != b[i] && !DarfSichAendern(i, laenge))
            vakofuzz::Fehlschlag("write-back changed a byte of the caller's record", "", std::to_string(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    vakofuzz::Arbeitsordner();
    vako::dll::ZustandZuruecksetzen();
    TextauftragPruefen(daten, groesse);
    BinaerauftragPruefen(daten, groesse);
    return 0;
}
