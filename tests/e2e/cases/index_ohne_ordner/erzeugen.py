#!/usr/bin/env python3
# No folder for the index: IndexNew and IndexAdd report that the index cannot be
# written, and no index appears.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.ein_tag()
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexNew", {"quelle": "telegramm.txt"}),
    ("IndexAdd", {"quelle": "telegramm.txt"}),
]))
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml.fehlt", "")
L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|||0|0|0|||1|Ziel-Datei kann nicht geöffnet werden||0|",
    "telegramm.txt|||0|0|0|P.01(|Gasvolumen|1|Ziel-Datei kann nicht geöffnet werden||0|",
])
