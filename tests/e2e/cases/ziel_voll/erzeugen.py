#!/usr/bin/env python3
# Every printout, the table and the export record on a target that takes no byte
# (/dev/full, a full disk): Fehler 1 with the target's message, or for the tables of
# AuswertungInfoExcel and ...LpEx Fehler 0 with the message kept, as for a target that
# cannot be opened. Under Wine the path names the same device through drive Z:.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as R  # noqa: E402
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
VOLL = "/dev/full"
MELDUNG = "Ziel-Datei kann nicht geöffnet werden"

tage = [("24-02-29", [10 * p for p in range(1, 25)]), ("24-03-01", [20 * p for p in range(1, 25)])]
lastgang = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, akt_zst="1234.5", faktor="0.1", mp=24, tage=tage)
L.schreiben(hier, "eingabe/lastgang.txt", lastgang.text())
# a QEB device gives the RUNEK printout
runek = ["/QJX5QEB V3.1", "0.0.(RUNEK Nord 7)", "28.(10:15:00)", "29.(24-03-01)", "94.(6)", "7.8.1(12999.9*m3)"]
L.schreiben(hier, "eingabe/runek.txt", R.telegramm(runek, "P.01(0.1;m3;24;2;)", tage))
# the water telegram of the examples
with open(os.path.join(hier, "..", "..", "..", "..", "examples", "k_wasser.txt"), "rb") as f:
    L.schreiben(hier, "eingabe/wasser.txt", f.read())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            L.KONFIGURATION + "G,QEB,3" + L.CRLF + "K1,1,P.01(,Volumen,x,3" + L.CRLF)

job = {"quelle": "lastgang.txt", "ziel": VOLL, "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungMonat", job),
    ("AuswertungLast", job),
    ("AuswertungMonat", dict(job, quelle="wasser.txt")),
    ("AuswertungLast", dict(job, quelle="runek.txt", gertypnr="1")),
    ("AuswertungExcel", job),
    ("AuswertungInfoExcel", job),
    ("AuswertungInfoExcelLpEx", dict(job, exportdatei=VOLL, exporttext1="T1")),
    # the table fails, the record is appended
    ("AuswertungInfoExcelLpEx", dict(job, exportdatei="export.txt", exporttext1="T1")),
]))

gas = "|P.01(|Gasvolumen|"
L.zeilen_utf8(hier, "erwartet/status", [
    "lastgang.txt|%s||0|0|0%s1|%s||1|" % (VOLL, gas, MELDUNG),
    "lastgang.txt|%s||0|0|0%s1|%s||1|" % (VOLL, gas, MELDUNG),
    "wasser.txt|%s||0|0|2||K2|1|%s||1|" % (VOLL, MELDUNG),
    "runek.txt|%s||0|1|0|P.01(|Volumen|1|%s||1|" % (VOLL, MELDUNG),
    "lastgang.txt|%s||0|0|0%s1|%s||1|" % (VOLL, gas, MELDUNG),
    "lastgang.txt|%s||0|0|0%s0|%s||1|" % (VOLL, gas, MELDUNG),
    # the binary job answers in the caller's record: its lists stay as given
    "lastgang.txt|%s||0|0|0|||1|%s||1|" % (VOLL, MELDUNG),
    "lastgang.txt|%s||0|0|0|||0|%s||1|" % (VOLL, MELDUNG),
])
L.schreiben(hier, "erwartet/export.txt", L.exportsatz(lastgang, 0, 0, "T1", "", ""))
