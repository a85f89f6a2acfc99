#!/usr/bin/env python3
# Reading errors of Vako_Asw as the exports answer them: a missing file, a missing required
# code, faulty header and channel lines, a faulty block head, a block cut off at the end of the
# file, missing channel values, a faulty billing-period line (which an index job does not read,
# while the next job reads it again), and a reading without days for AswExcel. No writer runs
# after a failed reading; an index job still appends what was read up to the error, without the
# stamp and the first and last day that only an error-free reading completes.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

werte = [["100.5", "200"], ["101.0", "201"]]
lp = A.lastprofil("P.01(", "24-03-01 06:15:00", 15, werte)
kopf_ohne_tgw = {"tgw": None}

telegramme = {
    "ohne_tgw.txt": A.logger(kopf=kopf_ohne_tgw, bloecke=[lp]),
    "tgw_24.txt": A.logger(kopf={"tgw": 24}, bloecke=[lp]),
    "kanal_0.txt": A.logger(kanaele=[A.kanalinfo(0, "Mp1", 10, 1, "m3", 60, 15)], bloecke=[lp]),
    "wertekopf.txt": A.logger(bloecke=[["P.01(2;96;)"] + lp[1:]]),
    "abgebrochen.txt": A.logger(bloecke=[lp[:-1]]).replace("!\r\n", ""),
    "kanalwerte.txt": A.logger(bloecke=[A.lastprofil("P.01(", "24-03-01 06:15:00", 15, [["100.5"]])]),
    # a reading of a billing period needs its time stamp
    "zst.txt": A.logger(werte=[A.wertzeile("7.8.", 1, 3, "100.5", "m3")], bloecke=[lp]),
    "ohne_tage.txt": A.logger(bloecke=[A.block(A.lastprofilkopf("P.01(", 2, 96, 6, 0), [])]),
}
for name, text in telegramme.items():
    A.schreiben(hier, "eingabe/" + name, text)
A.schreiben(hier, "programdata/QDX/Vako/index.xml", A.INDEX_KOPF + A.INDEX_FUSS)
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 3, [A.eintrag("P.01(", "Volumen", 3)])]))

job = {"ziel": "aus.txt", "gername": "G1"}
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswInfo", dict(job, quelle="fehlt.txt", kandatennr="P.01(")),
    ("AswInfo", dict(job, quelle="ohne_tgw.txt")),
    ("AswMonat", dict(job, quelle="tgw_24.txt")),
    ("AswInfo", dict(job, quelle="kanal_0.txt")),
    ("IndexAdd", dict(job, quelle="kanal_0.txt", asw="1")),
    ("AswLast", dict(job, quelle="wertekopf.txt")),
    ("AswInfo", dict(job, quelle="abgebrochen.txt")),
    ("AswExcel", dict(job, quelle="kanalwerte.txt")),
    ("IndexAdd", dict(job, quelle="zst.txt", asw="1")),
    ("AswInfo", dict(job, quelle="zst.txt")),
    ("AswExcel", dict(job, quelle="ohne_tage.txt")),
]))


def status(quelle, fehlertext, kandatennr="P.01(", kanname="Volumen", gertypnr=3):
    fehler = 1 if fehlertext else 0
    return "%s|aus.txt|G1|0|%d|0|%s|%s|%d|%s||0|" % (quelle, gertypnr, kandatennr, kanname, fehler, fehlertext)


A.zeilen_utf8(hier, "erwartet/status", [
    status("fehlt.txt", "Quell-Datei kann nicht geöffnet werden", kanname="", gertypnr=0),
    status("ohne_tgw.txt", "Quell-Datei unvollständig"),
    status("tgw_24.txt", "Fehler bei TGW 94."),
    status("kanal_0.txt", "Fehler bei KanNr 7.2.X"),
    status("kanal_0.txt", "Fehler bei KanNr 7.2.X"),
    status("wertekopf.txt", "Fehler bei Wertekopf"),
    status("abgebrochen.txt", "Lastprofil-Zeile fehlerhaft"),
    status("kanalwerte.txt", "Lastprofil-KanalWerte unvollständig"),
    status("zst.txt", ""),
    status("zst.txt", "Fehler bei ZST 7.8."),
    status("ohne_tage.txt", "Keine Messwerte vorhanden"),
])
# No failed job leaves a printout or table.
A.schreiben(hier, "erwartet/aus.txt.fehlt", "")
# The header lines stand before the faulty channel line: all of them were read, but with the
# reading failed no stamp is built from codes 27., 28. and 29., so the entry shows the device
# date and time; first and last day stay empty as the reading frame cleared them.
abgebrochen = A.indexeintrag(
    "kanal_0.txt", geraetetyp="NP7", firmware="7.23 ", geraetename="        Station Nord", kanal="Volumen",
    datenblock="P.01(", datum="24-03-01", zeit="12:30:15", fcode="000", battkap="87 % ", battx="29-06-30")
index = A.INDEX_KOPF + abgebrochen + A.indexeintrag(
    "zst.txt", geraetetyp="NP7", firmware="7.23 ", geraetename="        Station Nord", kanal="Volumen",
    datenblock="P.01(", von="24-03-01", bis="24-03-01", datumzeit="240301113015+01", fcode="000",
    battkap="87 % ", battx="29-06-30") + A.INDEX_FUSS
A.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
