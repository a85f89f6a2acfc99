#!/usr/bin/env python3
# An index that these libraries did not write (LF line ends) is never changed:
# IndexAdd reports it, a reader's message stays first, the file stays as it was.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
t = L.ein_tag()
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
fremd = '<?xml version="1.0" ?>\n<telegramme>\n<telegramm datei="x.txt">\n</telegramm>\n</telegramme>\n'
L.schreiben(hier, "programdata/QDX/Vako/index.xml", fremd)

L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexAdd", {"quelle": "telegramm.txt", "gername": "GER"}),
    ("AddXmlIndex", {"quelle": "fehlt.txt", "gername": "GER", "kandatennr": "P.01("}),
]))
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", fremd)
L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt||GER|0|0|0|P.01(|Gasvolumen|1|Ziel-Datei kann nicht geöffnet werden||0|",
    "fehlt.txt||GER|0|0|0|P.01(||1|Quell-Datei kann nicht geöffnet werden||0|",
])
