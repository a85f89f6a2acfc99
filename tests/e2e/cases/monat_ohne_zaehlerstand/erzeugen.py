#!/usr/bin/env python3
# Month printout of 15-minute energy values chosen by the job's variant (the second of
# two data blocks), from a telegram without a current reading: the month-change lines
# it carries do not count, and both reading lines of the summary stay empty.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_monat as M  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

konfiguration = "G,MRG,5" + M.CRLF + "K1,1,P.01(,Volumen,x,5" + M.CRLF + "K2,1,P.02(,Energie,x,5" + M.CRLF

volumen = [M.tageszeile(d, [1] * 24) for d in ("24-07-11", "24-07-10")]
energie1 = [100 + p for p in range(1, 97)]
energie2 = list(energie1)
energie2[49] = 2000  # period 50, ending 12:30
kopf = [
    "/QJX5MRG V1.2345",
    "0.0.(Übergabestation Süd 1)",
    "28.(00:30:00)",
    "29.(24-07-12)",
    "94.(0)",
    "1C001(24-07-01 00:00)",
    "18001(777.7)",
    "P.01(1;m3;24;2;)",
] + volumen
M.schreiben(hier, "eingabe/telegramm.txt",
            M.telegramm(kopf, "P.02(0.01;kWh;96;2;)", [("24-07-10", energie1), ("24-07-11", energie2)]))
M.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", konfiguration)
M.schreiben_utf8(hier, "auftraege", M.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "monat.txt", "gertypnr": "1",
                         "ueberschrift": "Messstelle Süd", "variante": "2"}),
]))
M.schreiben_utf8(hier, "erwartet/status",
                 "telegramm.txt|monat.txt||0|1|0|P.01(;P.02(|Volumen;Energie|0||Messstelle Süd|2|\n")

L5 = "     "
juli = [
    " " * 27 + "Messstelle Süd",
    "",
    "Gerätecode: Übergabestatio" + " " * 14 + "Monatsausdruck vom Juli 2024",
    M.STRICH,
    "Messung:       Energie in kWh    " + "  Gerätetyp:          MRG",
    "Meßperiode MP: 15 Min              PC-Zeit Datenabruf: 10:20:30 MEZ",
    "Tageswechsel:   0 Uhr              Gerätezeit vor Ort: 00:30:00 MEZ",
    M.STRICH,
    "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
    "",
    "Mi 10      " + "     142,56" + " &" + L5 + "     1,96" + " 24:00" + "  " + L5 + "     1,01" + " 00:15" + " -",
    "Do 11      " + "     161,06" + " *" + L5 + "    20,00" + " 12:30" + " +" + L5 + "     1,01" + " 00:15" + "  ",
    M.STRICH,
    "Monatsauswertung 07.2024",
    "Summe Mo - Fr          " + "     303,62" + " kWh ",
    "Summe Sa - So          " + "       0,00" + " kWh ",
    "Monatssumme            " + "     303,62" + " kWh ",
    "Anfangszählerstand       ",
    "Endzählerstand           ",
    M.STRICH,
    "Qmax/d (*)             " + "     161,06 kWh   Do 11.07.2024",
    "Qmin/d (&)             " + "     142,56 kWh   Mi 10.07.2024 ",
    "Qmax/MP (+)            " + "      20,00 kWh   Do 11.07.2024 12:30 MEZ",
    "Qmin/MP (-)            " + "       1,01 kWh   Mi 10.07.2024 00:15 MEZ",
    M.STRICH,
    "Batterie- Restkapazität: ?? %      Vorauss. Wechseldatum: --.--.20--",
]
M.schreiben(hier, "erwartet/monat.txt", M.druck([juli]))
