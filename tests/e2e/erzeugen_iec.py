#!/usr/bin/env python3
# Small IEC-form telegrams and what Vako_Dll makes of them: the days after the gas-day
# move and the trimming at the device time, and the spreadsheet table of the chosen block.
# Used by the erzeugen.py scripts of the iec_ cases.
import datetime
import os

CRLF = "\r\n"
STX = "\x02"

MESSPERIODE = {1: 1440, 24: 60, 48: 30, 96: 15, 240: 6}
MP_TEXT = {1: "24 Std", 24: "60 Min", 48: "30 Min", 96: "15 Min", 240: "06 Min"}


# ---------------------------------------------------------------- telegram text

def tageszeile(datum, werte):
    """A day line: the date, then one hex word per period from the last to the first."""
    return datum + "".join("%04X" % werte[p - 1] for p in range(len(werte), 0, -1))


def block(code, faktor, einheit, mp, tage):
    """Head line and day lines of a data block; tage = [(date, values)] oldest first."""
    z = ["%s%s;%s;%d;%d;)" % (code, faktor, einheit, mp, len(tage))]
    z += [tageszeile(d, w) for d, w in reversed(tage)]
    return z


def text(zeilen):
    return "".join(z + CRLF for z in zeilen)


def werte(basis, n):
    """Raw values basis + 1 .. basis + n: each period tells its day and number."""
    return [basis + p for p in range(1, n + 1)]


# ---------------------------------------------------------------- calendar

def _datum(d):
    return datetime.date(2000 + int(d[0:2]), int(d[3:5]), int(d[6:8]))


def _text(t):
    return "%02d-%02d-%02d" % (t.year % 100, t.month, t.day)


def voriger_tag(d):
    return _text(_datum(d) - datetime.timedelta(days=1))


def naechster_tag(d):
    return _text(_datum(d) + datetime.timedelta(days=1))


def datum_lang(d):
    return d[6:8] + "." + d[3:5] + "." + ("19" if d[0] == "9" else "20") + d[0:2]


def mp_index(zeit, tgw, p, typ):
    """(k, r): periods of the gas day completed at the time, and whether the time counts
    in the gas day that began the calendar day before."""
    hh, mm = int(zeit[0:2]), int(zeit[3:5])
    m = (hh - tgw) * 60 + mm
    r = 0
    if m < p and (typ != "PLV" or hh == tgw):
        m += 1440
        r = 1
    k = abs(m) // p * (1 if m >= 0 else -1)
    return k, r


def mp_zeit(i, tgw, p):
    m = i * p + tgw * 60
    if m > 1440:
        m -= 1440
    return "%02d:%02d" % (m // 60, m % 60)


# ---------------------------------------------------------------- the finished reading

class Tag:
    def __init__(self, datum, werte):
        self.datum = datum
        self.werte = list(werte)
        self.anzahl = len(werte)


def gastage(tage, tgw, mp):
    """The move to gas days: day D takes its own periods s+1..N and the periods 1..s of
    the next calendar day. A day without its next calendar day in the list keeps N - s
    values; the first s periods of the day behind a gap are dropped like the head's."""
    n = mp
    s = tgw * 60 // MESSPERIODE[mp]
    if tgw == 0 or not tage or not 0 < s < n:
        return tage
    alt = [list(t.werte) for t in tage]
    for i, t in enumerate(tage):
        folgt = i + 1 < len(tage) and tage[i + 1].datum == naechster_tag(t.datum)
        t.werte = alt[i][s:] + (alt[i + 1][:s] if folgt else alt[i][n - s:])
        if not folgt:
            t.anzahl -= s
    return tage


def zuschneiden(tage, geraetedatum, geraetezeit, tgw, mp, typ):
    """The trimming at the device time; counts are only ever lowered."""
    k, r = mp_index(geraetezeit, tgw, MESSPERIODE[mp], typ)
    letzter = tage[-1]
    if r == 0:
        if letzter.datum == geraetedatum:
            letzter.anzahl = min(letzter.anzahl, k)
        return tage
    p = voriger_tag(geraetedatum)
    if letzter.datum == geraetedatum:
        letzter.anzahl = min(letzter.anzahl, 0)
        for i, t in enumerate(tage):
            if t.datum == p:
                t.anzahl = min(t.anzahl, k)
                return tage[:i + 1]
    elif letzter.datum == p:
        letzter.anzahl = min(letzter.anzahl, k)
    return tage


def auswerten(tage, gertypnr, geraetedatum, geraetezeit, tgw, mp, typ):
    """tage = [(date, values)] oldest first, as read; the days as the evaluations see them."""
    liste = [Tag(d, w) for d, w in tage]
    if gertypnr == 0:
        liste = gastage(liste, tgw, mp)
    return zuschneiden(liste, geraetedatum, geraetezeit, tgw, mp, typ)


# ---------------------------------------------------------------- spreadsheet table

def komma(t):
    return t.replace(".", ",", 1)


def dezimalen(faktor):
    f = float(faktor)
    return 0 if f > 0.5 else (1 if f > 0.05 else 2)


def tabelle(k):
    """The table of one job. k: name, typ, messung, kannr, einheit, faktor, mp, tgw,
    battkap, battwechsel, tage (from auswerten); no month-change entry is chosen."""
    p = MESSPERIODE[k["mp"]]
    f = float(k["faktor"])
    dez = dezimalen(k["faktor"])
    z = ["Meßstelle\tGerät\tMessung\tKanal\tEinheit\tImpulswert\tMeßperiode\tTGW-Std\tAnzTage\t"
         "BattKap\tBattWechsel"]
    z.append("\t".join([(k["name"] + " " * 14)[:14], k["typ"], k["messung"][:11], str(k["kannr"]),
                        (k["einheit"] + "    ")[:4], komma("%9s" % k["faktor"]), MP_TEXT[k["mp"]],
                        str(k["tgw"]), str(len(k["tage"])), (k["battkap"] + "     ")[:5],
                        datum_lang(k["battwechsel"])]))
    z += ["Abschluß-Zähler", "Abschluß-Datum", "Abschluß-Zeit"]
    z.append("\t".join(["Datum\\Zeit"] + [mp_zeit(i, k["tgw"], p) for i in range(1, k["mp"] + 1)]))
    for t in k["tage"]:
        if t.anzahl < 2:
            continue
        felder = [datum_lang(t.datum)]
        for i in range(1, k["mp"] + 1):
            felder.append(komma("%5.*f" % (dez, t.werte[i - 1] * f)) if i <= t.anzahl else "     ")
        z.append("\t".join(felder))
    return text(z)


# ---------------------------------------------------------------- files

def schreiben(ordner, pfad, inhalt):
    """A file of the case in Windows-1252 (str) or as the bytes given."""
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    if isinstance(inhalt, str):
        inhalt = inhalt.encode("cp1252")
    with open(ziel, "wb") as f:
        f.write(inhalt)


def schreiben_utf8(ordner, pfad, text_):
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    with open(ziel, "w", encoding="utf-8", newline="\n") as f:
        f.write(text_)


def auftraege(jobs):
    """jobs: [(export, {key: value})] as the runner reads them."""
    z = []
    for export, felder in jobs:
        z.append("export=" + export)
        z += ["%s=%s" % (k, v) for k, v in felder.items()]
    return "\n".join(z) + "\n"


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
