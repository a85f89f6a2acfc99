#!/usr/bin/env python3
# AswInfo on read-outs of multi-channel loggers: the configuration lookup chooses the data
# block, its channel name and the device type number, which the status text returns; a job's
# own block code is replaced by the chosen one; identification number 99 takes its own entry;
# without a section the job's values stay, and without any block code the job fails.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

werte = [["100.5", "200"], ["101.0", "201"], ["101.5", "202"]]
lp = A.lastprofil("P.01(", "24-03-01 06:15:00", 15, werte)
lb = A.logbuch("9.(", [("24-03-01 07:00:00", "A", 1, 12, 0, None, "Netzausfall"),
                       ("24-03-01 08:00:00", "A", 2, 13, 1, 7, "Netz wieder da")])

A.schreiben(hier, "eingabe/lastprofil.txt", A.logger(bloecke=[lp]))
A.schreiben(hier, "eingabe/beide.txt", A.logger(bloecke=[lb, lp]))
# identification number 99: twelve characters ending in 99
A.schreiben(hier, "eingabe/kennung99.txt", A.logger(rest="S12345699", bloecke=[lp]))
A.schreiben(hier, "eingabe/fremd.txt", A.logger(typ="XY1", bloecke=[lp]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", A.konfiguration([
    ("NP7", 3, [A.eintrag("9.(", "Logbuch"), A.eintrag("P.01(", "Volumen", 3),
                A.eintrag("P.01(", "Sonder", 2, selektor="/?99")]),
    ("NP9", 1, [A.eintrag("P.01(", "Andere", 1)]),
]))

A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswInfo", dict(quelle="lastprofil.txt", gername="G1", kannr="2", variante="1")),
    # the job's logbook code is replaced by the block the lookup finds
    ("AswInfo", dict(quelle="lastprofil.txt", gertypnr="5", kandatennr="9.(", kanname="Alt")),
    # both blocks present: the first entry of the section wins
    ("AswInfo", dict(quelle="beide.txt", kandatennr="P.01(")),
    ("AswInfo", dict(quelle="kennung99.txt")),
    ("AswInfo", dict(quelle="fremd.txt", gertypnr="5", kandatennr="P.01(")),
    ("AswInfo", dict(quelle="fremd.txt", gertypnr="5")),
]))

A.zeilen_utf8(hier, "erwartet/status", [
    "lastprofil.txt||G1|0|3|2|P.01(|Volumen|0|||1|",
    "lastprofil.txt|||0|3|0|P.01(|Volumen|0|||0|",
    "beide.txt|||0|3|0|9.(|Logbuch|0|||0|",
    "kennung99.txt|||0|2|0|P.01(|Sonder|0|||0|",
    "fremd.txt|||0|5|0|P.01(||0|||0|",
    "fremd.txt|||0|5|0|||1|Keinen auswertbaren Datenblock gefunden.||0|",
])
