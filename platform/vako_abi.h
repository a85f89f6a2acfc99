/* Calling convention and symbol visibility of the library exports.
 * Used by the public headers in include/ and by the export units of both libraries. */
#ifndef VAKO_ABI_H
#define VAKO_ABI_H

#if defined(_WIN32)
#  define VAKO_CALL __stdcall
#  if defined(VAKO_BAUT_BIBLIOTHEK)
/* The library's .def file names the exports with their decorated names and
 * ordinals; dllexport would add undecorated duplicates to the export table. */
#    define VAKO_API
#  else
#    define VAKO_API __declspec(dllimport)
#  endif
#else
#  define VAKO_CALL
#  if defined(VAKO_BAUT_BIBLIOTHEK)
#    define VAKO_API __attribute__((visibility("default")))
#  else
#    define VAKO_API
#  endif
#endif

#endif
