#!/usr/bin/env python3
# Writes large, valid telegrams for the benchmarks: IEC form and K form of Vako_Dll, one day,
# one month and one year of 60-, 15- and 6-minute values with month-change readings; the
# multi-channel IEC form of Vako_Asw (1 and 4 channels, the same spans and periods, with
# channel descriptions and billing-period values) and a logger with a logbook of 10,000
# entries; and the device configuration file they need. --zehn-jahre writes the 6-minute
# telegrams of ten years instead (for bench/speicher_messen.sh).
# Used by bench/CMakeLists.txt (target bench_telegramme).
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
ZEHN_JAHRE = {"10jahr": 3653}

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


# ---------------------------------------------------------------- IEC form of Vako_Asw

ASW_KANAELE = (1, 4)
ASW_LOGBUCH_EINTRAEGE = 10000
ASW_ZAEHLER_BASIS = 100000.0  # reading of channel 1 at the start of the oldest day
ASW_GERAETEZEIT = datetime.datetime(2024, 3, 15, 10, 15, 42)  # local, winter time


def letzter_sonntag(jahr, monat):
    d = datetime.date(jahr, monat + 1, 1) - datetime.timedelta(days=1) if monat < 12 else datetime.date(jahr, 12, 31)
    return d - datetime.timedelta(days=(d.weekday() + 1) % 7)


def zonenstunden(utc):
    """1 (winter time) or 2 (summer time, last Sunday of March 01:00 UTC to last Sunday
    of October 01:00 UTC) at the UTC time."""
    j = utc.year
    beginn = datetime.datetime.combine(letzter_sonntag(j, 3), datetime.time(1))
    ende = datetime.datetime.combine(letzter_sonntag(j, 10), datetime.time(1))
    return 2 if beginn <= utc < ende else 1


def asw_stempel(utc):
    """YYMMDDhhmmss in UTC, then the zone hours of that moment."""
    return utc.strftime("%y%m%d%H%M%S") + "+%02d" % zonenstunden(utc)


def lokal_nach_utc(lokal):
    """The UTC time of a local time that is not in a changed hour."""
    for zone in (1, 2):
        utc = lokal - datetime.timedelta(hours=zone)
        if zonenstunden(utc) == zone:
            return utc
    return lokal - datetime.timedelta(hours=1)


def asw_eintraege(spanne, minuten, kanaele):
    """The interval entries oldest first: (UTC time, [reading per channel]). They run from
    the day change of the oldest gas day to the day change on the device date; each channel
    counts its own share of a daily shape, so the readings only grow."""
    zufall = Zufall(minuten * 100 + spanne * 10 + kanaele)
    erster = GERAETEDATUM - datetime.timedelta(days=spanne)
    von = lokal_nach_utc(datetime.datetime.combine(erster, datetime.time(TAGESWECHSEL)))
    bis = lokal_nach_utc(datetime.datetime.combine(GERAETEDATUM, datetime.time(TAGESWECHSEL)))
    stand = [ASW_ZAEHLER_BASIS * (k + 1) for k in range(kanaele)]
    eintraege = []
    t = von
    schritt = datetime.timedelta(minutes=minuten)
    while t < bis:
        t += schritt
        lokal = t + datetime.timedelta(hours=zonenstunden(t))
        jahrestag = lokal.timetuple().tm_yday
        saison = 1.0 + 0.8 * math.cos(2 * math.pi * (jahrestag - 15) / 365.0)
        stunde = lokal.hour + lokal.minute / 60.0
        form = 0.5 + 0.5 * math.sin(math.pi * (stunde - 5) / 12.0) ** 2
        for k in range(kanaele):
            rauschen = 0.85 + 0.3 * (zufall.naechste() % 1000) / 1000.0
            stand[k] += round(4.0 * saison * form * rauschen * minuten / 60.0 / (k + 1), 1)
        eintraege.append((t, ["%.1f" % w for w in stand]))
    return eintraege


def asw_kopf(kanaele, minuten, name):
    """Identification, header values and channel descriptions of an NP7 logger; the device
    clock stands in winter time (zone digit 0)."""
    z = ["/?!", "/QJX6NP7S12345601",
         "0.0.(%s)" % name,
         "0.1.(4711)",
         "0.2.(123456;x;7.23)",
         "0.4.(ZLT 4711-0815)",
         "7.1.(12)",
         "27.(Z;0)",
         "28.(%s)" % ASW_GERAETEZEIT.strftime("%H:%M:%S"),
         "29.(%s)" % ASW_GERAETEZEIT.strftime("%y-%m-%d"),
         "34.(87 %;290630)",
         "94.(%d)" % TAGESWECHSEL,
         STX + "F(000)"]
    for k in range(kanaele):
        z.append("7.2.%d(Messpunkt-%04d-Vb;%d;1;m3;60;%d)" % (k + 1, k + 1, 10 + k, minuten))
    return z


def monatsgrenzen(eintraege):
    """The UTC times of the month changes (day change on the 1st) inside the entries,
    newest first."""
    grenzen = []
    d = GERAETEDATUM.replace(day=1)
    while True:
        utc = lokal_nach_utc(datetime.datetime.combine(d, datetime.time(TAGESWECHSEL)))
        if utc <= eintraege[0][0]:
            break
        grenzen.append(utc)
        d = (d - datetime.timedelta(days=1)).replace(day=1)
    return grenzen


def asw_periodenwerte(eintraege, kanaele):
    """Billing-period values per channel: the current period (since the newest month change)
    and the earlier periods, numbered 1 (newest) on: maximum of an interval with its stamp,
    amount, reading at the period's end with its stamp."""
    grenzen = monatsgrenzen(eintraege)
    abschnitte = []  # (number, entries), current period first
    rest = eintraege
    for nr, g in enumerate(grenzen):
        innen = [e for e in rest if e[0] > g]
        rest = [e for e in rest if e[0] <= g]
        abschnitte.append((nr, innen))
    abschnitte.append((len(grenzen), rest))
    z = []
    for k in range(kanaele):
        for nr, teil in abschnitte:
            if len(teil) < 2:
                continue
            periode = "" if nr == 0 else "*%d" % nr
            zuwachs = [(float(b[1][k]) - float(a[1][k]), b[0]) for a, b in zip(teil, teil[1:])]
            spitze, wann = max(zuwachs)
            menge = float(teil[-1][1][k]) - float(teil[0][1][k])
            z.append("7.6.%d%s(%.1f;m3;0;%s)" % (k + 1, periode, spitze, asw_stempel(wann)))
            z.append("7.24.%d%s(%.1f;m3;0)" % (k + 1, periode, menge))
            z.append("7.8.%d%s(%s;m3;0;%s)" % (k + 1, periode, teil[-1][1][k], asw_stempel(teil[-1][0])))
    return z


def asw_lastprofil(eintraege, kanaele, minuten):
    """The load-profile block: head, entries newest first, each an interval entry (kind 1)
    with the readings of every channel (channel status 0x0001: a valid value); the entries
    of the day-change hour carry bit 0x1000, so that the first one of each gas day is its
    day-change line; the closing line."""
    z = ["P.01(%d;%d;%d;%d;)" % (kanaele, 1440 // minuten, TAGESWECHSEL, len(eintraege))]
    for onr in range(len(eintraege), 0, -1):
        t, werte = eintraege[onr - 1]
        lokal = t + datetime.timedelta(hours=zonenstunden(t))
        status = "1001" if lokal.hour == TAGESWECHSEL else "0001"
        z.append(asw_stempel(t) + status + "0" + str(onr) + "".join(";0001" + w for w in werte) + ")")
    z.append(")")
    return z


def asw_telegramm(spanne, minuten, kanaele):
    eintraege = asw_eintraege(spanne, minuten, kanaele)
    z = asw_kopf(kanaele, minuten, "Messstelle 4711")
    z += asw_periodenwerte(eintraege, kanaele)
    z += asw_lastprofil(eintraege, kanaele, minuten)
    z.append("!")
    return "".join(x + CRLF for x in z)


LOGBUCH_TEXTE = ["Spannungsausfall", "Spannung wieder da", "Uhr gestellt", "Eichschalter auf",
                 "Eichschalter zu", "Grenzwert oben", "Grenzwert unten", "Parameter ge^andert",
                 "Batterie schwach", "Datenauslesung"]


def asw_logbuch_telegramm():
    """An NP7 logger whose data block is its logbook: 10,000 entries of the new form over
    the year before the device date, newest first."""
    z = asw_kopf(4, 60, "Logbuch 4711")
    bis = lokal_nach_utc(ASW_GERAETEZEIT) - datetime.timedelta(minutes=5)
    z.append("9.()")
    for i in range(ASW_LOGBUCH_EINTRAEGE):
        t = bis - datetime.timedelta(minutes=52 * i + i % 7)
        nr = i % 10
        mwonr = "" if i % 3 else str(1000 + i % 500)
        z.append("%s%s%4d;%02d%X;%s;%s)" % (asw_stempel(t), "ABC"[i % 3], (ASW_LOGBUCH_EINTRAEGE - i) % 10000,
                                            nr, i % 16, mwonr, LOGBUCH_TEXTE[nr]))
    z.append(")")
    z.append("!")
    return "".join(x + CRLF for x in z)


# ---------------------------------------------------------------- configuration

KONFIGURATION = ["G,QEB,3",
                 "K1,1,P.01(,Betriebsvolumen,0,3",
                 "K2,1,P.02(,Normvolumen,0,3",
                 "G,DL2,1",
                 "K1,1,P.01(,Gasvolumen,0,1",
                 "K2,1,P.02(,Druck,0,1",
                 "K3,1,P.03(,Temperatur,0,1",
                 "G,EK2,2",
                 "K1,1,P.01(,Volumen,0,2",
                 # Vako_Asw: the load profile where there is one, else the logbook.
                 "G,NP7,1",
                 "K1,1,P.01(,Volumen,,1",
                 "K2,1,9.(,E-Logbuch,,1"]


def schreiben(pfad, text):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(text.encode("cp1252"))


def main():
    a = argparse.ArgumentParser(description="telegrams of the benchmarks")
    a.add_argument("--ziel", required=True, help="folder for the telegrams and programdata/")
    a.add_argument("--zehn-jahre", action="store_true", help="only the 6-minute telegrams of ten years")
    argumente = a.parse_args()
    ziel = argumente.ziel
    spannen = ZEHN_JAHRE if argumente.zehn_jahre else SPANNEN
    perioden = {6: PERIODEN[6]} if argumente.zehn_jahre else PERIODEN
    for spanne_name, spanne in spannen.items():
        for minuten, mp in perioden.items():
            tage = tage_bilden(spanne, mp)
            name = "%s_%02dmin.txt" % (spanne_name, minuten)
            schreiben(os.path.join(ziel, "iec_" + name), iec_telegramm(tage, mp))
            schreiben(os.path.join(ziel, "k_" + name), k_telegramm(tage, mp))
            for kanaele in ASW_KANAELE:
                schreiben(os.path.join(ziel, "asw_%dk_%s" % (kanaele, name)), asw_telegramm(spanne, minuten, kanaele))
    if not argumente.zehn_jahre:
        schreiben(os.path.join(ziel, "asw_4k_logbuch.txt"), asw_logbuch_telegramm())
    schreiben(os.path.join(ziel, "programdata", "QDX", "Global", "VAKO_GER.CFG"),
              "".join(z + CRLF for z in KONFIGURATION))


if __name__ == "__main__":
    main()
