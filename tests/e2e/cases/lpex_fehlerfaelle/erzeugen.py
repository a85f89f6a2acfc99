#!/usr/bin/env python3
# The export record when other steps fail: a table that cannot be written does not
# stop the record; an export file that cannot be opened fails the job; a device
# error code marks every value; no telegram or no days append nothing. A telegram
# without days fails the table export and is no error for the info table. The
# caller's old message bytes behind the new message stay in its record.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_lastprofil as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))


def telegramm(fcode):
    return L.Telegramm(datum="24-03-01", zeit="08:00:00", tgw=0, fcode=fcode, akt_zst="77", faktor="1", mp=24,
                       tage=[("24-03-01", [p for p in range(1, 25)])])


gut, fehlercode = telegramm("00"), telegramm("01")
ohne_tage = telegramm("00").text()
ohne_tage = ohne_tage[:ohne_tage.index("P.01(")] + "P.01(1;m3;24;0;)" + L.CRLF + "!" + L.CRLF
L.schreiben(hier, "eingabe/telegramm.txt", gut.text())
L.schreiben(hier, "eingabe/fcode.txt", fehlercode.text())
L.schreiben(hier, "eingabe/ohne_tage.txt", ohne_tage)
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.KONFIGURATION)

job = {"quelle": "telegramm.txt", "ziel": "tabelle.txt", "gername": "GER", "kannr": "5",
       "exportdatei": "export.txt", "exporttext1": "X", "exporttext2": "Y", "exporttext3": "Z"}
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungInfoExcelLpEx", dict(job, ziel="fehlt/tabelle.txt", fehler="1",
                                     fehlertext="Eine alte Meldung, länger als die neue, bleibt dahinter stehen")),
    ("AuswertungInfoExcelLpEx", dict(job, exportdatei="fehlt/export.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, quelle="fcode.txt", ziel="fcode_tabelle.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, quelle="fehlt.txt", ziel="fehlt_tabelle.txt")),
    ("AuswertungInfoExcelLpEx", dict(job, quelle="ohne_tage.txt", ziel="ohne_tage_tabelle.txt")),
    ("AuswertungExcel", dict(job, quelle="ohne_tage.txt", ziel="ohne_tage_excel.txt")),
    ("AuswertungInfoExcel", dict(job, quelle="ohne_tage.txt", ziel="ohne_tage_info.txt")),
]))
aktuell = [("       77", "24-03-01", "08:00")]
L.schreiben(hier, "erwartet/tabelle.txt", L.tabelle(gut, 0, 5, "Gasvolumen", aktuell))
L.schreiben(hier, "erwartet/fcode_tabelle.txt", L.tabelle(fehlercode, 0, 5, "Gasvolumen", aktuell))
L.schreiben(hier, "erwartet/fehlt/tabelle.txt.fehlt", "")
L.schreiben(hier, "erwartet/fehlt/export.txt.fehlt", "")
L.schreiben(hier, "erwartet/fehlt_tabelle.txt.fehlt", "")
L.schreiben(hier, "erwartet/ohne_tage_tabelle.txt.fehlt", "")
L.schreiben(hier, "erwartet/ohne_tage_excel.txt.fehlt", "")
L.schreiben(hier, "erwartet/ohne_tage_info.txt.fehlt", "")
L.schreiben(hier, "erwartet/export.txt",
            L.exportsatz(gut, 0, 5, "X", "Y", "Z") + L.exportsatz(fehlercode, 0, 5, "X", "Y", "Z"))
L.zeilen_utf8(hier, "erwartet/status", [
    "telegramm.txt|fehlt/tabelle.txt|GER|0|0|5|||0|Ziel-Datei kann nicht geöffnet werden||0|",
    "telegramm.txt|tabelle.txt|GER|0|0|5|||1|Ziel-Datei kann nicht geöffnet werden||0|",
    "fcode.txt|fcode_tabelle.txt|GER|0|0|5|||0|||0|",
    "fehlt.txt|fehlt_tabelle.txt|GER|0|0|5|||1|Quell-Datei kann nicht geöffnet werden||0|",
    "ohne_tage.txt|ohne_tage_tabelle.txt|GER|0|0|5|||0|||0|",
    "ohne_tage.txt|ohne_tage_excel.txt|GER|0|0|5|P.01(|Gasvolumen|1|Keine Meßwerte vorhanden||0|",
    "ohne_tage.txt|ohne_tage_info.txt|GER|0|0|5|P.01(|Gasvolumen|0|||0|",
])
