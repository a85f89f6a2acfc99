#!/usr/bin/env python3
# Writes the expected RUNEK printouts of the unit tests (Windows-1252, CR LF) from the
# same days and readings that runekschreiben_test.cpp builds. The lines that matter are
# spelled out by hand below and checked against the drawn page. Run: python3 erzeugen.py
import datetime
import os

HIER = os.path.dirname(os.path.abspath(__file__))
STRICH = "-" * 68
WOCHENTAGE = ["??", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
MONATE = ["?", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]


def zahl_deutsch(t):
    b = len(t) - len(t.lstrip(" "))
    d = 0
    while b + d < len(t) and t[b + d].isdigit():
        d += 1
    z = list(t)
    if b + d < len(z) and z[b + d] == ".":
        z[b + d] = ","
    if b > 0 and d > 3:
        vorne = d - 3
        for i in range(vorne):
            z[b - 1 + i] = z[b + i]
        z[b - 1 + vorne] = "."
    return "".join(z)


def kalender(d):
    return datetime.date(2000 + int(d[0:2]), int(d[3:5]), int(d[6:8]))


def tage_ab(erster, anzahl):
    t0 = kalender(erster)
    aus = []
    for i in range(anzahl):
        t = t0 + datetime.timedelta(days=i)
        aus.append("%02d-%02d-%02d" % (t.year % 100, t.month, t.day))
    return aus


def lang(d):
    return d[6:8] + "." + d[3:5] + "." + ("19" if d[0] == "9" else "20") + d[0:2]


def kurz(d):
    return d[6:8] + "." + d[3:5] + "." + d[0:2]


def kopf(name, titel_monat, zone=None):
    u = "Zähler Süd"
    titel = "RUNEK-Ausdruck vom %s %d" % (MONATE[int(titel_monat[3:5])], 2000 + int(titel_monat[0:2]))
    z = [
        " " * ((68 - len(u)) // 2) + u,
        "",
        "Gerätecode: " + name + " " * max(0, 42 - len(titel)) + titel,
        STRICH,
        "Messung:       Volumen in m3     " + "  Gerätetyp:          QEB",
        "Meßperiode MP: " + " " * 6 + "              PC-Zeit Datenabruf: 10:20:30 MEZ",
        "Tageswechsel:  %2d Uhr              Gerätezeit vor Ort: 10:15:00 MEZ",
    ]
    return z, zone


def seite(f):
    """f: name, tgw, dez, faktor, tage [(date, day total)], abschluesse [entries 0..],
    titel_monat, zone."""
    z, _ = kopf(f["name"], f["titel_monat"])
    z[-1] = z[-1] % f["tgw"]
    if f.get("zone"):
        z.append("Zeitzone: " + f["zone"])
    z.append(STRICH)
    z.append("Datum           Zählerstand          Höchstlastspeicher/MP")
    z.append("             bei Monatswechsel     Datum   Uhrzeit   Maximum")
    ab = f["abschluesse"]
    for e in reversed(ab[1:]):
        max_datum = lang(e["maxdatum"])[:6] if e["maxdatum"] else ""
        z.append(lang(e["datum"]) + "      " + e["zst"].replace(".", ",", 1) + "          " +
                 max_datum + "   " + e["maxzeit"] + "  " + zahl_deutsch(e["maximum"]))
    z += [STRICH, "", "Lastprofilspeicher", ""]
    tabelle = [""] * 21
    for j, (d, summe) in enumerate(f["tage"][:63]):
        wert = zahl_deutsch("%11.*f" % (f["dez"], summe * f["faktor"]))
        if j < 21:
            tabelle[j] = WOCHENTAGE[kalender(d).isoweekday()] + " " + kurz(d) + wert + "    "
        elif j < 42:
            tabelle[j - 21] += kurz(d) + wert + "    "
        else:
            tabelle[j - 42] += kurz(d) + wert
    z += [t for t in tabelle if t]
    e0 = ab[0]
    z += ["", STRICH,
          "Aktueller Zählerstand    " + e0["zst"].replace(".", ",", 1) + " m3    am " + lang(e0["datum"]) + " " +
          e0["zeit"],
          STRICH, "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019"]
    return z


def schreiben(name, zeilen):
    with open(os.path.join(HIER, name), "wb") as datei:
        datei.write(b"".join(z.encode("cp1252") + b"\r\n" for z in zeilen))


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
S30 = seite(dict(name="RUNEK Ost 12  ", tgw=6, dez=1, faktor=0.1, tage=tage30, titel_monat="15-06-18",
                 abschluesse=[eintrag("15-06-18", "10:15", "  12999.9"),
                              eintrag("15-06-01", "06:00", "  12345.6", "   1234.5", "15-05-20", "17:00"),
                              eintrag("15-05-01", "06:00", "  11000.0", "     45.1", "15-04-12", "08:15"),
                              eintrag("15-04-01", "06:00", "  10000.5", "     40.0", "15-03-05", "07:30")]))

# ---- 70 days of one value a day: only the oldest 63; a too wide total ----
tage70 = []
for k, d in enumerate(tage_ab("15-01-01", 70), start=1):
    tage70.append((d, 2000000000 if k == 25 else k * 10))
S70 = seite(dict(name="RUNEK Ost 12  ", tgw=0, dez=0, faktor=100.0, tage=tage70, titel_monat="15-03-11",
                 abschluesse=[eintrag("15-03-11", "09:00", "    555.5")]))

# ---- 5 days in one month; a month-change reading without maximum; a zone change ----
tage5 = [(d, 960 * k) for k, d in enumerate(tage_ab("15-09-07", 5), start=1)]
S5 = seite(dict(name="RUNEK Ost 12  ", tgw=0, dez=2, faktor=0.01, tage=tage5, titel_monat="15-09-11",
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
