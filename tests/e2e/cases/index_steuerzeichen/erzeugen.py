#!/usr/bin/env python3
# Header texts and job fields with control characters that XML does not allow: the index
# shows a blank in their place (TAB stays), so that it stays well-formed XML.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

tage = [("24-02-29", [10 * p for p in range(1, 25)]), ("24-03-01", [20 * p for p in range(1, 25)])]
steuer = L.Telegramm(firmware="V1\x0b2", name="Nord\x01S\x1bd\t7", datum="24-03-01", zeit="10:20:30", tgw=6,
                     fcode="0\x07", akt_zst="1234.5", faktor="0.1", mp=24, tage=tage)
L.schreiben(hier, "eingabe/telegramm.txt", steuer.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
L.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + L.CRLF)

L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexNew", {}),
    ("IndexAdd", {"quelle": "telegramm.txt", "variante": "1"}),
    # a missing file keeps the job's data blocks in AddXmlIndex's entry
    ("AddXmlIndex", {"quelle": "fehlt\\x02.txt", "kandatennr": "DB\\x1f1;DB2", "variante": "1"}),
]))
L.zeilen_utf8(hier, "erwartet/status", [
    "|||0|0|0|||0|||0|",
    "telegramm.txt|||0|0|0|P.01(|Gasvolumen|0|||1|",
    "fehlt\x02.txt|||0|0|0|DB\x1f1;DB2||1|Quell-Datei kann nicht geöffnet werden||1|",
])
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml",
            L.INDEX_KOPF + L.indexeintrag("telegramm.txt", L.indexfelder(steuer, 0, "Gasvolumen", "P.01(")) +
            L.indexeintrag("fehlt\x02.txt", ["", "", "", "", "DB\x1f1;DB2"] + [""] * 7) + L.INDEX_FUSS)
