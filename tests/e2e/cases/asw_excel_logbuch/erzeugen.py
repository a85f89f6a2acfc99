#!/usr/bin/env python3
# AswExcel on a logbook telegram (the lookup chooses the block 9.): the measuring-point head,
# the logbook heading and the entries oldest first over three gas days, with letters above 127,
# sub-codes, entries without MwOnr, an event number outside the message table and accents
# made from ^e and 'e. A logbook without entries fails with the export's own wording.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_excel as X  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6

# (local time, letter, Onr, Nr, sub-code, MwOnr, text in the telegram, text shown, message of Nr)
E = [
    ("24-03-01 07:00:00", "A", 1, 12, 0, None, "Netzausfall", "Netzausfall", "ESA "),
    ("24-03-01 08:00:00", "Ä", 2, 13, 1, 7, "Netz wieder da", "Netz wieder da", "ESZ "),
    ("24-03-02 05:59:59", "ß", 3, 40, 0, 0, "Caf'e", "Café", "SETV"),      # still the gas day of 01.03
    ("24-03-02 06:00:01", "é", 4, 70, 0xF, 12345, "Ger^et", "Gerêt", "    "),
    ("24-03-03 10:00:00", "B", 5, 33, 0, None, "Batterie", "Batterie", "BAT "),
]
lb = A.logbuch("9.(", [(z, b, onr, nr, u, mw, t) for z, b, onr, nr, u, mw, t, _, _ in E])
leer = A.logbuch("9.(", [])
A.schreiben(hier, "eingabe/logbuch.txt", A.logger(bloecke=[lb]))
A.schreiben(hier, "eingabe/leer.txt", A.logger(bloecke=[leer]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("9.(", "Logbuch", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswExcel", dict(quelle="logbuch.txt", ziel="logbuch.xls")),
    ("AswExcel", dict(quelle="leer.txt", ziel="leer.xls")),
]))

rows = X.kopf("        Station Nord", "NP7", "7.23 ", "123456", X.links("4711", 20), "24-03-01", TGW)
rows += X.LOGBUCHKOPF
rows += [X.logbuchzeile(z, 1, b, onr, nr, u, mw, m, gezeigt) for z, b, onr, nr, u, mw, _, gezeigt, m in E]
A.schreiben(hier, "erwartet/logbuch.xls", X.tabelle(rows))
A.schreiben(hier, "erwartet/leer.xls.fehlt", "")
A.zeilen_utf8(hier, "erwartet/status", [
    "logbuch.txt|logbuch.xls||0|1|0|9.(|Logbuch|0|||0|",
    "leer.txt|leer.xls||0|1|0|9.(|Logbuch|1|Keine Messwerte vorhanden||0|",
])
