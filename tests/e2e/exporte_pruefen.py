#!/usr/bin/env python3
# Checks the export table of the built library: the Linux shared object exports exactly
# the twelve plain names, the Windows DLL exactly the twelve decorated stdcall names in
# their fixed ordinals and imports nothing but system DLLs. Run by CTest.
import argparse
import re
import subprocess
import sys

NAMEN = ["AddXmlIndex", "AuswertungExcel", "AuswertungInfo", "AuswertungInfoExcel",
         "AuswertungInfoExcelLpEx", "AuswertungLast", "AuswertungMonat", "AuswertungVersion",
         "IndexAdd", "IndexNew", "K23Test", "TextFileSeiten"]
ARGUMENT_BYTES = {"AuswertungInfoExcelLpEx": 8, "TextFileSeiten": 8}

# DLLs that every Windows system brings; the C++ runtime must not be among the imports.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll", "ntdll.dll"}


def so_pruefen(pfad):
    ausgabe = subprocess.run(["nm", "-D", "--defined-only", pfad], check=True,
                             capture_output=True, text=True).stdout
    gefunden = sorted(zeile.split()[-1] for zeile in ausgabe.splitlines() if zeile.strip())
    if gefunden != sorted(NAMEN):
        print("defined dynamic symbols of", pfad, "differ from the twelve exports")
        print("  extra:  ", sorted(set(gefunden) - set(NAMEN)))
        print("  missing:", sorted(set(NAMEN) - set(gefunden)))
        return False
    print("ok:", pfad, "exports exactly the twelve names")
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
    erwartet = [(i + 1, "_%s@%d" % (n, ARGUMENT_BYTES.get(n, 4))) for i, n in enumerate(NAMEN)]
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
        print("ok:", pfad, "exports the twelve decorated names in order; imports", importe)
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--so")
    parser.add_argument("--dll")
    parser.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    args = parser.parse_args()
    ok = True
    if args.so:
        ok = so_pruefen(args.so) and ok
    if args.dll:
        ok = dll_pruefen(args.dll, args.objdump) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
