#!/usr/bin/env python3
# AswExcel on four channels of 15-minute readings without code 7.1.: the head names no month,
# the month table has empty billing-period and computed cells and the units of the channel
# descriptions; the rows of two gas days, the day-change row with four day sums, each channel
# with the decimals of its own readings. A telegram whose block holds no entry fails with the
# export's own wording.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_excel as X  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6

zeiten = A.lokal_ab("24-03-05 05:15:00", 15, 6)  # 05:15 .. 06:30, the day change at 06:00
# Per channel the first reading and the step of each interval.
start = [("100.00", 0.25, 2), ("50.0", 1.0, 1), ("7.000", 0.125, 3), ("12", 3, 0)]


def lesung(k, i):
    text, schritt, stellen = start[k]
    return "%.*f" % (stellen, float(text) + schritt * i)


zeilen = []
for i, z in enumerate(zeiten):
    sw = 0x1001 if z.endswith("06:00:00") else 0x0001
    zeilen.append(A.lastprofilzeile(A.stempel(z), [(1, lesung(k, i)) for k in range(4)], statuswort=sw, onr=i + 1))
lp = A.block(A.lastprofilkopf("P.01(", 4, 96, TGW, len(zeilen)), reversed(zeilen))
leer = A.block(A.lastprofilkopf("P.01(", 4, 96, TGW, 0), [])
kanaele = [A.kanalinfo(1, "Vn", 10, 1, "m3", 60, 15), A.kanalinfo(2, "Vb", 12, 1, "m3", 60, 15),
           A.kanalinfo(3, "p", 5, 0, "bar", 0, 15), A.kanalinfo(4, "T", 6, 2, "", 15, 15)]
kopf = dict(asnr=None)
A.schreiben(hier, "eingabe/telegramm.txt", A.logger(kopf=kopf, kanaele=kanaele, bloecke=[lp]))
A.schreiben(hier, "eingabe/leer.txt", A.logger(kopf=kopf, kanaele=kanaele, bloecke=[leer]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))

A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswExcel", dict(quelle="telegramm.txt", ziel="tabelle.xls", kandatennr="P.01(")),
    ("AswExcel", dict(quelle="leer.txt", ziel="leer.xls")),
]))

rows = X.kopf("        Station Nord", "NP7", "7.23 ", "123456", X.links("4711", 20), "24-03-01", TGW)
einheiten = ["m3", "m3", "bar", "--"]
rows += X.monatstabelle([X.kanalzeile(k + 1, X.links(n, 20), mp, einheiten[k])
                         for k, (n, mp) in enumerate([("Vn", 60), ("Vb", 60), ("p", 0), ("T", 15)])])
rows += X.lastkopf(4)
for i in reversed(range(len(zeiten))):
    if i == 0:
        zellen = [None] * 4  # the first reference of every channel
    else:
        zellen = []
        for text, schritt, stellen in start:
            # the gas day of 04.03 closes at 06:00 with the sum of its three intervals
            summe = X.zahl(stellen, 3 * schritt) if zeiten[i].endswith("06:00:00") else None
            zellen.append((0, X.zahl(stellen, schritt), summe))
    rows.append(X.lastzeile(zeiten[i], 1, i + 1, zellen))
A.schreiben(hier, "erwartet/tabelle.xls", X.tabelle(rows))
A.schreiben(hier, "erwartet/leer.xls.fehlt", "")
A.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|tabelle.xls||0|1|0|P.01(|Volumen|0|||0|",
    "leer.txt|leer.xls||0|1|0|P.01(|Volumen|1|Keine Messwerte vorhanden||0|",
])
