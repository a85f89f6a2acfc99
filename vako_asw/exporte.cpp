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

// Parse, run the road, answer with the status text over the buffer.
void Textauftrag(char* puffer, void (*ablauf)()) {
    if (!puffer) return;
    GetAuftragFromData(puffer);
    ablauf();
    StatustextSchreiben(puffer, GetAuftragsData());
}

}  // namespace

extern "C" {

VAKO_API void VAKO_CALL AswVersion(char* puffer) {
    if (puffer) std::memcpy(puffer, Versionstext, sizeof Versionstext - 1);
}

VAKO_API void VAKO_CALL AswInfo(char* puffer) { Textauftrag(puffer, InfoAblauf); }
VAKO_API void VAKO_CALL AswExcel(char* puffer) { Textauftrag(puffer, ExcelAblauf); }
VAKO_API void VAKO_CALL AswMonat(char* puffer) { Textauftrag(puffer, MonatAblauf); }
VAKO_API void VAKO_CALL AswLast(char* puffer) { Textauftrag(puffer, LastAblauf); }
VAKO_API void VAKO_CALL IndexAdd(char* puffer) { Textauftrag(puffer, IndexAddAblauf); }
VAKO_API void VAKO_CALL IndexNew(char* puffer) { Textauftrag(puffer, IndexNewAblauf); }
VAKO_API void VAKO_CALL AddXmlIndex(char* puffer) { Textauftrag(puffer, IndexAddAblauf); }

}  // extern "C"
