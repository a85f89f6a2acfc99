// Fuzz target: the device configuration lookup on any configuration file, with two fixed
// IEC-form telegrams whose data blocks it looks for. Built by fuzz/CMakeLists.txt.
#include <string>
#include <string_view>

#include "auftrag.h"
#include "fuzzhilfe.h"
#include "telegrammdaten.h"
#include "vako_dll.h"

namespace {

const char* const Telegramme[] = {
    // Type DLX with three blocks and lines that begin like codes.
    "/?!\r\n/QJX5DLX_V2.10\r\n0.0.(Station 12)\r\n28.(10:20:30)\r\n29.(24-03-15)\r\n94.(6)\r\n"
    "7.8.1(  1234.5*m3)\r\n7.8.1*01(1200.0;24-03-01 06:00)\r\n7.6.1*1(7.3;24-02-09 08:00)\r\n"
    "P.02(1;bar;24;1;)\r\n24-03-15001800170016001500140013001200110010000F000E000D000C000B000A000900080007000600050004000300020001\r\n"
    "P.04(0.1;m3;1;1;)\r\n24-03-15000102\r\n"
    "P.01(1;m3;24;1;)\r\n24-03-15001800170016001500140013001200110010000F000E000D000C000B000A000900080007000600050004000300020001\r\n"
    "P.0\r\nP\r\n!\r\n",
    // Type QEB, one block.
    "/?!\r\n/QJX5QEB V1.00\r\n0.0.(Runek 1)\r\n28.(10:20:30)\r\n29.(24-03-15)\r\n94.(6)\r\n"
    "7.8.1(  1234.5*m3)\r\nP.01(1;m3;24;1;)\r\n"
    "24-03-15001800170016001500140013001200110010000F000E000D000C000B000A000900080007000600050004000300020001\r\n!\r\n",
};

// The lists that the lookup built: never a line end in them, never past their area.
void ListenPruefen(std::string_view export_) {
    const vako::Auftrag& a = vako::gAuftrag;
    for (std::string_view liste : {vako::TextFeld(a.KanDatenNr, sizeof a.KanDatenNr),
                                   vako::TextFeld(a.KanName, sizeof a.KanName)}) {
        if (liste.size() > 89) vakofuzz::Fehlschlag(std::string(export_) + ": list longer than 89", "", liste);
        if (liste.find_first_of("\r\n") != std::string_view::npos)
            vakofuzz::Fehlschlag(std::string(export_) + ": line end in a list", "", liste);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    vakofuzz::Arbeitsordner();
    vakofuzz::DateiSchreiben(vakofuzz::Konfigurationspfad(),
                             std::string_view(reinterpret_cast<const char*>(daten), groesse));
    vako::dll::ZustandZuruecksetzen();
    const std::string quelle = vakofuzz::Pfad("telegramm.txt");
    const std::string ziel = vakofuzz::Pfad("ziel.txt");
    for (const char* telegramm : Telegramme) {
        vakofuzz::DateiSchreiben(quelle, telegramm);
        for (const char* liste : {"", "P.01("}) {
            const std::string job = quelle + "|" + ziel + "|KONF|0|1|0|" + liste + "||0||Konfiguration|2|";
            vakofuzz::TextExport(AuswertungInfo, job);
            ListenPruefen("AuswertungInfo");
            vakofuzz::TextExport(AuswertungMonat, job);
            ListenPruefen("AuswertungMonat");
            vakofuzz::IndexNeu();
            vakofuzz::TextExport(AddXmlIndex, job);
            ListenPruefen("AddXmlIndex");
        }
    }
    return 0;
}
