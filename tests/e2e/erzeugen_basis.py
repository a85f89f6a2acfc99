#!/usr/bin/env python3
# What the generators of the test data share: the files of a case, IEC-form telegram
# lines, dates and period times, number texts, the days as the reading leaves them, the
# spreadsheet table and the index entries. Imported by the erzeugen_*.py modules beside it
# and by tests/unit/daten/*/erzeugen.py.
import datetime
import decimal
import os

CR = "\r"
CRLF = "\r\n"
STX = "\x02"
FF = "\x0c"
STRICH = "-" * 68
WOCHENTAGE = ["??", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
MONATE = ["?", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
MESSPERIODE = {1: 1440, 24: 60, 48: 30, 96: 15, 240: 6}
MP_TEXT = {1: "24 Std", 24: "60 Min", 48: "30 Min", 96: "15 Min", 240: "06 Min"}


# ---------------------------------------------------------------- files of a case

def schreiben(ordner, pfad, inhalt):
    """A file of the case in Windows-1252 (str) or as the bytes given."""
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    if isinstance(inhalt, str):
        inhalt = inhalt.encode("cp1252")
    with open(ziel, "wb") as f:
        f.write(inhalt)


def schreiben_utf8(ordner, pfad, text):
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    with open(ziel, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def zeilen_utf8(ordner, pfad, zeilen):
    """A UTF-8 file of the case: the lines, each closed by LF."""
    schreiben_utf8(ordner, pfad, "".join(z + "\n" for z in zeilen))


def auftraege(jobs):
    """The jobs file as the runner reads it: one 'export=' line per job, then its fields."""
    text = ""
    for export, felder in jobs:
        text += "export=" + export + "\n"
        for k, v in felder.items():
            text += k + "=" + v + "\n"
    return text


def druck(seiten):
    """An expected printout: pages of lines, CR LF after every line, a form feed before
    every page after the first."""
    return FF.join(crlf(zeilen) for zeilen in seiten).encode("cp1252")


def b(n):
    return " " * n


# ---------------------------------------------------------------- IEC-form telegram lines

def crlf(zeilen):
    return "".join(z + CRLF for z in zeilen)


def tageszeile(datum, werte):
    """A day line: the date, then one 4-digit hex word per period from the last to the first."""
    return datum + "".join("%04X" % w for w in reversed(werte))


def block(code, faktor, einheit, mp, tage):
    """Head line and day lines of a data block; tage = [(date, values)] oldest first,
    written newest first as the devices do."""
    z = ["%s%s;%s;%d;%d;)" % (code, faktor, einheit, mp, len(tage))]
    z += [tageszeile(d, w) for d, w in reversed(tage)]
    return z


def werte(basis, n):
    """Raw values basis + 1 .. basis + n: each period tells its day and number."""
    return [basis + p for p in range(1, n + 1)]


def tage_folge(erster, anzahl, n, schritt=100):
    """`anzahl` calendar days from `erster`, oldest first; day k (from 1) holds
    schritt * k + p in period p of n."""
    return [(d, werte(schritt * k, n)) for k, d in enumerate(tage_ab(erster, anzahl), start=1)]


def telegramm(kopf, datenblock, tage, rest=()):
    """Request echo, header lines, the data-block head, the days (given oldest first,
    written newest first), further lines and the closing '!'."""
    zeilen = ["/?!"] + list(kopf) + [datenblock] + [tageszeile(d, w) for d, w in reversed(tage)]
    zeilen += list(rest) + ["!"]
    return crlf(zeilen)


# ---------------------------------------------------------------- calendar

def kalender(d):
    return datetime.date(2000 + int(d[0:2]), int(d[3:5]), int(d[6:8]))


def datum_text(t):
    return "%02d-%02d-%02d" % (t.year % 100, t.month, t.day)


def tage_ab(erster, anzahl):
    return [datum_text(kalender(erster) + datetime.timedelta(days=i)) for i in range(anzahl)]


def voriger_tag(d):
    return datum_text(kalender(d) - datetime.timedelta(days=1))


def naechster_tag(d):
    return datum_text(kalender(d) + datetime.timedelta(days=1))


def naechster_monatserster(d):
    j, m = int(d[0:2]), int(d[3:5])
    return "%02d-%02d-01" % ((j + (m == 12)) % 100, m % 12 + 1)


def wochentag(d):
    return WOCHENTAGE[kalender(d).isoweekday()]


def lang(d):
    """DD.MM.YYYY of a YY-MM-DD date; years from 90 on are 19xx."""
    return d[6:8] + "." + d[3:5] + "." + ("19" if d[0] == "9" else "20") + d[0:2]


def kurz(d):
    return d[6:8] + "." + d[3:5] + "." + d[0:2]


def monatsname(d):
    return "%s %d" % (MONATE[int(d[3:5])], 2000 + int(d[0:2]))


# ---------------------------------------------------------------- period times and numbers

def mp_zeit(i, tgw, p):
    """The end time of period i of a gas day."""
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
    k = abs(m) // p * (1 if m >= 0 else -1)
    return k, r


def dezimalen(faktor):
    """The decimals that the scale factor (number or text) gives the values."""
    f = float(faktor)
    return 0 if f > 0.5 else (1 if f > 0.05 else 2)


def komma(t):
    return t.replace(".", ",", 1)


def festkomma(wert, breite, dez, nullen=False):
    """printf's %W.Df (%0W.Df with `nullen`) of a double, with an exact tie of the binary
    value rounded away from zero as the libraries round it, not to even as printf does."""
    with decimal.localcontext() as k:
        k.prec = 400
        gerundet = decimal.Decimal(wert).quantize(decimal.Decimal(1).scaleb(-dez), rounding=decimal.ROUND_HALF_UP)
    text = format(gerundet, "f")
    if not nullen:
        return text.rjust(breite)
    vorzeichen = "-" if text.startswith("-") else ""
    return vorzeichen + text[len(vorzeichen):].rjust(breite - len(vorzeichen), "0")


def wert5(roh, faktor, dez):
    """A raw value scaled, in five places."""
    return festkomma((roh & 0xFFFFFFFF) * faktor, 5, dez)


def zahl_deutsch(t):
    """Decimal comma, and one thousands point where a leading blank gives room."""
    b_ = len(t) - len(t.lstrip(" "))
    d = 0
    while b_ + d < len(t) and t[b_ + d].isdigit():
        d += 1
    z = list(t)
    if b_ + d < len(z) and z[b_ + d] == ".":
        z[b_ + d] = ","
    if b_ > 0 and d > 3:
        for i in range(d - 3):
            z[b_ - 1 + i] = z[b_ + i]
        z[b_ - 1 + d - 3] = "."
    return "".join(z)


# ---------------------------------------------------------------- the days as read

class Tag:
    def __init__(self, datum, werte, anzahl=None):
        self.datum = datum
        self.werte = list(werte)
        self.anzahl = len(self.werte) if anzahl is None else anzahl

    def summe(self):
        return sum(self.werte[:max(self.anzahl, 0)])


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
    """tage = [(date, values)] oldest first, as read; the days as the exports see them:
    moved to gas days for GerTypNr 0, then cut at the device time."""
    liste = [Tag(d, w) for d, w in tage]
    if gertypnr == 0:
        liste = gastage(liste, tgw, mp)
    return zuschneiden(liste, geraetedatum, geraetezeit, tgw, mp, typ)


# ---------------------------------------------------------------- spreadsheet table

def tabelle(name, typ, messung, kannr, einheit, faktor, mp, tgw, battkap, battwechsel, tage, abschluesse=(),
            faktor_wert=None):
    """The table of one job: faktor as written in the telegram (faktor_wert the value the
    values are scaled by, when it is not the text's value), tage as auswerten leaves them,
    abschluesse the chosen month-change entries n..0 as (reading, date, time)."""
    p = MESSPERIODE[mp]
    f = float(faktor) if faktor_wert is None else faktor_wert
    dez = dezimalen(f)
    z = ["Meßstelle\tGerät\tMessung\tKanal\tEinheit\tImpulswert\tMeßperiode\tTGW-Std\tAnzTage\t"
         "BattKap\tBattWechsel"]
    z.append("\t".join([(name + " " * 14)[:14], typ, messung[:11], str(kannr), (einheit + "    ")[:4],
                        komma("%9s" % faktor), MP_TEXT[mp], str(tgw), str(len(tage)), (battkap + "     ")[:5],
                        lang(battwechsel)]))
    z.append("\t".join(["Abschluß-Zähler"] + [komma(a[0]) for a in abschluesse]))
    z.append("\t".join(["Abschluß-Datum"] + [lang(a[1]) for a in abschluesse]))
    z.append("\t".join(["Abschluß-Zeit"] + [a[2] for a in abschluesse]))
    z.append("\t".join(["Datum\\Zeit"] + [mp_zeit(i, tgw, p) for i in range(1, mp + 1)]))
    for t in tage:
        if t.anzahl < 2:
            continue
        felder = [lang(t.datum)]
        for i in range(1, mp + 1):
            felder.append(komma(wert5(t.werte[i - 1], f, dez)) if i <= t.anzahl else "     ")
        z.append("\t".join(felder))
    return crlf(z)


# ---------------------------------------------------------------- telegram index

INDEX_KOPF = '<?xml version="1.0" ?>' + CRLF + "<telegramme>" + CRLF
INDEX_FUSS = "</telegramme>" + CRLF
INDEX_ELEMENTE = ["geraetetyp", "firmware", "geraetename", "kanal", "datenblock", "von", "bis", "datum",
                  "zeit", "fcode", "battkap", "battx"]


def xml(text, attribut=False):
    """A value as the index shows it: escaped, and the control characters that XML does not
    allow (all below 0x20 but TAB, LF and CR) as blanks."""
    text = "".join(" " if ord(z) < 0x20 and z not in "\t\n\r" else z for z in text)
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace('"', "&quot;") if attribut else text


def indexeintrag(datei, felder):
    """An entry of the index; felder: the twelve element values in their order."""
    z = ['<telegramm datei="' + xml(datei, True) + '">']
    z += ["\t<%s>%s</%s>" % (n, xml(w), n) for n, w in zip(INDEX_ELEMENTE, felder)]
    z.append("</telegramm>")
    return crlf(z)
