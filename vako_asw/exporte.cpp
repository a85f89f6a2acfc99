// The eight exports of Vako_Asw: each parses its job, runs its road and answers.
// The only entry points of the library; the front end calls one at a time.
#include <cstring>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "vako_asw.h"

using namespace vako;
using namespace vako::asw;

namespace {

constexpr char Versionstext[] = "VAKO_ASW V1.81 ";

}  // namespace

extern "C" {

VAKO_API void VAKO_CALL AswVersion(char* puffer) {
    if (puffer) std::memcpy(puffer, Versionstext, sizeof Versionstext - 1);
}

VAKO_API void VAKO_CALL AswInfo(char* puffer) { TextauftragAusfuehren(puffer, InfoAblauf); }
VAKO_API void VAKO_CALL AswExcel(char* puffer) { TextauftragAusfuehren(puffer, ExcelAblauf); }
VAKO_API void VAKO_CALL AswMonat(char* puffer) { TextauftragAusfuehren(puffer, MonatAblauf); }
VAKO_API void VAKO_CALL AswLast(char* puffer) { TextauftragAusfuehren(puffer, LastAblauf); }
VAKO_API void VAKO_CALL IndexAdd(char* puffer) { TextauftragAusfuehren(puffer, IndexAddAblauf); }
VAKO_API void VAKO_CALL IndexNew(char* puffer) { TextauftragAusfuehren(puffer, IndexNewAblauf); }
VAKO_API void VAKO_CALL AddXmlIndex(char* puffer) { TextauftragAusfuehren(puffer, IndexAddAblauf); }

}  // extern "C"
