#!/usr/bin/env python3
# Writes auftraege and erwartet/status of this case from the table below: job texts at
# the edges of the parser and the take-over, each answered by IndexNew, which reads no
# telegram, so the status text shows the take-over alone. Each expected status text is
# written out by hand beside its job.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_basis as B  # noqa: E402

X179 = "x" * 179

# (comment, job lines, expected status text)
FAELLE = [
    ("empty job text", ["auftrag="], "|||0|0|0|||0|||0|"),
    ("a text without any '|' stores nothing", ["auftrag=nur Text ohne Trenner"], "|||0|0|0|||0|||0|"),
    ("the last token without its '|' is lost", ["auftrag=a.txt|b.txt|GER1|0|5"],
     "a.txt|b.txt|GER1|0|0|0|||0|||0|"),
    ("two '|' in a row leave Ziel empty; the next token is GerName, cut to 4",
     ["auftrag=a.txt||ziel.txt|"], "a.txt||ziel|0|0|0|||0|||0|"),
    ("fields after the twelfth are ignored; Eos1, KanName, Fehler, FehlerText are reset",
     ["auftrag=q|z|G|1|2|3|D|N|1|F|U|4|x|y|"], "q|z|G|0|2|3|D||0||U|4|"),
    ("Fehler 1 and a message in the job start the job with Fehler 0",
     ["auftrag=||||||||1|alte Meldung|||"], "|||0|0|0|||0|||0|"),
    ("VariantenNr 0", ["auftrag=|||||||||||0|"], "|||0|0|0|||0|||0|"),
    ("VariantenNr -3 is answered as given", ["auftrag=|||||||||||-3|"], "|||0|0|0|||0|||-3|"),
    ("VariantenNr 2 followed by a letter", ["variante=2x"], "|||0|0|0|||0|||2|"),
    ("VariantenNr without digits", ["variante=abc"], "|||0|0|0|||0|||0|"),
    ("leading white space and a sign", ["gertypnr= +12", "kannr=\\t-7"], "|||0|12|-7|||0|||0|"),
    ("blanks only give 0", ["gertypnr=   "], "|||0|0|0|||0|||0|"),
    ("the ends of the 16-bit range", ["gertypnr=32767", "kannr=-32768"], "|||0|32767|-32768|||0|||0|"),
    ("beyond 16 bits the low 16 bits stay", ["gertypnr=40000", "kannr=65537"], "|||0|-25536|1|||0|||0|"),
    ("beyond 32 bits: saturated, then the low 16 bits",
     ["gertypnr=99999999999", "kannr=-99999999999", "variante=4294967297"], "|||0|-1|0|||0|||-1|"),
    ("Quelle of 200 characters keeps 179; Ziel of exactly 179 stays",
     ["quelle=" + "q" * 200, "ziel=" + "z" * 179], "q" * 179 + "|" + "z" * 179 + "||0|0|0|||0|||0|"),
    ("GerName of 6 characters keeps 4; of 3 stays", ["gername=ABCDEF", "ziel=n"], "|n|ABCD|0|0|0|||0|||0|"),
    ("GerName of 3 characters", ["gername=XYZ"], "||XYZ|0|0|0|||0|||0|"),
    ("KanDatenNr of 100 characters keeps 89; KanName of a text job is emptied",
     ["kandatennr=" + "d" * 100, "kanname=Gas;Wasser"], "|||0|0|0|" + "d" * 89 + "||0|||0|"),
    ("Ueberschrift of 48 characters keeps 47", ["ueberschrift=" + "u" * 48], "|||0|0|0|||0||" + "u" * 47 + "|0|"),
    ("CR LF in Ueberschrift become a comma and a blank",
     ["ueberschrift=Zeile1\\r\\nZeile2\\rZeile3\\nEnde"], "|||0|0|0|||0||Zeile1, Zeile2,Zeile3 Ende|0|"),
    ("bytes above 127 pass as they stand",
     ["quelle=Zähler_ß.txt", "ueberschrift=Meßwerte ÄÖÜ äöü € \\xFF", "kandatennr=Kanal°1"],
     "Zähler_ß.txt|||0|0|0|Kanal°1||0||Meßwerte ÄÖÜ äöü € ÿ|0|"),
    ("a job text of 5000 characters", ["auftrag=" + "x" * 4999 + "|"], X179 + "|||0|0|0|||0|||0|"),
]


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    auftraege = ["# Written by erzeugen.py: job texts at the edges of the parser and the take-over."]
    status = []
    for kommentar, zeilen, erwartet in FAELLE:
        auftraege += ["# " + kommentar, "export=IndexNew"] + zeilen
        status.append(erwartet)
    B.zeilen_utf8(hier, "auftraege", auftraege)
    B.zeilen_utf8(hier, "erwartet/status", status)


if __name__ == "__main__":
    main()
