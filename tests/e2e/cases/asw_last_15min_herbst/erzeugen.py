#!/usr/bin/env python3
# AswLast on two channels of 15-minute readings from 25.10. to 28.10.2024 10:00: the change to
# winter time on 27.10. repeats the quarter hours from 02:00 to 02:45, which get rows of their
# own (marked, the earlier day column moved down with its total, Sunday's values aligned
# below them); a block of 100 rows runs over three pages; Monday opens a new block; channel 2
# changes its suffix on Sunday; the pages count on from channel to channel.
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_asw as A  # noqa: E402
import erzeugen_asw_druck as D  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))
TGW = 6
WINTER = datetime.datetime(2024, 10, 27, 1, 0)


def zone(utc):
    return 1 if utc >= WINTER else 2


zeilen = []
stand = [20.0, 9990.0]
utc = datetime.datetime(2024, 10, 25, 4, 0)  # 06:00 MESZ: the closing value of 24.10.
onr = 1
while utc <= datetime.datetime(2024, 10, 28, 9, 0):
    lokal = utc + datetime.timedelta(hours=zone(utc))
    wechsel = lokal.hour == TGW and lokal.minute == 0
    b = "b" if lokal >= datetime.datetime(2024, 10, 27, 12, 0) else ""
    zeilen.append(D.Zeile(utc, zone(utc), 0x1001 if wechsel else 0x0001, onr,
                          [("%.3f" % stand[0], 1), ("%.1f" % stand[1] + b, 1)]))
    onr += 1
    stand = [stand[0] + 0.125, stand[1] + 0.5]
    utc += datetime.timedelta(minutes=15)

kanaele = [A.kanalinfo(1, "Abgang West", 14, 1, "kWh", 15, 15), A.kanalinfo(2, "Abgang West Vb", 12, 2, "m3", 0, 15)]
lp = A.block(A.lastprofilkopf("P.01(", 2, 96, TGW, len(zeilen)), [z.telegrammzeile() for z in reversed(zeilen)])
A.schreiben(hier, "eingabe/telegramm.txt", A.logger(kanaele=kanaele, bloecke=[lp]))
A.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG",
            A.konfiguration([("NP7", 1, [A.eintrag("P.01(", "Volumen", 1)])]))
A.schreiben_utf8(hier, "auftraege", A.auftraege([
    ("AswLast", dict(quelle="telegramm.txt", ziel="last.txt", ueberschrift="Westnetz")),
]))
A.zeilen_utf8(hier, "erwartet/status", ["telegramm.txt|last.txt||0|1|0|P.01(|Volumen|0||Westnetz|0|"])

g = D.Geraet("Station Nord", "", "123456", "NP7", "10:20:30", "12:30:15 MEZ ", "87 %", "29-06-30", TGW,
             [dict(messpunkt="Abgang West", funktion=14, art=1, einheit="kWh", mpmax=15, mplp=15),
              dict(messpunkt="Abgang West Vb", funktion=12, art=2, einheit="m3", mpmax=0, mplp=15)], "Westnetz")
seiten = D.lastprofil(g, zeilen)

# ---- spelled out by hand ----
koepfe = [i for i, z in enumerate(seiten) if z.startswith(" Zeit")]
fuesse = [z for z in seiten if "Seite:" in z]
assert len(koepfe) == 8 and len(fuesse) == 8  # per channel: three pages of block 1, one of block 2
assert seiten[koepfe[0]] == " Zeit   Mo 21.   Di 22.   Mi 23.   Do 24.   Fr 25.   Sa 26.   So 27."
k = koepfe[1]  # the overflow page with rows 41 to 88
assert seiten[k + 40] == "02:00" + " " * 36 + "    0.125    0.125    0.125"  # row 80
assert seiten[k + 44] == "02:00" + " " * 45 + "   0.125!" + " " * 9      # row 84, inserted
assert seiten[k + 47] == "02:45" + " " * 45 + "   0.125!" + " " * 9      # row 87, inserted
assert seiten[k + 48] == "03:00" + " " * 36 + "    0.125    0.125    0.125"  # row 88
k = koepfe[2]  # rows 89 to 100, the totals
assert seiten[k + 8] == "05:00" + " " * 36 + "    0.125    0.125    0.125"  # row 96
assert seiten[k + 12] == "06:00" + " " * 36 + "    0.125    0.125    0.125"  # row 100: Friday's 96th
assert seiten[k + 13] == D.STRICH
assert seiten[k + 14] == "Summe" + " " * 36 + "   12.000  12.500!   12.000"
assert fuesse[2] == D.VORKOMMNIS + " " * 13 + "Seite: 3"
assert seiten[koepfe[3]] == " Zeit   Mo 28.   Di 29.   Mi 30.   Do 31.   Fr 01.   Sa 02.   So 03."
assert fuesse[3] == " " * 60 + "Seite: 4"
assert fuesse[7] == " " * 60 + "Seite: 8"
assert seiten[koepfe[3] + 16] == "10:00    0.125" + " " * 54  # Monday ends at the read-out
assert seiten[koepfe[3] + 18] == "Summe    2.000" + " " * 54
assert seiten[koepfe[4] + 24] == "12:00" + " " * 36 + "      0.5      0.5     0.5!"  # suffix of channel 2
assert "Summe" + " " * 36 + "     48.0    50.0!    48.0!" in seiten

A.schreiben(hier, "erwartet/last.txt", D.druck(seiten))
