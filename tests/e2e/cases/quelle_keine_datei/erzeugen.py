#!/usr/bin/env python3
# Sources that are no files: a folder, a FIFO (the runner makes it from warteschlange.fifo)
# and a device are answered as a missing telegram, without waiting on the FIFO or reading
# the device for ever; TextFileSeiten gives no page for them; and a configuration file
# that is a FIFO counts as no configuration.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
OFFEN = "Quell-Datei kann nicht geöffnet werden"

tage = [("24-02-29", [10 * p for p in range(1, 25)]), ("24-03-01", [20 * p for p in range(1, 25)])]
lastgang = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, akt_zst="1234.5", faktor="0.1", mp=24, tage=tage)
L.schreiben(hier, "eingabe/lastgang.txt", lastgang.text())
L.schreiben(hier, "eingabe/ordner/liesmich.txt", "Ein Ordner, kein Telegramm." + L.CRLF)
L.schreiben(hier, "eingabe/warteschlange.fifo", "")
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG.fifo", "")
L.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + L.CRLF)

quellen = ["ordner", "warteschlange", "/dev/zero"]
jobs = []
status = []
for q in quellen:
    jobs.append(("AuswertungInfo", {"quelle": q, "variante": "1"}))
    status.append("%s|||0|0|0|||1|%s||1|" % (q, OFFEN))
for q in quellen:
    jobs.append(("TextFileSeiten", {"pfad": q}))
    status.append("0")
# the index entry is still appended, with empty header fields
jobs.append(("IndexAdd", {"quelle": "ordner", "variante": "1"}))
status.append("ordner|||0|0|0|||1|%s||1|" % OFFEN)
# no configuration: the data block comes from the job alone, with no channel name
jobs.append(("AuswertungInfo", {"quelle": "lastgang.txt", "kandatennr": "P.01(", "variante": "1"}))
status.append("lastgang.txt|||0|0|0|P.01(||0|||1|")

L.schreiben_utf8(hier, "auftraege", L.auftraege(jobs))
L.zeilen_utf8(hier, "erwartet/status", status)
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml",
            L.INDEX_KOPF + L.indexeintrag("ordner", [""] * 12) + L.INDEX_FUSS)
