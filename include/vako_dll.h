/* Public interface of the evaluation library Vako_Dll: the twelve exports.
 * For front ends that load the library; the records are packed, little-endian. */
#ifndef VAKO_DLL_H
#define VAKO_DLL_H

#include "vako_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Text exports: the buffer holds the job text (twelve fields, each closed by '|')
 * and receives the status text, without a NUL; it must hold 1024 bytes. */
VAKO_API void VAKO_CALL AuswertungVersion(char *puffer);
VAKO_API void VAKO_CALL AuswertungInfo(char *puffer);
VAKO_API void VAKO_CALL AuswertungExcel(char *puffer);
VAKO_API void VAKO_CALL AuswertungInfoExcel(char *puffer);
VAKO_API void VAKO_CALL AuswertungMonat(char *puffer);
VAKO_API void VAKO_CALL AuswertungLast(char *puffer);
VAKO_API void VAKO_CALL IndexAdd(char *puffer);
VAKO_API void VAKO_CALL IndexNew(char *puffer);
VAKO_API void VAKO_CALL AddXmlIndex(char *puffer);

/* Binary job: auftrag points to the 694-byte job record, zusatz to the
 * 244-byte export record; the result comes back in the job record. */
VAKO_API void VAKO_CALL AuswertungInfoExcelLpEx(void *auftrag, void *zusatz);

/* Line checksum test of one K-form line. */
VAKO_API int VAKO_CALL K23Test(const char *zeile);

/* Page table of a text file: fills up to 1000 entries behind the first 8 bytes
 * of the 8008-byte record and returns their number (0: file not opened). */
VAKO_API int VAKO_CALL TextFileSeiten(const char *pfad, void *seitentabelle);

#ifdef __cplusplus
}
#endif

#endif
