/* Public interface of the evaluation library Vako_Asw: the eight exports.
 * For front ends that load the library, beside Vako_Dll or alone. */
#ifndef VAKO_ASW_H
#define VAKO_ASW_H

#include "vako_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The buffer holds the job text (twelve fields, each closed by '|') and receives the
 * status text, without a NUL; it must hold 1024 bytes. AswVersion writes its 15
 * characters alone. IndexAdd, IndexNew and AddXmlIndex bear the names of the exports
 * of Vako_Dll: a front end that loads both binds them from each library apart. */
VAKO_API void VAKO_CALL AswVersion(char *puffer);
VAKO_API void VAKO_CALL AswInfo(char *puffer);
VAKO_API void VAKO_CALL AswExcel(char *puffer);
VAKO_API void VAKO_CALL AswMonat(char *puffer);
VAKO_API void VAKO_CALL AswLast(char *puffer);
VAKO_API void VAKO_CALL IndexAdd(char *puffer);
VAKO_API void VAKO_CALL IndexNew(char *puffer);
VAKO_API void VAKO_CALL AddXmlIndex(char *puffer);

#ifdef __cplusplus
}
#endif

#endif
