#!/usr/bin/env python3
# Builds the seed corpora of the fuzz targets from the project's test fixtures: telegrams,
# configuration files, job texts, K-form lines and printouts. Used by fuzz/laufen.sh and fuzz/ci.sh.
import argparse
import glob
import hashlib
import os

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FELDER = ["quelle", "ziel", "gername", "eos1", "gertypnr", "kannr", "kandatennr", "kanname",
          "fehler", "fehlertext", "ueberschrift", "variante"]
GROESSTE_DATEI = 256 * 1024


def wert_bytes(wert):
    """A value of an 'auftraege' file as Windows-1252 bytes, with \\r \\n \\t \\\\ \\xHH resolved."""
    aus = bytearray()
    i = 0
    while i < len(wert):
        if wert[i] == "\\" and wert[i + 1:i + 2] in ("r", "n", "t", "\\"):
            aus += {"r": b"\r", "n": b"\n", "t": b"\t", "\\": b"\\"}[wert[i + 1]]
            i += 2
        elif wert[i] == "\\" and wert[i + 1:i + 2] == "x" and len(wert) >= i + 4:
            aus.append(int(wert[i + 2:i + 4], 16))
            i += 4
        else:
            aus += wert[i].encode("cp1252", errors="replace")
            i += 1
    return bytes(aus)


def auftraege(pfad):
    """The jobs of an 'auftraege' file as dictionaries of their keys."""
    jobs = []
    with open(pfad, encoding="utf-8") as f:
        for zeile in f.read().split("\n"):
            zeile = zeile.rstrip("\r")
            if not zeile or zeile.startswith("#") or "=" not in zeile:
                continue
            schluessel, wert = zeile.split("=", 1)
            if schluessel == "export":
                jobs.append({})
            elif jobs:
                jobs[-1][schluessel] = wert_bytes(wert)
    return jobs


def jobtext(job):
    if "auftrag" in job:
        return job["auftrag"]
    return b"".join(job.get(f, b"") + b"|" for f in FELDER)


def lesen(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def ablegen(ordner, daten):
    os.makedirs(ordner, exist_ok=True)
    name = hashlib.sha1(daten).hexdigest()
    with open(os.path.join(ordner, name), "wb") as f:
        f.write(daten)


def asw_fall(pfad):
    """A fixture read by Vako_Asw: the files of the asw_ cases and the Vako_Asw example."""
    teil = os.path.relpath(pfad, WURZEL).split(os.sep)
    return (len(teil) > 3 and teil[3].startswith("asw_")) or teil[-1].startswith("asw_") or teil[:2] == ["examples", "programdata"]


def dateien(muster):
    return sorted(p for m in muster for p in glob.glob(os.path.join(WURZEL, m), recursive=True)
                  if os.path.isfile(p) and not p.endswith(".py") and os.path.getsize(p) <= GROESSTE_DATEI)


def main():
    a = argparse.ArgumentParser(description="seed corpora of the fuzz targets")
    a.add_argument("--ziel", required=True, help="folder that receives one folder per target")
    ziel = a.parse_args().ziel

    telegramme = dateien(["tests/e2e/cases/*/eingabe/**/*", "tests/unit/daten/**/*", "examples/*.txt"])
    for pfad in telegramme:
        daten = lesen(pfad)
        if asw_fall(pfad):
            ablegen(os.path.join(ziel, "asw_iec"), daten)
        else:
            ablegen(os.path.join(ziel, "kform" if daten[:1] == b"K" else "iec"), daten)
        ablegen(os.path.join(ziel, "seiten"), daten)
        if daten[:1] == b"K":
            for zeile in daten.replace(b"\n", b"").split(b"\r"):
                if zeile:
                    ablegen(os.path.join(ziel, "k23"), zeile)

    for pfad in dateien(["tests/e2e/cases/*/programdata/QDX/Global/*", "examples/programdata/QDX/Global/*"]):
        ablegen(os.path.join(ziel, "konfig"), lesen(pfad))
        if asw_fall(pfad):
            ablegen(os.path.join(ziel, "asw_konfig"), lesen(pfad))

    for pfad in dateien(["tests/e2e/cases/*/erwartet/**/*"]):
        ablegen(os.path.join(ziel, "seiten"), lesen(pfad))

    for pfad in dateien(["tests/e2e/cases/*/auftraege"]):
        for job in auftraege(pfad):
            ablegen(os.path.join(ziel, "auftrag"), jobtext(job))
            if "zeile" in job:
                ablegen(os.path.join(ziel, "k23"), job["zeile"])


if __name__ == "__main__":
    main()
