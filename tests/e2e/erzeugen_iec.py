#!/usr/bin/env python3
# Small IEC-form telegrams and what Vako_Dll makes of them: the days after the gas-day
# move and the trimming at the device time, and the spreadsheet table of the chosen block.
# Used by the erzeugen.py scripts of the iec_ cases.
import erzeugen_basis as B
from erzeugen_basis import (CRLF, STX, auftraege, auswerten, block, schreiben,  # noqa: F401
                            schreiben_utf8, tageszeile, werte, zeilen_utf8)

text = B.crlf


def tabelle(k):
    """The table of one job. k: name, typ, messung, kannr, einheit, faktor, mp, tgw,
    battkap, battwechsel, tage (from auswerten); no month-change entry is chosen."""
    return B.tabelle(**k)


FELDER = ["quelle", "ziel", "gername", "eos1", "gertypnr", "kannr", "kandatennr", "kanname",
          "fehler", "fehlertext", "ueberschrift", "variante"]


def status(job, kandatennr="", kanname="", fehlertext=""):
    """The status text of a text export: the job's fields with the reading's lists and result."""
    w = dict(job)
    w.update(kandatennr=kandatennr, kanname=kanname, fehler="1" if fehlertext else "0",
             fehlertext=fehlertext, eos1="0")
    for zahl in ("gertypnr", "kannr", "variante"):
        w[zahl] = str(int(w.get(zahl, "0") or "0"))
    return "".join(w.get(f, "") + "|" for f in FELDER)
