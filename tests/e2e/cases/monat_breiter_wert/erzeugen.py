#!/usr/bin/env python3
# Month printout of values wider than their columns: a scale factor of 100000 makes the
# day total 12 digits and the largest period value 10 digits; they are written whole and
# the rest of the day line moves right. The current reading of 14 characters is kept
# whole too. A second job writes to a folder that does not exist.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_monat as M  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

werte = [0xFFFF] * 23 + [1]
kopf = [
    "/QJX5MRG V1.2345",
    "0.0.(Breit)",
    "28.(00:30:00)",
    "29.(24-08-16)",
    "94.(0)",
    "180(123456789012.5*m3)",
]
M.schreiben(hier, "eingabe/telegramm.txt", M.telegramm(kopf, "P.01(100000;m3;24;1;)", [("24-08-15", werte)]))
M.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", M.KONFIGURATION)
M.schreiben_utf8(hier, "auftraege", M.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "monat.txt", "gertypnr": "1"}),
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "fehlt/monat.txt", "gertypnr": "1"}),
]))
M.schreiben_utf8(hier, "erwartet/status",
                 "telegramm.txt|monat.txt||0|1|0|P.01(|Volumen|0|||0|\n"
                 "telegramm.txt|fehlt/monat.txt||0|1|0|P.01(|Volumen|1|Ziel-Datei kann nicht geöffnet werden||0|\n")
M.schreiben(hier, "erwartet/fehlt/monat.txt.fehlt", b"")

L5 = "     "
august = [
    " " * 34,
    "",
    "Gerätecode: Breit         " + " " * 12 + "Monatsausdruck vom August 2024",
    M.STRICH,
    "Messung:       Volumen in m3     " + "  Gerätetyp:          MRG",
    "Meßperiode MP: 60 Min              PC-Zeit Datenabruf: 10:20:30 MEZ",
    "Tageswechsel:   0 Uhr              Gerätezeit vor Ort: 00:30:00 MEZ",
    M.STRICH,
    "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
    "",
    # one day: both the largest and the smallest total ('&' wins), the largest and the
    # smallest period value
    "Do 15      " + "150730600000" + " &" + L5 + "6553500000" + " 01:00" + " +" + L5 + "  100.000" + " 24:00" + " -",
    M.STRICH,
    "Monatsauswertung 08.2024",
    "Summe Mo - Fr          " + "150730600000" + " m3  ",
    "Summe Sa - So          " + "          0" + " m3  ",
    "Monatssumme            " + "150730600000" + " m3  ",
    "Anfangszählerstand       ",
    "Aktueller Zählerstand    " + "123456789012,5 m3    am 16.08.2024 00:30 MEZ",
    M.STRICH,
    "Qmax/d (*)             " + "150730600000 m3    Do 15.08.2024",
    "Qmin/d (&)             " + "150730600000 m3    Do 15.08.2024 ",
    "Qmax/MP (+)            " + "6553500.000 m3    Do 15.08.2024 01:00 MEZ",
    "Qmin/MP (-)            " + "    100.000 m3    Do 15.08.2024 24:00 MEZ",
    M.STRICH,
    "Batterie- Restkapazität: ?? %      Vorauss. Wechseldatum: --.--.20--",
]
M.schreiben(hier, "erwartet/monat.txt", M.druck([august]))
