#!/usr/bin/env python3
# Builds IEC-form telegrams with a load profile and, from the same small model, the
# files that Vako_Dll must write for them: spreadsheet table, export record and
# index entry. Used by the erzeugen.py scripts of the index_, excel_ and lpex_ cases.
import os

CRLF = "\r\n"
STX = "\x02"

# The device configuration that the cases share: one section, one data block.
KONFIGURATION = "G,DL2,1" + CRLF + "K1,1,P.01(,Gasvolumen,1" + CRLF + "G,EK2,2" + CRLF


class Telegramm:
    """One read-out: header values, optional readings and the days as read
    (newest last here; written newest first as the devices do)."""

    def __init__(self, **k):
        self.geraetetyp = k.get("geraetetyp", "DL2")
        self.firmware = k.get("firmware", "V1.23")
        self.name = k.get("name", "Messstelle 7")
        self.datum = k["datum"]            # device date YY-MM-DD
        self.zeit = k["zeit"]              # device time HH:MM:SS
        self.tgw = k["tgw"]                # day-change hour
        self.batterie = k.get("batterie")  # (capacity text, date) or None
        self.fcode = k.get("fcode", "00")
        self.akt_zst = k.get("akt_zst")    # current reading text or None
        self.vorm = k.get("vorm", [])      # raw lines of month-change readings
        self.faktor_text = k["faktor"]     # scale factor as written in the head
        self.einheit = k.get("einheit", "m3")
        self.mp_pro_tag = k["mp"]
        self.tage = k["tage"]              # [(YY-MM-DD, [raw values of periods 1..N])], oldest first

    def text(self):
        z = ["/?!", "/QJX5" + self.geraetetyp + " " + self.firmware,
             "0.0.(" + self.name + ")", "28.(" + self.zeit + ")", "29.(" + self.datum + ")",
             "94.(" + str(self.tgw) + ")"]
        if self.batterie:
            z.append("34.(" + self.batterie[0] + ";" + self.batterie[1] + ")")
        z.append(STX + "F(" + self.fcode + ")")
        if self.akt_zst:
            z.append("7.8.1(" + self.akt_zst + "*m3)")
        z.extend(self.vorm)
        z.append("P.01(" + self.faktor_text + ";" + self.einheit + ";" + str(self.mp_pro_tag) + ";" +
                 str(len(self.tage)) + ";)")
        for datum, werte in reversed(self.tage):
            assert len(werte) == self.mp_pro_tag
            z.append(datum + "".join("%04X" % werte[p - 1] for p in range(self.mp_pro_tag, 0, -1)))
        z.append("!")
        return "".join(x + CRLF for x in z)

    # ---- what the reading makes of it ----
    def messperiode(self):
        return {1: 1440, 24: 60, 48: 30, 96: 15, 240: 6}[self.mp_pro_tag]

    def mp_text(self):
        return {1: "24 Std", 24: "60 Min", 48: "30 Min", 96: "15 Min", 240: "06 Min"}[self.mp_pro_tag]

    def faktor(self):
        return float(self.faktor_text)

    def dezimalen(self):
        f = self.faktor()
        return 0 if f > 0.5 else (1 if f > 0.05 else 2)

    def geraetename(self):
        return (self.name + " " * 14)[:14]

    def tage_ausgewertet(self, gertypnr):
        """Days with their values after the gas-day move and the trimming at the
        device time: [(date, [values], count)]."""
        n = self.mp_pro_tag
        werte = [list(w) for _, w in self.tage]
        anzahl = [n] * len(werte)
        s = self.tgw * 60 // self.messperiode()
        if gertypnr == 0 and self.tgw > 0 and werte and 0 < s < n:
            neu = [list(w) for w in werte]
            for d in range(len(werte)):
                rest = werte[d + 1][:s] if d + 1 < len(werte) else werte[d][n - s:]
                neu[d] = werte[d][s:] + rest
            werte = neu
            anzahl[-1] -= s
        hh, mm = int(self.zeit[0:2]), int(self.zeit[3:5])
        m = (hh - self.tgw) * 60 + mm
        r = 0
        if m < self.messperiode():
            m += 1440
            r = 1
        k = int(m / self.messperiode())
        assert r == 0, "the cases keep the device time behind the first period"
        if self.tage[-1][0] == self.datum:
            anzahl[-1] = k
        return [(self.tage[i][0], werte[i], anzahl[i]) for i in range(len(werte))]


def datum_lang(d):
    return d[6:8] + "." + d[3:5] + "." + ("19" if d[0] == "9" else "20") + d[0:2]


def mp_zeit(i, tgw, p):
    m = i * p + tgw * 60
    if m > 1440:
        m -= 1440
    return "%02d:%02d" % (m // 60, m % 60)


def wert5(roh, faktor, dezimalen):
    return "%5.*f" % (dezimalen, (roh & 0xFFFFFFFF) * faktor)


def komma(text):
    return text.replace(".", ",", 1)


def tabelle(t, gertypnr, kannr, messung, abschluesse):
    """The spreadsheet table; abschluesse = the entries n..0 as (reading, date, time)."""
    tage = t.tage_ausgewertet(gertypnr)
    batt = t.batterie or ("?? % ", "--------")
    z = ["Meßstelle\tGerät\tMessung\tKanal\tEinheit\tImpulswert\tMeßperiode\tTGW-Std\tAnzTage\t"
         "BattKap\tBattWechsel"]
    z.append("\t".join([t.geraetename(), t.geraetetyp, messung, str(kannr), (t.einheit + "    ")[:4],
                        komma(("%9s" % t.faktor_text)[-9:]), t.mp_text(), str(t.tgw), str(len(tage)),
                        (batt[0] + "     ")[:5], datum_lang(batt[1])]))
    z.append("\t".join(["Abschluß-Zähler"] + [komma(a[0]) for a in abschluesse]))
    z.append("\t".join(["Abschluß-Datum"] + [datum_lang(a[1]) for a in abschluesse]))
    z.append("\t".join(["Abschluß-Zeit"] + [a[2] for a in abschluesse]))
    z.append("\t".join(["Datum\\Zeit"] + [mp_zeit(i, t.tgw, t.messperiode())
                                          for i in range(1, t.mp_pro_tag + 1)]))
    for datum, werte, anzahl in tage:
        if anzahl < 2:
            continue
        felder = [datum_lang(datum)]
        for i in range(1, t.mp_pro_tag + 1):
            felder.append(komma(wert5(werte[i - 1], t.faktor(), t.dezimalen())) if i <= anzahl else "     ")
        z.append("\t".join(felder))
    return "".join(x + CRLF for x in z).encode("cp1252")


def exportsatz(t, gertypnr, kannr, text1, text2, text3):
    tage = t.tage_ausgewertet(gertypnr)
    fehler = int(t.fcode.strip() or "0") != 0
    status = "00100" if fehler else "00000"
    s = datum_lang(tage[0][0]) + ";" + mp_zeit(1, t.tgw, t.messperiode()) + ":00;"
    s += "%s;%s;;%s;" % (text1, text2, t.geraetename())
    s += "%d;;%s;;;%s;" % (kannr, text3, (t.einheit + "    ")[:4])
    s += "1;%d;" % t.messperiode()
    for _, werte, anzahl in tage:
        for i in range(1, min(anzahl, t.mp_pro_tag) + 1):
            s += wert5(werte[i - 1], t.faktor(), t.dezimalen()) + ";" + status + ";"
    return s.encode("cp1252")


def xml(text, attribut=False):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace('"', "&quot;") if attribut else text


def indexeintrag(datei, felder):
    """felder: the twelve element values in their order."""
    namen = ["geraetetyp", "firmware", "geraetename", "kanal", "datenblock", "von", "bis", "datum",
             "zeit", "fcode", "battkap", "battx"]
    z = ['<telegramm datei="' + xml(datei, True) + '">']
    z += ["\t<%s>%s</%s>" % (n, xml(w), n) for n, w in zip(namen, felder)]
    z.append("</telegramm>")
    return "".join(x + CRLF for x in z)


def indexfelder(t, gertypnr, kanal, datenblock):
    tage = t.tage_ausgewertet(gertypnr)
    batt = t.batterie or ("?? % ", "--------")
    return [t.geraetetyp, (t.firmware + " " * 8)[:8], t.geraetename(), kanal, datenblock, tage[0][0],
            tage[-1][0], t.datum, t.zeit, (t.fcode + "   ")[:3], (batt[0] + "     ")[:5], batt[1]]


INDEX_KOPF = '<?xml version="1.0" ?>' + CRLF + "<telegramme>" + CRLF
INDEX_FUSS = "</telegramme>" + CRLF


def schreiben(ordner, pfad, inhalt):
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    if isinstance(inhalt, str):
        inhalt = inhalt.encode("cp1252")
    with open(ziel, "wb") as f:
        f.write(inhalt)


def auftraege(jobs):
    """jobs: [(export, {key: value})] as the runner reads them (UTF-8)."""
    z = []
    for export, felder in jobs:
        z.append("export=" + export)
        z += ["%s=%s" % (k, v) for k, v in felder.items()]
    return "\n".join(z) + "\n"


def schreiben_utf8(ordner, pfad, text):
    ziel = os.path.join(ordner, pfad)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    with open(ziel, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
