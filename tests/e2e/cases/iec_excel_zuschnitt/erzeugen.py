#!/usr/bin/env python3
# Trimming of the newest days at the device time, after the move to gas days at 6
# o'clock: a device time in the first period of the gas day or before the day change,
# a newest day that is the day before the device date or older, a device time out of
# range, and a "PLV" device, which counts a time before the day change in its own day.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = ("G,DLX,1" + I.CRLF + "K1,1,P.01(,Volumen,1" + I.CRLF +
          "G,PLV,2" + I.CRLF + "K1,1,P.01(,Volumen,2" + I.CRLF)

DREI = ["24-03-13", "24-03-14", "24-03-15"]

# name: (device type, device date, device time, days, GerTypNr)
FAELLE = {
    "vor_tageswechsel": ("DLX", "24-03-15", "05:30:00", DREI, 0),
    "am_tageswechsel": ("DLX", "24-03-15", "06:00:00", DREI, 0),
    "erste_periode": ("DLX", "24-03-15", "06:45:10", DREI, 0),
    "vor_tageswechsel_kalendertage": ("DLX", "24-03-15", "05:30:00", DREI, 1),
    "neuester_ist_vortag": ("DLX", "24-03-15", "05:30:00", DREI[:2], 0),
    "neuester_ist_vortag_nachmittag": ("DLX", "24-03-15", "15:00:00", DREI[:2], 0),
    "neuester_ist_aelter": ("DLX", "24-03-16", "05:30:00", DREI[:2], 0),
    "zeit_ausserhalb": ("DLX", "24-03-15", "99:99:99", DREI, 0),
    "plv_vor_tageswechsel": ("PLV", "24-03-15", "05:30:00", DREI, 0),
    "plv_lange_vor_tageswechsel": ("PLV", "24-03-15", "04:00:00", DREI, 0),
    "plv_am_tageswechsel": ("PLV", "24-03-15", "06:30:00", DREI, 0),
}


def telegramm(typ, datum, zeit, tage):
    return I.text(["/QJX5" + typ + "_V2.10", "0.0.(Station 12)", "28.(" + zeit + ")", "29.(" + datum + ")",
                   "94.(6)", "7.8.1(  1234.5*m3)"] + I.block("P.01(", "0.1", "m3", 24, tage) + ["!"])


jobs = []
for name, (typ, datum, zeit, tage, gertypnr) in FAELLE.items():
    mit_werten = [(d, I.werte(100 * (i + 1), 24)) for i, d in enumerate(tage)]
    I.schreiben(hier, "eingabe/" + name + ".txt", telegramm(typ, datum, zeit, mit_werten))
    job = {"quelle": name + ".txt", "ziel": name + "_tabelle.txt", "gertypnr": str(gertypnr), "kannr": "1",
           "variante": "1"}
    jobs.append(job)
    ausgewertet = I.auswerten(mit_werten, gertypnr, datum, zeit, 6, 24, typ)
    kopf = {"name": "Station 12", "typ": typ, "messung": "Volumen", "kannr": 1, "einheit": "m3",
            "faktor": "0.1", "mp": 24, "tgw": 6, "battkap": "?? % ", "battwechsel": "--------",
            "tage": ausgewertet}
    I.schreiben(hier, "erwartet/" + job["ziel"], I.tabelle(kopf))

I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungExcel", j) for j in jobs]))
I.zeilen_utf8(hier, "erwartet/status", [I.status(j, "P.01(", "Volumen") for j in jobs])
