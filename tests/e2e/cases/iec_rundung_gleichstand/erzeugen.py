#!/usr/bin/env python3
# IEC-form values at an exact decimal tie: the factor 0.001 makes the raw value 47745
# 47.744999... in double, printed 47,74, and every other value ending in 5 lies just below
# or just above its tie as well. Month and load-profile printouts, table and export record;
# every value is the double product of raw value and factor, rounded once. A second
# telegram has the factor 1454963297801927e6, which the C++ library's conversion, built for
# the x87 unit, gets one unit off in the last place at 64 bits unless the library computes
# at double precision. The case runs with the x87 unit at 64 and 53 bits.
import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as P  # noqa: E402
import erzeugen_lastprofil as L  # noqa: E402
from erzeugen_basis import festkomma  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
FAKTOR = 0.001


def unter_gleichstand(roh):
    """True when roh * 0.001 in double lies below the tie roh / 1000."""
    return Decimal(roh * FAKTOR) < Decimal(roh) / 1000


assert unter_gleichstand(47745) and festkomma(47745 * FAKTOR, 5, 2) == "47.74"
# Values ending in 5, below and above their tie by turns; one round value per day makes
# the day total end in 5 as well.
unten = [r for r in range(5, 65536, 10) if unter_gleichstand(r)]
oben = [r for r in range(5, 65536, 10) if not unter_gleichstand(r)]


def tag(k, rund, hoch=None):
    werte = [(unten if p % 2 else oben)[40 * k + p + 20] for p in range(24)]
    werte[5] = rund
    if hoch:
        werte[11] = hoch
    return werte


tage = [("24-03-01", tag(0, 2000, 47745)), ("24-03-02", tag(1, 3000)), ("24-03-03", tag(2, 1000)),
        ("24-03-04", tag(3, 4000))]
tage[2][1][20] = 5  # the smallest value of the month, 0.005 just above its tie
t = L.Telegramm(datum="24-03-04", zeit="10:20:30", tgw=0, batterie=("85 %", "29-06-30"), akt_zst="1234.5",
                faktor="0.001", mp=24, tage=tage)
L.schreiben(hier, "eingabe/telegramm.txt", t.text())
# The factor text is read whole: 16 digits and an exponent, the nearest double of it.
gross = L.Telegramm(datum="24-03-04", zeit="10:20:30", tgw=0, akt_zst="1234.5", faktor="1454963297801927e6", mp=24,
                    tage=[("24-03-01", list(range(1, 25)))])
L.schreiben(hier, "eingabe/telegramm_gross.txt", gross.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
L.schreiben(hier, "x87", "64 53\n")

job = {"quelle": "telegramm.txt", "gername": "GER", "gertypnr": "1", "kannr": "3", "ueberschrift": "Gleichstand",
       "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungMonat", dict(job, ziel="monat.txt")),
    ("AuswertungLast", dict(job, ziel="last.txt")),
    ("AuswertungExcel", dict(job, ziel="tabelle.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, ziel="lpex_tabelle.txt", exportdatei="export.txt",
                                     exporttext1="T1", exporttext2="T2", exporttext3="T3")),
    ("AuswertungExcel", dict(job, quelle="telegramm_gross.txt", ziel="tabelle_gross.txt")),
]))
status = "telegramm.txt|%s|GER|0|1|3|P.01(|Gasvolumen|0||Gleichstand|1|"
L.zeilen_utf8(hier, "erwartet/status", [
    status % "monat.txt",
    status % "last.txt",
    status % "tabelle.txt",
    # the caller's record comes back with Fehler and FehlerText only
    "telegramm.txt|lpex_tabelle.txt|GER|0|1|3|||0||Gleichstand|1|",
    "telegramm_gross.txt|tabelle_gross.txt|GER|0|1|3|P.01(|Gasvolumen|0||Gleichstand|1|",
])

# The read-out at 10:20 ends the last day after ten periods.
liste = t.tage_ausgewertet(1)
assert [x.anzahl for x in liste] == [24, 24, 24, 10]
# The first day lies in the month of the current reading (entry 0) on another day: no entry.
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 1, 3, "Gasvolumen", []))
L.schreiben(hier, "erwartet/lpex_tabelle.txt", L.tabelle(t, 1, 3, "Gasvolumen", []))
L.schreiben(hier, "erwartet/export.txt", L.exportsatz(t, 1, 3, "T1", "T2", "T3"))
L.schreiben(hier, "erwartet/tabelle_gross.txt", L.tabelle(gross, 1, 3, "Gasvolumen", []))

kopf = P.Kopf(ueberschrift="Gleichstand", name="Messstelle 7  ", messung="Gasvolumen", typ="DL2", mptext="60 Min",
              n=24, tgw=0, geraetezeit="10:20:30")
L.schreiben(hier, "erwartet/last.txt", P.druck(P.lastprofil(kopf, FAKTOR, P.monate(liste, 1, 0))))

monat = P.monatsseite(kopf, FAKTOR, liste, [
    "Anfangszählerstand       ", "Aktueller Zählerstand       1234,5 m3    am 04.03.2024 10:20 MEZ"],
    P.batterie("85 % ", "29-06-30"))
# Day totals end in 5 as well; the largest period value of the month is 47745.
assert all(x.summe() % 10 == 5 for x in liste)
assert monat[-4] == "Qmax/MP (+)                  47,74 m3    Fr 01.03.2024 12:00 MEZ"
L.schreiben(hier, "erwartet/monat.txt", P.druck([monat]))
