#!/usr/bin/env python3
# AuswertungInfo on telegrams that lack a required code (name, date, time, day-change
# hour, data block, identification), and on those that pass without one of the others:
# code 30. in place of date and time, no current reading.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = "G,DLX,1" + I.CRLF + "K1,1,P.01(,Volumen,1" + I.CRLF
KENNUNG = "/QJX5DLX_V2.10"
NAME, ZEIT, DATUM, TGW = "0.0.(Station 12)", "28.(10:20:30)", "29.(24-03-15)", "94.(6)"
ZST = "7.8.1(  1234.5*m3)"
VORM = ["7.8.1*01(1200.0;24-03-01 06:00)", "7.6.1*1(45.1;24-02-12 08:15)"]
BLOCK = I.block("P.01(", "1", "m3", 24, [("24-03-14", I.werte(0, 24)), ("24-03-15", I.werte(100, 24))])

U = "Quell-Datei unvollständig"
# name: (lines, bytes behind the last line, message, data blocks found)
FAELLE = {
    "vollstaendig": ([KENNUNG, NAME, ZEIT, DATUM, TGW, ZST] + VORM + BLOCK, "", "", "P.01("),
    "name_000": ([KENNUNG, "000(Station 12)", "200(10:20:30)", "201(24-03-15)", TGW] + BLOCK, "", "", "P.01("),
    "code_30": ([KENNUNG, NAME, "30.(24-03-15 10:20:30)", TGW, ZST] + BLOCK, "", "", "P.01("),
    "ohne_zaehlerstand": ([KENNUNG, NAME, ZEIT, DATUM, TGW] + VORM + BLOCK, "", "", "P.01("),
    "ohne_name": ([KENNUNG, ZEIT, DATUM, TGW, ZST] + BLOCK, "", U, "P.01("),
    "ohne_zeit": ([KENNUNG, NAME, DATUM, TGW, ZST] + BLOCK, "", U, "P.01("),
    "ohne_datum": ([KENNUNG, NAME, ZEIT, TGW, ZST] + BLOCK, "", U, "P.01("),
    "ohne_tageswechsel": ([KENNUNG, NAME, ZEIT, DATUM, ZST] + BLOCK, "", U, "P.01("),
    "ohne_datenblock": ([KENNUNG, NAME, ZEIT, DATUM, TGW, ZST], "", U, ""),
    "ohne_kennung": ([NAME, ZEIT, DATUM, TGW, ZST] + BLOCK, "", U, ""),
    "kennung_weiter_rechts": (["/?!\x06" + KENNUNG, NAME, ZEIT, DATUM, TGW] + BLOCK, "", "", "P.01("),
    # The last line without line feed is not read.
    "tageswechsel_ohne_zeilenende": ([KENNUNG, NAME, ZEIT, DATUM] + BLOCK, TGW, U, "P.01("),
    "abschluss_mit_etx": ([KENNUNG, NAME, ZEIT, DATUM, TGW] + BLOCK + ["!"], "\x03\x41", "", "P.01("),
    "leer": ([], "", U, ""),
}
for name, (zeilen, rest, _, _) in FAELLE.items():
    I.schreiben(hier, "eingabe/" + name + ".txt", I.text(zeilen) + rest)
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

jobs = [{"quelle": name + ".txt", "gertypnr": "0", "variante": "1"} for name in FAELLE]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungInfo", j) for j in jobs]))
I.zeilen_utf8(hier, "erwartet/status", [
    I.status(j, codes, "Volumen" if codes else "", m)
    for j, (_, _, m, codes) in zip(jobs, FAELLE.values())])
