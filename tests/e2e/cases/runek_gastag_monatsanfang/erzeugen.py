#!/usr/bin/env python3
# The RUNEK printout of a QEB device read out on the 1st of a month with gas days (day
# change 6, GerTypNr 0): the one gas day of July is only the tail of June, so the heading
# names June, while the day table still lists that day with the four periods it had at
# the device time. One month-change reading carries its own time stamp, the other is
# dated by its maximum and so gets the 1st of the following month at the day change.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Calendar day k (1..7) holds 100k + p in period p.
tage = L.tage_folge("24-06-25", 7, 24)
kopf = [
    "/QJX5QEB V3.1",
    "0.0.(RUNEK Gastag)",
    "0.2.(A1B2C3;V9)",
    "28.(10:30:00)",
    "29.(24-07-01)",
    "27.(001;1;24-10-27;1;24-03-31;0)",
    "34.(65 %;30-06-30)",
    "94.(6)",
    "7.8.1(23999.5*m3)",
    "7.6.1*1(876.5;24-06-03 09:00)",
    "7.8.1*01(23456.7*m3)",
    "7.6.1*2(800.0;24-05-07 08:00)",
    "7.8.1*02(22000.0;24-06-01 06:00)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(0.01;m3;24;7;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("QEB", 3))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "runek.txt", "gertypnr": "0",
                         "ueberschrift": "Gasnetz Ost", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|runek.txt||0|0|0|P.01(|Volumen|0||Gasnetz Ost|1|\n")

# ---- the whole page, written by hand ----
# Gas day k (k = 1..6): its own periods 7..24 and periods 1..6 of the day after it,
# 2400k + 900 hundredths; the 1st of July: its periods 7..10 only, 707 + .. + 710 = 2834.
STRICH = "-" * 68
seite = [
    " " * 28 + "Gasnetz Ost",
    "",
    "Gerätecode: RUNEK Gastag  " + " " * 14 + "RUNEK-Ausdruck vom Juni 2024",
    STRICH,
    "Messung:       Volumen in m3       Gerätetyp:  QEB     FabNr: A1B2C3",
    "Meßperiode MP:                     PC-Zeit Datenabruf: 10:20:30 MEZ",
    "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 10:30:00 MESZ",
    "Zeitzone: MEZ ab 27.10.2024, MESZ ab 31.03.2024",
    STRICH,
    "Datum           Zählerstand          Höchstlastspeicher/MP",
    "             bei Monatswechsel     Datum   Uhrzeit   Maximum",
    "01.06.2024        22000,0          07.05.   08:00      800,0",
    "01.07.2024        23456,7          03.06.   09:00      876,5",
    STRICH,
    "",
    "Lastprofilspeicher",
    "",
    "Di 25.06.24      33,00    ",
    "Mi 26.06.24      57,00    ",
    "Do 27.06.24      81,00    ",
    "Fr 28.06.24     105,00    ",
    "Sa 29.06.24     129,00    ",
    "So 30.06.24     153,00    ",
    "Mo 01.07.24      28,34    ",
    "",
    STRICH,
    "Aktueller Zählerstand      23999,5 m3    am 01.07.2024 10:30",
    STRICH,
    "Batterie- Restkapazität: 65 %      Vorauss. Wechseldatum: 30.06.2030",
]

# ---- the same page drawn from the rules ----
liste = L.auswerten(tage, 0, "24-07-01", "10:30:00", 6, 24, "QEB")
monate = L.monate(liste, 0, 6)
assert len(monate) == 1 and len(liste) == 7
k = L.Kopf(ueberschrift="Gasnetz Ost", name="RUNEK Gastag  ", typ="QEB", version="A1B2C3", n=24, tgw=6,
           geraetezeit="10:30:00", geraetezone="MESZ", zone="MEZ ab 27.10.2024, MESZ ab 31.03.2024")
ab = [
    dict(datum=L.naechster_monatserster("24-06-03"), zst="  23456.7", maximum="    876.5", maxdatum="24-06-03",
         maxzeit="09:00"),
    dict(datum="24-06-01", zst="  22000.0", maximum="    800.0", maxdatum="24-05-07", maxzeit="08:00"),
]
gezeichnet = L.runek(k, 0.01, liste, monate, ab, ("  23999.5", "24-07-01", "10:30"), "m3  ",
                     L.batterie("65 % ", "30-06-30"))
assert gezeichnet == seite, [(i, a, b) for i, (a, b) in enumerate(zip(gezeichnet, seite)) if a != b]

L.schreiben(hier, "erwartet/runek.txt", L.druck([seite]))
