#!/usr/bin/env python3
# Builds K-form telegrams for the k_ cases and the examples: 12-character fields, lines
# padded to 156 characters and closed by a K23 field whose checksum uses the addend of
# vako_dll/k23test.h, so that K23Test accepts every full line.
import os
import re

from erzeugen_basis import (CR, CRLF, INDEX_FUSS, INDEX_KOPF, STRICH, auftraege, b, druck,  # noqa: F401
                            indexeintrag, schreiben, schreiben_utf8, zeilen_utf8)

WURZEL = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def summand():
    """The checksum addend, read from the one place that defines it."""
    with open(os.path.join(WURZEL, "vako_dll", "k23test.h"), encoding="utf-8") as f:
        treffer = re.search(r"K23Summand\s*=\s*(\d+)\s*;", f.read())
    if not treffer:
        raise SystemExit("K23Summand not found in vako_dll/k23test.h")
    return int(treffer.group(1))


def feld(code, inhalt):
    assert len(code) == 3 and code[0] == "K", code
    assert len(inhalt) == 9, (code, inhalt)
    return code + inhalt


def vorzeichen(byte):
    return byte - 256 if byte > 127 else byte


def k23(vorne, letztes):
    """The K23 field that closes `vorne` (156 characters): the signed sum of the
    characters, the 'K', the last character and the addend, in positions 5-9."""
    assert len(vorne) == 156, len(vorne)
    summe = sum(vorzeichen(b) for b in vorne.encode("cp1252")) + ord("K") + ord(letztes) + summand()
    assert 0 <= summe <= 99999, summe
    return "K23" + "00" + "%05d" % summe + " " + letztes


def zeile(inhalt, nummer):
    """A full line: `inhalt` padded with '0' to 156 characters, its K23 field (the last
    character is the line number's last digit), no line end."""
    assert len(inhalt) <= 156, len(inhalt)
    vorne = inhalt + "0" * (156 - len(inhalt))
    return vorne + k23(vorne, str(nummer % 10))


def telegramm(zeilen, ende=CR):
    return "".join(z + ende for z in zeilen)


def wert6(v):
    assert 0 <= v <= 999999
    return "%06d" % v


def k15_zeilen(ttmmjj, werte, nummer):
    """A load-profile day: the day line and its continuation lines, 24 values in the
    first line and 26 in every further one. Returns the lines and the next number."""
    zeilen = []
    inhalt = "K15000" + ttmmjj
    for w in werte:
        if len(inhalt) == 156:
            zeilen.append(zeile(inhalt, nummer))
            nummer += 1
            inhalt = ""
        inhalt += wert6(w)
    zeilen.append(zeile(inhalt, nummer))
    return zeilen, nummer + 1


def k16_zeile(ttmmjj, menge, fenster, maxima, minima, nummer):
    """A water day: quantity (9 characters), four windows (HHMMDD, value), four maxima,
    four minima."""
    assert len(menge) == 9 and len(fenster) == 4
    inhalt = "K16000" + ttmmjj + "000" + menge
    for text, wert in fenster:
        assert len(text) == 6
        inhalt += text + wert6(wert)
    for m in maxima + minima:
        inhalt += "0000" + wert6(m)
    return zeile(inhalt, nummer)


def eintrag(ttmmjj, hhmm, stand):
    """A month-change entry of K43."""
    assert len(ttmmjj) == 6 and len(hhmm) == 4 and len(stand) == 9
    return "00" + ttmmjj + hhmm + "000" + stand


LISTENENDE = "00" + "000000" + "0" * 16


def lastprofil_zeilen(k10, tage):
    """The lines of the load-profile device TG4711LAST01, read out on 01.03.2024 at 10:15:00
    with day change 0, 60-minute periods, the reading 1234.56 and the month-change readings
    of 01.03. and 01.02.: the head with the scale field k10, then tage [(DDMMYY, values)]
    newest first."""
    kopf = zeile(feld("K01", "000TG4711") + feld("K41", "000LAST01") + feld("K02", "000010324") +
                 feld("K42", "000101500") + feld("K09", "80 311227") + feld("K11", " 0       ") +
                 feld("K10", k10) + feld("K18", " 0024%04d" % len(tage)) + feld("K03", "  1234.56") +
                 feld("K85", " 0002    "), 1)
    k43 = zeile(feld("K43", "000000000") + eintrag("010324", "0000", "  1200.00") +
                eintrag("010224", "0000", "  1000.00") + LISTENENDE, 2)
    zeilen = [kopf, k43]
    nummer = 3
    for ttmmjj, werte in tage:
        tag, nummer = k15_zeilen(ttmmjj, werte, nummer)
        zeilen += tag
    return zeilen
