#!/usr/bin/env python3
# Table of a 60-minute profile with day change at 6 o'clock, moved to gas days
# (GerTypNr 0), with month-change readings that carry their own time stamps.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("87 %", "29-06-30"),
                akt_zst="1234.5",
                vorm=["7.8.1*01(1200.0;24-03-01 06:00)", "7.8.1*02(1100.0;24-02-01 06:00)",
                      "7.6.1*1(45.1;24-02-12 08:15)", "7.6.1*2(44.0;24-01-20 07:00)"],
                faktor="0.1", mp=24,
                tage=L.tage_folge("24-02-28", 3, 24))
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "gername": "GER", "gertypnr": "0", "kannr": "3", "ueberschrift": "Kopf",
       "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungExcel", dict(job, ziel="tabelle.txt")),
    ("AuswertungInfoExcel", dict(job, ziel="info.txt")),
    # a target that cannot be created fails the table job, not the info job
    ("AuswertungExcel", dict(job, ziel="fehlt/tabelle.txt")),
    ("AuswertungInfoExcel", dict(job, ziel="fehlt/info.txt")),
]))

# The first day 28.02. lies in the month of entry 2 (01.02.): entries 1 and 0.
abschluesse = [("   1200.0", "24-03-01", "06:00"), ("   1234.5", "24-03-01", "10:20")]
tabelle = L.tabelle(t, 0, 3, "Gasvolumen", abschluesse)
L.schreiben(hier, "erwartet/tabelle.txt", tabelle)
L.schreiben(hier, "erwartet/info.txt", tabelle)
L.schreiben(hier, "erwartet/fehlt/tabelle.txt.fehlt", "")
L.schreiben(hier, "erwartet/fehlt/info.txt.fehlt", "")
ok = "|GER|0|0|3|P.01(|Gasvolumen|0||Kopf|1|"
L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|tabelle.txt" + ok,
    "telegramm.txt|info.txt" + ok,
    "telegramm.txt|fehlt/tabelle.txt|GER|0|0|3|P.01(|Gasvolumen|1|Ziel-Datei kann nicht geöffnet werden|Kopf|1|",
    "telegramm.txt|fehlt/info.txt|GER|0|0|3|P.01(|Gasvolumen|0|Ziel-Datei kann nicht geöffnet werden|Kopf|1|",
])
