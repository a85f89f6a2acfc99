#!/usr/bin/env python3
# vako between a UTF-8 terminal and the Windows-1252 library: option values reach the
# library in Windows-1252 (a heading in the printout, a telegram whose UTF-8 file name has
# an umlaut), a character that Windows-1252 cannot hold is an error naming the option, the
# field-by-field answer comes back in UTF-8, and --roh and --maskiert keep the bytes.
# Registered in CTest natively and in the MinGW build under Wine, where the answer is
# shown through a console (the terminal that `script` provides).
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fall_runner  # noqa: E402

BEISPIELE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
OFFEN = "Quell-Datei kann nicht geöffnet werden"


class Lauf:
    def __init__(self, umgebung, vako, arbeit, env):
        self.umgebung, self.vako, self.arbeit, self.env = umgebung, vako, arbeit, env

    def rufen(self, argumente, terminal=False):
        """vako's exit status, output and error output; `terminal`: through a terminal."""
        befehl = self.umgebung.befehl(self.vako, argumente)
        if terminal:
            befehl = ["script", "-qec", shlex.join(befehl), "/dev/null"]
        lauf = subprocess.run(befehl, cwd=self.arbeit, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=fall_runner.ZEITLIMIT)
        ausgabe = lauf.stdout
        if terminal:
            # the console's cursor controls and its CR before every LF
            ausgabe = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", ausgabe).replace(b"\r\n", b"\n")
        return lauf.returncode, ausgabe, lauf.stderr


def pruefungen(lauf, umgebung):
    """(description, passed) of every check."""
    ergebnisse = []

    def soll(beschreibung, bedingung):
        ergebnisse.append((beschreibung, bedingung))

    # A heading and a file name with umlauts, through to the printout and back.
    status, aus, _ = lauf.rufen(["--export", "AuswertungMonat", "--quelle", "Zähler.txt", "--ziel", "Süd.txt",
                                 "--ueberschrift", "Zähler Süd"])
    soll("AuswertungMonat on Zähler.txt answers Fehler 0", status == 0 and b"Fehler=0\n" in aus)
    druck = os.path.join(lauf.arbeit, "Süd.txt")
    inhalt = open(druck, "rb").read() if os.path.exists(druck) else b""
    soll("the printout Süd.txt carries the heading in Windows-1252", b"Z\xe4hler S\xfcd\r\n" in inhalt)
    if not umgebung.wine:
        soll("the answer shows the heading in UTF-8", "Ueberschrift=Zähler Süd\n".encode() in aus)

    # A message with an umlaut in the field-by-field answer, raw, and masked.
    status, aus, _ = lauf.rufen(["--export", "AuswertungInfo", "--quelle", "fehlt.txt"], terminal=umgebung.wine)
    soll("the field-by-field answer is UTF-8", ("FehlerText=" + OFFEN).encode() in aus)
    status, aus, _ = lauf.rufen(["--roh", "--export", "AuswertungInfo", "--quelle", "fehlt.txt"])
    soll("--roh gives the library's bytes", ("|1|" + OFFEN + "|").encode("cp1252") in aus)
    status, aus, _ = lauf.rufen(["--roh", "--maskiert", "--export", "AuswertungInfo", "--quelle", "fehlt.txt",
                                 "--ueberschrift", "\\xC3\\xA4 Süd"])
    soll("--maskiert keeps the bytes of its escapes", b"|\\xC3\\xA4 S\\xFCd|" in aus)

    # Characters that Windows-1252 cannot hold.
    for option, wert in (("--ueberschrift", "Ω"), ("--quelle", "Datei→2.txt")):
        status, aus, fehler = lauf.rufen(["--export", "AuswertungInfo", option, wert])
        soll("%s %s is refused naming the option" % (option, wert),
             status == 2 and aus == b"" and option.encode() in fehler)
    return ergebnisse


def main():
    vako, umgebung = fall_runner.pruefung_starten("vako with option values and answers in UTF-8.")
    tmp = tempfile.mkdtemp(prefix="vako_zeichensatz_")
    try:
        arbeit = os.path.join(tmp, "arbeit")
        os.makedirs(arbeit)
        shutil.copyfile(os.path.join(BEISPIELE, "iec_monat.txt"), os.path.join(arbeit, "Zähler.txt"))
        programmdaten = fall_runner.programmdaten_der_pruefung(umgebung, tmp)
        shutil.copytree(os.path.join(BEISPIELE, "programdata"), programmdaten, dirs_exist_ok=True)
        env = umgebung.variablen(programmdaten)
        env["LC_ALL"] = "C.UTF-8"
        ergebnisse = pruefungen(Lauf(umgebung, vako, arbeit, env), umgebung)
    except fall_runner.FallFehler as e:
        ergebnisse = [(str(e), False)]
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for beschreibung, gut in ergebnisse:
        print("%s %s" % ("ok  " if gut else "FAIL", beschreibung))
    return 0 if all(gut for _, gut in ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main())
