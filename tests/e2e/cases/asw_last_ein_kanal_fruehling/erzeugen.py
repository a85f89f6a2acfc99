#!/usr/bin/env python3
# AswLast on one channel of 60-minute readings from 25.03. to 02.04.2024: the oldest day holds
# only the closing value of 24.03. (the first reference, not printed); gas day 27.03. is missing,
# so 28.03. stands in its own column and its first value covers the gap; a value with an error
# bit is marked and so is the one after it; 30.03. loses its 02:00 to summer time and shows its
# total in parentheses; the block that reaches 01.04. ends before it, April on a new page.
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_druck as D  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6
SOMMER = datetime.datetime(2024, 3, 31, 1, 0)


def zone(utc):
    return 2 if utc >= SOMMER else 1


zeilen = []
stand = 500.0
utc = datetime.datetime(2024, 3, 25, 5, 0)
onr = 1
while utc <= datetime.datetime(2024, 4, 2, 4, 0):
    lokal = utc + datetime.timedelta(hours=zone(utc))
    fehlt = datetime.datetime(2024, 3, 27, 6, 0) < lokal <= datetime.datetime(2024, 3, 28, 6, 0)
    if not fehlt:
        status = 0x0401 if lokal == datetime.datetime(2024, 3, 26, 9, 0) else 0x0001
        zeilen.append(D.Zeile(utc, zone(utc), 0x1001 if lokal.hour == TGW and lokal.minute == 0 else 0x0001, onr,
                              [("%.2f" % stand, status)]))
    onr += 1
    stand += 0.25 if lokal.hour < 12 else 0.75
    utc += datetime.timedelta(hours=1)

kanaele = [A.kanalinfo(1, "Netzeinspeisung Ost", 12, 1, "m3", 60, 60)]
lp = A.block(A.lastprofilkopf("P.01(", 1, 24, TGW, len(zeilen)), [z.telegrammzeile() for z in reversed(zeilen)])
A.schreiben(hier, "eingabe/telegramm.txt", A.logger(kanaele=kanaele, bloecke=[lp], kopf=dict(zltnr="0815")))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswLast", dict(quelle="telegramm.txt", ziel="last.txt", ueberschrift="Ost")),
]))
A.zeilen_utf8(hier, "erwartet/status", ["telegramm.txt|last.txt||0|1|0|P.01(|Volumen|0||Ost|0|"])

g = D.Geraet("Station Nord", "0815", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", TGW,
             [dict(messpunkt="Netzeinspeisung Ost", funktion=12, art=1, einheit="m3", mpmax=60, mplp=60)], "Ost")
seiten = D.lastprofil(g, zeilen)

# ---- spelled out by hand ----
assert seiten[0] == " " * 32 + "Ost"
assert seiten[2] == "Gerätecode:         Station Nord" + " " * 12 + "Lastprofil vom März 2024"
assert seiten[5] == "Gerätetyp:         NP7      Kanal 1          E         Einheit: m3"
assert seiten[6] == "Messpunktnummer:            Netzeinspeisung Ost "
assert seiten[12] == "MP Lastprofil:        60 min      "
assert seiten[13] == "Tageswechsel:         06 Uhr      "
assert seiten[15] == " Zeit   Mo 25.   Di 26.   Mi 27.   Do 28.   Fr 29.   Sa 30.   So 31."
# the value after the gap covers 25 periods: 12.00 of the missing day and 0.25
assert seiten[16] == "07:00     0.25     0.25" + " " * 9 + "    12.25     0.25     0.25     0.25"
assert seiten[18] == "09:00     0.25    0.25!" + " " * 9 + "     0.25     0.25     0.25     0.25"
assert seiten[19] == "10:00     0.25    0.25!" + " " * 9 + "     0.25     0.25     0.25     0.25"
# 02:00 of 31.03. does not exist: Saturday's gas day has an empty cell there
assert seiten[35] == "02:00     0.25     0.25" + " " * 9 + "     0.25     0.25" + " " * 9 + "     0.25"
assert seiten[39] == "06:00     0.25     0.25" + " " * 9 + "     0.25     0.25     0.25     0.25"
assert seiten[40] == D.STRICH
assert seiten[41] == "Summe    12.00   12.00!" + " " * 9 + "    24.00    12.00  (11.75)    12.00"
assert seiten[43] == D.VORKOMMNIS + " " * 13 + "Seite: 1"
assert seiten[44] == "\f" + " " * 32 + "Ost"
assert seiten[46].endswith("Lastprofil vom April 2024")
assert seiten[52] == " Zeit   Mo 01.   Di 02.   Mi 03.   Do 04.   Fr 05.   Sa 06.   So 07."
assert seiten[-1] == " " * 60 + "Seite: 2"

A.schreiben(hier, "erwartet/last.txt", D.druck(seiten))
