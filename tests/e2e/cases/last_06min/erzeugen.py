#!/usr/bin/env python3
# Load-profile printout of 6-minute values: five pages per block of days (periods 1..50,
# 51..100, 101..150, 151..200, 201..240), the dashed line where the calendar day changes
# on the fourth page (day change 6 with the values left on calendar days, GerTypNr 1),
# the sums on the fifth; the leap day cut at the device time 12:00 after 60 periods.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Day k (1, 2) holds (p + 3k) mod 60 in period p.
daten = ["24-02-28", "24-02-29"]
tage = [(d, [(p + 3 * k) % 60 for p in range(1, 241)]) for k, d in enumerate(daten, start=1)]
kopf = [
    "/QJX5MRG V1.0",
    "0.0.(Sechs Minuten)",
    "28.(12:00:00)",
    "29.(24-02-29)",
    "34.(90 %;30-02-28)",
    "94.(6)",
    "180(1.5*m3)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(1;m3;240;2;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("MRG", 5))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "telegramm.txt", "ziel": "last.txt", "gertypnr": "1",
                        "ueberschrift": "Sechs", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|last.txt||0|1|0|P.01(|Volumen|0||Sechs|1|\n")

liste = L.auswerten(tage, 1, "24-02-29", "12:00:00", 6, 240, "MRG")
k = L.Kopf(ueberschrift="Sechs", name="Sechs Minuten ", typ="MRG", mptext="06 Min", n=240, tgw=6,
           geraetezeit="12:00:00")
seiten = L.lastprofil(k, 1.0, L.monate(liste, 1, 6))

# ---- spelled out by hand ----
B9 = " " * 9
assert len(seiten) == 5
assert seiten[0][0] == " " * 31 + "Sechs"
assert seiten[0][5] == "Meßperiode MP: 06 Min              PC-Zeit Datenabruf: 10:20:30 MEZ"
assert seiten[0][8] == " Zeit   Mi 28.   Do 29."
assert seiten[0][9] == "06:06        4        7"
assert seiten[0][58] == "11:00       53       56"
assert seiten[0][59:] == ["", " " * 60 + "Seite: 1"]
assert seiten[1][9] == "11:06       54       57"
assert seiten[1][18] == "12:00        3        6"
assert seiten[1][19] == "12:06        4" + B9
assert seiten[3][9] == "21:06       34" + B9
assert seiten[3][38] == "24:00        3" + B9
assert seiten[3][39] == L.STRICH
assert seiten[3][40] == "00:06        4" + B9
assert seiten[4][48] == "06:00        3" + B9
assert seiten[4][49] == L.STRICH
# day 1: four full rounds of 0..59; day 2: 7..66 mod 60 over 60 periods is 0..59 once
assert seiten[4][50] == "Summe    7.080   (1.770)"
assert seiten[4][51:] == ["", " " * 60 + "Seite: 5"]

L.schreiben(hier, "erwartet/last.txt", L.druck(seiten))
