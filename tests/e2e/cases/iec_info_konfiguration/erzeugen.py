#!/usr/bin/env python3
# AuswertungInfo with a device configuration: the data blocks of the section that the
# telegram holds come back in the status text with their channel names, whatever the
# variant; a list brought by the job stays in front; a device type without a section
# finds no block. The configuration mixes CR LF and LF lines, carries a line longer
# than 127 characters and ends with a Ctrl-Z, behind which nothing counts.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = ("Geraetekonfiguration " + "=" * 140 + "\r\n" +
          "G,QEB,3\r\n" + "K1,1,P.01(,Betriebsvolumen,3\r\n" +
          "G,DLX,1\r\n" + "K1,1,P.01(,Volumen,1\n" + "K2,1,P.02(,Druck,1\r\n" + "K3,1,P.03(,Temperatur,1\r\n" +
          "K4,1,P.04(,Durchfluss\r\n" +
          "G,EK2,2\r\n" + "K1,1,P.01(,Menge,2\r\n" +
          # An entry without a name field: its code runs into the line end and finds no block.
          "G,NLX,4\r\n" + "K1,1,P.01(\r\n" + "K2,1,P.02(,Druck,4\r\n" +
          "\x1a" + "G,XYZ,9\r\nK1,1,P.01(,Hinter Strg-Z,9\r\n")


def telegramm(typ, bloecke, ende="!" + I.CRLF):
    z = ["/?!", "/QJX5" + typ + "_V2.10", "0.0.(Station 12)", "28.(10:20:30)", "29.(24-03-15)", "94.(6)",
         "7.8.1(  1234.5*m3)"]
    for code in bloecke:
        z += I.block(code, "1", "m3", 24, [("24-03-15", I.werte(0, 24))])
    return I.text(z) + ende


I.schreiben(hier, "eingabe/zwei_bloecke.txt", telegramm("DLX", ["P.02(", "P.04(", "P.01("]))
I.schreiben(hier, "eingabe/ein_block.txt", telegramm("DLX", ["P.03("]))
I.schreiben(hier, "eingabe/ohne_abschnitt.txt", telegramm("XYZ", ["P.01("]))
I.schreiben(hier, "eingabe/ohne_namen.txt", telegramm("NLX", ["P.01(", "P.02("]))
# The lookup sees the last line without line feed, the reading does not.
I.schreiben(hier, "eingabe/letzte_zeile.txt", telegramm("NLX", ["P.01("], "P.02(1;bar;24;0;)"))
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

ALLE = ("P.01(;P.02(;P.04(", "Volumen;Druck;Durchfluss")
FAELLE = [
    ({"quelle": "zwei_bloecke.txt", "variante": "1"}, ALLE, ""),
    ({"quelle": "zwei_bloecke.txt", "variante": "2"}, ALLE, ""),
    ({"quelle": "zwei_bloecke.txt", "variante": "9"}, ALLE, ""),
    ({"quelle": "ein_block.txt", "variante": "1"}, ("P.03(", "Temperatur"), ""),
    ({"quelle": "ohne_abschnitt.txt", "variante": "1"}, ("", ""), "Quell-Datei unvollständig"),
    # The job's list stays in front: variant 1 chooses its block, which the telegram lacks.
    ({"quelle": "zwei_bloecke.txt", "kandatennr": "P.09(", "variante": "1"},
     ("P.09(;" + ALLE[0], ALLE[1]), "Quell-Datei unvollständig"),
    ({"quelle": "zwei_bloecke.txt", "kandatennr": "P.09(", "variante": "2"}, ("P.09(;" + ALLE[0], ALLE[1]), ""),
    ({"quelle": "ohne_namen.txt", "variante": "1"}, ("P.02(", "Druck"), ""),
    ({"quelle": "letzte_zeile.txt", "variante": "1"}, ("P.02(", "Druck"), "Quell-Datei unvollständig"),
]
jobs = [dict({"gername": "INF", "ueberschrift": "Info"}, **j) for j, _, _ in FAELLE]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungInfo", j) for j in jobs]))
I.zeilen_utf8(hier, "erwartet/status", [
    I.status(j, listen[0], listen[1], meldung)
    for j, (_, listen, meldung) in zip(jobs, FAELLE)])
