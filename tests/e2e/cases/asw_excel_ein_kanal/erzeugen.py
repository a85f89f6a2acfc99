#!/usr/bin/env python3
# AswExcel on one channel of 60-minute readings over three gas days across a month change:
# every consumption flag (error bit, negative, clock set within and beyond its tolerance,
# suffix change, invalid value), an intermediate reading, a register wrap, the day sums, the
# billing-period cells of the evaluated month with its computed month sum and largest day;
# and a target that cannot be created.
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_excel as X  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6

# (local time, status word, channel status, reading, expected cells or None when no row):
# the cells are None (no consumption) or (flags, consumption, day sum or None).
E = [
    ("24-02-28 22:00:00", 0x0001, 0x0001, "9980.0", None),         # the first reference
    ("24-02-28 23:00:00", 0x0001, 0x0001, "9981.0", (0, "      1.0", None)),
    ("24-02-29 00:00:00", 0x0001, 0x0001, "9982.5", (0, "      1.5", None)),
    ("24-02-29 06:00:00", 0x1001, 0x0001, "9983.0", (0, "      0.5", "      3.0")),
    ("24-02-29 07:00:00", 0x0001, 0x0101, "9984.0", (1, "      1.0", None)),   # error bit
    ("24-02-29 08:00:00", 0x0001, 0x0001, "9983.5", (3, "     -0.5", None)),   # negative, erroneous reference
    ("24-02-29 09:00:00", 0x0001, 0x0001, "9984.5", (0, "      1.0", None)),
    ("24-02-29 09:20:10", 0x0008, 0x0001, "9984.8", "kein"),                  # clock set ...
    ("24-02-29 09:20:40", 0x0009, 0x0001, "9984.9", "kein"),                  # ... 30 s: within 36 s
    ("24-02-29 10:00:00", 0x0001, 0x0001, "9985.5", (1, "      1.0", None)),
    ("24-02-29 10:30:00", 0x000A, 0x0002, "9985.9", "kein"),                  # intermediate reading
    ("24-02-29 11:00:00", 0x0001, 0x0001, "9986.5", (2, "      1.0", None)),
    ("24-02-29 12:00:00", 0x0001, 0x0001, "9987.5b", (8, "      1.0", None)),  # suffix b
    ("24-02-29 13:00:00", 0x0001, 0x0001, "9988.5b", (0, "      1.0", None)),
    ("24-03-01 06:00:00", 0x1001, 0x0001, "9989.5b", (0, "      1.0", None)),  # day sum 6.5 with flags 11
    ("24-03-01 07:00:00", 0x0001, 0x0001, "9995.5b", (0, "      6.0", None)),
    ("24-03-01 08:00:00", 0x0001, 0x0001, "0002.0b", (0, "      6.5", None)),  # wrap: 10002.0 - 9995.5
    ("24-03-01 08:30:00", 0x0008, 0x0001, "0002.2b", "kein"),                 # clock set ...
    ("24-03-01 08:31:00", 0x0009, 0x0001, "0002.3b", "kein"),                 # ... 60 s: beyond
    ("24-03-01 09:00:00", 0x0001, 0x0001, "0003.0b", (4, "      1.0", None)),
    ("24-03-01 10:00:00", 0x0001, 0x8001, "0004.0b", (128, "", None)),        # invalid
    ("24-03-01 11:00:00", 0x0001, 0x0001, "0005.0b", (1, "      1.0", None)),
    ("24-03-01 12:00:00", 0x0001, 0x0001, "0004.0", (10, "     -1.0", None)),  # no suffix, negative
    ("24-03-02 06:00:00", 0x1001, 0x0001, "0006.0", (0, "      2.0", None)),   # day sum with 0x8F
]

zeilen = [A.lastprofilzeile(A.stempel(z), [(ks, w)], statuswort=sw, onr=i + 1)
          for i, (z, sw, ks, w, _) in enumerate(E)]
lp = A.block(A.lastprofilkopf("P.01(", 1, 24, TGW, len(E)), reversed(zeilen))
werte = [
    A.wertzeile("7.8.", 1, 5, "9989.5", "m3", "0", A.stempel("24-03-01 06:00:00")),  # February's end
    A.wertzeile("7.6.", 1, 5, "2.5", "m3", "1", A.stempel("24-02-29 07:00:00")),
    A.wertzeile("7.24.", 1, 5, "9.5", "m3", "0"),
    A.wertzeile("7.8.", 1, 4, "9000.0", "m3", "0", A.stempel("24-02-01 06:00:00")),  # another period
]
kanal = [A.kanalinfo(1, "Mp1", 10, 1, "m3", 60, 60)]
A.schreiben(hier, "eingabe/telegramm.txt", A.logger(kanaele=kanal, werte=werte, bloecke=[lp]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))

A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswExcel", dict(quelle="telegramm.txt", ziel="tabelle.xls")),
    ("AswExcel", dict(quelle="telegramm.txt", ziel="fehlt/tabelle.xls")),
]))

rows = X.kopf("        Station Nord", "NP7", "7.23 ", "123456", X.links("4711", 20), "24-03-01", TGW,
              "Februar 2024")
rows += X.monatstabelle([X.kanalzeile(
    1, X.links("Mp1", 20), 60, "m3", menge=(0, "      9.5"), errechnet=(11, "      9.5"),
    maximum=(1, "      2.5", "m3", "29.02.2024", "07:00"), tagesmaximum=(11, "      6.5", "29.02.2024"),
    zaehlerstand=(0, "   9989.5"))])
rows += X.lastkopf(1)
# Newest first: the days in telegram order, the lines of each day newest first.
for i in reversed(range(len(E))):
    z, _, _, _, zellen = E[i]
    if zellen != "kein":
        rows.append(X.lastzeile(z, 1, i + 1, [zellen]))
A.schreiben(hier, "erwartet/tabelle.xls", X.tabelle(rows))
A.schreiben(hier, "erwartet/fehlt/tabelle.xls.fehlt", "")
A.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|tabelle.xls||0|1|0|P.01(|Volumen|0|||0|",
    "telegramm.txt|fehlt/tabelle.xls||0|1|0|P.01(|Volumen|1|Ziel-Datei kann nicht geöffnet werden||0|",
])

# The cells as numbers and texts, for the check of the table by a tabular reader: a cell of
# digits with at most one decimal comma is a number.
def zelle(text):
    t = text.strip()
    return float(t.replace(",", ".")) if re.fullmatch(r"-?[0-9]+(,[0-9]+)?", t) else t


with open(os.path.join(hier, "zellen.json"), "w", encoding="utf-8") as f:
    json.dump({"datei": "tabelle.xls", "zeilen": [[zelle(c) for c in r.split("\t")] for r in rows]}, f,
              ensure_ascii=False, indent=0)
    f.write("\n")
