#!/usr/bin/env python3
# Load-profile printout of 15-minute values over the change from May to June: two pages
# per block of days (periods 1..48, then 49..96 with the sums), page numbers in the
# footer starting again for June, the device in summer time with a zone change ahead,
# and the last day cut at the device time 10:15 (41 periods).
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Day k (1..4) holds 1000k + 5p in period p.
daten = L.tage_ab("24-05-30", 4)
tage = [(d, [1000 * k + 5 * p for p in range(1, 97)]) for k, d in enumerate(daten, start=1)]
kopf = [
    "/QJX5MRG V2.0",
    "0.0.(Viertelstunde 1)",
    "0.2.(123456;V2)",
    "28.(10:15:00)",
    "29.(24-06-02)",
    "27.(001;1;24-10-27;1)",
    "34.(55 %;28-01-31)",
    "94.(0)",
    "180(777.7*m3)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(0.1;m3;96;4;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("MRG", 5))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "telegramm.txt", "ziel": "last.txt", "gertypnr": "1",
                        "ueberschrift": "Netz Süd, Viertelstunden", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status",
                 "telegramm.txt|last.txt||0|1|0|P.01(|Volumen|0||Netz Süd, Viertelstunden|1|\n")

liste = L.auswerten(tage, 1, "24-06-02", "10:15:00", 0, 96, "MRG")
monate = L.monate(liste, 1, 0)
k = L.Kopf(ueberschrift="Netz Süd, Viertelstunden", name="Viertelstunde ", typ="MRG", version="123456",
           mptext="15 Min", n=96, tgw=0, geraetezeit="10:15:00", geraetezone="MESZ", zone="MEZ ab 27.10.2024")
seiten = L.lastprofil(k, 0.1, monate)

# ---- spelled out by hand ----
B9 = " " * 9
assert len(seiten) == 4
assert seiten[0][0] == " " * 22 + "Netz Süd, Viertelstunden"
assert seiten[0][2] == "Gerätecode: Viertelstunde " + " " * 19 + "Lastprofil vom Mai 2024"
assert seiten[0][4] == "Messung:       Volumen in m3     " + "  Gerätetyp:  MRG     FabNr: 123456"
assert seiten[0][6] == "Tageswechsel:   0 Uhr              Gerätezeit vor Ort: 10:15:00 MESZ"
assert seiten[0][7] == "Zeitzone: MEZ ab 27.10.2024"
assert seiten[0][9] == " Zeit   Do 30.   Fr 31."
assert seiten[0][10] == "00:15    100,5    200,5"
assert seiten[0][57] == "12:00    124,0    224,0"
assert seiten[0][58:] == ["", " " * 60 + "Seite: 1"]
assert seiten[1][10] == "12:15    124,5    224,5"
assert seiten[1][57] == "24:00    148,0    248,0"
assert seiten[1][58] == L.STRICH
# 96 * 1000k + 5 * 4656 = 96000k + 23280, times 0.1
assert seiten[1][59] == "Summe 11.928,0 21.528,0"
assert seiten[1][60:] == ["", " " * 60 + "Seite: 2"]
assert seiten[2][2] == "Gerätecode: Viertelstunde " + " " * 18 + "Lastprofil vom Juni 2024"
assert seiten[2][9] == " Zeit   Sa 01.   So 02."
assert seiten[2][50] == "10:15    320,5    420,5"
assert seiten[2][51] == "10:30    321,0" + B9
assert seiten[2][58:] == ["", " " * 60 + "Seite: 1"]
# day 4 has 41 values: 164000 + 5 * 861 = 168305; its only blank becomes the bracket
assert seiten[3][59] == "Summe 31.128,0(16.830,5)"
assert seiten[3][60:] == ["", " " * 60 + "Seite: 2"]

L.schreiben(hier, "erwartet/last.txt", L.druck(seiten))
