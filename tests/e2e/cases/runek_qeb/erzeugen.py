#!/usr/bin/env python3
# The RUNEK printout of a QEB device from both exports: the identification line names
# the type QEB, so AuswertungMonat and AuswertungLast write the same one-page summary.
# Three month-change readings with their peak-load maxima (the maxima's time stamps are
# billing times, dated the 1st of the next month at the day change), 25 day totals in
# two columns, the current reading.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Day k (1..25) holds k + p in period p; day 5 starts with 50000.
daten = L.tage_ab("24-05-20", 25)
tage = []
for k, d in enumerate(daten, start=1):
    w = [k + p for p in range(1, 25)]
    if k == 5:
        w[0] = 50000
    tage.append((d, w))
kopf = [
    "/QJX5QEB V3.1",
    "0.0.(RUNEK Nord 7)",
    "28.(10:15:00)",
    "29.(24-06-13)",
    "34.(80 %;29-09-30)",
    "94.(6)",
    "7.8.1(12999.9*m3)",
    "7.8.1*01(12345.6*m3)",
    "7.8.1*02(11000.0*m3)",
    "7.8.1*03(10000.5*m3)",
    "7.6.1*1(1234.5;24-05-20 17:00)",
    "7.6.1*2(45.1;24-04-12 08:15)",
    "7.6.1*3(40.0;24-03-05 07:30)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(0.1;m3;24;25;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("QEB", 3))
job = {"quelle": "telegramm.txt", "gertypnr": "1", "ueberschrift": "Zähler Süd", "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungMonat", dict(job, ziel="runek_monat.txt")),
    ("AuswertungLast", dict(job, ziel="runek_last.txt")),
    # data blocks and names of the job are not taken: the answer names what the reading found
    ("AuswertungMonat", dict(job, ziel="runek_monat.txt", kandatennr="P.02(;P.03(", kanname="Druck;Temp")),
]))
L.schreiben_utf8(hier, "erwartet/status",
                 "telegramm.txt|runek_monat.txt||0|1|0|P.01(|Volumen|0||Zähler Süd|1|\n"
                 "telegramm.txt|runek_last.txt||0|1|0|P.01(|Volumen|0||Zähler Süd|1|\n"
                 "telegramm.txt|runek_monat.txt||0|1|0|P.01(|Volumen|0||Zähler Süd|1|\n")

liste = L.auswerten(tage, 1, "24-06-13", "10:15:00", 6, 24, "QEB")
k = L.Kopf(ueberschrift="Zähler Süd", name="RUNEK Nord 7  ", typ="QEB", n=24, tgw=6, geraetezeit="10:15:00")
# each maximum's date and time are a billing time: the 1st of the next month, 06:00
ab = [
    dict(datum=L.naechster_monatserster("24-05-20"), zst="  12345.6", maximum="   1234.5", maxdatum="24-05-20",
         maxzeit="17:00"),
    dict(datum=L.naechster_monatserster("24-04-12"), zst="  11000.0", maximum="     45.1", maxdatum="24-04-12",
         maxzeit="08:15"),
    dict(datum=L.naechster_monatserster("24-03-05"), zst="  10000.5", maximum="     40.0", maxdatum="24-03-05",
         maxzeit="07:30"),
]
seite = L.runek(k, 0.1, liste, L.monate(liste, 1, 6), ab, ("  12999.9", "24-06-13", "10:15"), "m3  ",
                L.batterie("80 % ", "29-09-30"))

# ---- spelled out by hand ----
assert seite[0] == " " * 29 + "Zähler Süd"
assert seite[2] == "Gerätecode: RUNEK Nord 7  " + " " * 14 + "RUNEK-Ausdruck vom Juni 2024"
assert seite[4] == "Messung:       Volumen in m3     " + "  Gerätetyp:          QEB"
assert seite[5] == "Meßperiode MP:                     PC-Zeit Datenabruf: 10:20:30 MEZ"
assert seite[6] == "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 10:15:00 MEZ"
assert seite[8] == "Datum           Zählerstand          Höchstlastspeicher/MP"
assert seite[10] == "01.04.2024        10000,5          05.03.   07:30       40,0"
assert seite[11] == "01.05.2024        11000,0          12.04.   08:15       45,1"
assert seite[12] == "01.06.2024        12345,6          20.05.   17:00    1.234,5"
assert seite[13:17] == [L.STRICH, "", "Lastprofilspeicher", ""]
# day k totals 24k + 300 tenths; day 5: 50000 + 414; day 25 has four values: 26+27+28+29
assert seite[17] == "Mo 20.05.24       32,4    10.06.24       82,8    "
assert seite[20] == "Do 23.05.24       39,6    13.06.24       11,0    "
assert seite[21] == "Fr 24.05.24    5.041,4    "
assert seite[22] == "Sa 25.05.24       44,4    "
assert seite[37] == "So 09.06.24       80,4    "
assert seite[38:40] == ["", L.STRICH]
assert seite[40] == "Aktueller Zählerstand      12999,9 m3    am 13.06.2024 10:15"
assert seite[41:] == [L.STRICH, "Batterie- Restkapazität: 80 %      Vorauss. Wechseldatum: 30.09.2029"]

L.schreiben(hier, "erwartet/runek_monat.txt", L.druck([seite]))
L.schreiben(hier, "erwartet/runek_last.txt", L.druck([seite]))
