#!/usr/bin/env python3
# AswExcel across the changes of daylight-saving time: the stamps carry the zone hours the
# device used (+01, then +02 in spring; +02, then +01 in autumn), so the rows show the local
# times with "MEZ " or "MESZ", the spring gas day lacks 02:00 and the autumn one shows 02:00
# twice; every interval is one hour of the register, and the day sums count the intervals.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_excel as X  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6

# (local time, zone hours) in the order of their UTC times, one hour apart.
FRUEHLING = [("24-03-30 23:00:00", 1), ("24-03-31 00:00:00", 1), ("24-03-31 01:00:00", 1),
             ("24-03-31 03:00:00", 2), ("24-03-31 04:00:00", 2), ("24-03-31 05:00:00", 2),
             ("24-03-31 06:00:00", 2), ("24-03-31 07:00:00", 2)]
HERBST = [("24-10-27 00:00:00", 2), ("24-10-27 01:00:00", 2), ("24-10-27 02:00:00", 2),
          ("24-10-27 02:00:00", 1), ("24-10-27 03:00:00", 1), ("24-10-27 04:00:00", 1),
          ("24-10-27 05:00:00", 1), ("24-10-27 06:00:00", 1), ("24-10-27 07:00:00", 1)]


def telegramm(eintraege):
    zeilen = []
    for i, (z, zone) in enumerate(eintraege):
        sw = 0x1001 if z.endswith("06:00:00") else 0x0001
        zeilen.append(A.lastprofilzeile(A.stempel(z, zone), [(1, "%06.1f" % (500 + i))], statuswort=sw, onr=i + 1))
    lp = A.block(A.lastprofilkopf("P.01(", 1, 24, TGW, len(zeilen)), reversed(zeilen))
    kopf = dict(asnr=None, datum=eintraege[-1][0][:8], zeit="12:00:00", zone=eintraege[-1][1] - 1)
    return A.logger(kopf=kopf, kanaele=[A.kanalinfo(1, "Mp1", 10, 1, "m3", 60, 60)], bloecke=[lp])


def tabelle(eintraege, auslesung):
    rows = X.kopf("        Station Nord", "NP7", "7.23 ", "123456", X.links("4711", 20), auslesung, TGW)
    rows += X.monatstabelle([X.kanalzeile(1, X.links("Mp1", 20), 60, "m3")])
    rows += X.lastkopf(1)
    for i in reversed(range(len(eintraege))):
        z, zone = eintraege[i]
        summe = X.zahl(1, i) if z.endswith("06:00:00") else None  # every interval since the first
        rows.append(X.lastzeile(z, zone, i + 1, [None if i == 0 else (0, "      1.0", summe)]))
    return X.tabelle(rows)


A.schreiben(hier, "eingabe/fruehling.txt", telegramm(FRUEHLING))
A.schreiben(hier, "eingabe/herbst.txt", telegramm(HERBST))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswExcel", dict(quelle="fruehling.txt", ziel="fruehling.xls")),
    ("AswExcel", dict(quelle="herbst.txt", ziel="herbst.xls")),
]))
A.schreiben(hier, "erwartet/fruehling.xls", tabelle(FRUEHLING, "24-03-31"))
A.schreiben(hier, "erwartet/herbst.xls", tabelle(HERBST, "24-10-27"))
A.zeilen_utf8(hier, "erwartet/status", [
    "fruehling.txt|fruehling.xls||0|1|0|P.01(|Volumen|0|||0|",
    "herbst.txt|herbst.xls||0|1|0|P.01(|Volumen|0|||0|",
])
