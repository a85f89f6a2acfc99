#!/usr/bin/env python3
# A K-form scale field whose factor is no exact double: K10 with mantissa 01500 and
# exponent -1 gives (1500 / 1000.0) * 0.1, in double 0.15000000000000002, so a pulse of
# 1 shows as 0,2 in the table, both printouts and the export record; a second telegram
# with 83575 and -3 gives 0.08357500000000001, whose factor text is 000,08358. Every value
# is the double product, rounded once; the case runs with the x87 unit at 64 and 53 bits.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_kform as K  # noqa: E402
import erzeugen_last as P  # noqa: E402
import erzeugen_lastprofil as L  # noqa: E402
from erzeugen_basis import festkomma  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# The factor as the reader forms it: mantissa / 1000.0 times the double nearest 10^e.
FAKTOR = (1500 / 1000.0) * 0.1
assert FAKTOR == 0.15000000000000002
FAKTOR_B = (83575 / 1000.0) * 0.001
assert FAKTOR_B == 0.08357500000000001
FAKTORTEXT_B = festkomma(FAKTOR_B, 9, 5, nullen=True)
assert FAKTORTEXT_B == "000.08358"

# Device TG4711LAST01, read out on 01.03.2024 at 10:15:00; day change 0. Odd pulses lie
# next to a tie at one decimal (k * 0.15); the double product decides the side.
feb28 = list(range(1, 25))
feb29 = [99 + 2 * p for p in range(1, 25)]
mrz01 = [300 + p for p in range(1, 25)]


def telegramm(k10):
    return K.telegramm(K.lastprofil_zeilen(k10, [("010324", mrz01), ("290224", feb29), ("280224", feb28)]), K.CRLF)


K.schreiben(hier, "eingabe/telegramm.txt", telegramm("0 -101500"))
K.schreiben(hier, "eingabe/telegramm_b.txt", telegramm("1 -383575"))
K.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + K.CRLF)
K.schreiben(hier, "x87", "64 53\n")

job = {"quelle": "telegramm.txt", "gername": "GER", "gertypnr": "0", "kannr": "3",
       "ueberschrift": "K-Form Lastprofil", "variante": "1"}
K.schreiben_utf8(hier, "auftraege", K.auftraege([
    ("AuswertungMonat", dict(job, ziel="monat.txt")),
    ("AuswertungLast", dict(job, ziel="last.txt")),
    ("AuswertungExcel", dict(job, ziel="tabelle.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, ziel="lpex_tabelle.txt", exportdatei="export.txt",
                                     exporttext1="T1", exporttext2="Zwei", exporttext3="T3")),
    ("AuswertungExcel", dict(job, quelle="telegramm_b.txt", ziel="tabelle_b.txt")),
]))


def modell(faktortext, faktor, einheit):
    return L.Telegramm(geraetetyp="PLV", firmware="", name="TG4711LAST01", datum="24-03-01", zeit="10:15:00",
                       tgw=0, batterie=("80 % ", "27-12-31"), fcode="00", faktor=faktortext, faktor_wert=faktor,
                       einheit=einheit, mp=24, tage=[("24-02-28", feb28), ("24-02-29", feb29), ("24-03-01", mrz01)])


t = modell("000.15000", FAKTOR, "m3")
t_b = modell(FAKTORTEXT_B, FAKTOR_B, "kWh")
# The read-out at 10:15 ends the 1st of March after ten periods.
liste = t.tage_ausgewertet(0)
assert [x.anzahl for x in liste] == [24, 24, 10]
# 1 and 3 pulses: the doubles lie just above the ties 0.15 and 0.45, not on them.
assert festkomma(1 * FAKTOR, 5, 1) == "  0.2" and festkomma(3 * FAKTOR, 5, 1) == "  0.5"

kopf = P.Kopf(ueberschrift="K-Form Lastprofil", name="TG4711LAST01  ", messung="K1", typ="PLV", mptext="60 Min",
              n=24, tgw=0, geraetezeit="10:15:00")
februar, maerz = P.monate(liste, 0, 0)
batterie = P.batterie("80 % ", "27-12-31")
K.schreiben(hier, "erwartet/monat.txt", P.druck([
    P.monatsseite(kopf, FAKTOR, februar, ["Anfangszählerstand       ",
                                          "Endzählerstand             1200,00 m3    am 01.03.2024 00:00 MEZ"], batterie),
    P.monatsseite(kopf, FAKTOR, maerz, ["Anfangszählerstand         1200,00 m3    am 01.03.2024 00:00 MEZ",
                                        "Aktueller Zählerstand      1234,56 m3    am 01.03.2024 10:15 MEZ"], batterie),
]))
K.schreiben(hier, "erwartet/last.txt", P.druck(P.lastprofil(kopf, FAKTOR, [februar, maerz])))
# The first day lies in the month of entry 2 (01.02.): entries 1 and 0.
abschluesse = [("  1200.00", "24-03-01", "00:00"), ("  1234.56", "24-03-01", "10:15")]
K.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 0, 1, "K1", abschluesse))
K.schreiben(hier, "erwartet/lpex_tabelle.txt", L.tabelle(t, 0, 1, "K1", abschluesse))
K.schreiben(hier, "erwartet/export.txt", L.exportsatz(t, 0, 1, "T1", "Zwei", "T3"))
K.schreiben(hier, "erwartet/tabelle_b.txt", L.tabelle(t_b, 0, 1, "K1", abschluesse))
status = "%s|%s|GER|0|0|1||K1|0||K-Form Lastprofil|1|"
K.zeilen_utf8(hier, "erwartet/status", [
    status % ("telegramm.txt", "monat.txt"),
    status % ("telegramm.txt", "last.txt"),
    status % ("telegramm.txt", "tabelle.txt"),
    # the caller's record comes back with Fehler and FehlerText only
    "telegramm.txt|lpex_tabelle.txt|GER|0|0|3|||0||K-Form Lastprofil|1|",
    status % ("telegramm_b.txt", "tabelle_b.txt"),
])
