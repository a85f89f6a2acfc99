#!/usr/bin/env python3
# Load-profile printout of 30-minute values with a scale of 100000: a value wider than
# its cell is written whole and moves the rest of its row right; the last day, cut at the
# device time 01:15 after two periods, has a sum that fills its cell, so its brackets
# stand outside the cell. No current reading, no battery text, no heading.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

tage = [
    ("24-07-01", [0xFFFF] + [1] * 47),
    ("24-07-02", [500, 499] + [7] * 46),
]
kopf = [
    "/QJX5MRG V1.0",
    "0.0.(Grosse Werte)",
    "28.(01:15:00)",
    "29.(24-07-02)",
    "94.(0)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(100000;m3;48;2;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("MRG", 5))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "telegramm.txt", "ziel": "last.txt", "gertypnr": "1", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|last.txt||0|1|0|P.01(|Volumen|0|||1|\n")

liste = L.auswerten(tage, 1, "24-07-02", "01:15:00", 0, 48, "MRG")
k = L.Kopf(name="Grosse Werte  ", typ="MRG", mptext="30 Min", n=48, tgw=0, geraetezeit="01:15:00")
seiten = L.lastprofil(k, 100000.0, L.monate(liste, 1, 0))

# ---- spelled out by hand ----
assert len(seiten) == 1
s = seiten[0]
assert s[0] == " " * 34
assert s[2] == "Gerätecode: Grosse Werte  " + " " * 18 + "Lastprofil vom Juli 2024"
assert s[4] == "Messung:       Volumen in m3     " + "  Gerätetyp:          MRG"
assert s[8] == " Zeit   Mo 01.   Di 02."
assert s[9] == "00:30" + "6553500000" + "50000.000"
assert s[10] == "01:00" + "  100.000" + "49900.000"
assert s[11] == "01:30" + "  100.000" + " " * 9
assert s[56] == "24:00" + "  100.000" + " " * 9
assert s[57] == L.STRICH
assert s[58] == "Summe" + "6558200000" + "(99900.000)"
assert s[59:] == ["", " " * 60 + "Seite: 1"]

L.schreiben(hier, "erwartet/last.txt", L.druck(seiten))
