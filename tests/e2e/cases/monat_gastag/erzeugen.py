#!/usr/bin/env python3
# Month printout on gas days: day change at 6 o'clock with GerTypNr 0, so every day
# takes its periods from 06:00 to 06:00 of the next calendar day. The read-out ends on
# 01.06. at 10:30; the one gas day of June is only the tail of May and gets no page.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_monat as M  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Calendar day k (1..6) holds 10k + p in period p, so every moved value shows its origin.
daten = ["24-05-27", "24-05-28", "24-05-29", "24-05-30", "24-05-31", "24-06-01"]
tage = [(d, [10 * (k + 1) + p for p in range(1, 25)]) for k, d in enumerate(daten)]
kopf = [
    "/QJX5MRG V1.2345",
    "0.0.(Gastag 6 Uhr)",
    "28.(10:30:00)",
    "29.(24-06-01)",
    "34.(70 %;27-12-31)",
    "94.(6)",
    "180(5000*m3)",
    "1C001(24-06-01 06:00)",
    "18001(4900)",
]
M.schreiben(hier, "eingabe/telegramm.txt", M.telegramm(kopf, "P.01(1;m3;24;6;)", tage))
M.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", M.KONFIGURATION)
M.schreiben_utf8(hier, "auftraege", M.auftraege([
    ("AuswertungMonat", {"quelle": "telegramm.txt", "ziel": "monat.txt", "gertypnr": "0",
                         "ueberschrift": "Gastage", "variante": "1"}),
]))
M.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|monat.txt||0|0|0|P.01(|Volumen|0||Gastage|1|\n")

L5 = "     "
mai = [
    " " * 30 + "Gastage",
    "",
    "Gerätecode: Gastag 6 Uhr  " + " " * 15 + "Monatsausdruck vom Mai 2024",
    M.STRICH,
    "Messung:       Volumen in m3     " + "  Gerätetyp:          MRG",
    "Meßperiode MP: 60 Min              PC-Zeit Datenabruf: 10:20:30 MEZ",
    "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 10:30:00 MEZ",
    M.STRICH,
    "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP",
    "",
    # gas day k: 10k+7 .. 10k+24 from 07:00 to 24:00, then 10k+11 .. 10k+16 up to 06:00
    "Mo 27      " + "        600" + " &" + L5 + "       34" + " 24:00" + "  " + L5 + "       17" + " 07:00" + " -",
    "Di 28      " + "        840" + "  " + L5 + "       44" + " 24:00" + "  " + L5 + "       27" + " 07:00" + "  ",
    "Mi 29      " + "      1.080" + "  " + L5 + "       54" + " 24:00" + "  " + L5 + "       37" + " 07:00" + "  ",
    "Do 30      " + "      1.320" + "  " + L5 + "       64" + " 24:00" + "  " + L5 + "       47" + " 07:00" + "  ",
    "Fr 31      " + "      1.560" + " *" + L5 + "       74" + " 24:00" + " +" + L5 + "       57" + " 07:00" + "  ",
    M.STRICH,
    "Monatsauswertung 05.2024",
    "Summe Mo - Fr          " + "      5.400" + " m3  ",
    "Summe Sa - So          " + "          0" + " m3  ",
    "Monatssumme            " + "      5.400" + " m3  ",
    "Anfangszählerstand       ",
    "Endzählerstand           " + "     4900 m3    am 01.06.2024 06:00 MEZ",
    M.STRICH,
    "Qmax/d (*)             " + "      1.560 m3    Fr 31.05.2024",
    "Qmin/d (&)             " + "        600 m3    Mo 27.05.2024 ",
    "Qmax/MP (+)            " + "         74 m3    Fr 31.05.2024 24:00 MEZ",
    "Qmin/MP (-)            " + "         17 m3    Mo 27.05.2024 07:00 MEZ",
    M.STRICH,
    "Batterie- Restkapazität: 70 %      Vorauss. Wechseldatum: 31.12.2027",
]
M.schreiben(hier, "erwartet/monat.txt", M.druck([mai]))
