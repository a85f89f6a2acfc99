#!/usr/bin/env python3
# Writes the expected month printouts of the unit tests (Windows-1252, CR LF, form
# feed before every later page). Every line is spelled out here by hand; run it again
# after changing a line: python3 erzeugen.py
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "..", "..", "e2e"))
import erzeugen_basis as B  # noqa: E402

STRICH = B.STRICH


def schreiben(name, seiten):
    B.schreiben(HIER, name, B.druck(seiten))


# ---- zwei_monate.txt: 60-minute values, day change 0, four days over two months ----
def kopf_zwei_monate(titel):
    return [
        " " * 26 + "Testanlage Nord",
        "",
        "Gerätecode: Station 4711  " + " " * (42 - len(titel)) + titel,
        STRICH,
        "Messung:       Volumen in m3     " + "  Gerätetyp:  MRG     FabNr:  12345",
        "Meßperiode MP: 60 Min              PC-Zeit Datenabruf: 10:20:30 MESZ",
        "Tageswechsel:   0 Uhr              Gerätezeit vor Ort: 10:15:00 MESZ",
        "Zeitzone: MESZ ab 29.03.2015",
        STRICH,
    ]


BATTERIE_ZWEI = [STRICH, "Batterie- Restkapazität: 85 %      Vorauss. Wechseldatum: 30.06.2019"]

maerz = kopf_zwei_monate("Monatsausdruck vom März 2015") + [
    "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
    "",
    #         1         2         3         4         5         6
    #1234567890123456789012345678901234567890123456789012345678901234567
    "Mo 30             27,2 &           5,0 08:00             0,2 03:00  ",
    "Di 31             54,1 *          10,0 18:00 +           0,1 05:00 -",
    STRICH,
    "Monatsauswertung 03.2015",
    "Summe Mo - Fr                 81,3 m3  ",
    "Summe Sa - So                  0,0 m3  ",
    "Monatssumme                   81,3 m3  ",
    "Anfangszählerstand       ",
    "Endzählerstand              1200,3 m3    am 01.04.2015 00:00 MESZ",
    STRICH,
    "Qmax/d (*)                    54,1 m3    Di 31.03.2015",
    "Qmin/d (&)                    27,2 m3    Mo 30.03.2015 ",
    "Qmax/MP (+)                   10,0 m3    Di 31.03.2015 18:00 MESZ",
    "Qmin/MP (-)                    0,1 m3    Di 31.03.2015 05:00 MESZ",
] + BATTERIE_ZWEI

april = kopf_zwei_monate("Monatsausdruck vom April 2015") + [
    "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
    "",
    "Mi 01             11,7 *           0,7 12:00             0,0 01:00 -",
    "(Do 02)            3,6 &           0,9 04:00 +           0,3 01:00  ",
    STRICH,
    "Monatsauswertung 04.2015",
    "Summe Mo - Fr                 15,3 m3  ",
    "Summe Sa - So                  0,0 m3  ",
    "Monatssumme                   15,3 m3  ",
    "Anfangszählerstand          1200,3 m3    am 01.04.2015 00:00 MESZ",
    "Aktueller Zählerstand       1234,5 m3    am 02.04.2015 10:15 MESZ",
    STRICH,
    "Qmax/d (*)                    11,7 m3    Mi 01.04.2015",
    "Qmin/d (&)                     3,6 m3    Do 02.04.2015 ",
    "Qmax/MP (+)                    0,9 m3    Do 02.04.2015 04:00 MESZ",
    "Qmin/MP (-)                    0,0 m3    Mi 01.04.2015 01:00 MESZ",
] + BATTERIE_ZWEI

schreiben("zwei_monate.txt", [maerz, april])

# ---- mittelwert.txt: pressure, one value a day, no heading text, no zone table ----
mittel = [
    " " * 34,
    "",
    "Gerätecode: DRUCK-07      " + " " * 14 + "Monatsausdruck vom Juni 2015",
    STRICH,
    "Messung:        in bar " + " " * 10 + "  Gerätetyp:          XYZ",
    "Meßperiode MP: 24 Std              PC-Zeit Datenabruf:          MEZ",
    "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 09:00:00 MEZ",
    STRICH,
    "Datum        Tagesmittel",
    "",
    #         1         2         3         4         5
    #123456789012345678901234567890123456789012345678901
    "Fr 05                4                             ",
    "Sa 06                5                             ",
    "So 07                3 &                           ",
    "",
    "Mo 08                6 *                           ",
    STRICH,
    "Batterie- Restkapazität: ?? %      Vorauss. Wechseldatum: --.--.20--",
]
schreiben("mittelwert.txt", [mittel])
