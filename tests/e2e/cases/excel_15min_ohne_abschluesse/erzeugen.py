#!/usr/bin/env python3
# Table of a 15-minute profile with only the current reading: the first day lies
# in the month of the read-out, so no reading is shown; no battery data.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.Telegramm(datum="24-03-02", zeit="00:50:00", tgw=0, akt_zst="567.25", faktor="0.01", mp=96,
                tage=L.tage_folge("24-03-01", 2, 96, 1000))
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "ziel": "tabelle.txt", "gername": "GER", "kannr": "2"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([("AuswertungExcel", job)]))
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 0, 2, "Gasvolumen", []))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|tabelle.txt|GER|0|0|2|P.01(|Gasvolumen|0|||0|\n")
