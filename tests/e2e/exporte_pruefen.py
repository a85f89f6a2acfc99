#!/usr/bin/env python3
# Checks the export table of a built library (Vako_Dll or Vako_Asw, told by its file
# name): the Linux shared object exports exactly its plain names, the Windows DLL exactly
# its decorated stdcall names in their fixed ordinals and imports nothing but system DLLs.
# Run by CTest.
import argparse
import os
import re
import subprocess
import sys

# The exports of each library in the order of their ordinals.
TABELLEN = {
    "Vako_Dll": ["AddXmlIndex", "AuswertungExcel", "AuswertungInfo", "AuswertungInfoExcel",
                 "AuswertungInfoExcelLpEx", "AuswertungLast", "AuswertungMonat", "AuswertungVersion",
                 "IndexAdd", "IndexNew", "K23Test", "TextFileSeiten"],
    "Vako_Asw": ["AddXmlIndex", "AswExcel", "AswInfo", "AswLast", "AswMonat", "AswVersion",
                 "IndexAdd", "IndexNew"],
}
ARGUMENT_BYTES = {"AuswertungInfoExcelLpEx": 8, "TextFileSeiten": 8}


def namen_fuer(pfad):
    """The export names of the library that the file holds (libVako_Asw.so, Vako_Dll.dll ...)."""
    for bibliothek, namen in TABELLEN.items():
        if bibliothek in os.path.basename(pfad):
            return namen
    raise SystemExit("%s: neither Vako_Dll nor Vako_Asw by its name" % pfad)

# DLLs that every Windows system brings; the C++ runtime must not be among the imports.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll", "ntdll.dll"}


def so_pruefen(pfad):
    ausgabe = subprocess.run(["nm", "-D", "--defined-only", pfad], check=True,
                             capture_output=True, text=True).stdout
    gefunden = sorted(zeile.split()[-1] for zeile in ausgabe.splitlines() if zeile.strip())
    namen = namen_fuer(pfad)
    if gefunden != sorted(namen):
        print("defined dynamic symbols of", pfad, "differ from the %d exports" % len(namen))
        print("  extra:  ", sorted(set(gefunden) - set(namen)))
        print("  missing:", sorted(set(namen) - set(gefunden)))
        return False
    print("ok:", pfad, "exports exactly the %d names" % len(namen))
    return True


def dll_exporte(text):
    # Lines of the name table: "[   0] _AddXmlIndex@4"; the ordinal comes from the
    # address table below the ordinal base.
    basis = re.search(r"Ordinal Base (\d+)", text)
    tabelle = text.split("[Ordinal/Name Pointer] Table", 1)
    if not basis or len(tabelle) != 2:
        return None
    exporte = []
    for zeile in tabelle[1].splitlines():
        treffer = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)\s*$", zeile)
        if treffer:
            exporte.append((int(treffer.group(1)) + int(basis.group(1)), treffer.group(2)))
        elif exporte and zeile.strip() == "":
            break
    return sorted(exporte)


def dll_pruefen(pfad, objdump):
    text = subprocess.run([objdump, "-p", pfad], check=True, capture_output=True, text=True).stdout
    ok = True
    namen = namen_fuer(pfad)
    erwartet = [(i + 1, "_%s@%d" % (n, ARGUMENT_BYTES.get(n, 4))) for i, n in enumerate(namen)]
    gefunden = dll_exporte(text)
    if gefunden != erwartet:
        print("export table of", pfad, "differs")
        print("  expected:", erwartet)
        print("  found:   ", gefunden)
        ok = False
    importe = sorted({m.lower() for m in re.findall(r"DLL Name:\s*(\S+)", text)})
    fremd = [d for d in importe if d not in SYSTEM_DLLS and not d.startswith("api-ms-win-")]
    if fremd:
        print("the DLL imports DLLs that a Windows system does not bring:", fremd)
        ok = False
    if ok:
        print("ok:", pfad, "exports the %d decorated names in order; imports" % len(namen), importe)
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--so", action="append", default=[])
    parser.add_argument("--dll", action="append", default=[])
    parser.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    args = parser.parse_args()
    ok = True
    for pfad in args.so:
        ok = so_pruefen(pfad) and ok
    for pfad in args.dll:
        ok = dll_pruefen(pfad, args.objdump) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
