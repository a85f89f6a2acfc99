#!/usr/bin/env python3
# Builds the input files of the last_ and runek_ cases (IEC-form telegram, device
# configuration, jobs) and draws their expected printouts from the page rules: the month
# split of the days (as erzeugen_basis.auswerten leaves them), the page header, the
# load-profile blocks, the month page and the RUNEK page. Used by their erzeugen.py, by
# the rundung cases and by tests/unit/daten/last/ and runek/erzeugen.py.
from erzeugen_basis import (CRLF, MESSPERIODE, MP_TEXT, STRICH, Tag, auftraege, auswerten, dezimalen,  # noqa: F401
                            druck, festkomma, kurz, lang, monatsname, mp_zeit, naechster_monatserster, schreiben,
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
    return zahl_deutsch(festkomma(wert, 9, dez))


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


# ---------------------------------------------------------------- month printout

def tagesstatistik(t):
    """(MaxIndex, MinIndex) of a day: the first period of the largest value above 0 and
    of the smallest below 65535, 0 for none."""
    hoch = tief = 0
    groesste, kleinste = 0, 0xFFFF
    for i, v in enumerate(t.werte[:max(t.anzahl, 0)], start=1):
        v &= 0xFFFFFFFF
        if v > groesste:
            groesste, hoch = v, i
        if v < kleinste:
            kleinste, tief = v, i
    return hoch, tief


def monatsseite(kopf, faktor, tage, zaehlerstaende, batt, zone=None):
    """One page of the month printout of a consumption unit with more than one period a
    day: tage one month as auswerten leaves them, zaehlerstaende the two reading lines as
    printed, batt the battery lines, zone(date, time) the zone text of a period."""
    n, p = kopf.n, MESSPERIODE[kopf.n]
    dez = dezimalen(faktor)
    zone = zone or (lambda datum, zeit: kopf.geraetezone)

    def wert(roh, breite):
        return zahl_deutsch(festkomma(roh * faktor, breite, dez))

    index = [tagesstatistik(t) for t in tage]
    # The month's marks: strictly larger or smaller than all days before (ties keep the earlier).
    max_mp = min_mp = max_tag = min_tag = 0
    groesste, kleinste, hoechste, niedrigste = 0, 0xFFFF, 0, 2147483647
    for k, (t, (hoch, tief)) in enumerate(zip(tage, index), start=1):
        if hoch and t.werte[hoch - 1] > groesste:
            groesste, max_mp = t.werte[hoch - 1], k
        if tief and t.werte[tief - 1] < kleinste:
            kleinste, min_mp = t.werte[tief - 1], k
        if t.anzahl > 0 and t.summe() > hoechste:
            hoechste, max_tag = t.summe(), k
        if t.anzahl > 0 and t.summe() < niedrigste:
            niedrigste, min_tag = t.summe(), k
    z = kopf.zeilen("Monatsausdruck", tage[0].datum, 0)
    z += ["Datum      Tagesverbrauch         Maximum/MP            Minimum/MP", ""]
    for k, (t, (hoch, tief)) in enumerate(zip(tage, index), start=1):
        if k > 1 and wochentag(t.datum) == "Mo":
            z.append("")
        zeile = list(" " * 68)

        def setzen(spalte, text):
            zeile[spalte:spalte + len(text)] = text
        tag = wochentag(t.datum) + " " + t.datum[6:8]
        setzen(0, tag if t.anzahl >= n else "(" + tag + ")")
        setzen(11, wert(t.summe(), 11))
        setzen(23, "&" if k == min_tag else "*" if k == max_tag else " ")
        if hoch:
            setzen(29, wert(t.werte[hoch - 1], 9) + " " + mp_zeit(hoch, kopf.tgw, p))
            setzen(45, "+" if k == max_mp else " ")
        if tief:
            setzen(51, wert(t.werte[tief - 1], 9) + " " + mp_zeit(tief, kopf.tgw, p))
            setzen(67, "-" if k == min_mp else " ")
        z.append("".join(zeile[:68 if tief else 51]))
    e = kopf.einheit
    mo_fr = sum(t.summe() for t in tage if wochentag(t.datum) not in ("Sa", "So"))
    sa_so = sum(t.summe() for t in tage if wochentag(t.datum) in ("Sa", "So"))
    z += [STRICH, "Monatsauswertung " + lang(tage[0].datum)[3:],
          "Summe Mo - Fr          " + wert(mo_fr, 11) + " " + e,
          "Summe Sa - So          " + wert(sa_so, 11) + " " + e,
          "Monatssumme            " + wert(mo_fr + sa_so, 11) + " " + e] + list(zaehlerstaende) + [STRICH]

    def tag_text(k):
        t = tage[k - 1]
        return wochentag(t.datum) + " " + lang(t.datum)
    z.append("Qmax/d (*)             " + (wert(hoechste, 11) + " " + e + "  " + tag_text(max_tag) if max_tag else ""))
    z.append("Qmin/d (&)             " + (wert(niedrigste, 11) + " " + e + "  " + tag_text(min_tag) + " "
                                         if min_tag else ""))
    for kopfzeile, k, i in (("Qmax/MP (+)            ", max_mp, 0), ("Qmin/MP (-)            ", min_mp, 1)):
        text = ""
        if k:
            t = tage[k - 1]
            periode = index[k - 1][i]
            zeit = mp_zeit(periode, kopf.tgw, p)
            text = wert(t.werte[periode - 1], 11) + " " + e + "  " + tag_text(k) + " " + zeit + " " + zone(t.datum, zeit)
        z.append(kopfzeile + text)
    return z + list(batt)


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
        wert = zahl_deutsch(festkomma(t.summe() * faktor, 11, dez))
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
