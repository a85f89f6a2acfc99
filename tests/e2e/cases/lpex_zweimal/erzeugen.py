#!/usr/bin/env python3
# Two export records appended to one file, one behind the other with no line end;
# the table of each job; the caller's record comes back with Fehler 0, also when it
# came in with Fehler 1 and an old message (whose bytes stay as they were).
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("87 %", "29-06-30"), akt_zst="1234.5",
                faktor="0.1", mp=24,
                tage=L.tage_folge("24-02-28", 3, 24))
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "ziel": "tabelle.txt", "gername": "GER", "kannr": "3", "ueberschrift": "Kopf",
       "variante": "1", "exportdatei": "export.txt", "exporttext1": "T1", "exporttext2": "Text zwei",
       "exporttext3": "Text3"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungInfoExcelLpEx", job),
    # texts with ';' go out as given: the record has no quoting
    ("AuswertungInfoExcelLpEx", dict(job, exporttext1="A;B", exporttext2="", exporttext3="", fehler="1",
                                     fehlertext="Alte Meldung")),
]))
# only the current reading is valid; no entry matches the first day: entry 0
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 0, 3, "Gasvolumen", [("   1234.5", "24-03-01", "10:20")]))
L.schreiben(hier, "erwartet/export.txt",
            L.exportsatz(t, 0, 3, "T1", "Text zwei", "Text3") + L.exportsatz(t, 0, 3, "A;B", "", ""))
L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|tabelle.txt|GER|0|0|3|||0||Kopf|1|",
    "telegramm.txt|tabelle.txt|GER|0|0|3|||0||Kopf|1|",
])
