#!/usr/bin/env python3
# Writes the input files of the monat_ cases (IEC-form telegram, device configuration,
# jobs) and their expected printouts. The telegram is built from the raw values of the
# days; every expected printout line is spelled out by hand in the case's erzeugen.py.
import os

CRLF = "\r\n"
STRICH = "-" * 68
FF = "\x0c"

# One device type with one data block, so the printout names its channel.
KONFIGURATION = "G,MRG,5" + CRLF + "K1,1,P.01(,Volumen,x,5" + CRLF + "G,EK2,2" + CRLF


def tagzeile(datum, werte):
    """A day line: the date, then one 4-digit hex word per period, last period first."""
    return datum + "".join("%04X" % w for w in reversed(werte))


def telegramm(kopf, datenblock, tage, rest=()):
    """Header lines, the data-block head, the days (given oldest first, written newest
    first as the devices do), further lines and the closing '!'."""
    zeilen = ["/?!"] + list(kopf) + [datenblock] + [tagzeile(d, w) for d, w in reversed(tage)] + list(rest) + ["!"]
    return "".join(z + CRLF for z in zeilen)


def schreiben(hier, name, daten):
    pfad = os.path.join(hier, name)
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(daten if isinstance(daten, bytes) else daten.encode("cp1252"))


def schreiben_utf8(hier, name, text):
    pfad = os.path.join(hier, name)
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def auftraege(jobs):
    """The jobs file: one 'export=' line per job, then its fields."""
    text = ""
    for export, felder in jobs:
        text += "export=" + export + "\n"
        for k, v in felder.items():
            text += k + "=" + v + "\n"
    return text


def druck(seiten):
    """An expected printout: pages of lines, CR LF after every line, a form feed
    before every page after the first."""
    text = ""
    for i, zeilen in enumerate(seiten):
        if i > 0:
            text += FF
        text += "".join(z + CRLF for z in zeilen)
    return text.encode("cp1252")
