#!/usr/bin/env python3
# AuswertungInfo without a device configuration: the data block is found by the pattern
# "Par" of a freshly loaded library or by the job's own list, of which the variant
# chooses one element; an empty element finds no block.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))


def telegramm(code):
    return I.text(["/QJX5DLX_V2.10", "0.0.(Station 12)", "28.(10:20:30)", "29.(24-03-15)", "94.(6)"] +
                  I.block(code, "1", "m3", 24, [("24-03-15", I.werte(0, 24))]) + ["!"])


I.schreiben(hier, "eingabe/par.txt", telegramm("Par"))
I.schreiben(hier, "eingabe/p01.txt", telegramm("P.01("))
I.schreiben(hier, "eingabe/p02.txt", telegramm("P.02("))

U = "Quell-Datei unvollständig"
FAELLE = [
    ({"quelle": "par.txt"}, ""),
    ({"quelle": "p01.txt"}, U),
    ({"quelle": "p01.txt", "kandatennr": "P.01("}, ""),
    ({"quelle": "par.txt", "kandatennr": "P.01("}, U),
    ({"quelle": "p02.txt", "kandatennr": "P.01(;P.02(", "variante": "2"}, ""),
    ({"quelle": "p02.txt", "kandatennr": "P.01(;P.02(", "variante": "1"}, U),
    ({"quelle": "p02.txt", "kandatennr": "P.01(;P.02(", "variante": "5"}, ""),
    ({"quelle": "p01.txt", "kandatennr": "P.01(;", "variante": "2"}, U),
    ({"quelle": "fehlt.txt"}, "Quell-Datei kann nicht geöffnet werden"),
]
jobs = [dict({"variante": "1"}, **j) for j, _ in FAELLE]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungInfo", j) for j in jobs]))
I.zeilen_utf8(hier, "erwartet/status", [I.status(j, j.get("kandatennr", ""), "", m) for j, (_, m) in zip(jobs, FAELLE)])
