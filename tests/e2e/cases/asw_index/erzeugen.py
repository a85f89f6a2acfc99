#!/usr/bin/env python3
# The index jobs of Vako_Asw beside those of Vako_Dll: IndexNew writes its new index at the
# job's target and leaves the shared index alone; IndexAdd and AddXmlIndex append the same
# entry, with the stamp of code 30., the stamp built from codes 27., 28. and 29., or date and
# time; a missing telegram and one without days; and an entry of Vako_Dll between them.
import os
import sys
import xml.dom.minidom

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

werte = [["100.5", "200"], ["101.0", "201"], ["101.5", "202"]]
# the day change at 6: the first entry, 06:00, still counts to the day before
lp = A.lastprofil("P.01(", "24-03-01 06:00:00", 15, werte)
# an index job reads no billing-period values, so a faulty one does not fail it
falsch = [A.wertzeile("7.8.", 1, 3, "100.5", "m3")]
A.schreiben(hier, "eingabe/mit_30.txt", A.logger(kopf={"datumzeit": "240301110000+01"}, werte=falsch,
                                                 bloecke=[lp]))
A.schreiben(hier, "eingabe/sommer.txt", A.logger(kopf={"zone": 1}, bloecke=[lp]))
A.schreiben(hier, "eingabe/ohne_zone.txt", A.logger(kopf={"zone": None, "batterie": None}, bloecke=[lp]))
A.schreiben(hier, "eingabe/ohne_tage.txt",
            A.logger(bloecke=[A.block(A.lastprofilkopf("P.01(", 2, 96, 6, 0), [])]))
dll = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("87 %", "29-06-30"), akt_zst="1234.5",
                  faktor="0.1", mp=24, tage=[("24-02-29", [10 * p for p in range(1, 25)])])
A.schreiben(hier, "eingabe/dll.txt", dll.text())
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            L.KONFIGURATION + A.konfiguration([("NP7", 3, [A.eintrag("P.01(", "Volumen", 3)])]))
alt = A.indexeintrag("alt.txt", geraetetyp="NP7")
A.schreiben(hier, "programdata/QDX/Vako/index.xml", A.INDEX_KOPF + alt + A.INDEX_FUSS)
A.schreiben(hier, "eingabe/neu.xml", "ein alter Inhalt, den IndexNew ersetzt")

asw = {"asw": "1", "gername": "G1"}
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("IndexNew", dict(asw, ziel="neu.xml", quelle="mit_30.txt")),
    ("IndexAdd", dict(asw, quelle="mit_30.txt", kandatennr="9.(")),
    ("AddXmlIndex", dict(asw, quelle="mit_30.txt", kandatennr="9.(")),
    ("IndexAdd", dict(asw, quelle="sommer.txt")),
    ("IndexAdd", dict(gername="G1", quelle="dll.txt")),
    ("IndexAdd", dict(asw, quelle="ohne_zone.txt")),
    ("IndexAdd", dict(asw, quelle="fehlt.txt", kandatennr="P.01(")),
    ("AddXmlIndex", dict(asw, quelle="ohne_tage.txt")),
]))

A.zeilen_utf8(hier, "erwartet/status", [
    "mit_30.txt|neu.xml|G1|0|0|0|||0|||0|",
    "mit_30.txt||G1|0|3|0|P.01(|Volumen|0|||0|",
    "mit_30.txt||G1|0|3|0|P.01(|Volumen|0|||0|",
    "sommer.txt||G1|0|3|0|P.01(|Volumen|0|||0|",
    "dll.txt||G1|0|0|0|P.01(|Gasvolumen|0|||0|",
    "ohne_zone.txt||G1|0|3|0|P.01(|Volumen|0|||0|",
    "fehlt.txt||G1|0|0|0|P.01(||1|Quell-Datei kann nicht geöffnet werden||0|",
    "ohne_tage.txt||G1|0|3|0|P.01(|Volumen|0|||0|",
])

gelesen = dict(geraetetyp="NP7", firmware="7.23 ", geraetename="        Station Nord", kanal="Volumen",
               datenblock="P.01(", von="24-02-29", bis="24-03-01", fcode="000", battkap="87 % ", battx="29-06-30")
eintrag_30 = A.indexeintrag("mit_30.txt", datumzeit="240301110000+01", datum="24-03-01", **gelesen)
index = A.INDEX_KOPF + alt + eintrag_30 + eintrag_30
# zone digit 1: two zone hours
index += A.indexeintrag("sommer.txt", datumzeit="240301103015+02", **gelesen)
index += L.indexeintrag("dll.txt", L.indexfelder(dll, 0, "Gasvolumen", "P.01("))
# no zone, no stamp: device date and time; no battery line: the defaults
ohne_zone = dict(gelesen, battkap="?? % ", battx="--------")
index += A.indexeintrag("ohne_zone.txt", datum="24-03-01", zeit="12:30:15", **ohne_zone)
index += A.indexeintrag("fehlt.txt", datenblock="P.01(")
# no days in an index job: first and last day as the reading left them
index += A.indexeintrag("ohne_tage.txt", datumzeit="240301113015+01", **dict(gelesen, von="", bis=""))
index += A.INDEX_FUSS
A.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
A.schreiben(hier, "erwartet/neu.xml", A.INDEX_KOPF + A.INDEX_FUSS)

# Entries of both libraries in the one index are read by an XML parser as written.
dom = xml.dom.minidom.parseString(index.encode("ascii"))
eintraege = dom.getElementsByTagName("telegramm")
assert [len(e.getElementsByTagName("*")) for e in eintraege] == [11, 11, 11, 11, 12, 12, 11, 11]
