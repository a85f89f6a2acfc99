#!/usr/bin/env python3
# AuswertungInfo on hostile input: lines of 5000 characters, bytes above 127 and NUL
# bytes, truncated lines, a day line far longer than its values, and a configuration
# file of short, long and odd lines. Each gives its message or is passed over.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = (b"\r\n" + b"G\r\n" + b"K\r\n" + b"G,\r\n" + b"\xff\xfe\xfd\xfc\xfb\r\n" + b"\x00\x00\x00\r\n" +
          b"G,DQ" + b"X" * 300 + b"\r\n" +          # pieces of 127: none is a section line of DLX
          b"G,DLX,1\r\n" +
          b"K1\r\n" +                                # no ',' from position 4 on
          b"K1,1,,Leer,1\r\n" +                       # an empty code
          b"K3,1,P.03(,Name mit \x00 Nul,1\r\n" +     # a block the telegram lacks
          b"K4,1,P.01(,Volumen \xfc\xe4\xf6\xdf," + b"y" * 200 + b"\r\n" +
          b"K5,1,P.02(,Nie gelesen,1\r\n" +           # the line's second piece ended the section
          b"Ende ohne Zeilenende")

KOPF = ["/QJX5DLX_V2.10", "0.0.(Station 12)", "28.(10:20:30)", "29.(24-03-15)", "94.(6)", "P.02(1;bar;24;0;)"]
TAG = I.tageszeile("24-03-15", I.werte(0, 24))
BLOCK = ["P.01(1;m3;24;1;)", TAG]

FAELLE = {
    "lange_zeilen": (I.text(["x" * 5000, "\xe4" * 5000] + KOPF + BLOCK + ["!" * 5000]), ""),
    "hohe_bytes": (I.text(["\xff\xfe" * 300, "0.0.(Stätion \xa4\xff)"] + KOPF[0:1] + KOPF[2:] + BLOCK), ""),
    "nul_im_namen": (I.text(KOPF[0:1] + ["0.0.(Sta\x00tion)"] + KOPF[2:] + BLOCK), "Fehler bei Name"),
    "abgeschnittene_zeilen": (I.text(KOPF + ["0.", "9", "P", "7.8.1", "1C0", "\x02", "27.(", "34.(9"] + BLOCK),
                              "Fehler in der Kennziffer 27.("),
    "kurze_zeilen": (I.text(KOPF + ["0.", "9", "P", "7.8.1", "1C0", "\x02", "34.(9"] + BLOCK), ""),
    "langer_tag": (I.text(KOPF + ["P.01(1;m3;24;1;)", TAG + "0" * 4000, "0.0.(Danach)"]), ""),
    "langer_tag_zwei": (I.text(KOPF + ["P.01(1;m3;24;2;)", TAG + "Q" * 4000, TAG]), "Lastprofil-Werte unvollständig"),
    "viele_tage": (I.text(KOPF + I.block("P.01(", "1", "m3", 24,
                                         [("%02d-%02d-%02d" % (24, 1 + i // 28, 1 + i % 28), I.werte(i, 24))
                                          for i in range(336)])), ""),
    "nur_binaer": (bytes(range(256)) * 20, "Quell-Datei unvollständig"),
}
for name, (inhalt, _) in FAELLE.items():
    I.schreiben(hier, "eingabe/" + name + ".txt", inhalt.encode("latin-1") if isinstance(inhalt, str) else inhalt)
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

jobs = [{"quelle": name + ".txt", "variante": "1"} for name in FAELLE]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungInfo", j) for j in jobs]))
# The lists: P.01( with its name as it stands in the file, cut by the 127-piece rule.
name1 = "Volumen üäöß"
I.zeilen_utf8(hier, "erwartet/status", [
    I.status(j, "P.01(" if name != "nur_binaer" else "", name1 if name != "nur_binaer" else "", m)
    for j, (name, (_, m)) in zip(jobs, FAELLE.items())])
