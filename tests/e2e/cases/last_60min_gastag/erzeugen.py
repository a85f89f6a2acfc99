#!/usr/bin/env python3
# Load-profile printout of 60-minute values on gas days: day change at 6 o'clock with
# GerTypNr 0, read-out on 01.04. at 10:30 summer time. The one gas day of April is only
# the tail of March and gets no page; March's 18 days fill two pages of two weeks each.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_last as L  # noqa: E402

hier = os.path.dirname(os.path.abspath(__file__))

# Calendar day k (1..19) holds 100k + p in period p, so every moved value shows its origin.
tage = L.tage_folge("24-03-14", 19, 24)
kopf = [
    "/QJX5MRG V1.2345",
    "0.0.(Gastag 6 Uhr)",
    "0.2.(4711;V1)",  # six places with a blank sixth: "4711 "
    "28.(10:30:00)",
    "29.(24-04-01)",
    "27.(001;0;24-03-31;0)",
    "34.(70 %;27-12-31)",
    "94.(6)",
    "180(5000*m3)",
]
L.schreiben(hier, "eingabe/telegramm.txt", L.telegramm(kopf, "P.01(1;m3;24;19;)", tage))
L.schreiben(hier, "programdata/QDX/Global/VAKO_GER.CFG", L.konfiguration("MRG", 5))
L.schreiben_utf8(hier, "auftraege", L.auftraege([
    ("AuswertungLast", {"quelle": "telegramm.txt", "ziel": "last.txt", "gertypnr": "0",
                        "ueberschrift": "Gastage", "variante": "1"}),
]))
L.schreiben_utf8(hier, "erwartet/status", "telegramm.txt|last.txt||0|0|0|P.01(|Volumen|0||Gastage|1|\n")

liste = L.auswerten(tage, 0, "24-04-01", "10:30:00", 6, 24, "MRG")
monate = L.monate(liste, 0, 6)
k = L.Kopf(ueberschrift="Gastage", name="Gastag 6 Uhr  ", typ="MRG", version="4711 ", mptext="60 Min", n=24, tgw=6,
           geraetezeit="10:30:00", geraetezone="MESZ", zone="MESZ ab 31.03.2024")
seiten = L.lastprofil(k, 1.0, monate)

# ---- spelled out by hand ----
assert len(seiten) == 2
s1, s2 = seiten
assert s1[0] == "Gastage" + " " * 53 + "Seite: 1"
assert s1[2] == "Gerätecode: Gastag 6 Uhr  " + " " * 18 + "Lastprofil vom März 2024"
assert s1[4] == "Messung:       Volumen in m3     " + "  Gerätetyp:  MRG     FabNr:  4711 "
assert s1[5] == "Meßperiode MP: 60 Min              PC-Zeit Datenabruf: 10:20:30 MEZ"
assert s1[6] == "Tageswechsel:   6 Uhr              Gerätezeit vor Ort: 10:30:00 MESZ"
assert s1[7] == "Zeitzone: MESZ ab 31.03.2024"
assert s1[9] == " Zeit   Do 14.   Fr 15.   Sa 16.   So 17.   Mo 18.   Di 19.   Mi 20."
# gas day 14.03. (day 1): 107 at 07:00 .. 124 at 24:00, then 201 .. 206 of the 15th
assert s1[10] == "07:00      107      207      307      407      507      607      707"
assert s1[27] == "24:00      124      224      324      424      524      624      724"
assert s1[28] == L.STRICH
assert s1[29] == "01:00      201      301      401      501      601      701      801"
assert s1[34] == "06:00      206      306      406      506      606      706      806"
# day 1: 107..124 and 201..206: 2079 + 1221
assert s1[36] == "Summe    3.300    5.700    8.100   10.500   12.900   15.300   17.700"
assert s1[37] == ""
assert s1[38] == " Zeit   Do 21.   Fr 22.   Sa 23.   So 24.   Mo 25.   Di 26.   Mi 27."
assert s2[0] == "Gastage" + " " * 53 + "Seite: 2"
assert s2[9] == " Zeit   Do 28.   Fr 29.   Sa 30.   So 31."
assert s2[10] == "07:00    1.507    1.607    1.707    1.807"
assert s2[36] == "Summe   36.900   39.300   41.700   44.100"
assert s2[37:] == [""] * 28

L.schreiben(hier, "erwartet/last.txt", L.druck(seiten))
