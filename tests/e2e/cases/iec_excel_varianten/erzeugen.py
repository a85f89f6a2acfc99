#!/usr/bin/env python3
# A telegram with two data blocks that the configuration names: the job's variant picks
# the block (its unit, factor and period) and the channel name of the table.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = ("G,DLX,1" + I.CRLF + "K1,1,P.01(,Volumen,1" + I.CRLF + "K2,1,P.02(,Druck Eingang,1" + I.CRLF +
          "K3,1,P.03(,Temperatur,1" + I.CRLF)

BLOECKE = {
    "P.01(": {"faktor": "0.1", "einheit": "m3", "mp": 24, "messung": "Volumen",
              "tage": [("24-03-14", I.werte(1000, 24)), ("24-03-15", I.werte(2000, 24))]},
    "P.02(": {"faktor": "0.01", "einheit": "bar", "mp": 48, "messung": "Druck Eingang",
              "tage": [("24-03-14", I.werte(100, 48)), ("24-03-15", I.werte(300, 48))]},
}

zeilen = ["/QJX5DLX_V2.10", "0.0.(Station 12)", "28.(10:20:30)", "29.(24-03-15)", "34.(75 %;27-06-30)",
          "94.(6)", "7.8.1(  1234.5*m3)"]
for code, b in BLOECKE.items():
    zeilen += I.block(code, b["faktor"], b["einheit"], b["mp"], b["tage"])
I.schreiben(hier, "eingabe/telegramm.txt", I.text(zeilen + ["!"]))
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

# variant -> the block it chooses (beyond the last element: the last; below 1: the first)
VARIANTEN = {"1": "P.01(", "2": "P.02(", "3": "P.02(", "0": "P.01("}
jobs = [{"quelle": "telegramm.txt", "ziel": "variante_%s.txt" % v, "gertypnr": "0", "kannr": "4", "variante": v}
        for v in VARIANTEN]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungExcel", j) for j in jobs]))
for j in jobs:
    b = BLOECKE[VARIANTEN[j["variante"]]]
    tage = I.auswerten(b["tage"], 0, "24-03-15", "10:20:30", 6, b["mp"], "DLX")
    kopf = dict(b, name="Station 12", typ="DLX", kannr=4, tgw=6, battkap="75 %", battwechsel="27-06-30",
                tage=tage)
    I.schreiben(hier, "erwartet/" + j["ziel"], I.tabelle(kopf))
I.zeilen_utf8(hier, "erwartet/status", [I.status(j, "P.01(;P.02(", "Volumen;Druck Eingang") for j in jobs])
