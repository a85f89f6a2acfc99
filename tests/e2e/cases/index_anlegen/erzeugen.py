#!/usr/bin/env python3
# IndexAdd without an index file creates it with the head; a second IndexAdd
# appends, and the file ends with one foot.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
eins = L.ein_tag()
zwei = L.Telegramm(name="Zweite", firmware="V9", datum="24-04-02", zeit="08:00:00", tgw=0, fcode="12",
                   batterie=("12 %", "24-12-31"), akt_zst="7", faktor="1", mp=24,
                   tage=[("24-04-01", [1] * 24), ("24-04-02", [2] * 24)])
L.schreiben(hier, "eingabe/eins.txt", eins.text())
L.schreiben(hier, "eingabe/zwei.txt", zwei.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
# the folder of the index exists, the index does not
L.schreiben(hier, "programdata/QDX/Vako/andere.txt", "nicht der Index" + L.CRLF)
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexAdd", {"quelle": "eins.txt", "gertypnr": "1"}),
    ("IndexAdd", {"quelle": "zwei.txt", "gertypnr": "1"}),
]))
index = (L.INDEX_KOPF + L.indexeintrag("eins.txt", L.indexfelder(eins, 1, "Gasvolumen", "P.01(")) +
         L.indexeintrag("zwei.txt", L.indexfelder(zwei, 1, "Gasvolumen", "P.01(")) + L.INDEX_FUSS)
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
L.zeilen_utf8(hier, "erwartet/status", [
    "eins.txt|||0|1|0|P.01(|Gasvolumen|0|||0|",
    "zwei.txt|||0|1|0|P.01(|Gasvolumen|0|||0|",
])
