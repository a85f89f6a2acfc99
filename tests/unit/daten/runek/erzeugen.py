#!/usr/bin/env python3
# Writes the expected RUNEK printouts of the unit tests (Windows-1252, CR LF) from the
# same days and readings that runekschreiben_test.cpp builds, drawn by the page model of
# tests/e2e/erzeugen_last.py. The lines that matter are spelled out by hand below and
# checked against the drawn page. Run: python3 erzeugen.py
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "..", "e2e"))
import erzeugen_last as L  # noqa: E402

STRICH = L.STRICH
tage_ab = L.tage_ab


def seite(f):
    """f: name, n, tgw, faktor, tage [(date, day total)], abschluesse [entries 0..], zone;
    the rest of the header as runekschreiben_test.cpp sets it."""
    kopf = L.Kopf(ueberschrift="Zähler Süd", name=f["name"], typ="QEB", n=f["n"], tgw=f["tgw"],
                  geraetezeit="10:15:00", zone=f.get("zone", ""))
    liste = [L.Tag(d, [summe]) for d, summe in f["tage"]]
    e0 = f["abschluesse"][0]
    return L.runek(kopf, f["faktor"], liste, L.monate(liste, 1, f["tgw"]), f["abschluesse"][1:],
                   (e0["zst"], e0["datum"], e0["zeit"]), "m3  ", L.batterie("85 % ", "19-06-30"))


def schreiben(name, zeilen):
    L.schreiben(HIER, name, L.druck([zeilen]))


def eintrag(datum, zeit, zst, maximum="", maxdatum="", maxzeit=""):
    return dict(datum=datum, zeit=zeit, zst=zst, maximum=maximum, maxdatum=maxdatum, maxzeit=maxzeit)


# ---- 30 days of 60-minute values over May and June; three month-change readings ----
# Day k has the values k + p (p = 1..24), so its total is 24k + 300; day 5 has 50000 in
# period 1; the last day was cut after four periods. Readings whose time is a billing
# time (entries 2 and 3) are dated the 1st of the next month at the day change 06:00.
tage30 = []
for k, d in enumerate(tage_ab("15-05-20", 30), start=1):
    werte = [k + p for p in range(1, 25)]
    if k == 5:
        werte[0] = 50000
    tage30.append((d, sum(werte[:4] if k == 30 else werte)))
S30 = seite(dict(name="RUNEK Ost 12  ", n=24, tgw=6, faktor=0.1, tage=tage30,
                 abschluesse=[eintrag("15-06-18", "10:15", "  12999.9"),
                              eintrag("15-06-01", "06:00", "  12345.6", "   1234.5", "15-05-20", "17:00"),
                              eintrag("15-05-01", "06:00", "  11000.0", "     45.1", "15-04-12", "08:15"),
                              eintrag("15-04-01", "06:00", "  10000.5", "     40.0", "15-03-05", "07:30")]))

# ---- 70 days of one value a day: only the oldest 63; a too wide total ----
tage70 = []
for k, d in enumerate(tage_ab("15-01-01", 70), start=1):
    tage70.append((d, 2000000000 if k == 25 else k * 10))
S70 = seite(dict(name="RUNEK Ost 12  ", n=1, tgw=0, faktor=100.0, tage=tage70,
                 abschluesse=[eintrag("15-03-11", "09:00", "    555.5")]))

# ---- 5 days in one month; a month-change reading without maximum; a zone change ----
tage5 = [(d, 960 * k) for k, d in enumerate(tage_ab("15-09-07", 5), start=1)]
S5 = seite(dict(name="RUNEK Ost 12  ", n=96, tgw=0, faktor=0.01, tage=tage5,
                zone="MEZ ab 25.10.2015",
                abschluesse=[eintrag("15-09-11", "10:15", "   999.99"), eintrag("15-09-01", "00:00", "   987.65")]))

# ---- lines spelled out by hand ----
#          1         2         3         4         5         6
# 1234567890123456789012345678901234567890123456789012345678901234567
assert S30[0] == " " * 29 + "Zähler Süd"
assert S30[2] == "Gerätecode: RUNEK Ost 12  " + " " * 14 + "RUNEK-Ausdruck vom Juni 2015"
assert S30[5] == "Meßperiode MP:                     PC-Zeit Datenabruf: 10:20:30 MEZ"
assert S30[6] == "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 10:15:00 MEZ"
assert S30[10] == "01.04.2015        10000,5          05.03.   07:30       40,0"
assert S30[11] == "01.05.2015        11000,0          12.04.   08:15       45,1"
assert S30[12] == "01.06.2015        12345,6          20.05.   17:00    1.234,5"
assert S30[13:17] == [STRICH, "", "Lastprofilspeicher", ""]
assert S30[17] == "Mi 20.05.15       32,4    10.06.15       82,8    "
assert S30[21] == "So 24.05.15    5.041,4    14.06.15       92,4    "
assert S30[25] == "Do 28.05.15       51,6    18.06.15       13,0    "
assert S30[26] == "Fr 29.05.15       54,0    "
assert S30[37] == "Di 09.06.15       80,4    "
assert S30[38:40] == ["", STRICH]
assert S30[40] == "Aktueller Zählerstand      12999,9 m3    am 18.06.2015 10:15"
assert S70[2] == "Gerätecode: RUNEK Ost 12  " + " " * 14 + "RUNEK-Ausdruck vom März 2015"
assert S70[10:14] == [STRICH, "", "Lastprofilspeicher", ""]
assert S70[14] == "Do 01.01.15      1.000    22.01.15     22.000    12.02.15     43.000"
assert S70[17] == "So 04.01.15      4.000    25.01.15200000000000    15.02.15     46.000"
assert S70[34] == "Mi 21.01.15     21.000    11.02.15     42.000    04.03.15     63.000"
assert S70[35:37] == ["", STRICH]
assert S5[7] == "Zeitzone: MEZ ab 25.10.2015"
assert S5[11] == "01.09.2015         987,65" + " " * 15
assert S5[16] == "Mo 07.09.15       9,60    "
assert S5[20] == "Fr 11.09.15      48,00    "

schreiben("30_tage.txt", S30)
schreiben("70_tage.txt", S70)
schreiben("5_tage.txt", S5)
