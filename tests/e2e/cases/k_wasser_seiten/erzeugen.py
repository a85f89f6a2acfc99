#!/usr/bin/env python3
# A K-form telegram of eight water days whose block does not stand at the end: K18 as
# the last field of its line (periods and days reaching beyond the field), a channel
# field at the start of the line behind the last day, windows that run past the hour or
# past midnight, and boundaries of the read-out time. The water report then takes two
# pages; every cell is written out by hand.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_kform as K  # noqa: E402
from erzeugen_kform import b  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Device WW2024NORD01, read out on 10.03.2024 at 07:15:00; scale 1 in m3n.
# K18 is the last field with content: behind it stands no 'K' but "008", so the periods
# are its characters 7-10 and the day count its character 11 and those three: 0008.
kopf = K.zeile(K.feld("K01", "000WW2024") + K.feld("K41", "000NORD01") + K.feld("K02", "000100324") +
               K.feld("K42", "000071500") + K.feld("K11", " 1       ") + K.feld("K10", "5 0001000") +
               K.feld("K18", " ---00240") + "008", 1)

ALLTAG = [("060030", 15), ("225090", 7), ("000000", 0), ("065075", 123456)]
ABLESETAG = [("060030", 15), ("070015", 2), ("071001", 3), ("071501", 4)]
MAXIMA = [12, 30, 100, 250]
MINIMA = [0, 1, 2, 3]
# newest first, as the telegram lists them
tage = [
    ("100324", "000000077", ABLESETAG, MAXIMA),
    ("090324", "000000005", ALLTAG, MAXIMA),
    ("080324", "000001000", ALLTAG, MAXIMA),
    ("070324", "000000999", ALLTAG, MAXIMA),
    ("060324", "000000000", ALLTAG, MAXIMA),
    ("050324", "-00000042", ALLTAG, [20000, 30, 100, 250]),
    ("040324", "001234567", ALLTAG, MAXIMA),
    ("030324", "000000850", ALLTAG, MAXIMA),
]
zeilen = [kopf]
for nummer, (ttmmjj, menge, fenster, maxima) in enumerate(tage, start=2):
    zeilen.append(K.k16_zeile(ttmmjj, menge, fenster, maxima, MINIMA, nummer))
# The line behind the last day: its first field is the channel.
zeilen.append(K.zeile(K.feld("K85", " 0002    ") + K.feld("K03", "000004711"), 0))
K.schreiben(hier, "eingabe/telegramm.txt", K.telegramm(zeilen))

job = {"quelle": "telegramm.txt", "ueberschrift": "Nord", "variante": "1"}
K.schreiben_utf8(hier, "auftraege", K.auftraege([
    ("AuswertungInfo", job),
    ("AuswertungLast", dict(job, ziel="last.txt")),
]))

TAGKOPF = " Tagesmenge     Max/1'     Max/5'    Max/15'    Max/60'"
MINKOPF = b(29) + "Min/1'     Min/5'    Min/15'    Min/60'"


def kopfzeilen(seite):
    return ["Sondermesswerte \"Wasser\"              Tarifgerät Nummer WW2024NORD01  ",
            "Daten aus Datei telegramm.txt",
            "Zeitraum: 03.03.2024 - 10.03.2024" + b(27) + "Seite: %d" % seite,
            "Mengenangaben in [m3n] ; Max/Min-Werte in [m3n/h] umgerechnet",
            K.STRICH,
            ""]


def zellen(vorne, *werte):
    return b(vorne) + b(2).join(werte)


# Maxima 12x60, 30x12, 100x4, 250; minima 0, 1x12, 2x4, 3.
MAXZELLEN = ("      720", "      360", "      400", "      250")
MINZEILE = zellen(26, "        0", "       12", "        8", "        3")
# 22:50 and 90 minutes end at 24:20; 06:50 and 75 minutes at 08:05; 123456 gets its point.
FENSTER_ALLTAG = [b(9) + "F1: 06:00-06:30         15" + b(7) + "F2: 22:50-24:20          7",
                  b(9) + "F3: " + b(22) + b(7) + "F4: 06:50-08:05    123.456"]


def tag(kopftext, menge, maxzellen=MAXZELLEN, fenster=FENSTER_ALLTAG):
    return [kopftext + TAGKOPF, b(13) + menge + b(2) + b(2).join(maxzellen), MINKOPF, MINZEILE] + fenster + [K.STRICH]


seite1 = kopfzeilen(1)
seite1 += tag("So 03.03.2024", "        850")
seite1 += tag("Mo 04.03.2024", "   1234.567")
# a negative quantity keeps its form; 20000 x 60 gets one point
seite1 += tag("Di 05.03.2024", "        -42", (" 1200.000",) + MAXZELLEN[1:])
seite1 += tag("Mi 06.03.2024", "          0")
seite1 += tag("Do 07.03.2024", "        999")
seite1 += tag("Fr 08.03.2024", "      1.000")
seite1 += tag("Sa 09.03.2024", "          5")
# The read-out day, 07:15: windows ending 06:30, 07:15 and 07:11 have ended, the one
# ending 07:16 has not.
seite2 = kopfzeilen(2)
seite2 += tag("So 10.03.2024", "         77", fenster=[
    b(9) + "F1: 06:00-06:30         15" + b(7) + "F2: 07:00-07:15          2",
    b(9) + "F3: 07:10-07:11          3" + b(7) + "F4: " + b(22)])
K.schreiben(hier, "erwartet/last.txt", K.druck([seite1, seite2]))

# The channel comes from the line behind the block: K1 and channel 1.
status = "telegramm.txt|%s||0|0|1||K1|0||Nord|1|"
K.zeilen_utf8(hier, "erwartet/status", [status % "", status % "last.txt"])
