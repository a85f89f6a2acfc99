#!/usr/bin/env python3
# Opens a spreadsheet table of Vako_Asw as a spreadsheet program would: runs the jobs of a
# case folder through vako, reads the written table with Python's csv reader (tab-separated,
# Windows-1252) and checks every row cell by cell against the numbers and texts of the case's
# zellen.json: values must read as numbers with the decimal comma, texts stay texts.
# Registered in CTest; by hand: tabelle_csv_pruefen.py --vako build/bin/vako CASE
import argparse
import csv
import io
import json
import os
import shutil
import sys
import tempfile

import fall_runner as F


def zahl_deutsch(text):
    """The number a German spreadsheet reads from a cell: a decimal comma, no point; None
    when the cell is no such number."""
    t = text.strip()
    if not t or "." in t:
        return None
    try:
        return float(t.replace(",", "."))
    except ValueError:
        return None


def zelle_pruefen(soll, ist, wo):
    if isinstance(soll, (int, float)):
        wert = zahl_deutsch(ist)
        if wert is None:
            return "%s: %r is no number with a decimal comma (expected %s)" % (wo, ist, soll)
        if abs(wert - soll) > 1e-9:
            return "%s: %r reads as %s, expected %s" % (wo, ist, wert, soll)
        return None
    if ist.strip() != soll:
        return "%s: %r, expected the text %r" % (wo, ist, soll)
    return None


def tabelle_pruefen(daten, erwartet):
    # newline="" leaves the row ends to the csv reader, which takes CR LF as one row end.
    zeilen = list(csv.reader(io.StringIO(daten.decode("cp1252"), newline=""), delimiter="\t"))
    fehler = []
    if len(zeilen) != len(erwartet):
        fehler.append("%d rows, expected %d" % (len(zeilen), len(erwartet)))
    for nr, (soll, ist) in enumerate(zip(erwartet, zeilen), 1):
        if ist == [] and soll == [""]:
            continue  # csv gives an empty row no cell at all
        if len(ist) != len(soll):
            fehler.append("row %d: %d cells, expected %d: %r" % (nr, len(ist), len(soll), ist))
            continue
        for spalte, (s, i) in enumerate(zip(soll, ist), 1):
            bericht = zelle_pruefen(s, i, "row %d cell %d" % (nr, spalte))
            if bericht:
                fehler.append(bericht)
    return fehler


def main():
    parser = argparse.ArgumentParser(description="Checks a written table with a tabular reader.")
    parser.add_argument("fall", help="case folder with auftraege, eingabe/ and zellen.json")
    parser.add_argument("--vako", required=True, help="the vako program")
    args = parser.parse_args()
    with open(os.path.join(args.fall, "zellen.json"), encoding="utf-8") as f:
        erwartet = json.load(f)
    tmp = tempfile.mkdtemp(prefix="vako_csv_")
    try:
        arbeit = os.path.join(tmp, "arbeit")
        programmdaten = os.path.join(tmp, "programdata")
        shutil.copytree(os.path.join(args.fall, "eingabe"), arbeit)
        shutil.copytree(os.path.join(args.fall, "programdata"), programmdaten)
        umgebung = F.Umgebung()
        auftraege = F.auftraege_lesen(os.path.join(args.fall, "auftraege"))
        F.vako_rufen(umgebung, os.path.abspath(args.vako), F.vako_argumente(auftraege), arbeit,
                     umgebung.variablen(programmdaten))
        with open(os.path.join(arbeit, erwartet["datei"]), "rb") as f:
            daten = f.read()
        fehler = tabelle_pruefen(daten, erwartet["zeilen"])
    except F.FallFehler as e:
        fehler = [str(e)]
    finally:
        shutil.rmtree(tmp)
    for f in fehler:
        print("  " + f)
    print("%s %s" % ("FAIL" if fehler else "ok", os.path.basename(os.path.normpath(args.fall))))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
