#!/usr/bin/env python3
# A K-form telegram with a load profile (K15, 60-minute periods, three days over a month
# change), month-change readings (K43) and lines ended by CR LF, through every export
# that reads it: month printout, load-profile printout, table, export record, index
# entry and K23Test. The printouts are spelled out line by line; the table and the
# export record come from the shared model of erzeugen_lastprofil.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_kform as K  # noqa: E402
import erzeugen_lastprofil as L  # noqa: E402
from erzeugen_kform import b  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Device TG4711LAST01, read out on 01.03.2024 at 10:15:00; day change 0; scale 0.01 m3.
feb28 = [100 + 10 * p for p in range(1, 25)]
feb29 = [50 if p == 3 else 500 if p == 12 else 200 for p in range(1, 25)]
mrz01 = [300 + p for p in range(1, 25)]
zeilen = K.lastprofil_zeilen("0 -201000", [("010324", mrz01), ("290224", feb29), ("280224", feb28)])
K.schreiben(hier, "eingabe/telegramm.txt", K.telegramm(zeilen, K.CRLF))
# The same telegram is the example of the README.
K.schreiben(hier, "../../../../examples/k_lastprofil.txt", K.telegramm(zeilen, K.CRLF))
K.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + K.CRLF)

job = {"quelle": "telegramm.txt", "gername": "GER", "gertypnr": "0", "kannr": "3",
       "ueberschrift": "K-Form Lastprofil", "variante": "1"}
K.schreiben_utf8(hier, "auftraege", K.auftraege([
    ("AuswertungInfo", job),
    ("AuswertungMonat", dict(job, ziel="monat.txt")),
    ("AuswertungLast", dict(job, ziel="last.txt")),
    ("AuswertungExcel", dict(job, ziel="tabelle.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, ziel="lpex_tabelle.txt", exportdatei="export.txt",
                                     exporttext1="T1", exporttext2="Zwei", exporttext3="T3")),
    ("IndexAdd", job),
    ("K23Test", {"zeile": zeilen[2]}),
    # a byte above 127 in place of a digit: the sum no longer matches
    ("K23Test", {"zeile": zeilen[2][:30] + "ä" + zeilen[2][31:]}),
]))

STRICH = K.STRICH
UEBERSCHRIFT = b(25) + "K-Form Lastprofil"   # (68 - 17) / 2 blanks


def seitenkopf(titel):
    return [UEBERSCHRIFT, "",
            "Gerätecode: TG4711LAST01  " + b(42 - len(titel)) + titel,
            STRICH,
            "Messung:" + b(7) + "K1 in m3  " + b(8) + "  Gerätetyp:" + b(10) + "PLV",
            "Meßperiode MP: 60 Min" + b(14) + "PC-Zeit Datenabruf: 10:20:30 MEZ",
            "Tageswechsel:   0 Uhr" + b(14) + "Gerätezeit vor Ort: 10:15:00 MEZ",
            STRICH]


BATTERIE = [STRICH, "Batterie- Restkapazität: 80 % " + b(5) + "Vorauss. Wechseldatum: 31.12.2027"]
SPALTEN = "Datum      Tagesverbrauch         Maximum/MP            Minimum/MP"

# February: 28th total 54,00 (largest), max 3,40 at 24:00, min 1,10 at 01:00;
# 29th total 49,50 (smallest), max 5,00 at 12:00 (largest), min 0,50 at 03:00 (smallest).
februar = seitenkopf("Monatsausdruck vom Februar 2024") + [
    SPALTEN, "",
    "Mi 28" + b(6) + "      54,00 *" + b(5) + "     3,40 24:00" + b(7) + "     1,10 01:00  ",
    "Do 29" + b(6) + "      49,50 &" + b(5) + "     5,00 12:00 +" + b(5) + "     0,50 03:00 -",
    STRICH,
    "Monatsauswertung 02.2024",
    "Summe Mo - Fr" + b(10) + "     103,50 m3  ",
    "Summe Sa - So" + b(10) + "       0,00 m3  ",
    "Monatssumme" + b(12) + "     103,50 m3  ",
    "Anfangszählerstand" + b(7),
    "Endzählerstand" + b(11) + "  1200,00 m3    am 01.03.2024 00:00 MEZ",
    STRICH,
    "Qmax/d (*)" + b(13) + "      54,00 m3    Mi 28.02.2024",
    "Qmin/d (&)" + b(13) + "      49,50 m3    Do 29.02.2024 ",
    "Qmax/MP (+)" + b(12) + "       5,00 m3    Do 29.02.2024 12:00 MEZ",
    "Qmin/MP (-)" + b(12) + "       0,50 m3    Do 29.02.2024 03:00 MEZ",
] + BATTERIE
# March: one day of 10 values (the read-out at 10:15), both extremes of the month.
maerz = seitenkopf("Monatsausdruck vom März 2024") + [
    SPALTEN, "",
    "(Fr 01)" + b(4) + "      30,55 &" + b(5) + "     3,10 10:00 +" + b(5) + "     3,01 01:00 -",
    STRICH,
    "Monatsauswertung 03.2024",
    "Summe Mo - Fr" + b(10) + "      30,55 m3  ",
    "Summe Sa - So" + b(10) + "       0,00 m3  ",
    "Monatssumme" + b(12) + "      30,55 m3  ",
    "Anfangszählerstand" + b(7) + "  1200,00 m3    am 01.03.2024 00:00 MEZ",
    "Aktueller Zählerstand" + b(4) + "  1234,56 m3    am 01.03.2024 10:15 MEZ",
    STRICH,
    "Qmax/d (*)" + b(13) + "      30,55 m3    Fr 01.03.2024",
    "Qmin/d (&)" + b(13) + "      30,55 m3    Fr 01.03.2024 ",
    "Qmax/MP (+)" + b(12) + "       3,10 m3    Fr 01.03.2024 10:00 MEZ",
    "Qmin/MP (-)" + b(12) + "       3,01 m3    Fr 01.03.2024 01:00 MEZ",
] + BATTERIE
K.schreiben(hier, "erwartet/monat.txt", K.druck([februar, maerz]))


def zelle(hundertstel):
    """A 9-character cell of a value in hundredths, as the printouts show it (no value
    here reaches a thousands point)."""
    text = "%d,%02d" % (hundertstel // 100, hundertstel % 100)
    return b(9 - len(text)) + text


FUSS = ["", b(60) + "Seite: 1"]
last_februar = seitenkopf("Lastprofil vom Februar 2024") + [" Zeit   Mi 28.   Do 29."]
for p in range(1, 25):
    last_februar.append("%02d:00" % p + zelle(feb28[p - 1]) + zelle(feb29[p - 1]))
last_februar += [STRICH, "Summe" + zelle(sum(feb28)) + zelle(sum(feb29))] + [""] * 28 + FUSS
last_maerz = seitenkopf("Lastprofil vom März 2024") + [" Zeit   Fr 01."]
for p in range(1, 25):
    last_maerz.append("%02d:00" % p + (zelle(mrz01[p - 1]) if p <= 10 else b(9)))
# ten of 24 values: the sum in brackets
last_maerz += [STRICH, "Summe" + "   (30,55)"] + [""] * 28 + FUSS
assert sum(mrz01[:10]) == 3055
K.schreiben(hier, "erwartet/last.txt", K.druck([last_februar, last_maerz]))

t = L.Telegramm(geraetetyp="PLV", firmware="", name="TG4711LAST01", datum="24-03-01", zeit="10:15:00", tgw=0,
                batterie=("80 % ", "27-12-31"), fcode="00", faktor="000.01000", einheit="m3", mp=24,
                tage=[("24-02-28", feb28), ("24-02-29", feb29), ("24-03-01", mrz01)])
# The first day lies in the month of entry 2 (01.02.): entries 1 and 0.
abschluesse = [("  1200.00", "24-03-01", "00:00"), ("  1234.56", "24-03-01", "10:15")]
K.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(t, 0, 1, "K1", abschluesse))
K.schreiben(hier, "erwartet/lpex_tabelle.txt", L.tabelle(t, 0, 1, "K1", abschluesse))
K.schreiben(hier, "erwartet/export.txt", L.exportsatz(t, 0, 1, "T1", "Zwei", "T3"))
index = (L.INDEX_KOPF + L.indexeintrag("telegramm.txt", [
    "PLV", "", "TG4711LAST01  ", "K1", "", "24-02-28", "24-03-01", "24-03-01", "10:15:00", "00 ", "80 % ",
    "27-12-31"]) + L.INDEX_FUSS)
K.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
status = "telegramm.txt|%s|GER|0|0|1||K1|0||K-Form Lastprofil|1|"
K.zeilen_utf8(hier, "erwartet/status", [
    status % "",
    status % "monat.txt",
    status % "last.txt",
    status % "tabelle.txt",
    # the caller's record comes back with Fehler and FehlerText only
    "telegramm.txt|lpex_tabelle.txt|GER|0|0|3|||0||K-Form Lastprofil|1|",
    status % "",
    str(0x113),
    str(0x103),
])
