#!/usr/bin/env python3
# Builds IEC-form telegrams of multi-channel loggers and the device configuration for them,
# line by line from their formats: identification line, header codes, channel descriptions,
# billing-period value lines, load-profile and logbook blocks; and the index entry of Vako_Asw.
# Used by the erzeugen.py scripts of the asw_ cases; extend it where a case needs more.
import datetime

import erzeugen_basis as B
from erzeugen_basis import (CRLF, INDEX_FUSS, INDEX_KOPF, STX, auftraege, schreiben,  # noqa: F401
                            schreiben_utf8, xml, zeilen_utf8)


# ---------------------------------------------------------------- time stamps

def stempel(lokal, zone=1):
    """The time stamp of the local time 'YY-MM-DD hh:mm:ss' in a zone of `zone` hours:
    YYMMDDhhmmss in UTC, then the zone as '+01'."""
    t = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S") - datetime.timedelta(hours=zone)
    return t.strftime("%y%m%d%H%M%S") + "%+03d" % zone


def lokal_ab(erster, minuten, anzahl):
    """`anzahl` local times 'YY-MM-DD hh:mm:ss' from `erster` on, `minuten` apart."""
    t = datetime.datetime.strptime(erster, "%y-%m-%d %H:%M:%S")
    return [(t + datetime.timedelta(minutes=minuten * i)).strftime("%y-%m-%d %H:%M:%S") for i in range(anzahl)]


# ---------------------------------------------------------------- device configuration

def eintrag(code, name, typnr=None, selektor="1", kennung="K1"):
    """An entry line of a section: data-block code, channel name, device type number."""
    felder = [kennung, selektor, code, name]
    if typnr is not None:
        felder += ["", str(typnr)]
    return ",".join(felder)


def konfiguration(abschnitte):
    """VAKO_GER.CFG: abschnitte = [(device type, type number, [entry lines])]."""
    z = []
    for typ, nr, eintraege in abschnitte:
        z.append("G,%s,%s" % (typ, nr))
        z += eintraege
    return B.crlf(z)


# ---------------------------------------------------------------- header lines

def kennungszeile(typ="NP7", rest="S12345601", baud="6"):
    """'/QJX', the baud character, then the identification: the type and the rest; with 12
    characters in all, the last two are the identification number."""
    return "/QJX" + baud + typ + rest


def klammer(code, *felder):
    return code + "(" + ";".join(felder) + ")"


def kopfzeilen(name=None, kunr=None, version=None, zltnr=None, asnr=None, zone=None, zeit=None,
               datum=None, datumzeit=None, batterie=None, tgw=None, fcode=None):
    """The single-value lines in the usual order; None leaves a line out. version is
    (fabrication number, second field, firmware), batterie (capacity, date), zone the digit."""
    z = []
    if name is not None:
        z.append(klammer("0.0.", name))
    if kunr is not None:
        z.append(klammer("0.1.", kunr))
    if version is not None:
        z.append(klammer("0.2.", *version))
    if zltnr is not None:
        z.append(klammer("0.4.", zltnr))
    if asnr is not None:
        z.append(klammer("7.1.", str(asnr)))
    if zone is not None:
        z.append(klammer("27.", "Z", str(zone)))
    if zeit is not None:
        z.append(klammer("28.", zeit))
    if datum is not None:
        z.append(klammer("29.", datum))
    if datumzeit is not None:
        z.append(klammer("30.", datumzeit))
    if batterie is not None:
        z.append(klammer("34.", *batterie))
    if tgw is not None:
        z.append(klammer("94.", str(tgw)))
    if fcode is not None:
        z.append(STX + "F(" + fcode + ")")
    return z


def kanalinfo(kanal, messpunkt, funktion, art, einheit, mp_maximum, mp_lastprofil):
    """A channel description, code 7.2.X with the channel digit (1 = channel 0)."""
    return klammer("7.2.%d" % kanal, messpunkt, str(funktion), str(art), einheit, str(mp_maximum),
                   str(mp_lastprofil))


def wertzeile(code, kanal, periode, *felder):
    """A billing-period value line: code 7.6., 7.7., 7.8., 7.9. or 7.24., the channel digit
    (None: none), the period (None: the current one, else '*' and its number), the fields."""
    z = code + ("" if kanal is None else str(kanal))
    z += "(" if periode is None else "*%d(" % periode
    return z + ";".join(felder) + ")"


# ---------------------------------------------------------------- data blocks

def lastprofilkopf(code, kanaele, mp_pro_tag, tgw, anzahl):
    """The head of a load-profile block: the code, then channels, periods per day,
    day-change hour and entry count, each closed by ';'."""
    return code + "".join("%s;" % f for f in (kanaele, mp_pro_tag, tgw, anzahl)) + ")"


def lastprofilzeile(stempel_, werte, statuswort=0, ziffer="0", onr=1):
    """An entry: stamp, status word, status digit, Onr, then per channel (status, value)."""
    z = "%s%04X%s%d" % (stempel_, statuswort, ziffer, onr)
    for status, wert in werte:
        z += ";%04X%s" % (status, wert)
    return z + ")"


def logbuchzeile(stempel_, buchstabe, onr, nr, unter, mwonr, text):
    """An entry of the new form: stamp, letter, Onr in four places, ';', the event number in
    two digits, the sub-code, ';', MwOnr (empty: none), ';', the text."""
    return "%s%s%4d;%02d%X;%s;%s)" % (stempel_, buchstabe, onr, nr, unter, "" if mwonr is None else mwonr, text)


def block(kopf, zeilen):
    """The head line, the entry and date lines (given as the device lists them: newest first), ')'."""
    return [kopf] + list(zeilen) + [")"]


def telegramm(*teile):
    """Request echo, the lines of every part in order, the closing '!'; each line ends CR LF."""
    zeilen = ["/?!"]
    for teil in teile:
        zeilen += [teil] if isinstance(teil, str) else list(teil)
    return B.crlf(zeilen + ["!"])


# ---------------------------------------------------------------- a whole read-out

def lastprofil(code, erster, minuten, werte, kanaele=2, mp_pro_tag=96, tgw=6, zone=1):
    """A load-profile block of entries `minuten` apart from the local time `erster` on;
    werte = one list of channel value texts per entry, oldest first (written newest first)."""
    zeiten = lokal_ab(erster, minuten, len(werte))
    zeilen = [lastprofilzeile(stempel(z, zone), [(0, w) for w in ws], onr=i + 1)
              for i, (z, ws) in enumerate(zip(zeiten, werte))]
    return block(lastprofilkopf(code, kanaele, mp_pro_tag, tgw, len(werte)), reversed(zeilen))


def logbuch(code, eintraege, zone=1):
    """A logbook block; eintraege = (local time, letter, Onr, Nr, sub-code, MwOnr, text),
    oldest first (written newest first)."""
    zeilen = [logbuchzeile(stempel(z, zone), b, onr, nr, u, mw, t) for z, b, onr, nr, u, mw, t in eintraege]
    return block(code + ")", reversed(zeilen))


def logger(typ="NP7", rest="S12345601", kopf=None, kanaele=None, werte=(), bloecke=()):
    """A read-out of a two-channel logger: identification, the header lines (kopfzeilen
    arguments, defaults below), channel descriptions, value lines, then the blocks."""
    k = dict(name="Station Nord", kunr="4711", version=("123456", "x", "7.23"), asnr=5, zone=0,
             zeit="12:30:15", datum="24-03-01", batterie=("87 %", "290630"), tgw=6, fcode="000")
    k.update(kopf or {})
    if kanaele is None:
        kanaele = [kanalinfo(1, "Mp1", 10, 1, "m3", 60, 15), kanalinfo(2, "Mp2", 11, 1, "m3", 60, 15)]
    return telegramm(kennungszeile(typ, rest), kopfzeilen(**k), kanaele, list(werte), *bloecke)


# ---------------------------------------------------------------- index entry

def indexeintrag(datei, geraetetyp="", firmware="", geraetename="", kanal="", datenblock="", von="", bis="",
                 datumzeit="", datum="", zeit="", fcode="", battkap="", battx=""):
    """The entry of Vako_Asw: datum and zeit in place of datumzeit only when there is no
    stamp and the device date has 8 characters."""
    elemente = [("geraetetyp", geraetetyp), ("firmware", firmware), ("geraetename", geraetename),
                ("kanal", kanal), ("datenblock", datenblock), ("von", von), ("bis", bis)]
    if datumzeit == "" and len(datum) == 8:
        elemente += [("datum", datum), ("zeit", zeit)]
    else:
        elemente.append(("datumzeit", datumzeit))
    elemente += [("fcode", fcode), ("battkap", battkap), ("battx", battx)]
    z = ['<telegramm datei="' + xml(datei, True) + '">']
    z += ["\t<%s>%s</%s>" % (n, xml(w), n) for n, w in elemente]
    z.append("</telegramm>")
    return B.crlf(z)
