// Fuzz target: the configuration lookup of Vako_Asw on any configuration file, with fixed
// telegrams of three loggers whose data blocks it looks for. Built by fuzz/CMakeLists.txt.
#include <string>
#include <string_view>

#include "auftrag.h"
#include "fuzzhilfe.h"
#include "telegrammdaten.h"
#include "vako_asw.h"

namespace {

const char* const Telegramme[] = {
    // Type NP7, a load-profile block and a logbook, lines that begin like block codes.
    "/?!\r\n/QJX6NP7S12345601\r\n0.0.(Station Nord)\r\n0.2.(123456;x;7.23)\r\n27.(Z;0)\r\n28.(12:30:15)\r\n"
    "29.(24-03-01)\r\n94.(6)\r\n7.2.1(Mp1;10;1;m3;60;60)\r\nP.0\r\nP\r\n9\r\n"
    "P.01(1;24;6;2;)\r\n240301110000+0100000002;00001234.5)\r\n240301100000+0100000001;00001233.0)\r\n)\r\n"
    "9.()\r\n240301100000+01A  51;330;;Meldung 51)\r\n)\r\n!\r\n",
    // Type NPQ with identification number 99 and firmware 7.23: the date fix of type 3.
    "/?!\r\n/QJX5NPQ765432199\r\n0.0.(Station 99)\r\n0.2.(1;x;7.23)\r\n28.(12:30:15)\r\n29.(24-03-01)\r\n"
    "94.(0)\r\nP.02(4;24;0;1;)\r\n240301110000+0100000001;0000100;0000200;0000300;0000400)\r\n)\r\n!\r\n",
    // Type DL2 with a logbook of code 99.
    "/?!\r\n/QJX6DL2 V1.23\r\n0.0.(Station DL2)\r\n30.(240301123015+01)\r\n94.(6)\r\n"
    "99.()\r\n240301100000+01A  51;330;7;Meldung)\r\n)\r\nP.01(1;24;6;1;)\r\n"
    "240301110000+0100000002;00001234.5)\r\n)\r\n!\r\n",
};

// The job's fields after the lookup: a field of the configuration never carries a line end
// and never exceeds the 23 characters of a field.
void FelderPruefen(std::string_view export_) {
    const vako::Auftrag& a = vako::gAuftrag;
    for (std::string_view feld : {vako::TextFeld(a.KanDatenNr, sizeof a.KanDatenNr),
                                  vako::TextFeld(a.KanName, sizeof a.KanName)}) {
        if (feld.size() > 23) vakofuzz::Fehlschlag(std::string(export_) + ": field longer than 23", "", feld);
        if (feld.find_first_of("\r\n") != std::string_view::npos)
            vakofuzz::Fehlschlag(std::string(export_) + ": line end in a field", "", feld);
    }
    if (a.GerTypNr < 0 || a.GerTypNr > 9)
        vakofuzz::Fehlschlag(std::string(export_) + ": GerTypNr outside 0..9", "", std::to_string(a.GerTypNr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    vakofuzz::Arbeitsordner();
    vakofuzz::DateiSchreiben(vakofuzz::Konfigurationspfad(),
                             std::string_view(reinterpret_cast<const char*>(daten), groesse));
    vako::asw::ZustandZuruecksetzen();
    const std::string quelle = vakofuzz::Pfad("telegramm.txt");
    for (const char* telegramm : Telegramme) {
        vakofuzz::DateiSchreiben(quelle, telegramm);
        for (int gerTypNr : {0, 3}) {
            const std::string job = vakofuzz::AswJobtext(quelle, gerTypNr, "", "");
            vakofuzz::TextExport(AswInfo, job);
            FelderPruefen("AswInfo");
            vakofuzz::TextExport(AswMonat, job);
            FelderPruefen("AswMonat");
            vakofuzz::IndexNeu();
            vakofuzz::TextExport(AddXmlIndex, job);
            FelderPruefen("AddXmlIndex");
        }
    }
    return 0;
}
