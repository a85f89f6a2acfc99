#!/usr/bin/env python3
# Copies one source file from UTF-8 to Windows-1252 bytes for the fuzz build: clang knows no
# -fexec-charset=CP1252, but keeps the bytes of such literals as they stand.
# Used by fuzz/CMakeLists.txt for every source and header of the libraries.
import os
import sys

quelle, ziel = sys.argv[1], sys.argv[2]
with open(quelle, encoding="utf-8") as f:
    text = f.read()
os.makedirs(os.path.dirname(ziel), exist_ok=True)
daten = text.encode("cp1252")
alt = None
if os.path.exists(ziel):
    with open(ziel, "rb") as f:
        alt = f.read()
if alt != daten:  # an unchanged copy keeps its time, so nothing rebuilds for nothing
    with open(ziel, "wb") as f:
        f.write(daten)
