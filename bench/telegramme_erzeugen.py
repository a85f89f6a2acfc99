#!/usr/bin/env python3
# Writes large, valid telegrams for the benchmarks: IEC form and K form, one day, one month
# and one year of 60-, 15- and 6-minute values with month-change readings, and the device
# configuration file they need. Used by bench/CMakeLists.txt (target bench_telegramme).
import argparse
import datetime
import math
import os

CRLF = "\r\n"
STX = "\x02"

# Periods per day by period length in minutes.
PERIODEN = {60: 24, 15: 96, 6: 240}
# Spans of the read-outs, in days; the newest day is the device date.
SPANNEN = {"1tag": 1, "1monat": 31, "1jahr": 366}

GERAETEDATUM = datetime.date(2024, 3, 15)
GERAETEZEIT = "10:15:42"
TAGESWECHSEL = 6
FAKTOR = 0.1
ZAEHLER_BASIS = 3400000  # raw units at the start of the oldest day

# Checksum addend of the K23 field; the same stand-in as the library's (vako_dll/k23test.h).
K23_SUMMAND = 100


# ---------------------------------------------------------------- values

class Zufall:
    """A small linear congruential generator, so that every run writes the same bytes."""

    def __init__(self, saat):
        self.zustand = saat & 0xFFFFFFFF

    def naechste(self):
        self.zustand = (self.zustand * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.zustand >> 8


def tageswerte(tag, mp, zufall):
    """Raw values of one day, period 1 first: a heating-season level times a daily shape."""
    jahrestag = tag.timetuple().tm_yday
    saison = 1.0 + 0.8 * math.cos(2 * math.pi * (jahrestag - 15) / 365.0)
    werte = []
    for p in range(mp):
        stunde = (p * 24.0 / mp + TAGESWECHSEL) % 24
        form = 0.5 + 0.5 * math.sin(math.pi * (stunde - 5) / 12.0) ** 2
        rauschen = 0.85 + 0.3 * (zufall.naechste() % 1000) / 1000.0
        werte.append(int(round(60.0 * saison * form * rauschen * 24 / mp)))
    return werte


def tage_bilden(spanne, mp):
    """[(date, values)] oldest first, ending on the device date."""
    zufall = Zufall(mp * 1000 + spanne)
    erster = GERAETEDATUM - datetime.timedelta(days=spanne - 1)
    return [(erster + datetime.timedelta(days=i), tageswerte(erster + datetime.timedelta(days=i), mp, zufall))
            for i in range(spanne)]


def monatswechsel(tage):
    """The month changes the device keeps for the span, newest first: [(date, raw reading)].
    The reading of a change is the counter at the start of that day; a one-day span still
    carries the change at the start of its month."""
    stand = ZAEHLER_BASIS
    staende = {}
    for tag, werte in tage:
        staende[tag] = stand
        stand += sum(werte)
    erster, letzter = tage[0][0], tage[-1][0]
    wechsel = []
    d = letzter.replace(day=1)
    while True:
        if d in staende:
            wechsel.append((d, staende[d]))
        elif d < erster:
            wechsel.append((d, ZAEHLER_BASIS - 1000 * (len(wechsel) + 1)))
        if d <= erster or len(wechsel) == 12:
            break
        d = (d - datetime.timedelta(days=1)).replace(day=1)
    return wechsel, stand


def zaehlertext(roh):
    return "%.1f" % (roh * FAKTOR)


# ---------------------------------------------------------------- IEC form

def jjmmtt(d):
    return "%02d-%02d-%02d" % (d.year % 100, d.month, d.day)


def iec_tageszeile(tag, werte):
    """The date, then one hex word per period from the last period to the first."""
    return jjmmtt(tag) + "".join("%04X" % (w & 0xFFFF) for w in reversed(werte))


def iec_telegramm(tage, mp):
    wechsel, stand = monatswechsel(tage)
    z = ["/?!", "/QJX5DL2 V1.23",
         "0.0.(Messstelle 4711)",
         "0.2.(V1.23;2019)",
         "28.(%s)" % GERAETEZEIT,
         "29.(%s)" % jjmmtt(GERAETEDATUM),
         # Zone table, newest change first: MEZ now, MESZ before 23-10-29, MEZ before 23-03-26.
         "27.(010;0;23-10-29;1;23-03-26;0)",
         "34.(87 %;29-06-30)",
         "94.(%d)" % TAGESWECHSEL,
         STX + "F(00)",
         "180(%10s)" % zaehlertext(stand)]
    for k, (d, roh) in enumerate(wechsel, start=1):
        z.append("1C0%02d(%s %02d:00)" % (k, jjmmtt(d), TAGESWECHSEL))
        z.append("180%02d(%s)" % (k, zaehlertext(roh)))
    z.append("P.01(%s;m3;%d;%d;)" % (FAKTOR, mp, len(tage)))
    z += [iec_tageszeile(t, w) for t, w in reversed(tage)]
    z.append("!")
    return "".join(x + CRLF for x in z) + "\x03Z"


# ---------------------------------------------------------------- K form

def signiert(c):
    b = ord(c)
    return b - 256 if b > 127 else b


def k23_feld(zeile, nummer):
    """The checksum field for the characters in front of it: their sum, the 'K' of "K23",
    the field's last character and the addend."""
    letztes = str(nummer % 10)
    summe = sum(signiert(c) for c in zeile) + ord("K") + ord(letztes) + K23_SUMMAND
    return "K2300%05d %s" % (summe, letztes)


class KZeilen:
    """Collects the lines of a K-form telegram and closes each with its K23 field."""

    def __init__(self):
        self.zeilen = []

    def schliessen(self, inhalt):
        self.zeilen.append(inhalt + k23_feld(inhalt, len(self.zeilen) + 1))

    def text(self):
        return "".join(z + "\r\n" for z in self.zeilen)


def ttmmjj(d):
    return "%02d%02d%02d" % (d.day, d.month, d.year % 100)


def k_kopfzeile(tage, mp, stand):
    felder = ["K01000" + "BENCH1",
              "K41000" + "LAST01",
              "K02000" + ttmmjj(GERAETEDATUM),
              "K42000" + GERAETEZEIT.replace(":", ""),
              "K0987 " + "300629",
              "K11 1" + " " * 7,          # day-change hour 6
              "K100 -101000",             # unit m3, factor 1.000 * 10^-1
              "K18 %04d%04d" % (mp, len(tage)),
              "K03" + ("%9s" % zaehlertext(stand))[-9:],
              "K85 0002    "]
    inhalt = "".join(felder)
    return inhalt + "0" * (156 - len(inhalt))


def k43_zeilen(wechsel, zeilen):
    """The month-change entries behind a K43 field; a line ends with K23 where the next entry
    would no longer fit in front of position 156."""
    eintraege = ["00%s%02d00000%9s" % (ttmmjj(d), TAGESWECHSEL, zaehlertext(roh)[-9:]) for d, roh in wechsel]
    eintraege.append("00000000" + "0" * 16)
    inhalt = "K43000000000"
    for e in eintraege:
        if len(inhalt) + len(e) > 156:
            zeilen.schliessen(inhalt)
            inhalt = ""
        inhalt += e
    zeilen.schliessen(inhalt + "0" * (156 - len(inhalt)))


def k15_zeilen(tage, zeilen):
    """One day per K15 line, newest first; values of 6 digits run on over continuation lines."""
    for tag, werte in reversed(tage):
        inhalt = "K15000" + ttmmjj(tag)
        for w in werte:
            if len(inhalt) + 6 > 156:
                zeilen.schliessen(inhalt)
                inhalt = ""
            inhalt += "%06d" % w
        zeilen.schliessen(inhalt + "0" * (156 - len(inhalt)))


def k_telegramm(tage, mp):
    wechsel, stand = monatswechsel(tage)
    zeilen = KZeilen()
    zeilen.schliessen(k_kopfzeile(tage, mp, stand))
    k43_zeilen(wechsel, zeilen)
    k15_zeilen(tage, zeilen)
    return zeilen.text()


# ---------------------------------------------------------------- configuration

KONFIGURATION = ["G,QEB,3",
                 "K1,1,P.01(,Betriebsvolumen,0,3",
                 "K2,1,P.02(,Normvolumen,0,3",
                 "G,DL2,1",
                 "K1,1,P.01(,Gasvolumen,0,1",
                 "K2,1,P.02(,Druck,0,1",
                 "K3,1,P.03(,Temperatur,0,1",
                 "G,EK2,2",
                 "K1,1,P.01(,Volumen,0,2"]


def schreiben(pfad, text):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(text.encode("cp1252"))


def main():
    a = argparse.ArgumentParser(description=__doc__)
    a.add_argument("--ziel", required=True, help="folder for the telegrams and programdata/")
    ziel = a.parse_args().ziel
    for spanne_name, spanne in SPANNEN.items():
        for minuten, mp in PERIODEN.items():
            tage = tage_bilden(spanne, mp)
            name = "%s_%02dmin.txt" % (spanne_name, minuten)
            schreiben(os.path.join(ziel, "iec_" + name), iec_telegramm(tage, mp))
            schreiben(os.path.join(ziel, "k_" + name), k_telegramm(tage, mp))
    schreiben(os.path.join(ziel, "programdata", "QDX", "Global", "VAKO_GER.CFG"),
              "".join(z + CRLF for z in KONFIGURATION))


if __name__ == "__main__":
    main()
