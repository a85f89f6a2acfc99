#!/usr/bin/env python3
# Several front ends append to the one index at the same time: four vako processes (under
# Wine four vako.exe) each run IndexAdd 50 times in one loaded library. Every job must be
# answered with Fehler 0, its entry stand in the index exactly once, and a real XML parser
# read the index. Registered in CTest natively and in the MinGW build under Wine.
import os
import shutil
import subprocess
import sys
import tempfile
import xml.dom.minidom

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fall_runner  # noqa: E402

PROZESSE = 4
JE_PROZESS = 50
BEISPIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "k_wasser.txt")


def name(p, i):
    return "p%d_%02d.txt" % (p, i)


def starten(umgebung, vako, p, arbeit, env):
    argumente = ["--roh"]
    for i in range(JE_PROZESS):
        argumente += (["--dann"] if i else []) + ["--export", "IndexAdd", "--quelle", name(p, i)]
    return subprocess.Popen(umgebung.befehl(vako, argumente), cwd=arbeit, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def pruefen(prozesse, index):
    fehler = []
    for p, prozess in enumerate(prozesse):
        try:
            ausgabe, fehlerausgabe = prozess.communicate(timeout=fall_runner.ZEITLIMIT)
        except subprocess.TimeoutExpired:
            prozess.kill()
            return ["process %d did not end within %d s" % (p, fall_runner.ZEITLIMIT)]
        zeilen = ausgabe.split(b"\n")[:-1]
        if prozess.returncode != 0 or len(zeilen) != JE_PROZESS:
            fehler.append("process %d: status %d, %d answers\n%s" % (p, prozess.returncode, len(zeilen),
                                                                     fehlerausgabe.decode("cp1252", "replace")))
        for i, zeile in enumerate(zeilen):
            felder = zeile.split(b"|")
            if len(felder) < 12 or felder[0] != name(p, i).encode() or felder[8] != b"0":
                fehler.append("process %d job %d answered %r" % (p, i, zeile))
    try:
        dom = xml.dom.minidom.parse(index)
    except Exception as e:  # noqa: BLE001 - any parser error fails the test
        return fehler + ["the index is no well-formed XML: %s" % e]
    dateien = [e.getAttribute("datei") for e in dom.documentElement.getElementsByTagName("telegramm")]
    erwartet = sorted(name(p, i) for p in range(PROZESSE) for i in range(JE_PROZESS))
    if sorted(dateien) != erwartet:
        doppelt = sorted({d for d in dateien if dateien.count(d) > 1})
        fehlt = sorted(set(erwartet) - set(dateien))
        fehler.append("the index holds %d entries for %d jobs; missing %s, twice %s"
                      % (len(dateien), len(erwartet), fehlt[:10], doppelt[:10]))
    return fehler


def main():
    vako, umgebung = fall_runner.pruefung_starten("Appends to one index from several processes at once.")
    tmp = tempfile.mkdtemp(prefix="vako_gleichzeitig_")
    try:
        arbeit = os.path.join(tmp, "arbeit")
        os.makedirs(arbeit)
        for p in range(PROZESSE):
            for i in range(JE_PROZESS):
                shutil.copyfile(BEISPIEL, os.path.join(arbeit, name(p, i)))
        programmdaten = fall_runner.programmdaten_der_pruefung(umgebung, tmp)
        os.makedirs(os.path.join(programmdaten, "QDX", "Vako"))
        env = umgebung.variablen(programmdaten)
        prozesse = [starten(umgebung, vako, p, arbeit, env) for p in range(PROZESSE)]
        fehler = pruefen(prozesse, os.path.join(programmdaten, "QDX", "Vako", "index.xml"))
    except fall_runner.FallFehler as e:
        fehler = [str(e)]
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for f in fehler:
        print("FAIL " + f)
    if not fehler:
        print("ok: %d entries of %d processes, each once" % (PROZESSE * JE_PROZESS, PROZESSE))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
