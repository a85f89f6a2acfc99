#!/usr/bin/env python3
# Table of a 15-minute profile with day change at midnight and month-change
# readings whose billing dates (00:00 on the 1st) become the end of the month before.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.Telegramm(datum="24-03-01", zeit="00:50:00", tgw=0, batterie=("90 %", "30-01-31"),
                akt_zst="1234.56",
                vorm=["1C001(24-03-01 00:00)", "18001(1180.50)", "1C002(24-02-01 00:00)", "18002(1050.00)"],
                faktor="0.01", mp=96,
                tage=L.tage_folge("24-02-29", 2, 96, 1000))
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "ziel": "tabelle.txt", "gername": "GER", "gertypnr": "0", "kannr": "1",
       "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([("AuswertungInfoExcel", job)]))
# The first day equals the completed date of entry 1: entries 1 and 0.
abschluesse = [("  1180.50", "24-02-29", "24:00"), ("  1234.56", "24-03-01", "00:50")]
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 0, 1, "Gasvolumen", abschluesse))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|tabelle.txt|GER|0|0|1|P.01(|Gasvolumen|0|||1|\n")
