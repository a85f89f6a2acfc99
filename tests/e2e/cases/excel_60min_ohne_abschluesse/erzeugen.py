#!/usr/bin/env python3
# Table of a 60-minute profile kept on calendar days (GerTypNr 1) from a telegram
# without a current reading: month-change lines are read, but no entry is valid,
# so the three reading rows hold only their labels.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
zweiter = [20 * p for p in range(1, 25)]
zweiter[0] = 0xFFFF
t = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("55 %", "27-12-31"),
                vorm=["7.8.1*01(1200.0;24-03-01 06:00)", "7.6.1*1(45.1;24-02-12 08:15)"],
                faktor="1", mp=24,
                tage=[("24-02-29", [10 * p for p in range(1, 25)]), ("24-03-01", zweiter)])
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "ziel": "tabelle.txt", "gername": "ABCD", "gertypnr": "1", "kannr": "0",
       "variante": "2"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([("AuswertungExcel", job)]))
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 1, 0, "Gasvolumen", []))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|tabelle.txt|ABCD|0|1|0|P.01(|Gasvolumen|0|||2|\n")
