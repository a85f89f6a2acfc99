#!/usr/bin/env python3
# AswMonat on logbook telegrams of an NP7 of device type 3 with the firmware whose stamps are
# one day late: the stamps from 29.02.2012 to the end of 2019 are shown a day earlier, and the
# note "Datumstempel wurde wegen FW-Fehler ..." follows the footer of every page whose page
# date (bis for page 1, then the gas day of the entry that opened the page) lies on or after
# 29.02.2012: page 1 only when page 2 starts on 27.02.2012, both pages when it starts on the
# 29th; firmware 7.59 gives neither. The channel name "Logbuch" is not calibration-relevant.
# A logbook without entries gives no printout and the printout's own wording.
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_druck as D  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6
MELDUNG = {12: "ESA ", 13: "ESZ ", 33: "BAT ", 40: "SETV"}


def eintraege(alt, neu_ab):
    """Three entries an hour apart from `alt` on, then 49 from `neu_ab` on, 1:07 apart (local
    times as the device sends them, zone +01), oldest first."""
    zeiten = [alt + datetime.timedelta(hours=i) for i in range(3)]
    zeiten += [neu_ab + datetime.timedelta(hours=i, minutes=7 * i) for i in range(49)]
    e = []
    for i, t in enumerate(zeiten):
        nr = [12, 13, 33, 40][i % 4]
        e.append((t.strftime("%y-%m-%d %H:%M:%S"), "A", i + 1, nr, 2 if nr == 40 else 0,
                  None if i % 3 else 200 + i, "Ereignis %d" % (i + 1)))
    return e


def korrigiert(lokal, fw):
    """The local time the reading leaves: with the date fix a UTC stamp dated from 29.02.2012
    to the end of 2019 moves back one day."""
    t = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S")
    utc = (t - datetime.timedelta(hours=1)).strftime("%y%m%d")
    if fw and utc[0] == "1" and utc >= "120229":
        t -= datetime.timedelta(days=1)
    return t


def gastag(t):
    if t.hour < TGW or (t.hour == TGW and t.minute == 0 and t.second == 0):
        t -= datetime.timedelta(days=1)
    return t.strftime("%y-%m-%d")


def reihe(t, b, onr, nr, u, mw, text):
    r = t.strftime("%d.%m.%y %H:%M:%S") + " MEZ  " + " %s%04d  " % (b, onr)
    r += "  -   " if mw is None else "%05d " % mw
    r += ("%3d-%X " % (nr, u)) if u else ("%3d   " % nr)
    return r + MELDUNG[nr] + " " + text


def erwartet(e, fw):
    g = D.Geraet("Station Nord", "", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", TGW, [],
                 "Logbuch Nord", kanname="Logbuch", gertypnr=3)
    neu_zuerst = list(reversed(e))
    zeiten = [korrigiert(x[0], fw) for x in neu_zuerst]
    bis = gastag(zeiten[0])
    return bis, D.logbuchtext(g, bis, [reihe(t, *x[1:]) for t, x in zip(zeiten, neu_zuerst)],
                              [gastag(t) for t in zeiten], fw)


FAELLE = [
    # name, firmware, oldest three entries, the 49 newer ones from
    ("seite_eins", "7.23", datetime.datetime(2012, 2, 27, 10), datetime.datetime(2012, 3, 2, 7)),
    ("beide_seiten", "7.23", datetime.datetime(2012, 3, 1, 10), datetime.datetime(2020, 1, 10, 7)),
    ("ohne_fix", "7.59", datetime.datetime(2012, 2, 27, 10), datetime.datetime(2012, 3, 2, 7)),
]

auftraege, status = [], []
for name, firmware, alt, neu_ab in FAELLE:
    e = eintraege(alt, neu_ab)
    kopf = dict(version=("123456", "x", firmware))
    A.schreiben(hier, "eingabe/%s.txt" % name, A.logger(kopf=kopf, bloecke=[A.logbuch("9.(", e)]))
    bis, text = erwartet(e, firmware == "7.23")
    A.schreiben(hier, "erwartet/%s.txt" % name, text)
    auftraege.append(("AswMonat", dict(quelle="%s.txt" % name, ziel="%s.txt" % name, ueberschrift="Logbuch Nord")))
    status.append("%s.txt|%s.txt||0|3|0|9.(|Logbuch|0||Logbuch Nord|0|" % (name, name))

    # ---- spelled out by hand ----
    seiten = text.split("\r\n")
    assert seiten[2] == "Nicht eichpflichtiges Logbuch (Logbuch) bis " + {
        "seite_eins": "03.03.12", "beide_seiten": "12.01.20", "ohne_fix": "04.03.12"}[name]
    if name == "seite_eins":
        assert seiten[10] == "03.03.12 12:36:00 MEZ   A0052  00251  40-2 SETV Ereignis 52"  # 04.03. 12:36 sent
        assert seiten[58] == "01.03.12 07:00:00 MEZ   A0004  00203  40-2 SETV Ereignis 4"
        assert seiten[61] == D.FW + "\f" + " " * 28 + "Logbuch Nord"
        assert seiten[71:] == ["27.02.12 12:00:00 MEZ   A0003    -    33   BAT  Ereignis 3",
                               "27.02.12 11:00:00 MEZ   A0002    -    13   ESZ  Ereignis 2",
                               "27.02.12 10:00:00 MEZ   A0001  00200  12   ESA  Ereignis 1", "",
                               " " * 60 + "Seite: 2", ""]
    if name == "beide_seiten":
        assert seiten[10] == "12.01.20 12:36:00 MEZ   A0052  00251  40-2 SETV Ereignis 52"  # 2020: as sent
        assert seiten[61] == D.FW + "\f" + " " * 28 + "Logbuch Nord"
        assert seiten[71] == "29.02.12 12:00:00 MEZ   A0003    -    33   BAT  Ereignis 3"  # 01.03. sent
        assert seiten[-1] == D.FW
    if name == "ohne_fix":
        assert seiten[10] == "04.03.12 12:36:00 MEZ   A0052  00251  40-2 SETV Ereignis 52"
        assert seiten[61] == "\f" + " " * 28 + "Logbuch Nord" and seiten[-1] == ""

A.schreiben(hier, "eingabe/leer.txt", A.logger(bloecke=[A.logbuch("9.(", [])]))
A.schreiben(hier, "erwartet/leer_druck.txt.fehlt", "")
auftraege.append(("AswLast", dict(quelle="leer.txt", ziel="leer_druck.txt", ueberschrift="Logbuch Nord")))
status.append("leer.txt|leer_druck.txt||0|3|0|9.(|Logbuch|1|Keine Einträge vorhanden|Logbuch Nord|0|")

A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 3, [A.eintrag("9.(", "Logbuch", 3)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege(auftraege))
A.zeilen_utf8(hier, "erwartet/status", status)
