#!/usr/bin/env python3
# The RUNEK printout of a QEB device with one value a day over 70 days: only the oldest
# 63 days stand in the three columns; a total wider than its column moves the rest of
# its line right. No month-change readings, no battery text.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Day k holds the value k; day 25 the largest word.
daten = L.tage_ab("24-01-01", 70)
tage = [(d, [0xFFFF if k == 25 else k]) for k, d in enumerate(daten, start=1)]
kopf = [
    "/QJX5QEB V3.1",
    "0.0.(Tageswerte QEB)",
    "0.2.(98765;V3)",
    "28.(10:15:00)",
    "29.(24-03-11)",
    "94.(0)",
    "7.8.1(555.5*m3)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(10000000;m3;1;70;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("QEB", 3))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "telegramm.txt", "ziel": "runek.txt", "gertypnr": "1", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|runek.txt||0|1|0|P.01(|Volumen|0|||1|\n")

liste = L.auswerten(tage, 1, "24-03-11", "10:15:00", 0, 1, "QEB")
k = L.Kopf(name="Tageswerte QEB", typ="QEB", version="98765", n=1, tgw=0, geraetezeit="10:15:00")
seite = L.runek(k, 10000000.0, liste, L.monate(liste, 1, 0), [], ("    555.5", "24-03-11", "10:15"), "m3  ",
                [L.STRICH, L.BATTERIE_UNBEKANNT])

# ---- spelled out by hand ----
assert seite[2] == "Gerätecode: Tageswerte QEB" + " " * 14 + "RUNEK-Ausdruck vom März 2024"
assert seite[4] == "Messung:       Volumen in m3     " + "  Gerätetyp:  QEB     FabNr:  98765"
assert seite[10:14] == [L.STRICH, "", "Lastprofilspeicher", ""]
assert seite[14] == "Mo 01.01.24  10000.000    22.01.24 220000.000    12.02.24 430000.000"
assert seite[17] == "Do 04.01.24  40000.000    25.01.24655350000000    15.02.24 460000.000"
assert seite[34] == "So 21.01.24 210000.000    11.02.24 420000.000    03.03.24 630000.000"
assert seite[35:37] == ["", L.STRICH]
assert seite[37] == "Aktueller Zählerstand        555,5 m3    am 11.03.2024 10:15"

L.schreiben(hier, "erwartet/runek.txt", L.druck([seite]))
