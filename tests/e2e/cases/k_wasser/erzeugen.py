#!/usr/bin/env python3
# A K-form telegram with three water days (K16) and month-change readings (K43), lines
# ended by CR alone, through every export that reads it: the water report from
# AuswertungMonat and AuswertungLast, no table and no export record, the index entry,
# and K23Test on its lines. The report is spelled out line by line.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_kform as K  # noqa: E402
from erzeugen_kform import b  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Device TG0815WASSER, read out on 05.03.2024 at 08:30:00; scale 0.01 m3.
kopf = K.zeile(K.feld("K01", "000TG0815") + K.feld("K41", "000WASSER") + K.feld("K02", "000050324") +
               K.feld("K42", "000083000") + K.feld("K09", "85 300627") + K.feld("K11", " 0       ") +
               K.feld("K10", "0 -201000") + K.feld("K18", " 00240003") + K.feld("K03", "  4567.89") +
               K.feld("K85", " 0012    "), 1)
k43 = K.zeile(K.feld("K43", "000000000") + K.eintrag("010324", "0000", "  4500.00") +
              K.eintrag("010224", "0000", "  4300.00") + K.LISTENENDE, 2)
tage = [
    K.k16_zeile("050324", "000012345", [("060030", 150), ("080060", 400), ("120015", 50), ("000000", 0)],
                [12, 40, 90, 300], [0, 1, 5, 20], 3),
    K.k16_zeile("040324", "000123456", [("060030", 210), ("080060", 520), ("120015", 75), ("223045", 33)],
                [15, 50, 120, 410], [1, 3, 10, 35], 4),
    K.k16_zeile("030324", "000009876", [("060030", 99), ("080060", 300), ("000000", 0), ("235020", 12)],
                [8, 30, 70, 250], [0, 0, 2, 8], 5),
]
zeilen = [kopf, k43] + tage
K.schreiben(hier, "eingabe/telegramm.txt", K.telegramm(zeilen))
# The same telegram, with CR LF line ends, is the water example of the README.
K.schreiben(hier, "../../../../examples/k_wasser.txt", K.telegramm(zeilen, K.CRLF))
K.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + K.CRLF)

job = {"quelle": "telegramm.txt", "gername": "TG08", "ueberschrift": "Wasser", "variante": "1"}
K.schreiben_utf8(hier, "auftraege", K.auftraege([
    ("AuswertungInfo", job),
    ("AuswertungMonat", dict(job, ziel="monat.txt")),
    ("AuswertungLast", dict(job, ziel="last.txt")),
    ("AuswertungExcel", dict(job, ziel="tabelle.txt")),
    ("AuswertungInfoExcel", dict(job, ziel="info.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, ziel="lpex.txt", kannr="7", exportdatei="export.txt",
                                     exporttext1="T1", exporttext2="T2", exporttext3="T3")),
    ("IndexAdd", job),
    ("K23Test", {"zeile": kopf}),
    ("K23Test", {"zeile": tage[2]}),
    # with its CR the line is 169 characters long
    ("K23Test", {"zeile": tage[0] + "\\r"}),
    # one digit of the day quantity changed
    ("K23Test", {"zeile": tage[1][:20] + "9" + tage[1][21:]}),
]))

STRICH = K.STRICH
TAGKOPF = " Tagesmenge     Max/1'     Max/5'    Max/15'    Max/60'"
MINKOPF = b(29) + "Min/1'     Min/5'    Min/15'    Min/60'"


def werte(vorne, *zellen):
    return b(vorne) + (b(2)).join(zellen)


bericht = [
    "Sondermesswerte \"Wasser\"              Tarifgerät Nummer TG0815WASSER  ",
    "Daten aus Datei telegramm.txt",
    "Zeitraum: 03.03.2024 - 05.03.2024" + b(27) + "Seite: 1",
    "Mengenangaben in [m3] ; Max/Min-Werte in [m3/h] umgerechnet",
    STRICH,
    "",
    # Sunday: 98,76 m3; maxima 8x60, 30x12, 70x4, 250 hundredths; minima 0, 0, 2x4, 8
    "So 03.03.2024" + TAGKOPF,
    b(13) + "      98,76" + werte(2, "     4,80", "     3,60", "     2,80", "     2,50"),
    MINKOPF,
    werte(26, "     0,00", "     0,00", "     0,08", "     0,08"),
    b(9) + "F1: 06:00-06:30       0,99" + b(7) + "F2: 08:00-09:00       3,00",
    b(9) + "F3: " + b(22) + b(7) + "F4: 23:50-24:10       0,12",
    STRICH,
    "Mo 04.03.2024" + TAGKOPF,
    b(13) + "   1.234,56" + werte(2, "     9,00", "     6,00", "     4,80", "     4,10"),
    MINKOPF,
    werte(26, "     0,60", "     0,36", "     0,40", "     0,35"),
    b(9) + "F1: 06:00-06:30       2,10" + b(7) + "F2: 08:00-09:00       5,20",
    b(9) + "F3: 12:00-12:15       0,75" + b(7) + "F4: 22:30-23:15       0,33",
    STRICH,
    # the day of the read-out: at 08:30 only F1 has ended; F4 has no duration
    "Di 05.03.2024" + TAGKOPF,
    b(13) + "     123,45" + werte(2, "     7,20", "     4,80", "     3,60", "     3,00"),
    MINKOPF,
    werte(26, "     0,00", "     0,12", "     0,20", "     0,20"),
    b(9) + "F1: 06:00-06:30       1,50" + b(7) + "F2: " + b(22),
    b(9) + "F3: " + b(22) + b(7) + "F4: " + b(22),
    STRICH,
]
K.schreiben(hier, "erwartet/monat.txt", K.druck([bericht]))
K.schreiben(hier, "erwartet/last.txt", K.druck([bericht]))
K.schreiben(hier, "erwartet/tabelle.txt.fehlt", "")
K.schreiben(hier, "erwartet/info.txt.fehlt", "")
K.schreiben(hier, "erwartet/lpex.txt.fehlt", "")
K.schreiben(hier, "erwartet/export.txt.fehlt", "")
index = (K.INDEX_KOPF + K.indexeintrag("telegramm.txt", [
    "PLV", "", "TG0815WASSER  ", "K2", "", "24-03-03", "24-03-05", "24-03-05", "08:30:00", "00 ", "85 % ",
    "27-06-30"]) + K.INDEX_FUSS)
K.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
K.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt||TG08|0|0|2||K2|0||Wasser|1|",
    "telegramm.txt|monat.txt|TG08|0|0|2||K2|0||Wasser|1|",
    "telegramm.txt|last.txt|TG08|0|0|2||K2|0||Wasser|1|",
    "telegramm.txt|tabelle.txt|TG08|0|0|2||K2|1|Funktion für PLVW nicht vorhanden|Wasser|1|",
    "telegramm.txt|info.txt|TG08|0|0|2||K2|0||Wasser|1|",
    # the caller's record comes back with Fehler and FehlerText only
    "telegramm.txt|lpex.txt|TG08|0|0|7|||0||Wasser|1|",
    "telegramm.txt||TG08|0|0|2||K2|0||Wasser|1|",
    str(0x111),  # line 1
    str(0x115),  # line 5
    "0",
    str(0x104),  # line 4, changed
])
