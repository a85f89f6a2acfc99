#!/usr/bin/env python3
# K-form telegrams with malformed fields and blocks: the reader's message for each, the
# index entry of a reading that failed half-way, a telegram without days, and lines of
# any length and bytes that no field expects.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_kform as K  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

NAME = K.feld("K01", "000TG0001") + K.feld("K41", "000FEHLER")
DATUM = K.feld("K02", "000150324") + K.feld("K42", "000120000")
TGW = K.feld("K11", " 1       ")
SKALA = K.feld("K10", "1 0001000")


def k18(tage):
    """K18 with the layout for a field behind it: every line puts one there."""
    return K.feld("K18", " 0024%04d" % tage)


def kopf(*felder):
    return K.zeile("".join(felder), 1)


def tag(ttmmjj):
    return K.k15_zeilen(ttmmjj, [p for p in range(1, 25)], 2)[0][0]


def wasser(ttmmjj):
    return K.k16_zeile(ttmmjj, "000000100", [("060010", 1)] * 4, [1, 2, 3, 4], [0, 0, 0, 0], 2)


telegramme = {
    # no K18: the block reads no day and the period organisation is missing
    "ohne_k18.txt": [kopf(NAME, DATUM, TGW, SKALA), tag("140324")],
    "k10_einheit.txt": [kopf(NAME, DATUM, TGW, k18(1), K.feld("K10", "8 0001000")), tag("140324")],
    "k11_stunde.txt": [kopf(NAME, DATUM, K.feld("K11", "25       "), k18(1), SKALA), tag("140324")],
    "k18_periode.txt": [kopf(NAME, DATUM, TGW, K.feld("K18", " 00720001"), SKALA), tag("140324")],
    # the day line ends after three values
    "k15_werte.txt": [kopf(NAME, DATUM, TGW, k18(2), SKALA), tag("140324")[:30]],
    "k16_maxima.txt": [kopf(NAME, DATUM, TGW, k18(1), SKALA), wasser("140324")[:92]],
    "k43_liste.txt": [kopf(NAME, DATUM, TGW, SKALA, k18(1), K.feld("K03", "000000001")),
                      K.zeile(K.feld("K43", "000000000") + K.eintrag("010324", "0600", "000000001") +
                              K.feld("K85", " 0002    "), 2),
                      tag("140324")],
    # a failing K11, then a failing K10 in the same line: the later message stands
    "zwei_fehler.txt": [kopf(NAME, DATUM, k18(1), K.feld("K11", "-1       "), K.feld("K10", "1 -412345")),
                        tag("140324")],
    # a date field cut by the end of its line
    "k02_abgeschnitten.txt": [NAME + "K020001503", kopf(DATUM, TGW, k18(1), SKALA), tag("140324")],
    "nur_k.txt": ["K"],
    # complete, but the block announces no day
    "ohne_tage.txt": [kopf(NAME, DATUM, TGW, k18(0), SKALA), tag("140324")],
    # 700 bytes without CR (high bytes included) before the telegram's lines
    "lange_zeile.txt": [K.zeile(NAME + DATUM + TGW + k18(1) + SKALA, 1) +
                        "".join(chr(0xA0 + i % 90) for i in range(700)), tag("140324")],
}
for name, zeilen in telegramme.items():
    text = K.telegramm(zeilen)
    if name == "nur_k.txt":
        text = "K"
    K.schreiben(hier, "eingabe/" + name, text)
K.schreiben(hier, "programdata/QDX/Vako/liesmich.txt", "Ordner des Index" + K.CRLF)

jobs = [("AuswertungInfo", {"quelle": name}) for name in telegramme]
jobs += [
    ("IndexAdd", {"quelle": "k10_einheit.txt"}),
    ("AuswertungMonat", {"quelle": "ohne_tage.txt", "ziel": "ohne_tage_monat.txt"}),
    ("IndexAdd", {"quelle": "lange_zeile.txt"}),
]
K.schreiben_utf8(hier, "auftraege", K.auftraege(jobs))

meldungen = {
    "ohne_k18.txt": "Quell-Datei unvollständig",
    "k10_einheit.txt": "Fehler bei Skalierung(K10)",
    "k11_stunde.txt": "Fehler bei TGW",
    "k18_periode.txt": "Fehler bei HSP-Org(K18)",
    "k15_werte.txt": "Lastprofil-Werte unvollständig",
    "k16_maxima.txt": "Wasser-Werte unvollständig Max",
    "k43_liste.txt": "Monats-ZSt(K43) unvollständig",
    "zwei_fehler.txt": "Fehler bei Skalierung(K10)",
    "k02_abgeschnitten.txt": "Fehler bei akt.Datum(K02)",
    "nur_k.txt": "Quell-Datei unvollständig",
    "ohne_tage.txt": "",
    "lange_zeile.txt": "",
}
# K43 fails at the K85 field behind its first entry; the scan of the line goes on and
# reads that field all the same.
kanal = {"k43_liste.txt": ("1", "K1")}
status = []
for name in telegramme:
    m = meldungen[name]
    nr, kanname = kanal.get(name, ("0", ""))
    status.append("%s|||0|0|%s||%s|%d|%s||0|" % (name, nr, kanname, 1 if m else 0, m))
status += [
    "k10_einheit.txt|||0|0|0|||1|Fehler bei Skalierung(K10)||0|",
    "ohne_tage.txt|ohne_tage_monat.txt||0|0|0|||1|Keine Meßwerte vorhanden||0|",
    "lange_zeile.txt|||0|0|0|||0|||0|",
]
K.zeilen_utf8(hier, "erwartet/status", status)
K.schreiben(hier, "erwartet/ohne_tage_monat.txt.fehlt", "")
# The entry of a reading that stopped at K10 in its first line: name, date and time as
# far as they were read, the reader's defaults, no days; then the long-line telegram.
index = (K.INDEX_KOPF +
         K.indexeintrag("k10_einheit.txt", ["PLV", "", "TG0001FEHLER  ", "", "", "", "", "24-03-15", "12:00:00",
                                            "00 ", "?? % ", "--------"]) +
         K.indexeintrag("lange_zeile.txt", ["PLV", "", "TG0001FEHLER  ", "", "", "24-03-14", "24-03-14", "24-03-15",
                                            "12:00:00", "00 ", "?? % ", "--------"]) +
         K.INDEX_FUSS)
K.schreiben(hier, "erwartet/programdata/QDX/Vako/index.xml", index)
