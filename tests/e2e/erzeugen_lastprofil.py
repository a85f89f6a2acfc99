#!/usr/bin/env python3
# Builds IEC-form telegrams with a load profile and, from the same small model, the
# files that Vako_Dll must write for them: spreadsheet table, export record and
# index entry. Used by the erzeugen.py scripts of the index_, excel_, lpex_ and k_ cases.
import erzeugen_basis as B
from erzeugen_basis import (CRLF, INDEX_FUSS, INDEX_KOPF, STX, auftraege, indexeintrag,  # noqa: F401
                            schreiben, schreiben_utf8, tage_folge, zeilen_utf8)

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
        self.faktor_wert = k.get("faktor_wert")  # its value, when not the text's (K form)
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
        for _, werte in self.tage:
            assert len(werte) == self.mp_pro_tag
        z += B.block("P.01(", self.faktor_text, self.einheit, self.mp_pro_tag, self.tage)
        z.append("!")
        return B.crlf(z)

    # ---- what the reading makes of it ----
    def messperiode(self):
        return B.MESSPERIODE[self.mp_pro_tag]

    def faktor(self):
        return float(self.faktor_text) if self.faktor_wert is None else self.faktor_wert

    def geraetename(self):
        return (self.name + " " * 14)[:14]

    def batteriewerte(self):
        return self.batterie or ("?? % ", "--------")

    def tage_ausgewertet(self, gertypnr):
        """The days after the gas-day move and the trimming at the device time."""
        return B.auswerten(self.tage, gertypnr, self.datum, self.zeit, self.tgw, self.mp_pro_tag, self.geraetetyp)


def tabelle(t, gertypnr, kannr, messung, abschluesse):
    """The spreadsheet table; abschluesse = the entries n..0 as (reading, date, time)."""
    batt = t.batteriewerte()
    return B.tabelle(t.geraetename(), t.geraetetyp, messung, kannr, t.einheit, t.faktor_text, t.mp_pro_tag, t.tgw,
                     batt[0], batt[1], t.tage_ausgewertet(gertypnr), abschluesse, t.faktor())


def exportsatz(t, gertypnr, kannr, text1, text2, text3):
    tage = t.tage_ausgewertet(gertypnr)
    fehler = int(t.fcode.strip() or "0") != 0
    status = "00100" if fehler else "00000"
    dez = B.dezimalen(t.faktor())
    s = B.lang(tage[0].datum) + ";" + B.mp_zeit(1, t.tgw, t.messperiode()) + ":00;"
    s += "%s;%s;;%s;" % (text1, text2, t.geraetename())
    s += "%d;;%s;;;%s;" % (kannr, text3, (t.einheit + "    ")[:4])
    s += "1;%d;" % t.messperiode()
    for tag in tage:
        for i in range(1, min(tag.anzahl, t.mp_pro_tag) + 1):
            s += B.wert5(tag.werte[i - 1], t.faktor(), dez) + ";" + status + ";"
    return s.encode("cp1252")


def indexfelder(t, gertypnr, kanal, datenblock):
    tage = t.tage_ausgewertet(gertypnr)
    batt = t.batteriewerte()
    return [t.geraetetyp, (t.firmware + " " * 8)[:8], t.geraetename(), kanal, datenblock, tage[0].datum,
            tage[-1].datum, t.datum, t.zeit, (t.fcode + "   ")[:3], (batt[0] + "     ")[:5], batt[1]]


def ein_tag(**k):
    """A reading of one day of 24 hourly values 1..24, read out on 01.03.2024 at 10:20:30
    with the day change at 6 o'clock and a current reading; k changes any of it."""
    werte = dict(datum="24-03-01", zeit="10:20:30", tgw=6, akt_zst="1234.5", faktor="0.1", mp=24,
                 tage=[("24-03-01", [p for p in range(1, 25)])])
    werte.update(k)
    return Telegramm(**werte)
