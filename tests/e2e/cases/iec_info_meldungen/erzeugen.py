#!/usr/bin/env python3
# AuswertungInfo on telegrams with one malformed line each: every handler of the code
# table answers with its own message, and the reading stops there.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_iec as I  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

KONFIG = "G,DLX,1" + I.CRLF + "K1,1,P.01(,Volumen,1" + I.CRLF
TAGE = [("24-03-13", I.werte(0, 24)), ("24-03-14", I.werte(100, 24)), ("24-03-15", I.werte(200, 24))]
BLOCK = I.block("P.01(", "1", "m3", 24, TAGE)


def telegramm(ersatz=None, block=BLOCK, ende=("!",)):
    """A complete telegram; ersatz = (start of the line to replace, new line)."""
    z = ["/QJX5DLX_V2.10", "0.0.(Station 12)", "0.2.(V2.10;)", "28.(10:20:30)", "29.(24-03-15)",
         "27.(..0;0;24-03-31;0;24-10-27;1)", "34.(90 %;28-12-31)", "94.(6)", I.STX + "F(00)",
         "7.8.1(  1234.5*m3)", "1C001(24-03-01 06:00)", "18001(1200.0)", "7.8.1*02(1100.0;24-02-01 06:00)",
         "7.6.1*1(45.1;24-02-12 08:15)"] + list(block) + list(ende)
    if ersatz:
        z = [ersatz[1] if x.startswith(ersatz[0]) else x for x in z]
    return I.text(z)


kurzer_tag = [BLOCK[0], BLOCK[1], "24-03", BLOCK[3]]
ohne_wort = [BLOCK[0], BLOCK[1], BLOCK[2][:-4], BLOCK[3]]
kein_hex = [BLOCK[0], BLOCK[1], BLOCK[2][:20] + "G" + BLOCK[2][21:], BLOCK[3]]
FAELLE = {
    "name": (telegramm(("0.0.(", "0.0.(Station 12")), "Fehler bei Name"),
    "version": (telegramm(("0.2.(", "0.2.(V2.10)")), "Fehler bei Vers 0.2."),
    "tgw": (telegramm(("94.(", "94.(25)")), "Fehler bei TGW"),
    "tgw_ohne_klammer": (telegramm(("94.(", "94.(6")), "Fehler bei TGW"),
    "datum": (telegramm(("29.(", "29.(24-03-15")), "Fehler bei akt. Datum"),
    "zeit": (telegramm(("28.(", "28.(10:20:30")), "Fehler bei akt. Zeit"),
    "datum_zeit_30": (telegramm(("28.(", "30.(24-03-15 10:20:30")), "Fehler bei akt. Datum/Zeit 30."),
    "zeitzone": (telegramm(("27.(", "27.(..1;0;24-03-31;10)")), "Fehler in der Kennziffer 27.("),
    "fcode": (telegramm((I.STX + "F(", I.STX + "F(00")), "Fehler bei FCode"),
    "fcode_fff": (telegramm((I.STX + "F(", I.STX + "FFF(000")), "Fehler bei FCode"),
    "wertekopf_periode": (telegramm(("P.01(", "P.01(1;m3;72;3;)")), "Fehler bei Wertekopf"),
    "wertekopf_feld": (telegramm(("P.01(", "P.01(1;m3;24)")), "Fehler bei Wertekopf"),
    "tage_fehlen": (telegramm(block=BLOCK[:3], ende=()), "Lastprofil-Tage unvollständig"),
    "tag_zu_kurz": (telegramm(block=kurzer_tag), "Fehler bei Lastprofil.Tage"),
    "werte_fehlen": (telegramm(block=ohne_wort), "Lastprofil-Werte unvollständig"),
    "werte_kein_hex": (telegramm(block=kein_hex), "Lastprofil-Werte unvollständig"),
    "akt_zst": (telegramm(("7.8.1(", "7.8.1(*m3)")), "Fehler bei Akt.ZSt"),
    "vorm_as": (telegramm(("1C001(", "1C001(24-03-01)")), "Fehler bei Vorm.AS"),
    "vorm_zst": (telegramm(("18001(", "18001(1200.0")), "Fehler bei Vorm.ZSt"),
    "vorm_zst_as": (telegramm(("7.8.1*02(", "7.8.1*02(1100.0)")), "Fehler bei Vorm.ZStAS"),
    "vorm_max": (telegramm(("7.6.1*1(", "7.6.1*1(45.1)")), "Fehler bei Vorm.Max"),
}
for name, (inhalt, _) in FAELLE.items():
    I.schreiben(hier, "eingabe/" + name + ".txt", inhalt)
I.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", KONFIG)

jobs = [{"quelle": name + ".txt", "variante": "1"} for name in FAELLE]
I.schreiben_utf8(hier, "auftraege", I.auftraege([("AuswertungInfo", j) for j in jobs]))
I.zeilen_utf8(hier, "erwartet/status", [I.status(j, "P.01(", "Volumen", m) for j, (_, m) in zip(jobs, FAELLE.values())])
