#!/usr/bin/env python3
# Builds the input files of the last_ and runek_ cases (IEC-form telegram, device
# configuration, jobs) and draws their expected printouts from the page rules: the month
# split of the days (as erzeugen_basis.auswerten leaves them), the page header, the
# load-profile blocks and the RUNEK page. Used by their erzeugen.py and by
# tests/unit/daten/last/ and runek/erzeugen.py.
from erzeugen_basis import (CRLF, MESSPERIODE, MP_TEXT, STRICH, Tag, auftraege, auswerten, dezimalen,  # noqa: F401
                            druck, kurz, lang, monatsname, mp_zeit, naechster_monatserster, schreiben,
                            schreiben_utf8, tage_ab, tage_folge, telegramm, wochentag, zahl_deutsch)


def konfiguration(typ, nummer):
    """A configuration with one section of the device type and one data block P.01(."""
    return "G,%s,%d" % (typ, nummer) + CRLF + "K1,1,P.01(,Volumen,x,%d" % nummer + CRLF + "G,XYZ,9" + CRLF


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
