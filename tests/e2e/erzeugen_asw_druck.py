#!/usr/bin/env python3
# The expected printouts of Vako_Asw, page by page from their layouts: page headers, channel
# and column headers, the load-profile grid of week blocks, the month rows with their marks and
# the month tail, the logbook pages. Used by the erzeugen.py scripts of the asw_last_,
# asw_monat_ and asw_logbuch_ cases; the readings come as (UTC time, zone, status, channels).
import datetime

import erzeugen_asw as A
import erzeugen_asw_excel as X

STRICH = "-" * 68
ZONEN = {0: "GMT ", 1: "MEZ ", 2: "MESZ"}
FUNKTION = ["---", "Imp", "Enc", "SYN", "RS", "Err", "---", "---", "---", "---", "Vn", "VnS", "Vb", "VbS",
            "E", "ES"]
ART = ["NE", "E", "Er"]
WOCHENTAG = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
VORKOMMNIS = "Besondere Vorkommnisse, bitte Logbuch beachten!"
FW = "Datumstempel wurde wegen FW-Fehler um 24h korrigiert."


# ---------------------------------------------------------------- readings

class Zeile:
    """One load-profile entry: UTC time, zone hours, status word, Onr, and per channel
    (value text as sent, channel status)."""

    def __init__(self, utc, zone, status, onr, kanaele):
        self.utc, self.zone, self.status, self.onr = utc, zone, status, onr
        self.kanaele = kanaele
        self.lokal = utc + datetime.timedelta(hours=zone)

    @property
    def art(self):
        return self.status & 0xFF

    def stempel(self):
        return self.utc.strftime("%y%m%d%H%M%S") + "%+03d" % self.zone

    def telegrammzeile(self):
        return A.lastprofilzeile(self.stempel(), [(s, w) for w, s in self.kanaele], statuswort=self.status,
                                 onr=self.onr)

    def wert(self, k):
        """The value as the reader keeps it: right-aligned in 9, without the suffix letter."""
        w = self.kanaele[k][0]
        return (w[:-1] if w and w[-1].isalpha() else w).rjust(9)

    def suffix(self, k):
        w = self.kanaele[k][0]
        return ord(w[-1]) - ord("a") + 1 if w and w[-1].isalpha() else 0

    def kstatus(self, k):
        return self.kanaele[k][1]


def gastag(z, tgw):
    return X.gastag(z.lokal.strftime("%y-%m-%d %H:%M:%S"), tgw)


def tage(zeilen, tgw):
    """The gas days of the lines, oldest first: [(date, [lines oldest first])]."""
    aus = []
    for z in zeilen:
        d = gastag(z, tgw)
        if not aus or aus[-1][0] != d:
            aus.append((d, []))
        aus[-1][1].append(z)
    return aus


def datum(d):
    return datetime.datetime.strptime(d, "%y-%m-%d")


def wochentag(d):
    return datum(d).isoweekday()


def zahl(stellen, wert, breite=9):
    return X.zahl(stellen, wert).strip().rjust(breite)


def stellen_von(text):
    return len(text) - text.rfind(".") - 1 if "." in text else 0


def differenz(a, b):
    return float(a) - float(b)


# ---------------------------------------------------------------- page parts

class Geraet:
    def __init__(self, name, zltnr, fabnr, typ, pczeit, geraetezeit, battkap, battx, tgw, kanaele,
                 ueberschrift, laengenwort=None, kanname="", gertypnr=0):
        self.name = name.rjust(20)
        self.zltnr = zltnr.ljust(33)[:33]
        self.fabnr, self.typ, self.pczeit, self.geraetezeit = fabnr.ljust(6)[:6], typ, pczeit, geraetezeit
        self.battkap, self.battx, self.tgw, self.kanaele = battkap.ljust(5)[:5], battx, tgw, kanaele
        self.ueberschrift = ueberschrift
        self.laengenwort = len(ueberschrift) if laengenwort is None else laengenwort
        self.kanname, self.gertypnr = kanname, gertypnr


def heading(g, seite):
    return [("\f" if seite > 1 else "") + " " * max(0, (68 - g.laengenwort) // 2) + g.ueberschrift, ""]


def zlt(g):
    return "ZLT Nummer: " + g.zltnr + " " * (40 - len(g.zltnr)) + "Fab.-Nr:  %6s" % g.fabnr


def geraetezeilen(g):
    return ["Gerätecode: " + g.name + " " * (40 - len(g.name)) + "Gerätetyp:  %4s" % g.typ, zlt(g),
            "PC-Zeit Datenabruf:  " + g.pczeit + "     Gerätezeit vor Ort:  " + g.geraetezeit]


def last_kopf(g, d, seite, c):
    k = g.kanaele[c]
    titel = "Lastprofil vom " + X.monatsname(d)
    mp = g.kanaele[0] if g.gertypnr == 3 else k
    return heading(g, seite) + [
        "Gerätecode: " + g.name + " " * (36 - len(titel)) + titel, zlt(g), STRICH,
        "Gerätetyp:        %4s      Kanal %d %10s         Einheit: %s" % (g.typ, c + 1, ART[k["art"]], k["einheit"]),
        "Messpunktnummer:            " + mp["messpunkt"].ljust(20), STRICH]


def last_kanalkopf(g, c):
    k = g.kanaele[c]
    zeilen = ["PC-Zeit Datenabruf:   " + g.pczeit, "Gerätezeit vor Ort:   " + g.geraetezeit]
    for label, wert in [("Kanalfunktion:", FUNKTION[k["funktion"]]),
                        ("MP Maximum:", "%2d min" % k["mpmax"] if k["mpmax"] else ""),
                        ("MP Lastprofil:", "%2d min" % k["mplp"]), ("Tageswechsel:", "%02d Uhr" % g.tgw)]:
        zeilen.append(label.ljust(22) + wert.ljust(12))
    return zeilen + [STRICH]


def last_spaltenkopf(d):
    montag = datum(d) - datetime.timedelta(days=wochentag(d) - 1)
    return " Zeit" + "".join("   %s %s." % (WOCHENTAG[i], (montag + datetime.timedelta(days=i)).strftime("%d"))
                             for i in range(7))


def fuss(seite, vorkommnis=False):
    return ["", (VORKOMMNIS + " " * 13 if vorkommnis else " " * 60) + "Seite:%2d" % seite]


def monat_kopf(g, d, seite):
    titel = "Monatsauswertung vom " + X.monatsname(d)
    z = heading(g, seite) + [" " * (68 - len(titel)) + titel] + geraetezeilen(g) + [STRICH]
    n = len(g.kanaele)
    kanalzeile = " " * 22 + "".join(("Kanal %d" % (i + 1)).ljust(12) for i in range(n))
    mps = [k["messpunkt"].ljust(20) for k in g.kanaele]
    z.append(kanalzeile)
    z.append("Messpunktnummer:".ljust(22) + "".join(m[:10].ljust(12) for m in mps))
    z.append(" " * 22 + "".join((m[10:20] if len(m) > 10 else "").ljust(12) for m in mps))
    z.append("Kanalfunktion:".ljust(22) + "".join(
        ("%s/%s/%s" % (FUNKTION[k["funktion"]], ART[k["art"]], k["einheit"])).ljust(12) for k in g.kanaele))
    z.append("MP: Max/LP/TW".ljust(22) + "".join(
        (("%02d" % k["mpmax"] if k["mpmax"] else "--") + "/%02d/%02d" % (k["mplp"], g.tgw)).ljust(12)
        for k in g.kanaele))
    z.append(STRICH)
    return z + ["Datum/Zeit/Status   Nr" + "".join("   Kanal %d  " % (i + 1) for i in range(n))]


# ---------------------------------------------------------------- load-profile printout

def lastprofil(g, zeilen):
    """The load-profile printout as a list of lines (CR LF between them)."""
    liste = tage(zeilen, g.tgw)
    aus = []
    zustand = {"seite": 1, "stellen": 0}
    for c in range(len(g.kanaele)):
        aus += _kanal(g, liste, c, zustand)
    return aus


def _kanal(g, liste, c, zs):
    mp = g.kanaele[c]["mplp"] or 60
    aus = []
    start = 0
    ref = None
    vorm = False
    if len(liste[0][1]) == 1 and len(liste) > 1 and liste[0][1][0].art == 1 and liste[0][1][0].status & 0x1000:
        ref = liste[0][1][0]
        start = 1
    aus += last_kopf(g, liste[start][0], zs["seite"], c) + last_kanalkopf(g, c) + [last_spaltenkopf(liste[start][0])]
    zaehler = 11
    vork = False
    i = start
    erster = True
    letztes = None
    while i < len(liste):
        raster = {}
        blockmarke = False
        maxrow = 0
        erster_tag = liste[i][0]
        while True:
            d, lines = liste[i]
            t = wochentag(d) - 1
            letztes = d
            versatz, mpidx, q, summe, tagesmarke = 0, 0, 0.0, 0.0, False
            for z in lines:
                if ref is not None and z.suffix(c) != ref.suffix(c):
                    vorm = True
                if z.art == 1:
                    if z.lokal.minute % mp == 0:
                        if ref is None:
                            ref = z
                        else:
                            q += differenz(z.wert(c), ref.wert(c))
                            if q < 0 or (z.kstatus(c) | ref.kstatus(c)) & 0xFC00:
                                vorm = True
                            m = (z.lokal.hour - g.tgw) * 60 + z.lokal.minute
                            while m < mp:
                                m += 1440
                            mpidx = m // mp
                            row = mpidx + versatz
                            while raster.get((row, t)) == " " * 9:
                                versatz += 1
                                row += 1
                            x = row
                            while len(raster.get((x, t), "")) >= 9:
                                x += 1
                            if x > row:
                                vorm = True
                                ende = max(r for r, _ in raster) if raster else x
                                for s in list(range(t)) + [7]:
                                    for r in range(ende, x - 1, -1):
                                        if (r, s) in raster:
                                            raster[(r + 1, s)] = raster.pop((r, s))
                                for s in range(7):
                                    if s != t:
                                        raster[(x, s)] = " " * 9
                                versatz += 1
                                if x <= maxrow:
                                    maxrow += 1
                            maxrow = max(maxrow, x)
                            zs["stellen"] = stellen_von(z.wert(c))
                            text = zahl(zs["stellen"], q)
                            if vorm:
                                text = (text[1:] if text[0] == " " else text) + "!"
                            raster[(x, t)] = text
                            raster[(x, 7)] = z.lokal.strftime("%H:%M")
                            summe += q
                            q = 0.0
                            tagesmarke = tagesmarke or vorm
                            vorm = False
                            ref = z
                elif z.art == 8:
                    vorm = True
                elif z.art in (10, 28) and z.kstatus(c) & 2:
                    if ref is not None:
                        q += differenz(z.wert(c), ref.wert(c))
                    vorm = True
                    ref = z
                elif z.art in (11, 29) and z.kstatus(c) & 2:
                    ref = z
                if ref is None:
                    ref = z
                maxrow = max(maxrow, mpidx + versatz)
            raster[(maxrow + 1, 7)] = "Summe"
            voll = all(raster.get((r, t), "") != "" for r in range(1, maxrow + 1))
            st = zs["stellen"]
            s = ("%s" if voll else "(%s)") % zahl(st, summe, 0)
            raster[(maxrow + 1, t)] = ("%8s!" % s) if tagesmarke else ("%9s" % s)
            blockmarke = blockmarke or tagesmarke
            i += 1
            if i >= len(liste):
                break
            neu = liste[i][0]
            if neu[6:8] == "01" or wochentag(neu) - 1 <= t or (datum(neu) - datum(d)).days > 6 - t:
                break
        # the block
        if not erster:
            aus += fuss(zs["seite"], vork)
            zs["seite"] += 1
            aus += last_kopf(g, erster_tag, zs["seite"], c) + [last_spaltenkopf(erster_tag)]
            zaehler = 3
        vork = blockmarke
        for r in range(1, maxrow + 1):
            if zaehler > 50:
                aus += fuss(zs["seite"])
                zs["seite"] += 1
                aus += last_kopf(g, erster_tag, zs["seite"], c) + [last_spaltenkopf(erster_tag)]
                zaehler = 3
            aus.append(_rasterzeile(raster, r))
            zaehler += 1
        aus.append(STRICH)
        aus.append(_rasterzeile(raster, maxrow + 1))
        zaehler += 2
        erster = False
    aus += fuss(zs["seite"], vork)
    zs["seite"] += 1
    return aus


def _rasterzeile(raster, r):
    return raster.get((r, 7), "") + "".join(raster.get((r, s), "") or " " * 9 for s in range(7))


# ---------------------------------------------------------------- month printout

def monatsreihe(z, n, marken):
    kurz = "%02d.%02d%02d%02d%s" % (z.lokal.day, z.lokal.hour, z.lokal.minute, z.lokal.second, ZONEN[z.zone])
    r = kurz + " Ok " + "%5d " % z.onr
    for i in range(n):
        r += z.wert(i) + ("?" if not z.kstatus(i) & 1 else "!" if marken[i] else " ") + "  "
    return r


def monatssummen(g, zeilen):
    """Per gas month YY-MM: [(text, flags)] per channel, from the consumptions of every channel."""
    liste = tage(zeilen, g.tgw)
    n = len(g.kanaele)
    tagessummen = {d: [None] * n for d, _ in liste}
    for c in range(n):
        mp = g.kanaele[c]["mplp"] or 60
        ref, stellen = None, 0
        for d, lines in liste:
            summe, tflags, q, flags = 0.0, 0, 0.0, 0
            for z in lines:
                if ref is not None and z.suffix(c) != ref.suffix(c):
                    flags |= 0x08
                if z.art == 1:
                    if z.lokal.minute % mp == 0:
                        if z.kstatus(c) & 0x7F00:
                            flags |= 1
                        if ref is not None:
                            q += differenz(z.wert(c), ref.wert(c))
                            if q < 0:
                                flags |= 2
                            stellen = stellen_von(z.wert(c))
                            summe += q
                            tflags |= flags
                            q, flags = 0.0, 0
                        ref = z
                if ref is None:
                    ref = z
            tagessummen[d][c] = (zahl(stellen, summe), tflags)
    monate = {}
    tage_ = liste[1:] if len(liste[0][1]) == 1 else liste
    for d, _ in tage_:
        monate.setdefault(d[:5], []).append(d)
    aus = {}
    for m, ds in monate.items():
        aus[m] = []
        for c in range(n):
            summe, status, stellen = 0.0, 0, 0
            for d in ds:
                text, fl = tagessummen[d][c]
                status |= fl
                summe += float(text)
                stellen = stellen_von(text)
            aus[m].append((zahl(stellen, summe), status))
    return aus


def monat_fuss(g, z, perioden, summen):
    """The month tail for the line z; perioden: per channel (maximum, status, stamp UTC,
    zone, amount, status) of a billing period, or None."""
    n = len(g.kanaele)
    monat = gastag(z, g.tgw)[:5]
    mx, dt, mg = "Maximum MP:".ljust(22), "Datum/Uhrzeit:".ljust(21), "Monatsmenge:".ljust(22)
    for i in range(n):
        p = perioden[i] if i < len(perioden) else None
        if p and X.gastag((p[2] + datetime.timedelta(hours=p[3])).strftime("%y-%m-%d %H:%M:%S"), g.tgw)[:5] == monat:
            lok = p[2] + datetime.timedelta(hours=p[3])
            mx += ("%10s%s" % (p[0].rjust(9), "!" if p[1] >= 1 else " ")).ljust(12)
            dt += ("%10s" % lok.strftime("%d.%m %H:%M")).ljust(12)
            mg += ("%10s%s" % (p[4].rjust(9), "!" if p[5] >= 2 else " ")).ljust(12)
        else:
            mx += "       ---".ljust(12)
            dt += " ".ljust(12)
            mg += " ".ljust(12)
    zeilen = [STRICH, mx, dt, mg]
    if monat in summen:
        r = "Monatsmenge gerechnet:"
        for text, status in summen[monat]:
            r += ("%10s%s" % (text, "!" if status >= 8 else " ")).ljust(12) if status < 0x80 else " " * 12
        zeilen.append(r)
    else:
        zeilen.append("Monatsmenge gerechnet:")
    return zeilen + [STRICH, "Batterie-Restkapazität: " + g.battkap + "      Vorauss. Wechseldatum: " +
                     X.datum_lang(g.battx + " 00:00:00")]


def monatsdruck(g, zeilen, perioden=()):
    """The month printout; the page's month follows the line that opens the page."""
    n = len(g.kanaele)
    summen = monatssummen(g, zeilen)
    ist_wechsel = [z.art == 1 and z.status & 0x1000 and z.lokal.hour == g.tgw for z in zeilen]
    start = ist_wechsel.index(True)
    seite, marken, vork = 1, [0] * 4, False
    datum_ = zeilen[start].lokal.strftime("%y-%m-%d")
    monat = datum_[3:5]
    aus = monat_kopf(g, datum_, 1)
    zaehler = 13
    vorige = None
    gedruckt_tag = None
    letzte = None
    for k in range(start, len(zeilen)):
        z = zeilen[k]
        tag = gastag(z, g.tgw)
        if g.tgw >= 2 and gedruckt_tag == tag:
            if z.art == 8:
                marken = [1] * 4
            elif z.art in (11, 29):
                marken = [m or bool(z.kstatus(i) & 2) if i < n else m for i, m in enumerate(marken)]
            continue
        if z.art == 1:
            if vorige is not None:
                marken = [m or (i < n and z.suffix(i) != vorige.suffix(i)) for i, m in enumerate(marken)]
            vorige = z
        elif z.art == 8:
            marken = [1] * 4
        elif z.art in (11, 29):
            marken = [m or (i < n and bool(z.kstatus(i) & 2)) for i, m in enumerate(marken)]
        if ist_wechsel[k]:
            datum_ = z.lokal.strftime("%y-%m-%d")
            if zaehler > 55 or datum_[3:5] != monat:
                aus.append(monatsreihe(z, n, marken))
                vork = vork or any(marken[:n])
                marken = [0] * 4
                aus += monat_fuss(g, z, perioden, summen) + fuss(seite, vork)
                vork = False
                seite += 1
                monat = datum_[3:5]
                aus += monat_kopf(g, datum_, seite)
                zaehler = 13
            aus.append(monatsreihe(z, n, marken))
            vork = vork or any(marken[:n])
            marken = [0] * 4
            zaehler += 1
            gedruckt_tag = tag
        letzte = z
    return aus + monat_fuss(g, letzte, perioden, summen) + fuss(seite, vork)


# ---------------------------------------------------------------- logbook printout

def logbuch_kopf(g, bis, seite):
    eich = g.kanname.startswith("E")
    titel = ("Eichpflichtiges Logbuch (%s) bis %s" if eich else "Nicht eichpflichtiges Logbuch (%s) bis %s") % (
        g.kanname, datum(bis).strftime("%d.%m.%y"))
    return heading(g, seite) + [titel, STRICH] + geraetezeilen(g) + [STRICH,
        "Datum    Zeit     Zone   Onr   MwOnr  Nr-K Meld Meldungstext", ""]


def logbuchdruck(g, bis, reihen):
    """reihen: the printed rows in the order read; the lines of the printout without the
    firmware note (a form feed at the start of a later page's first line)."""
    return logbuchtext(g, bis, reihen, [bis] * len(reihen), False).split("\r\n")[:-1]


def fw_hinweis_faellig(datum):
    """The firmware note of a page whose date (YY-MM-DD) lies on or after 29.02.2012."""
    return datum[:8] >= "12-02-29"


def logbuchtext(g, bis, reihen, tage, fw):
    """The bytes of a logbook printout with the firmware note: with fw (the device's date fix)
    the note, without a line end, follows every footer whose page date is due: bis for page 1,
    later the gas day (tage: one per row) of the entry that opened the page."""
    text, seite, zaehler, seitendatum = druck(logbuch_kopf(g, bis, 1)), 1, 8, bis
    for r, tag in zip(reihen, tage):
        if zaehler > 56:
            text += druck(fuss(seite)) + (FW if fw and fw_hinweis_faellig(seitendatum) else "")
            seite += 1
            text += druck(logbuch_kopf(g, bis, seite))
            zaehler, seitendatum = 8, tag
        text += druck([r])
        zaehler += 1
    return text + druck(fuss(seite)) + (FW if fw and fw_hinweis_faellig(seitendatum) else "")


def druck(zeilen):
    """The printout's bytes: Windows-1252, CR LF after every line; a form feed of a later page
    stands at the start of its first line."""
    return "".join(z + "\r\n" for z in zeilen)
