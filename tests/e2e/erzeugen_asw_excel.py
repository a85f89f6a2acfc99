#!/usr/bin/env python3
# The expected spreadsheet tables of Vako_Asw, row by row from their formats: the
# measuring-point head, the month table, the load-profile rows with their consumption cells
# and the logbook rows. Used by the erzeugen.py scripts of the asw_excel_ cases.
import datetime
from decimal import ROUND_HALF_UP, Decimal

import erzeugen_asw as A

MONATE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
          "Oktober", "November", "Dezember"]
ZONEN = {0: "GMT ", 1: "MEZ ", 2: "MESZ"}

MONATSKOPF = ("\tName Messpunkt\tMessperiode (MP)\tStatus Monatsmenge\tMonatsmenge"
              "\tStatus errechnete Monatsmenge\terrechnete Monatsmenge\tMaßeinheit Monatsmenge"
              "\tStatus Maximum MP\tMaximum MP\tMaßeinheit Maximum MP\tDatum Maximum MP\tZeit Maximum MP"
              "\tStatus Tagesmaximum\tTagesmaximum\tDatum Tagesmaximum"
              "\tStatus ZST Ende ausgewerteter Monat\tZST Ende ausgewerteter Monat")


def zahl(stellen, wert):
    """'%9.*f' of a value, exact ties away from zero; the width is a minimum."""
    q = Decimal(wert).quantize(Decimal(1).scaleb(-stellen), rounding=ROUND_HALF_UP)
    return "%9s" % ("{:.%df}" % stellen).format(q)


def komma(text):
    """The first '.' of a value text made ','."""
    return text.replace(".", ",", 1)


def rechts(text, breite):
    return text.rjust(breite)[-breite:] if len(text) > breite else text.rjust(breite)


def links(text, breite):
    return text.ljust(breite)[:breite]


def datum_lang(lokal):
    """DD.MM.YYYY of a local time 'YY-MM-DD hh:mm:ss'."""
    t = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S")
    return t.strftime("%d.%m.%Y")


def gastag(lokal, tgw):
    """The gas day YY-MM-DD of a local time: before the day-change hour, or at it exactly,
    the day before."""
    t = datetime.datetime.strptime(lokal, "%y-%m-%d %H:%M:%S")
    if t.hour < tgw or (t.hour == tgw and t.minute == 0 and t.second == 0):
        t -= datetime.timedelta(days=1)
    return t.strftime("%y-%m-%d")


def monatsname(datum):
    """'Februar 2024' of a date YY-MM-DD."""
    return "%s 20%s" % (MONATE[int(datum[3:5]) - 1], datum[:2])


def kopf(geraetename, geraetetyp, firmware, fabnr, kunr, auslesung, tgw, monat=None):
    """The two head rows and the empty row; auslesung: the gas day YY-MM-DD of the read-out,
    monat: the month name of the evaluated month, or None."""
    z1 = ("Messstellenname:\t\t%s\t\t%s-V%s\t\tFab.-Nr.:\t%s\tAuslesung vom\t\t%s"
          % (geraetename, geraetetyp, firmware, fabnr, "%s.%s.20%s" % (auslesung[6:8], auslesung[3:5], auslesung[:2])))
    z2 = "Messstelle:\t\t%s\t\tTageswechselstunde:\t\t%02d\t\tausgewerteter Monat:\t\t%s" % (kunr, tgw, monat or "")
    return [z1, z2, ""]


def kanalzeile(nr, messpunkt, mp_maximum, einheit, menge=None, errechnet=None, maximum=None, tagesmaximum=None,
               zaehlerstand=None):
    """A channel row of the month table. menge, zaehlerstand: (status, value text);
    errechnet, tagesmaximum: (flags, sum text[, date DD.MM.YYYY]); maximum: (status, value text,
    unit, date DD.MM.YYYY, time hh:mm); einheit: the unit shown (the reading's when present)."""
    z = "Kanal %d\t%s\t%2d\t" % (nr, messpunkt, mp_maximum)
    z += "%d\t%s\t" % (menge[0], komma(menge[1])) if menge else "\t\t"
    z += "%d\t%s\t" % (errechnet[0], komma(errechnet[1])) if errechnet else "\t\t"
    z += einheit + "\t"
    z += "%d\t%s\t%s\t%s\t%s\t" % (maximum[0], komma(maximum[1]), maximum[2], maximum[3], maximum[4]) \
        if maximum else "\t\t\t\t\t"
    z += "%d\t%s\t%s\t" % (tagesmaximum[0], komma(tagesmaximum[1]), tagesmaximum[2]) if tagesmaximum else "\t\t\t"
    z += "%d\t%s" % (zaehlerstand[0], komma(zaehlerstand[1])) if zaehlerstand else "\t"
    return z


def monatstabelle(kanalzeilen):
    """Heading, the channel rows, an empty row for each missing channel, one more empty row."""
    return [MONATSKOPF] + list(kanalzeilen) + [""] * (4 - len(kanalzeilen)) + [""]


def lastkopf(kanaele):
    z = "Datum\tZeit\tZone\tOnr"
    for i in range(1, kanaele + 1):
        z += "\tStatus K%d\tLP K%d\tTagesbezug K%d" % (i, i, i)
    return [z, ""]


def lastzeile(lokal, zone, onr, kanaele):
    """A load-profile row; kanaele: per channel None (no consumption) or (flags, consumption
    text or '', day sum text or None)."""
    z = "%s\t%s\t%s\t%05d" % (datum_lang(lokal), lokal[9:14], ZONEN[zone], onr)
    for k in kanaele:
        if k is None:
            z += "\t\t\t"
        else:
            z += "\t%d\t%s\t%s" % (k[0], komma(k[1]), komma(k[2]) if k[2] else "")
    return z


LOGBUCHKOPF = ["Datum\tZeit\tZone\tOnr\tMwOnr\tNr\tK\tMeld\tMeldungstext", ""]


def logbuchzeile(lokal, zone, buchstabe, onr, nr, unter, mwonr, meldung, text):
    """A logbook row: the local time, letter and Onr, MwOnr (None: empty), Nr and sub-code,
    the 4-character message text of Nr and the entry's text."""
    z = "%s\t%s\t%s\t%s%04d\t" % (datum_lang(lokal), lokal[9:17], ZONEN[zone], buchstabe, onr)
    z += "\t" if mwonr is None else "%05d\t" % mwonr
    z += "%3d\t%X\t" % (nr, unter) if unter else "%3d\t\t" % nr
    return z + meldung + "\t" + text


def tabelle(zeilen):
    return A.B.crlf(zeilen)
