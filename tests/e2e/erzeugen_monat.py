#!/usr/bin/env python3
# Writes the input files of the monat_ cases (IEC-form telegram, device configuration,
# jobs) and their expected printouts. The telegram is built from the raw values of the
# days; every expected printout line is spelled out by hand in the case's erzeugen.py.
from erzeugen_basis import (CRLF, STRICH, auftraege, druck, schreiben, schreiben_utf8, tageszeile,  # noqa: F401
                            telegramm)

# One device type with one data block, so the printout names its channel.
KONFIGURATION = "G,MRG,5" + CRLF + "K1,1,P.01(,Volumen,x,5" + CRLF + "G,EK2,2" + CRLF
