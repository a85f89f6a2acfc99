#!/usr/bin/env python3
# AswMonat and AswLast on a logbook telegram of 52 entries over three gas days: the logbook
# printout, calibration-relevant by the channel name "E-Logbuch" of the configuration, newest
# entry first, 49 rows on page 1 and three on page 2, whose header names the same bis date.
# A third job's heading holds CR LF: the take-over makes it "Logbuch, Nord".
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_druck as D  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
MELDUNG = {12: "ESA ", 13: "ESZ ", 33: "BAT ", 40: "SETV"}

E = []  # (local time, letter, Onr, Nr, sub-code, MwOnr, text), oldest first
t = datetime.datetime(2024, 3, 4, 7, 0)
for i in range(52):
    nr = [12, 13, 33, 40][i % 4]
    E.append((t.strftime("%y-%m-%d %H:%M:%S"), "A", i + 1, nr, 2 if nr == 40 else 0, None if i % 3 else 100 + i,
              "Meldung %d" % (i + 1)))
    t += datetime.timedelta(hours=1, minutes=7)

lb = A.logbuch("9.(", E)
A.schreiben(hier, "eingabe/logbuch.txt", A.logger(bloecke=[lb]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("9.(", "E-Logbuch", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswMonat", dict(quelle="logbuch.txt", ziel="monat.txt", ueberschrift="Logbuch Nord")),
    ("AswLast", dict(quelle="logbuch.txt", ziel="last.txt", ueberschrift="Logbuch Nord")),
    ("AswMonat", dict(quelle="logbuch.txt", ziel="zeilenende.txt", ueberschrift="Logbuch\\r\\nNord")),
]))
A.zeilen_utf8(hier, "erwartet/status", [
    "logbuch.txt|monat.txt||0|1|0|9.(|E-Logbuch|0||Logbuch Nord|0|",
    "logbuch.txt|last.txt||0|1|0|9.(|E-Logbuch|0||Logbuch Nord|0|",
    "logbuch.txt|zeilenende.txt||0|1|0|9.(|E-Logbuch|0||Logbuch, Nord|0|",
])


def reihe(lokal, b, onr, nr, u, mw, text):
    z = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S")
    r = z.strftime("%d.%m.%y ") + z.strftime("%H:%M:%S") + " MEZ  " + " %s%04d  " % (b, onr)
    r += "  -   " if mw is None else "%05d " % mw
    r += ("%3d-%X " % (nr, u)) if u else ("%3d   " % nr)
    return r + MELDUNG[nr] + " " + text


def gastag(lokal):
    z = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S")
    if z.hour < 6 or (z.hour == 6 and z.minute == 0 and z.second == 0):
        z -= datetime.timedelta(days=1)
    return z.strftime("%y-%m-%d")


g = D.Geraet("Station Nord", "", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", 6, [],
             "Logbuch Nord", kanname="E-Logbuch")
bis = gastag(E[-1][0])
seiten = D.logbuchdruck(g, bis, [reihe(*e) for e in reversed(E)])

# ---- spelled out by hand ----
assert bis == "24-03-06"
assert seiten[2] == "Eichpflichtiges Logbuch (E-Logbuch) bis 06.03.24"
assert seiten[4] == "Gerätecode:         Station Nord" + " " * 20 + "Gerätetyp:   NP7"
# 51 steps of 1:07 after 04.03. 07:00; every third entry has an MwOnr, SETV a sub-code
assert seiten[10] == "06.03.24 15:57:00 MEZ   A0052  00151  40-2 SETV Meldung 52"
assert seiten[11] == "06.03.24 14:50:00 MEZ   A0051    -    33   BAT  Meldung 51"
assert seiten[58] == "04.03.24 10:21:00 MEZ   A0004  00103  40-2 SETV Meldung 4"
assert seiten[60] == " " * 60 + "Seite: 1"
assert seiten[61] == "\f" + " " * 28 + "Logbuch Nord"
assert seiten[63] == "Eichpflichtiges Logbuch (E-Logbuch) bis 06.03.24"
assert seiten[73] == "04.03.24 07:00:00 MEZ   A0001  00100  12   ESA  Meldung 1"
assert seiten[-1] == " " * 60 + "Seite: 2" and len(seiten) == 76

A.schreiben(hier, "erwartet/monat.txt", D.druck(seiten))
A.schreiben(hier, "erwartet/last.txt", D.druck(seiten))

g2 = D.Geraet("Station Nord", "", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", 6, [],
              "Logbuch, Nord", kanname="E-Logbuch")
seiten2 = D.logbuchdruck(g2, bis, [reihe(*e) for e in reversed(E)])
# the heading is centred as any other; the rest of the pages stay as they were
assert seiten2[0] == " " * 27 + "Logbuch, Nord"  # (68 - 13) / 2
assert seiten2[1:61] == seiten[1:61] and seiten2[62:] == seiten[62:]
A.schreiben(hier, "erwartet/zeilenende.txt", D.druck(seiten2))
