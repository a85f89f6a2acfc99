// The twelve exports of Vako_Dll: each parses its job, runs its road and answers.
// The only entry points of the library; the front end calls one at a time. The exports that
// take a job compute within a GleitkommaRahmen, so the caller's FPU settings change no digit.
#include <cstring>

#include "auftrag.h"
#include "auftragsablauf.h"
#include "k23test.h"
#include "plattform.h"
#include "textdateiseiten.h"
#include "vako_dll.h"

using namespace vako;
using namespace vako::dll;

namespace {

constexpr char Versionstext[] = "VAKO_DLL V3.52 ";

}  // namespace

extern "C" {

VAKO_API void VAKO_CALL AuswertungVersion(char* puffer) {
    if (puffer) std::memcpy(puffer, Versionstext, sizeof Versionstext - 1);
}

VAKO_API void VAKO_CALL AuswertungInfo(char* puffer) { TextauftragAusfuehren(puffer, InfoAblauf); }
VAKO_API void VAKO_CALL AuswertungExcel(char* puffer) { TextauftragAusfuehren(puffer, ExcelAblauf); }
VAKO_API void VAKO_CALL AuswertungInfoExcel(char* puffer) { TextauftragAusfuehren(puffer, InfoExcelAblauf); }
VAKO_API void VAKO_CALL AuswertungMonat(char* puffer) { TextauftragAusfuehren(puffer, MonatAblauf); }
VAKO_API void VAKO_CALL AuswertungLast(char* puffer) { TextauftragAusfuehren(puffer, LastAblauf); }
VAKO_API void VAKO_CALL IndexAdd(char* puffer) { TextauftragAusfuehren(puffer, IndexAddAblauf); }
VAKO_API void VAKO_CALL IndexNew(char* puffer) { TextauftragAusfuehren(puffer, IndexNewAblauf); }
VAKO_API void VAKO_CALL AddXmlIndex(char* puffer) { TextauftragAusfuehren(puffer, AddXmlIndexAblauf); }

VAKO_API void VAKO_CALL AuswertungInfoExcelLpEx(void* auftrag, void* zusatz) {
    if (!auftrag || !zusatz) return;
    const plattform::GleitkommaRahmen rahmen;
    InfoExcelLpExAblauf(static_cast<Auftrag*>(auftrag), static_cast<const ExportZusatz*>(zusatz));
}

VAKO_API int VAKO_CALL K23Test(const char* zeile) { return zeile ? K23Pruefen(zeile) : 0; }

VAKO_API int VAKO_CALL TextFileSeiten(const char* pfad, void* seitentabelle) {
    if (!pfad || !seitentabelle) return 0;
    return TextDateiSeiten(pfad, static_cast<unsigned char*>(seitentabelle));
}

}  // extern "C"
