#!/usr/bin/env python3
# Writes erwartet/programdata/QDX/Vako/index.xml.utf8 of this case: the empty index of
# the input with two entries for missing telegram files, every header field empty.
import os

ELEMENTE = ["geraetetyp", "firmware", "geraetename", "kanal", "datenblock", "von", "bis",
            "datum", "zeit", "fcode", "battkap", "battx"]


def eintrag(datei, datenblock=""):
    zeilen = ['<telegramm datei="%s">' % datei]
    for e in ELEMENTE:
        zeilen.append("\t<%s>%s</%s>" % (e, datenblock if e == "datenblock" else "", e))
    return zeilen + ["</telegramm>"]


zeilen = (['<?xml version="1.0" ?>', "<telegramme>"]
          + eintrag("fehlt&amp;1.txt")                    # IndexAdd empties the list
          + eintrag("Zähler &amp; Co.txt", "DB1;DB2")      # AddXmlIndex keeps it
          + ["</telegramme>"])
ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "erwartet", "programdata", "QDX", "Vako", "index.xml.utf8")
with open(ziel, "w", encoding="utf-8", newline="\n") as f:
    f.write("\n".join(zeilen) + "\n")
