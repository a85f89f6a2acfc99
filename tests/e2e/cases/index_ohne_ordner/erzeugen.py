#!/usr/bin/env python3
# No folder for the index: IndexNew and IndexAdd report that the index cannot be
# written, and no index appears.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, akt_zst="1234.5", faktor="0.1", mp=24,
                tage=[("24-03-01", [p for p in range(1, 25)])])
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexNew", {"quelle": "telegramm.txt"}),
    ("IndexAdd", {"quelle": "telegramm.txt"}),
]))
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml.fehlt", "")
L.schreiben_utf8(hier, "erwartet/status", "\n".join([
    "telegramm.txt|||0|0|0|||1|Ziel-Datei kann nicht geöffnet werden||0|",
    "telegramm.txt|||0|0|0|P.01(|Gasvolumen|1|Ziel-Datei kann nicht geöffnet werden||0|",
]) + "\n")
