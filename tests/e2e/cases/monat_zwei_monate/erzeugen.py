#!/usr/bin/env python3
# Month printout of a complete small read-out: ten days of 60-minute values over the
# change from March to April, summer time from 31.03. on, a billing reading without a
# time stamp of its own, the current reading, and a last day cut at the device time.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_monat as M  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))


def tag(v, hoch, tief):
    """24 values v, with `hoch` in period 8 and `tief` in period 3."""
    w = [v] * 24
    w[7] = hoch
    w[2] = tief
    return w


letzter = tag(10, 90, 1)
letzter[10:] = [0] * 14  # periods 11..24 had not ended at the read-out

tage = [
    ("24-03-24", tag(10, 50, 2)),
    ("24-03-25", tag(12, 40, 1)),
    ("24-03-26", tag(10, 50, 2)),
    ("24-03-27", tag(20, 100, 5)),
    ("24-03-28", tag(15, 60, 3)),
    ("24-03-29", tag(15, 60, 3)),
    ("24-03-30", tag(8, 30, 1)),
    ("24-03-31", tag(8, 30, 0)),
    ("24-04-01", tag(10, 70, 4)),
    ("24-04-02", letzter),
]
kopf = [
    "/QJX5MRG V1.2345",
    "0.0.(Station 4711)",
    "0.2.(12345;V1)",
    "28.(10:15:00)",
    "29.(24-04-02)",
    "27.(001;0;24-03-31;0)",
    "34.(85 %;29-06-30)",
    "94.(0)",
    "180(1234.5*m3)",
    "1C001(24-04-01 00:00)",
    "18001(1200.3)",
]
M.schreiben(hier, "eingabe/telegramm.txt", M.telegramm(kopf, "P.01(0.1;m3;24;10;)", tage))
M.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", M.KONFIGURATION)
M.schreiben_utf8(hier, "auftraege", M.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "monat.txt", "gertypnr": "1",
                         "ueberschrift": "Gaszähler Nord", "variante": "1"}),
]))
M.schreiben_utf8(hier, "erwartet/status",
                 "telegramm.txt|monat.txt||0|1|0|P.01(|Volumen|0||Gaszähler Nord|1|\n")


def kopf_seite(titel):
    return [
        " " * 27 + "Gaszähler Nord",
        "",
        "Gerätecode: Station 4711  " + " " * (42 - len(titel)) + titel,
        M.STRICH,
        "Messung:       Volumen in m3     " + "  Gerätetyp:  MRG     FabNr:  12345",
        "Meßperiode MP: 60 Min              PC-Zeit Datenabruf: 10:20:30 MEZ",
        "Tageswechsel:   0 Uhr              Gerätezeit vor Ort: 10:15:00 MESZ",
        "Zeitzone: MESZ ab 31.03.2024",
        M.STRICH,
        "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
        "",
    ]


BATTERIE = [M.STRICH, "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2029"]
L5 = "     "  # the five blanks in front of the maximum and the minimum columns

maerz = kopf_seite("Monatsausdruck vom März 2024") + [
    "So 24      " + "       27,2" + "  " + L5 + "      5,0" + " 08:00" + "  " + L5 + "      0,2" + " 03:00" + "  ",
    "",
    "Mo 25      " + "       30,5" + "  " + L5 + "      4,0" + " 08:00" + "  " + L5 + "      0,1" + " 03:00" + "  ",
    "Di 26      " + "       27,2" + "  " + L5 + "      5,0" + " 08:00" + "  " + L5 + "      0,2" + " 03:00" + "  ",
    "Mi 27      " + "       54,5" + " *" + L5 + "     10,0" + " 08:00" + " +" + L5 + "      0,5" + " 03:00" + "  ",
    "Do 28      " + "       39,3" + "  " + L5 + "      6,0" + " 08:00" + "  " + L5 + "      0,3" + " 03:00" + "  ",
    "Fr 29      " + "       39,3" + "  " + L5 + "      6,0" + " 08:00" + "  " + L5 + "      0,3" + " 03:00" + "  ",
    "Sa 30      " + "       20,7" + "  " + L5 + "      3,0" + " 08:00" + "  " + L5 + "      0,1" + " 03:00" + "  ",
    "So 31      " + "       20,6" + " &" + L5 + "      3,0" + " 08:00" + "  " + L5 + "      0,0" + " 03:00" + " -",
    M.STRICH,
    "Monatsauswertung 03.2024",
    "Summe Mo - Fr          " + "      190,8" + " m3  ",
    "Summe Sa - So          " + "       68,5" + " m3  ",
    "Monatssumme            " + "      259,3" + " m3  ",
    "Anfangszählerstand       ",
    "Endzählerstand           " + "   1200,3 m3    am 31.03.2024 24:00 MESZ",
    M.STRICH,
    "Qmax/d (*)             " + "       54,5 m3    Mi 27.03.2024",
    "Qmin/d (&)             " + "       20,6 m3    So 31.03.2024 ",
    "Qmax/MP (+)            " + "       10,0 m3    Mi 27.03.2024 08:00 MEZ",
    "Qmin/MP (-)            " + "        0,0 m3    So 31.03.2024 03:00 MESZ",
] + BATTERIE

april = kopf_seite("Monatsausdruck vom April 2024") + [
    "Mo 01      " + "       29,4" + " *" + L5 + "      7,0" + " 08:00" + "  " + L5 + "      0,4" + " 03:00" + "  ",
    "(Di 02)    " + "       17,1" + " &" + L5 + "      9,0" + " 08:00" + " +" + L5 + "      0,1" + " 03:00" + " -",
    M.STRICH,
    "Monatsauswertung 04.2024",
    "Summe Mo - Fr          " + "       46,5" + " m3  ",
    "Summe Sa - So          " + "        0,0" + " m3  ",
    "Monatssumme            " + "       46,5" + " m3  ",
    "Anfangszählerstand       " + "   1200,3 m3    am 31.03.2024 24:00 MESZ",
    "Aktueller Zählerstand    " + "   1234,5 m3    am 02.04.2024 10:15 MESZ",
    M.STRICH,
    "Qmax/d (*)             " + "       29,4 m3    Mo 01.04.2024",
    "Qmin/d (&)             " + "       17,1 m3    Di 02.04.2024 ",
    "Qmax/MP (+)            " + "        9,0 m3    Di 02.04.2024 08:00 MESZ",
    "Qmin/MP (-)            " + "        0,1 m3    Di 02.04.2024 03:00 MESZ",
] + BATTERIE

M.schreiben(hier, "erwartet/monat.txt", M.druck([maerz, april]))
