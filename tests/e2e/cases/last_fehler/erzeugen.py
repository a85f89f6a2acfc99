#!/usr/bin/env python3
# The failures of the load-profile printout: one value a day has no load profile to
# print, and a target in a missing folder cannot be opened; neither job writes a file.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

kopf = [
    "/QJX5MRG V1.0",
    "0.0.(Fehlerfall)",
    "28.(10:15:00)",
    "29.(24-03-10)",
    "94.(0)",
    "180(12.5*m3)",
]
L.schreiben(hier, "eingabe/tageswerte.txt",
            L.telegramm(kopf, "P.01(1;m3;1;3;)", [("24-03-07", [7]), ("24-03-08", [8]), ("24-03-09", [9])]))
L.schreiben(hier, "eingabe/stunden.txt",
            L.telegramm(kopf, "P.01(1;m3;24;1;)", [("24-03-09", list(range(1, 25)))]))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("MRG", 5))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "tageswerte.txt", "ziel": "last.txt", "gertypnr": "1", "variante": "1"}),
    ("AuswertungLast", {"quelle": "stunden.txt", "ziel": "fehlt/last.txt", "gertypnr": "1", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status",
                 "tageswerte.txt|last.txt||0|1|0|P.01(|Volumen|1|Kein Lastprofil bei Meßperiode 24h möglich||1|\n"
                 "stunden.txt|fehlt/last.txt||0|1|0|P.01(|Volumen|1|Ziel-Datei kann nicht geöffnet werden||1|\n")
L.schreiben(hier, "erwartet/last.txt.fehlt", b"")
L.schreiben(hier, "erwartet/fehlt/last.txt.fehlt", b"")
