#!/usr/bin/env python3
# Writes the expected load-profile printouts of the unit tests (Windows-1252, CR LF, form
# feed before every later page) from the same days that lastschreiben_test.cpp builds.
# The layout is drawn by the page model of tests/e2e/erzeugen_last.py, which the end-to-end
# cases share; the lines that matter are also spelled out by hand below and checked
# against it. Run it again after a change: python3 erzeugen.py
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "..", "e2e"))
import erzeugen_last as L  # noqa: E402

STRICH = L.STRICH


def seiten(n, tgw, faktor, tage, zone=""):
    """The pages of one printout: n periods a day, day-change hour, scale, days
    [(date, values, count)]; the header of the reading that lastschreiben_test.cpp sets."""
    kopf = L.Kopf(ueberschrift="Testanlage Nord", name="Station 4711  ", typ="MRG", version="12345",
                  mptext=L.MP_TEXT[n], n=n, tgw=tgw, geraetezeit="10:15:00", zone=zone)
    liste = [L.Tag(d, w, anzahl) for d, w, anzahl in tage]
    return L.lastprofil(kopf, faktor, L.monate(liste, 1, tgw))


def schreiben(name, seiten_):
    L.schreiben(HIER, name, L.druck(seiten_))


# ---------------------------------------------------------------- the cases
# The raw values are the same formulas as in lastschreiben_test.cpp (k = day from 1).

def tage_mit(n, erster, anzahl, formel, ausnahmen=None, anzahlen=None):
    tage = []
    for k, d in enumerate(L.tage_ab(erster, anzahl), start=1):
        w = [formel(k, p) for p in range(1, n + 1)]
        for (tk, p), v in (ausnahmen or {}).items():
            if tk == k:
                w[p - 1] = v
        tage.append((d, w, (anzahlen or {}).get(k, n)))
    return tage


# 60 minutes, day change 6: June 2015 whole and two days of July; day 10 short, the last
# day cut at the device time; one value with a thousands point.
S_JUNI = seiten(24, 6, 0.1, tage_mit(24, "15-06-01", 32, lambda k, p: (k * 13 + p * 7) % 90 + 10,
                                     {(3, 8): 123456}, {10: 18, 32: 4}))
# 60 minutes, day change 0: three days of March with the summer-time change.
S_MAERZ = seiten(24, 0, 1.0, tage_mit(24, "15-03-27", 3, lambda k, p: p * 10 + k, anzahlen={3: 10}),
                 zone="MESZ ab 29.03.2015")
# 30 minutes, day change 6: ten days, a week to a page.
S_HALBE = seiten(48, 6, 1.0, tage_mit(48, "15-03-01", 10, lambda k, p: (k * 3 + p) % 40, anzahlen={10: 10}))
# 15 minutes, day change 12: the calendar day changes at the first row of the second page.
S_VIERTEL = seiten(96, 12, 0.01, tage_mit(96, "15-10-24", 3, lambda k, p: (k * 5 + p) * 3),
                   zone="MEZ ab 25.10.2015")
# 6 minutes, day change 6: five pages per block of days.
S_SECHS = seiten(240, 6, 1.0, tage_mit(240, "15-01-05", 2, lambda k, p: (p + k * 3) % 60, anzahlen={2: 100}))
# 60 minutes, day change 0: a month of ten days on one page, the second block of three.
S_ZEHN = seiten(24, 0, 1.0, tage_mit(24, "15-11-01", 10, lambda k, p: 10 * k + p, anzahlen={10: 20}))
# A value wider than its cell and a short day whose sum fills its cell.
S_BREIT = seiten(24, 0, 100000.0, tage_mit(24, "15-05-04", 2, lambda k, p: 1 if k == 1 else (500 if p == 1 else 499),
                                           {(1, 1): 65535}, {2: 2}))

# ---- lines spelled out by hand ----
B9 = " " * 9
assert S_JUNI[0][0] == "Testanlage Nord" + " " * 45 + "Seite: 1"
assert S_JUNI[0][2] == "Gerätecode: Station 4711  " + " " * 18 + "Lastprofil vom Juni 2015"
assert S_JUNI[0][8] == " Zeit   Mo 01.   Di 02.   Mi 03.   Do 04.   Fr 05.   Sa 06.   So 07."
# day 1, period 1 (07:00): 13 + 7 + 10 = 30 -> 3,0; day 3, period 8 (14:00): 12.345,6
assert S_JUNI[0][9] == "07:00      3,0      4,3      5,6      6,9      8,2      9,5      1,8"
assert S_JUNI[0][16] == "14:00      7,9      9,2 12.345,6      2,8      4,1      5,4      6,7"
assert S_JUNI[0][26] == "24:00      5,9      7,2      8,5      9,8      2,1      3,4      4,7"
assert S_JUNI[0][27] == STRICH
assert S_JUNI[0][28] == "01:00      6,6      7,9      9,2      1,5      2,8      4,1      5,4"
assert S_JUNI[0][33] == "06:00      1,1      2,4      3,7      5,0      6,3      7,6      8,9"
assert S_JUNI[0][34] == STRICH
assert S_JUNI[0][35][:14] == "Summe    130,2"
assert S_JUNI[0][36] == ""
assert S_JUNI[0][37] == " Zeit   Mo 08.   Di 09.   Mi 10.   Do 11.   Fr 12.   Sa 13.   So 14."
# day 10 has 18 values: the rows after 24:00 are blank in its column, its sum in brackets
assert S_JUNI[0][57] == "01:00      6,7      8,0" + B9 + "      1,6      2,9      4,2      5,5"
assert S_JUNI[0][64][23:33] == "   (110,7)"
assert S_JUNI[1][0] == "Testanlage Nord" + " " * 45 + "Seite: 2"
assert S_JUNI[2][8] == " Zeit   Mo 29.   Di 30."
assert S_JUNI[2][36:] == [""] * 28
assert S_JUNI[3][0] == "Testanlage Nord" + " " * 45 + "Seite: 1"
assert S_JUNI[3][2] == "Gerätecode: Station 4711  " + " " * 18 + "Lastprofil vom Juli 2015"
assert S_JUNI[3][8] == " Zeit   Mi 01.   Do 02."
assert S_JUNI[3][35][14:] == "    (33,4)"
assert S_MAERZ[0][0] == " " * 26 + "Testanlage Nord"
assert S_MAERZ[0][7] == "Zeitzone: MESZ ab 29.03.2015"
assert S_MAERZ[0][10] == "01:00       11       12       13"
assert S_MAERZ[0][20] == "11:00      111      112" + B9
assert S_MAERZ[0][35] == "Summe    3.024    3.048     (580)"
assert S_MAERZ[0][36:64] == [""] * 28
assert S_MAERZ[0][64:] == ["", " " * 60 + "Seite: 1"]
assert S_HALBE[0][8] == " Zeit   So 01.   Mo 02.   Di 03.   Mi 04.   Do 05.   Fr 06.   Sa 07."
assert S_HALBE[0][9] == "06:30        4        7       10       13       16       19       22"
assert S_HALBE[0][44] == "24:00       39        2        5        8       11       14       17"
assert S_HALBE[0][45] == STRICH
assert S_HALBE[0][46] == "00:30        0        3        6        9       12       15       18"
assert S_HALBE[0][-2:] == ["", " " * 60 + "Seite: 1"]
assert S_HALBE[1][0] == " " * 26 + "Testanlage Nord"
assert S_HALBE[1][-2:] == ["", " " * 60 + "Seite: 2"]
assert S_VIERTEL[0][9] == " Zeit   Sa 24.   So 25.   Mo 26."
assert S_VIERTEL[0][10] == "12:15     0,18     0,33     0,48"
assert S_VIERTEL[0][57] == "24:00     1,59     1,74     1,89"
assert S_VIERTEL[0][58:] == ["", " " * 60 + "Seite: 1"]
assert S_VIERTEL[1][10] == "00:15     1,62     1,77     1,92"
assert S_VIERTEL[1][57] == "12:00     3,03     3,18     3,33"
assert S_VIERTEL[1][58] == STRICH
assert S_VIERTEL[1][59] == "Summe   154,08   168,48   182,88"
assert S_VIERTEL[1][60:] == ["", " " * 60 + "Seite: 2"]
assert len(S_SECHS) == 5
assert S_SECHS[3][8] == " Zeit   Mo 05.   Di 06."
assert S_SECHS[3][9] == "21:06       34" + B9
assert S_SECHS[3][38] == "24:00        3" + B9
assert S_SECHS[3][39] == STRICH
assert S_SECHS[3][40] == "00:06        4" + B9
assert S_SECHS[4][50] == "Summe    7.080   (2.830)"
assert S_SECHS[4][51:] == ["", " " * 60 + "Seite: 5"]
assert S_BREIT[0][8] == " Zeit   Mo 04.   Di 05."
assert S_BREIT[0][9] == "01:006553500000" + "50000.000"
assert S_BREIT[0][10] == "02:00  100.000" + "49900.000"
assert S_BREIT[0][11] == "03:00  100.000" + B9
assert S_BREIT[0][34] == "Summe6555800000(99900.000)"

assert len(S_ZEHN) == 1 and len(S_ZEHN[0]) == 65
assert S_ZEHN[0][8] == " Zeit   So 01.   Mo 02.   Di 03.   Mi 04.   Do 05.   Fr 06.   Sa 07."
assert S_ZEHN[0][9] == "01:00       11       21       31       41       51       61       71"
assert S_ZEHN[0][32] == "24:00       34       44       54       64       74       84       94"
assert S_ZEHN[0][33] == STRICH
assert S_ZEHN[0][34] == "Summe      540      780    1.020    1.260    1.500    1.740    1.980"
assert S_ZEHN[0][35] == ""
assert S_ZEHN[0][36] == " Zeit   So 08.   Mo 09.   Di 10."
assert S_ZEHN[0][37] == "01:00       81       91      101"
assert S_ZEHN[0][56] == "20:00      100      110      120"
assert S_ZEHN[0][57] == "21:00      101      111" + B9
assert S_ZEHN[0][60] == "24:00      104      114" + B9
assert S_ZEHN[0][61] == STRICH
assert S_ZEHN[0][62] == "Summe    2.220    2.460   (2.210)"
assert S_ZEHN[0][63:] == ["", " " * 60 + "Seite: 1"]

schreiben("60min_tageswechsel6.txt", S_JUNI)
schreiben("60min_tageswechsel0.txt", S_MAERZ)
schreiben("30min.txt", S_HALBE)
schreiben("15min_tageswechsel12.txt", S_VIERTEL)
schreiben("06min.txt", S_SECHS)
schreiben("breite_werte.txt", S_BREIT)
schreiben("60min_zehn_tage.txt", S_ZEHN)
