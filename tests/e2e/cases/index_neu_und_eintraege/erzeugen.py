#!/usr/bin/env python3
# IndexNew over an old index, then entries by IndexAdd and AddXmlIndex: a good
# reading, one keeping the job's data-block list, a missing telegram, a file name
# and device name with characters that need escaping, an incomplete telegram, and
# a telegram whose data block holds no days.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))


def tage():
    return [("24-02-29", [10 * p for p in range(1, 25)]), ("24-03-01", [20 * p for p in range(1, 25)])]


gut = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("87 %", "29-06-30"), akt_zst="1234.5",
                  faktor="0.1", mp=24, tage=tage())
zeichen = L.Telegramm(geraetetyp="DL2", firmware="V2&<3>", name='A&B <"N">', datum="24-03-01", zeit="10:20:30",
                      tgw=6, fcode="0&1", akt_zst="99", faktor="1", mp=24, tage=tage())
# no day-change hour: the reading fails after reading everything else
unvollstaendig = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, batterie=("80 %", "28-01-31"),
                             faktor="1", mp=24, tage=tage())
text_unvollstaendig = unvollstaendig.text().replace("94.(6)\r\n", "")
leer = L.Telegramm(datum="24-03-01", zeit="10:20:30", tgw=6, akt_zst="5", faktor="1", mp=24, tage=[])

L.schreiben(hier, "eingabe/telegramm.txt", gut.text())
L.schreiben(hier, "eingabe/T&T.txt", zeichen.text())
L.schreiben(hier, "eingabe/ohne_tgw.txt", text_unvollstaendig)
L.schreiben(hier, "eingabe/ohne_tage.txt", leer.text())
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)
L.schreiben(hier, "programdata/QDX/Vako/index.xml", L.INDEX_KOPF + L.indexeintrag(
    "alt.txt", ["DL2", "", "", "", "", "", "", "", "", "", "", ""]) + L.INDEX_FUSS)

job = {"gername": "GER", "kannr": "3", "variante": "1"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("IndexNew", dict(job, quelle="telegramm.txt")),
    ("IndexAdd", dict(job, quelle="telegramm.txt")),
    ("AddXmlIndex", dict(job, quelle="telegramm.txt", kandatennr="P.02", variante="2")),
    ("IndexAdd", dict(job, quelle="fehlt.txt")),
    ("IndexAdd", dict(job, quelle="T&T.txt")),
    ("AddXmlIndex", dict(job, quelle="ohne_tgw.txt")),
    ("IndexAdd", dict(job, quelle="ohne_tage.txt")),
]))

index = L.INDEX_KOPF
index += L.indexeintrag("telegramm.txt", L.indexfelder(gut, 0, "Gasvolumen", "P.01("))
index += L.indexeintrag("telegramm.txt", L.indexfelder(gut, 0, "Gasvolumen", "P.02;P.01("))
index += L.indexeintrag("fehlt.txt", [""] * 12)
index += L.indexeintrag("T&T.txt", L.indexfelder(zeichen, 0, "Gasvolumen", "P.01("))
# the failed reading leaves the first and last day empty
felder = L.indexfelder(unvollstaendig, 0, "Gasvolumen", "P.01(")
felder[5] = felder[6] = ""
index += L.indexeintrag("ohne_tgw.txt", felder)
# no days: first and last day are "--.--.--"
index += L.indexeintrag("ohne_tage.txt", ["DL2", "V1.23   ", "Messstelle 7  ", "Gasvolumen", "P.01(", "--.--.--",
                                          "--.--.--", "24-03-01", "10:20:30", "00 ", "?? % ", "--------"])
index += L.INDEX_FUSS
L.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)

L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt||GER|0|0|3|||0|||1|",
    "telegramm.txt||GER|0|0|3|P.01(|Gasvolumen|0|||1|",
    "telegramm.txt||GER|0|0|3|P.02;P.01(|Gasvolumen|0|||2|",
    "fehlt.txt||GER|0|0|3|||1|Quell-Datei kann nicht geöffnet werden||1|",
    "T&T.txt||GER|0|0|3|P.01(|Gasvolumen|0|||1|",
    "ohne_tgw.txt||GER|0|0|3|P.01(|Gasvolumen|1|Quell-Datei unvollständig||1|",
    "ohne_tage.txt||GER|0|0|3|P.01(|Gasvolumen|0|||1|",
])
