#!/usr/bin/env python3
# AswMonat on four channels of 60-minute readings from 26.03. to 02.04.2024: the change to
# summer time on 31.03., the month change (the line of 01.04. closes March and opens April),
# a suffix change on channel 2, a clock-set line that marks every channel, a doubtful value
# ('?') on channel 4, a billing-period maximum and amount of channel 1 in March.
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_druck as D  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6
SOMMER = datetime.datetime(2024, 3, 31, 1, 0)  # UTC of the change to summer time


def zone(utc):
    return 2 if utc >= SOMMER else 1


zeilen = []
stand = [1000.0, 50.0, 7.25, 300.0]
utc = datetime.datetime(2024, 3, 27, 5, 0)  # 06:00 MEZ: the closing value of 26.03.
onr = 1
while utc <= datetime.datetime(2024, 4, 2, 4, 0):
    lokal = utc + datetime.timedelta(hours=zone(utc))
    wechsel = lokal.hour == TGW and lokal.minute == 0
    kanaele = []
    for k in range(4):
        w = "%.1f" % stand[k] if k != 2 else "%.2f" % stand[k]
        if k == 1 and lokal >= datetime.datetime(2024, 3, 28, 12, 0):
            w += "b"
        status = 0x0000 if k == 3 and lokal == datetime.datetime(2024, 3, 30, 6, 0) else 0x0001
        kanaele.append((w, status))
    zeilen.append(D.Zeile(utc, zone(utc), 0x1001 if wechsel else 0x0001, onr, kanaele))
    onr += 1
    if lokal == datetime.datetime(2024, 3, 29, 10, 0):
        zeilen.append(D.Zeile(utc + datetime.timedelta(minutes=20), zone(utc), 0x0008, onr, kanaele))
        onr += 1
    stand = [stand[0] + 1.5, stand[1] + 0.5, stand[2] + 0.25, stand[3] + (2.0 if lokal.hour < 12 else 1.0)]
    utc += datetime.timedelta(hours=1)

kanaele = [A.kanalinfo(1, "Eingang-Nord-0001-VB", 12, 1, "m3", 60, 60),
           A.kanalinfo(2, "Eingang-Nord-0002", 10, 1, "m3", 0, 60),
           A.kanalinfo(3, "Druck", 1, 0, "bar", 15, 60),
           A.kanalinfo(4, "Temperatur Ausgang", 2, 2, "K", 60, 60)]
max_utc = datetime.datetime(2024, 3, 28, 8, 0)
werte = [A.wertzeile("7.6.", 1, 3, "25.5", "m3", "1", max_utc.strftime("%y%m%d%H%M%S") + "+01"),
         A.wertzeile("7.24.", 1, 3, "812.5", "m3", "2")]
lp = A.block(A.lastprofilkopf("P.01(", 4, 24, TGW, len(zeilen)), [z.telegrammzeile() for z in reversed(zeilen)])
A.schreiben(hier, "eingabe/telegramm.txt", A.logger(kanaele=kanaele, werte=werte, bloecke=[lp],
                                                    kopf=dict(zltnr="ZLT 4711-0815")))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswMonat", dict(quelle="telegramm.txt", ziel="monat.txt", ueberschrift="Station Nord, vier Kanäle")),
]))
A.zeilen_utf8(hier, "erwartet/status", ["telegramm.txt|monat.txt||0|1|0|P.01(|Volumen|0||Station Nord, vier Kanäle|0|"])

g = D.Geraet("Station Nord", "ZLT 4711-0815", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", TGW,
             [dict(messpunkt="Eingang-Nord-0001-VB", funktion=12, art=1, einheit="m3", mpmax=60, mplp=60),
              dict(messpunkt="Eingang-Nord-0002", funktion=10, art=1, einheit="m3", mpmax=0, mplp=60),
              dict(messpunkt="Druck", funktion=1, art=0, einheit="bar", mpmax=15, mplp=60),
              dict(messpunkt="Temperatur Ausgang", funktion=2, art=2, einheit="K", mpmax=60, mplp=60)],
             "Station Nord, vier Kanäle")
seiten = D.monatsdruck(g, zeilen, [("25.5", 1, max_utc, 1, "812.5", 2)])

# ---- spelled out by hand ----
assert seiten[0] == " " * 21 + "Station Nord, vier Kanäle"
assert seiten[2] == " " * 38 + "Monatsauswertung vom März 2024"
assert seiten[7] == " " * 22 + "Kanal 1     Kanal 2     Kanal 3     Kanal 4     "
assert seiten[8] == "Messpunktnummer:      Eingang-No  Eingang-No  Druck       Temperatur  "
assert seiten[9] == " " * 22 + "rd-0001-VB  rd-0002     " + " " * 12 + " Ausgang    "
assert seiten[10] == "Kanalfunktion:        Vb/E/m3     Vn/E/m3     Imp/NE/bar  Enc/Er/K    "
assert seiten[11] == "MP: Max/LP/TW         60/60/06    --/60/06    15/60/06    60/60/06    "
assert seiten[13] == "Datum/Zeit/Status   Nr   Kanal 1     Kanal 2     Kanal 3     Kanal 4  "
# the start line: the closing value of 26.03. at 06:00 MEZ, the first line of the telegram
assert seiten[14] == "27.060000MEZ  Ok     1 " + "   1000.0   " + "     50.0   " + "     7.25   " + "    300.0   "
# 28.03. 12:00 gives channel 2 its suffix: the row of 29.03. carries the mark
assert seiten[16] == "29.060000MEZ  Ok    49 " + "   1072.0   " + "     74.0!  " + "    19.25   " + "    372.0   "
# after the clock-set line all are marked; channel 4 is doubtful: '?' before any mark
assert seiten[17] == "30.060000MEZ  Ok    74 " + "   1108.0!  " + "     86.0!  " + "    25.25!  " + "    408.0?  "
assert seiten[18].startswith("31.060000MESZ Ok    97 ")  # summer time: a gas day of 23 hours
assert seiten[19].startswith("01.060000MESZ Ok   ")  # closes March, with the tail below
assert seiten[21] == "Maximum MP:" + " " * 11 + "      25.5! " + "       ---  " * 3
assert seiten[22] == "Datum/Uhrzeit:" + " " * 7 + "28.03 09:00" + " " * 37
assert seiten[23] == "Monatsmenge:" + " " * 10 + "     812.5!" + " " * 37
assert seiten[24] == "Monatsmenge gerechnet:" + "     178.5  " + "      59.5! " + "     29.75  " + "     178.0  "
assert seiten[26] == "Batterie-Restkapazität: 87 %       Vorauss. Wechseldatum: 30.06.2029"
assert seiten[28] == D.VORKOMMNIS + " " * 13 + "Seite: 1"
assert seiten[29] == "\f" + " " * 21 + "Station Nord, vier Kanäle"
assert seiten[31] == " " * 37 + "Monatsauswertung vom April 2024"
assert seiten[43] == seiten[19].replace("!", " ")
assert seiten[-1] == " " * 60 + "Seite: 2"

A.schreiben(hier, "erwartet/monat.txt", D.druck(seiten))
