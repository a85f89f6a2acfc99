#!/usr/bin/env python3
# Builds the input files of the last_ and runek_ cases (IEC-form telegram, device
# configuration, jobs) and draws their expected printouts from the page rules: the days
# as the evaluation sees them (gas-day move, trimming at the device time, month split),
# the page header, the load-profile blocks and the RUNEK page. Used by their erzeugen.py.
import datetime
import os

CRLF = "\r\n"
STRICH = "-" * 68
FF = "\x0c"
WOCHENTAGE = ["??", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
MONATE = ["?", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
MESSPERIODE = {1: 1440, 24: 60, 48: 30, 96: 15, 240: 6}
MP_TEXT = {1: "24 Std", 24: "60 Min", 48: "30 Min", 96: "15 Min", 240: "06 Min"}


def konfiguration(typ, nummer):
    """A configuration with one section of the device type and one data block P.01(."""
    return "G,%s,%d" % (typ, nummer) + CRLF + "K1,1,P.01(,Volumen,x,%d" % nummer + CRLF + "G,XYZ,9" + CRLF


# ---------------------------------------------------------------- files

def tageszeile(datum, werte):
    """The date, then one 4-digit hex word per period from the last period to the first."""
    return datum + "".join("%04X" % w for w in reversed(werte))


def telegramm(kopf, datenblock, tage, rest=()):
    """Request echo, header lines, data-block head, the days (given oldest first, written
    newest first), further lines and the closing '!'."""
    zeilen = ["/?!"] + list(kopf) + [datenblock] + [tageszeile(d, w) for d, w in reversed(tage)]
    zeilen += list(rest) + ["!"]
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
    text = ""
    for export, felder in jobs:
        text += "export=" + export + "\n"
        for k, v in felder.items():
            text += k + "=" + v + "\n"
    return text


def druck(seiten):
    """Pages of lines: CR LF after every line, a form feed before every later page."""
    return (FF.join("".join(z + CRLF for z in zeilen) for zeilen in seiten)).encode("cp1252")


# ---------------------------------------------------------------- calendar and texts

def kalender(d):
    return datetime.date(2000 + int(d[0:2]), int(d[3:5]), int(d[6:8]))


def text(t):
    return "%02d-%02d-%02d" % (t.year % 100, t.month, t.day)


def tage_ab(erster, anzahl):
    return [text(kalender(erster) + datetime.timedelta(days=i)) for i in range(anzahl)]


def voriger_tag(d):
    return text(kalender(d) - datetime.timedelta(days=1))


def naechster_tag(d):
    return text(kalender(d) + datetime.timedelta(days=1))


def naechster_monatserster(d):
    j, m = int(d[0:2]), int(d[3:5])
    return "%02d-%02d-01" % ((j + (m == 12)) % 100, m % 12 + 1)


def wochentag(d):
    return WOCHENTAGE[kalender(d).isoweekday()]


def lang(d):
    return d[6:8] + "." + d[3:5] + "." + ("19" if d[0] == "9" else "20") + d[0:2]


def kurz(d):
    return d[6:8] + "." + d[3:5] + "." + d[0:2]


def monatsname(d):
    return "%s %d" % (MONATE[int(d[3:5])], 2000 + int(d[0:2]))


def zahl_deutsch(t):
    """Decimal comma, and one thousands point where a leading blank gives room."""
    b = len(t) - len(t.lstrip(" "))
    d = 0
    while b + d < len(t) and t[b + d].isdigit():
        d += 1
    z = list(t)
    if b + d < len(z) and z[b + d] == ".":
        z[b + d] = ","
    if b > 0 and d > 3:
        for i in range(d - 3):
            z[b - 1 + i] = z[b + i]
        z[b - 1 + d - 3] = "."
    return "".join(z)


def dezimalen(faktor):
    return 0 if faktor > 0.5 else (1 if faktor > 0.05 else 2)


def mp_zeit(i, tgw, p):
    m = i * p + tgw * 60
    if m > 1440:
        m -= 1440
    return "%02d:%02d" % (m // 60, m % 60)


def mp_index(zeit, tgw, p, typ):
    """(k, r) of a time: periods of the gas day completed, and 1 when the time counts in
    the gas day that began the calendar day before."""
    hh, mm = int(zeit[0:2]), int(zeit[3:5])
    m = (hh - tgw) * 60 + mm
    r = 0
    if m < p and (typ != "PLV" or hh == tgw):
        m += 1440
        r = 1
    k = int(m / p)
    return k, r


# ---------------------------------------------------------------- the days as evaluated

class Tag:
    def __init__(self, datum, werte):
        self.datum = datum
        self.werte = list(werte)
        self.anzahl = len(werte)

    def summe(self):
        return sum(self.werte[:max(self.anzahl, 0)])


def auswerten(tage, gertypnr, geraetedatum, geraetezeit, tgw, n, typ):
    """tage = [(date, values)] oldest first, as read. GerTypNr 0 moves the values to gas
    days (day D: its periods s+1..N, then periods 1..s of the node after it; the last node
    loses s values); then the newest days are cut at the device time."""
    liste = [Tag(d, w) for d, w in tage]
    p = MESSPERIODE[n]
    if gertypnr == 0 and tgw != 0:
        s = tgw * 60 // p
        alt = [list(t.werte) for t in liste]
        for i, t in enumerate(liste):
            t.werte = alt[i][s:] + (alt[i + 1][:s] if i + 1 < len(liste) else alt[i][n - s:])
        liste[-1].anzahl -= s
    k, r = mp_index(geraetezeit, tgw, p, typ)
    letzter = liste[-1]
    if r == 0:
        if letzter.datum == geraetedatum:
            letzter.anzahl = k
    else:
        vortag = voriger_tag(geraetedatum)
        if letzter.datum == geraetedatum:
            letzter.anzahl = 0
            for i, t in enumerate(liste):
                if t.datum == vortag:
                    t.anzahl = k
                    liste = liste[:i + 1]
                    break
        elif letzter.datum == vortag:
            letzter.anzahl = k
    return liste


def monate(liste, gertypnr, tgw):
    """The days split into calendar months (at most 13); a last month of one day is
    dropped for GerTypNr 0 with a day change when more than 4 days and months were read."""
    aus = []
    for t in liste:
        if aus and aus[-1][0].datum[:5] == t.datum[:5]:
            aus[-1].append(t)
        else:
            aus.append([t])
    aus = aus[:13]
    if gertypnr == 0 and tgw > 0 and len(liste) > 4 and len(aus) > 1 and len(aus[-1]) == 1:
        aus = aus[:-1]
    return aus


# ---------------------------------------------------------------- page header

class Kopf:
    """What the page header shows: heading, device name (14), channel name, unit (4),
    device type, factory number, period label (None for the QEB class), day change,
    device time and zones, zone-change text."""

    def __init__(self, **k):
        self.ueberschrift = k.get("ueberschrift", "")
        self.name = k["name"]
        self.messung = k.get("messung", "Volumen")
        self.einheit = k.get("einheit", "m3  ")
        self.typ = k["typ"]
        self.version = k.get("version", "")
        self.mptext = k.get("mptext")
        self.n = k["n"]
        self.tgw = k["tgw"]
        self.pczeit = k.get("pczeit", "10:20:30")
        self.pczone = k.get("pczone", "MEZ")
        self.geraetezeit = k["geraetezeit"]
        self.geraetezone = k.get("geraetezone", "MEZ")
        self.zone = k.get("zone", "")

    def zeilen(self, titel, monat, seite):
        u = self.ueberschrift
        if seite and self.n == 24 and self.tgw != 0:
            z = [u + " " * max(0, 60 - len(u)) + "Seite:%2d" % seite]
        else:
            z = [" " * max(0, (68 - len(u)) // 2) + u]
        t = titel + " vom " + monatsname(monat)
        z += ["", "Gerätecode: " + self.name + " " * max(0, 42 - len(t)) + t, STRICH]
        m = "Messung:       " + self.messung + " in " + self.einheit + " " * max(0, 10 - len(self.messung))
        if self.version:
            m += "  Gerätetyp:  " + self.typ + " " * max(0, 8 - len(self.typ)) + "FabNr: %6s" % self.version
        else:
            m += "  Gerätetyp:          " + self.typ
        z.append(m)
        mp = " " * 6 if self.mptext is None else self.mptext
        z.append("Meßperiode MP: " + mp + "              PC-Zeit Datenabruf: " + self.pczeit + " " + self.pczone)
        z.append("Tageswechsel:  %2d Uhr              Gerätezeit vor Ort: %s %s"
                 % (self.tgw, self.geraetezeit, self.geraetezone))
        if self.zone:
            z.append("Zeitzone: " + self.zone)
        return z + [STRICH]


BATTERIE_UNBEKANNT = "Batterie- Restkapazität: ?? %      Vorauss. Wechseldatum: --.--.20--"


def batterie(kap, datum):
    return [STRICH, "Batterie- Restkapazität: " + kap + "     Vorauss. Wechseldatum: " + lang(datum)]


# ---------------------------------------------------------------- load-profile printout

def zelle(wert, dez):
    return zahl_deutsch("%9.*f" % (dez, wert))


def block(kopf, faktor, tage, a, b):
    n, tgw = kopf.n, kopf.tgw
    p = MESSPERIODE[n]
    dez = dezimalen(faktor)
    s = tgw * 60 // p
    z = [" Zeit" + "".join("   %s %s." % (wochentag(t.datum), t.datum[6:8]) for t in tage)]
    for i in range(a, b + 1):
        if i > a and i == n + 1 - s:
            z.append(STRICH)
        zeile = mp_zeit(i, tgw, p)
        for t in tage:
            zeile += zelle(t.werte[i - 1] * faktor, dez) if i <= t.anzahl else " " * 9
        z.append(zeile)
    if b >= n:
        z.append(STRICH)
        zeile = "Summe"
        for t in tage:
            c = zelle(t.summe() * faktor, dez)
            if t.anzahl < n:
                k = len(c) - len(c.lstrip(" "))
                c = (c[:k - 1] + "(" + c[k:] if k > 0 else "(" + c) + ")"
            zeile += c
        z.append(zeile)
    return z


def lastprofil(kopf, faktor, monate_):
    """The pages of the printout."""
    n = kopf.n
    r = n if n <= 48 else (50 if n == 240 else 48)

    def fuss(seite):
        return [] if n == 24 and kopf.tgw != 0 else ["", " " * 60 + "Seite:%2d" % seite]

    seiten = []
    for tage in monate_:
        monat = tage[0].datum
        seite = 0
        d = 0
        while d < len(tage):
            woche = tage[d:d + 7]
            seite += 1
            z = kopf.zeilen("Lastprofil", monat, seite) + block(kopf, faktor, woche, 1, r)
            if n == 24:
                d += 7
                z += [""] + block(kopf, faktor, tage[d:d + 7], 1, 24) if d < len(tage) else [""] * 28
            a = r + 1
            while n > 48 and a < n:
                seiten.append(z + fuss(seite))
                seite += 1
                z = kopf.zeilen("Lastprofil", monat, seite) + block(kopf, faktor, woche, a, min(a + r - 1, n))
                a += r
            seiten.append(z + fuss(seite))
            d += 7
    return seiten


# ---------------------------------------------------------------- RUNEK printout

def runek(kopf, faktor, liste, monate_, abschluesse, aktuell, einheit, batt):
    """abschluesse: month-change entries 1.. as dicts datum, zst, maximum, maxdatum, maxzeit
    (datum already as the printout dates it); aktuell: (reading, date, time)."""
    z = kopf.zeilen("RUNEK-Ausdruck", monate_[-1][0].datum, 0)
    z.append("Datum           Zählerstand          Höchstlastspeicher/MP")
    z.append("             bei Monatswechsel     Datum   Uhrzeit   Maximum")
    for e in reversed(abschluesse):
        md = lang(e["maxdatum"])[:6] if e["maxdatum"] else ""
        z.append(lang(e["datum"]) + "      " + e["zst"].replace(".", ",", 1) + "          " + md + "   " +
                 e["maxzeit"] + "  " + zahl_deutsch(e["maximum"]))
    z += [STRICH, "", "Lastprofilspeicher", ""]
    tabelle = [""] * 21
    dez = dezimalen(faktor)
    for j, t in enumerate(liste[:63]):
        wert = zahl_deutsch("%11.*f" % (dez, t.summe() * faktor))
        if j < 21:
            tabelle[j] = wochentag(t.datum) + " " + kurz(t.datum) + wert + "    "
        elif j < 42:
            tabelle[j - 21] += kurz(t.datum) + wert + "    "
        else:
            tabelle[j - 42] += kurz(t.datum) + wert
    z += [t for t in tabelle if t]
    zst, datum, zeit = aktuell
    z += ["", STRICH, "Aktueller Zählerstand    " + zst.replace(".", ",", 1) + " " + einheit + "  am " + lang(datum) +
          " " + zeit]
    return z + batt
