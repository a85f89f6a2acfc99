#!/usr/bin/env python3
# cmake --install into a fresh prefix: both libraries, their headers and vako land where a
# CMake project's users look for them, and the installed vako finds the installed libraries.
# Registered in CTest for the native build.
import argparse
import os
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser(description="Installs the build into a temporary prefix and tries it.")
    parser.add_argument("--bau", required=True, help="the build folder")
    parser.add_argument("--cmake", default="cmake", help="the cmake program")
    args = parser.parse_args()
    fehler = []
    with tempfile.TemporaryDirectory(prefix="vako_installation_") as prefix:
        lauf = subprocess.run([args.cmake, "--install", args.bau, "--prefix", prefix],
                              capture_output=True, text=True, timeout=300)
        if lauf.returncode != 0:
            fehler.append("cmake --install failed:\n" + lauf.stdout + lauf.stderr)
        dateien = {os.path.relpath(os.path.join(w, n), prefix) for w, _, namen in os.walk(prefix) for n in namen}
        for soll in ("bin/vako", "include/vako_dll.h", "include/vako_asw.h", "include/vako_abi.h"):
            if soll not in dateien:
                fehler.append("%s is not installed" % soll)
        for bibliothek in ("libVako_Dll.so", "libVako_Asw.so"):
            if not any(d.startswith("lib") and d.endswith("/" + bibliothek) for d in dateien):
                fehler.append("%s is not installed below lib" % bibliothek)
        vako = os.path.join(prefix, "bin", "vako")
        if os.path.exists(vako):
            for export, antwort in (("AuswertungVersion", b"Version=VAKO_DLL V3.52 \n"),
                                    ("AswVersion", b"Version=VAKO_ASW V1.81 \n")):
                lauf = subprocess.run([vako, "--export", export], capture_output=True, timeout=60)
                if lauf.returncode != 0 or lauf.stdout != antwort:
                    fehler.append("the installed vako answered %s with %r (status %d) %r"
                                  % (export, lauf.stdout, lauf.returncode, lauf.stderr))
        print("installed: " + " ".join(sorted(dateien)))
    for f in fehler:
        print("FAIL " + f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
