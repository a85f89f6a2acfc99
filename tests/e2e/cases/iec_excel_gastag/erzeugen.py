#!/usr/bin/env python3
# Tables of one IEC-form telegram with the move to gas days (GerTypNr 0) and without it
# (GerTypNr 1), and of a telegram with a gap in its days; trimmed at 10:20 after a day
# change at 6 o'clock.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = "G,DLX,1" + I.CRLF + "K1,1,P.01(,Volumen,1" + I.CRLF


def telegramm(tage):
    return I.text(["/?!", "/QJX5DLX_V2.10", "0.0.(Station 12)", "0.2.(V2.10;)", "28.(10:20:30)",
                   "29.(24-03-15)", "34.(90 %;28-12-31)", "94.(6)", I.STX + "F(00)", "7.8.1(  1234.5*m3)"] +
                  I.block("P.01(", "1", "m3", 24, tage) + ["!"])


tage = [("24-03-13", I.werte(100, 24)), ("24-03-14", I.werte(200, 24)), ("24-03-15", I.werte(300, 24))]
luecke = [("24-03-11", I.werte(100, 24)), ("24-03-12", I.werte(200, 24)), ("24-03-14", I.werte(400, 24)),
          ("24-03-15", I.werte(500, 24))]
I.schreiben(hier, "eingabe/telegramm.txt", telegramm(tage))
I.schreiben(hier, "eingabe/luecke.txt", telegramm(luecke))
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

job = {"quelle": "telegramm.txt", "gername": "GAS", "kannr": "2", "ueberschrift": "Gastag", "variante": "1"}
jobs = [dict(job, ziel="gastag.txt", gertypnr="0"), dict(job, ziel="kalendertag.txt", gertypnr="1"),
        dict(job, quelle="luecke.txt", ziel="luecke_gastag.txt", gertypnr="0")]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungExcel", j) for j in jobs]))

kopf = {"name": "Station 12", "typ": "DLX", "messung": "Volumen", "kannr": 2, "einheit": "m3", "faktor": "1",
        "mp": 24, "tgw": 6, "battkap": "90 %", "battwechsel": "28-12-31"}
for j in jobs:
    quelle = tage if j["quelle"] == "telegramm.txt" else luecke
    ausgewertet = I.auswerten(quelle, int(j["gertypnr"]), "24-03-15", "10:20:30", 6, 24, "DLX")
    I.schreiben(hier, "erwartet/" + j["ziel"], I.tabelle(dict(kopf, tage=ausgewertet)))
I.zeilen_utf8(hier, "erwartet/status", [I.status(j, "P.01(", "Volumen") for j in jobs])
