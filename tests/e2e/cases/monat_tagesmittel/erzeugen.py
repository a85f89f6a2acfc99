#!/usr/bin/env python3
# Month printout of daily pressure means (one value a day, unit bar): three months on
# three pages, a gap of days in February, a Monday inside a month, and no month summary
# since the values are means. The day lines carry six characters whose first two are
# skipped.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_monat as M  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

tage = [("24-01-30", 400), ("24-01-31", 410), ("24-02-01", 420), ("24-02-02", 390), ("24-02-03", 390),
        ("24-02-04", 450), ("24-02-05", 380), ("24-03-01", 500)]
zeilen = [
    "/?!",
    "/QJX5MRG V1.2345",
    "0.0.(Druckmessung 3)",
    "0.2.(V7;x)",
    "28.(09:00:00)",
    "29.(24-03-02)",
    "34.(60 %;26-01-15)",
    "94.(6)",
    "P.01(0.01;bar;1;8;)",
] + [d + "FF" + "%04X" % w for d, w in reversed(tage)] + ["!"]
M.schreiben(hier, "eingabe/telegramm.txt", "".join(z + M.CRLF for z in zeilen))
M.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            "G,MRG,5" + M.CRLF + "K1,1,P.01(,Druck,x,5" + M.CRLF)
M.schreiben_utf8(hier, "auftraege", M.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "druck.txt", "gertypnr": "1",
                         "ueberschrift": "Druckverlauf", "variante": "1"}),
]))
M.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|druck.txt||0|1|0|P.01(|Druck|0||Druckverlauf|1|\n")


def seite(titel, tageszeilen):
    return [
        " " * 28 + "Druckverlauf",
        "",
        "Gerätecode: Druckmessung 3" + " " * (42 - len(titel)) + titel,
        M.STRICH,
        # the version "V7" is padded to six and loses its blank sixth: "V7   ", printed with %6s
        "Messung:       Druck in bar " + " " * 5 + "  Gerätetyp:  MRG     FabNr:  V7   ",
        "Meßperiode MP: 24 Std              PC-Zeit Datenabruf: 10:20:30 MEZ",
        "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 09:00:00 MEZ",
        M.STRICH,
        "Datum        Tagesmittel",
        "",
    ] + tageszeilen + [M.STRICH, "Batterie- Restkapazität: 60 %      Vorauss. Wechseldatum: 15.01.2026"]


R = " " * 27  # a day line ends after column 50
januar = seite("Monatsausdruck vom Januar 2024", [
    "Di 30      " + "       4,00" + " &" + R,
    "Mi 31      " + "       4,10" + " *" + R,
])
februar = seite("Monatsausdruck vom Februar 2024", [
    "Do 01      " + "       4,20" + "  " + R,
    "Fr 02      " + "       3,90" + "  " + R,
    "Sa 03      " + "       3,90" + "  " + R,
    "So 04      " + "       4,50" + " *" + R,
    "",
    "Mo 05      " + "       3,80" + " &" + R,
])
maerz = seite("Monatsausdruck vom März 2024", [
    "Fr 01      " + "       5,00" + " &" + R,
])
M.schreiben(hier, "erwartet/druck.txt", M.druck([januar, februar, maerz]))
