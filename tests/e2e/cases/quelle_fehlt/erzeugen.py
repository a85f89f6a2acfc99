#!/usr/bin/env python3
# Writes erwartet/programdata/QDX/Vako/index.xml.utf8 of this case: the empty index of
# the input with two entries for missing telegram files, every header field empty.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_basis as B  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
index = (B.INDEX_KOPF
         + B.indexeintrag("fehlt&1.txt", [""] * 12)                              # IndexAdd empties the list
         + B.indexeintrag("Zähler & Co.txt", ["", "", "", "", "DB1;DB2"] + [""] * 7)  # AddXmlIndex keeps it
         + B.INDEX_FUSS)
B.schreiben_utf8(hier, "erwartet/programdata/QDX/Vako/index.xml.utf8", index.replace(B.CRLF, "\n"))
