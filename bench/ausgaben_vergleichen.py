#!/usr/bin/env python3
# Runs every evaluation export of two builds (their bin/vako) on the same inputs, each build in its own fresh
# PROGRAMDATA folder, and compares answer, output file, index and export record byte for byte; used after
# speed work to show that not one output byte changed, also on bad input (seeded mutations of bench telegrams).
# Usage: bench/ausgaben_vergleichen.py BUILD_OLD BUILD_NEW [INPUT...] [--mutationen N --saat S] [--funde DIR]
import argparse
import functools
import importlib.util
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(HIER)

# The telegram's file time shows in the outputs: the same for every run.
DATEIZEIT = 1710494400  # 2024-03-15 10:20:00 UTC
TELEGRAMM = "telegramm.txt"
ZEITLIMIT = 120


@functools.lru_cache(maxsize=None)
def erzeuger():
    """The bench's telegram generator, for its device configuration and its telegrams."""
    herkunft = importlib.util.spec_from_file_location("telegramme_erzeugen", os.path.join(HIER, "telegramme_erzeugen.py"))
    modul = importlib.util.module_from_spec(herkunft)
    herkunft.loader.exec_module(modul)
    return modul


def konfigurationen():
    """The bench's configuration, and one whose NP7 channel 1 is the logbook (the logbook form of the
    Asw printouts on every telegram of that device)."""
    bench = erzeuger().KONFIGURATION
    logbuch = []
    np7 = False
    for z in bench:
        if z.startswith("G,"):
            np7 = z.startswith("G,NP7,")
        logbuch.append("K1,1,9.(,E-Logbuch,,1" if np7 and z.startswith("K1,") else z)
    text = lambda zeilen: "".join(z + "\r\n" for z in zeilen).encode("cp1252")
    return {"bench": text(bench), "logbuch": text(logbuch)}


# ---------------------------------------------------------------- jobs

KOPF = ["--gername", "BNCH", "--ueberschrift", "Lastgang Messstelle 4711"]
LPEX = ["--exportdatei", "export.dat", "--exporttext1", "Eins", "--exporttext2", "Zwei", "--exporttext3", "Drei"]
DLL_EXPORTE = ["AuswertungInfo", "AuswertungMonat", "AuswertungLast", "AuswertungExcel", "IndexAdd",
               "AuswertungInfoExcelLpEx"]
ASW_EXPORTE = ["AswInfo", "AswMonat", "AswLast", "AswExcel", "IndexAdd"]


def auftrag(export, ziel, weitere=(), quelle=TELEGRAMM):
    return ["--export", export, "--quelle", quelle, "--ziel", ziel] + KOPF + list(weitere)


@functools.lru_cache(maxsize=None)
def gute_telegramme():
    """{file name: bytes} of valid one-day telegrams beside the input, for the chain that changes telegrams."""
    e = erzeuger()
    tage = e.tage_bilden(1, 24)
    text = {"gut_iec.txt": e.iec_telegramm(tage, 24), "gut_k.txt": e.k_telegramm(tage, 24),
            "gut_asw.txt": e.asw_telegramm(1, 15, 4)}
    return {n: t.encode("cp1252") for n, t in text.items()}


def wechselkette(bibliothek):
    """Jobs that alternate between the input and valid telegrams, so that what one job leaves behind for
    the next is compared on bad input too."""
    if bibliothek == "dll":
        folge = [("AuswertungLast", "gut_k.txt"), ("AuswertungInfo", TELEGRAMM), ("AuswertungMonat", "gut_iec.txt"),
                 ("AuswertungLast", TELEGRAMM), ("AuswertungExcel", "gut_k.txt"), ("IndexAdd", TELEGRAMM),
                 ("AuswertungLast", "gut_iec.txt"), ("AuswertungInfoExcelLpEx", TELEGRAMM),
                 ("AuswertungMonat", "gut_k.txt")]
        return [auftrag(e, "wechsel_%d.aus" % i, LPEX if e.endswith("LpEx") else [], q)
                for i, (e, q) in enumerate(folge)]
    folge = [("AswLast", "gut_asw.txt"), ("AswInfo", TELEGRAMM), ("AswMonat", "gut_asw.txt"), ("AswLast", TELEGRAMM),
             ("AswExcel", "gut_asw.txt"), ("IndexAdd", TELEGRAMM), ("AswMonat", TELEGRAMM), ("AswLast", "gut_asw.txt")]
    return [["--asw"] + auftrag(e, "wechsel_%d.aus" % i, quelle=q) for i, (e, q) in enumerate(folge)]


def laeufe(bibliothek):
    """[(name, configuration, [job options])]: one process each; the jobs of a process are joined by --dann,
    each process starts with a fresh index. The last ones are chains of jobs in one process."""
    liste = []
    if bibliothek == "dll":
        for e in DLL_EXPORTE:
            extra = LPEX if e.endswith("LpEx") else []
            liste.append((e, "bench", [auftrag(e, e + ".aus", extra)]))
            liste.append((e + "_typ1_var2", "bench",
                          [auftrag(e, e + ".aus", extra + ["--gertypnr", "1", "--variante", "2"])]))
        kette = [auftrag(e, "kette_%d.aus" % i, LPEX if e.endswith("LpEx") else [])
                 for i, e in enumerate(DLL_EXPORTE + ["AuswertungMonat", "AuswertungLast"])]
        liste.append(("kette", "bench", kette))
    else:
        for e in ASW_EXPORTE:
            liste.append((e, "bench", [["--asw"] + auftrag(e, e + ".aus")]))
        for e in ("AswMonat", "AswLast", "AswExcel"):
            liste.append((e + "_logbuch", "logbuch", [["--asw"] + auftrag(e, e + ".aus", ["--kandatennr", "9.("])]))
        kette = [["--asw"] + auftrag(e, "kette_%d.aus" % i) for i, e in enumerate(ASW_EXPORTE + ["AswMonat", "AswLast"])]
        liste.append(("kette", "bench", kette))
    liste.append(("wechselkette", "bench", wechselkette(bibliothek)))
    return liste


def befehl(vako, jobs):
    b = [vako, "--roh", "--maskiert", "--export", "IndexNew"]
    for j in jobs:
        b += ["--dann"] + j
    return b


def ausfuehren(vako, daten, konfig, lauf, ordner):
    """Runs one process of a build in a fresh folder; {what: bytes or None} of everything it left."""
    name, welche, jobs = lauf
    if os.path.exists(ordner):
        shutil.rmtree(ordner)
    pd = os.path.join(ordner, "pd")
    os.makedirs(os.path.join(pd, "QDX", "Global"))
    os.makedirs(os.path.join(pd, "QDX", "Vako"))
    with open(os.path.join(pd, "QDX", "Global", "VAKO_GER.CFG"), "wb") as f:
        f.write(konfig[welche])
    quelle = os.path.join(ordner, TELEGRAMM)
    with open(quelle, "wb") as f:
        f.write(daten)
    os.utime(quelle, (DATEIZEIT, DATEIZEIT))
    for name, text in gute_telegramme().items():
        with open(os.path.join(ordner, name), "wb") as f:
            f.write(text)
        os.utime(os.path.join(ordner, name), (DATEIZEIT, DATEIZEIT))
    umgebung = dict(os.environ, PROGRAMDATA=pd, LC_ALL="C")
    try:
        p = subprocess.run(befehl(vako, jobs), cwd=ordner, env=umgebung, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=ZEITLIMIT)
        ergebnis = {"antwort": p.stdout, "fehlerausgabe": p.stderr, "status": str(p.returncode).encode()}
    except subprocess.TimeoutExpired:
        ergebnis = {"antwort": b"<time limit exceeded>", "status": b"timeout"}
    dateien = {"index": os.path.join(pd, "QDX", "Vako", "index.xml"), "export": os.path.join(ordner, "export.dat")}
    for j in jobs:
        ziel = j[j.index("--ziel") + 1]
        dateien["ziel " + ziel] = os.path.join(ordner, ziel)
    for was, pfad in dateien.items():
        try:
            with open(pfad, "rb") as f:
                ergebnis[was] = f.read()
        except OSError:
            ergebnis[was] = None
    # The folder differs from build to build; the outputs must not.
    ohne = os.path.abspath(ordner).encode()
    return {k: (v.replace(ohne, b"ORDNER") if v is not None else None) for k, v in ergebnis.items()}


def erster_unterschied(a, b):
    if a is None or b is None:
        return "old %s, new %s" % ("none" if a is None else "%d bytes" % len(a), "none" if b is None else "%d bytes" % len(b))
    i = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
    return "at byte %d (old %d, new %d bytes): old %r / new %r" % (i, len(a), len(b), a[max(0, i - 20):i + 40],
                                                                    b[max(0, i - 20):i + 40])


def vergleichen(bauten, daten, konfig, lauf, arbeit):
    """[(what, description)] of the differences of one process between the two builds."""
    alt = ausfuehren(bauten[0], daten, konfig, lauf, os.path.join(arbeit, "alt"))
    neu = ausfuehren(bauten[1], daten, konfig, lauf, os.path.join(arbeit, "neu"))
    return [(k, erster_unterschied(alt.get(k), neu.get(k))) for k in sorted(set(alt) | set(neu))
            if alt.get(k) != neu.get(k)]


# ---------------------------------------------------------------- mutations

# Places in a load-profile line where the readers' usual form ends: separators and the fixed field offsets.
TRENNER = re.compile(rb"[();,:.+\- ]")
ASW_LP = re.compile(rb"^\d{12}[+-]\d\d")
DLL_LP = re.compile(rb"^\d\d-\d\d-\d\d[0-9A-Fa-f]")
K_LP = re.compile(rb"^K15")


def kanten(zeile):
    stellen = {0, len(zeile)} | {m.start() for m in TRENNER.finditer(zeile)}
    if ASW_LP.match(zeile):
        stellen |= {2, 4, 6, 8, 10, 12, 13, 15, 16, 17, 18, 19, 20}
        stellen |= {m.start() + d for m in re.finditer(rb";", zeile) for d in (1, 2, 3, 4, 5)}
    elif DLL_LP.match(zeile):
        stellen |= {2, 3, 5, 6, 8} | set(range(8, len(zeile) + 1, 4))
    elif K_LP.match(zeile):
        stellen |= {3, 6, 8, 10, 12} | set(range(12, len(zeile) + 1, 6)) | {max(0, len(zeile) - 12)}
    return sorted(s for s in stellen if 0 <= s <= len(zeile))


FREMD = [b"G", b"g", b"Z", b"x", b" ", b"-", b"+", b".", b",", b"\t", b"\x00", b"\xe4", b"\xff", b"/", b"(", b")",
         b";", b"*", b"\x02", b"\x03", b"\r", b"\n", b"0", b"9", b"F", b"f", b"e", b"E"]
BUCHSTABE = {d: bytes([c]) for d, c in zip(b"0123456789", b"OlZEhSbTBq")}


def ersetzen(z, i, neu, laenge=1):
    return z[:i] + neu + z[i + laenge:]


def zeile_mutieren(z, r):
    """One edit of one line, most of them at a field's edge."""
    stellen = kanten(z)
    i = r.choice(stellen) + r.choice((-1, 0, 0, 1))
    i = max(0, min(i, len(z)))
    art = r.randrange(18)
    if art == 0 and z:
        j = r.randrange(len(z))
        return ersetzen(z, j, bytes([z[j] ^ (1 << r.randrange(8))]))
    if art == 1:
        return ersetzen(z, i, r.choice(FREMD), 0)
    if art == 2:
        return ersetzen(z, i, b"")
    if art == 3:
        return z[:i]
    if art == 4:  # a digit into a letter
        ziffern = [k for k, c in enumerate(z) if 48 <= c <= 57]
        if ziffern:
            k = min(ziffern, key=lambda k: abs(k - i)) if r.random() < 0.7 else r.choice(ziffern)
            return ersetzen(z, k, BUCHSTABE[z[k]] if r.random() < 0.5 else r.choice((b"G", b"x", b" ", b"-")))
    if art == 5:  # ';' or ')' removed or doubled
        zeichen = [k for k, c in enumerate(z) if c in b";)("]
        if zeichen:
            k = r.choice(zeichen)
            return ersetzen(z, k, b"") if r.random() < 0.5 else ersetzen(z, k, z[k:k + 1], 0)
    if art == 6:  # a very long value
        stueck = r.choice((b"9", b"0", b"F", b"1234567890", b"A", b" "))
        return ersetzen(z, i, stueck * r.choice((17, 33, 64, 100, 255, 256, 300, 1000, 5000)), 0)
    if art == 7:  # a field one character longer or shorter
        return ersetzen(z, i, z[i:i + 1], 0) if r.random() < 0.5 else ersetzen(z, i, b"")
    if art == 8:
        return ersetzen(z, i, r.choice(FREMD))
    if art == 9:  # hex digits out of case
        return z[:i] + z[i:].lower() if r.random() < 0.5 else z[:i] + z[i:].upper()
    if art == 10:
        return ersetzen(z, i, b"\x00")
    if art == 11:  # a number turned signed or spaced
        return ersetzen(z, i, r.choice((b"-", b"+", b" ", b"-0", b"00", b"1e5", b"0x")), 0)
    if art == 12:
        return z + r.choice((b" ", b";", b")", b"\x00", b"\t", b"0", b"FFFF", b";0001", b"x"))
    if art == 13:  # the same field twice
        j = r.choice(stellen)
        a, b = min(i, j), max(i, j)
        return z[:b] + z[a:b] + z[b:]
    if art == 14:  # the value of the field after a separator made empty
        k = z.find(b";", i)
        if k >= 0:
            e = min([x for x in (z.find(b";", k + 1), z.find(b")", k + 1)) if x >= 0] or [len(z)])
            return z[:k + 1] + z[e:]
    if art == 15:  # a digit into another digit
        ziffern = [k for k, c in enumerate(z) if 48 <= c <= 57]
        if ziffern:
            k = min(ziffern, key=lambda k: abs(k - i)) if r.random() < 0.7 else r.choice(ziffern)
            return ersetzen(z, k, bytes([48 + r.randrange(10)]))
    if art == 16 and ASW_LP.match(z):  # a field of the time stamp at the edge of its range
        k = r.choice((0, 2, 4, 6, 8, 10, 13))
        return ersetzen(z, k, r.choice((b"00", b"99", b"13", b"12", b"32", b"31", b"29", b"24", b"23", b"60", b"59")), 2)
    return ersetzen(z, i, bytes([r.randrange(256)]))


def zeilen_teilen(daten):
    """Lines with their ends, so that CR LF, LF and CR are kept as they are."""
    return re.findall(rb"[^\r\n]*(?:\r\n|\n|\r)|[^\r\n]+$", daten)


K23 = re.compile(rb"K2300\d{5} (\d)$")


def k23_erneuern(zeile, k23_feld):
    """A K-form line with its checksum made fit again, so that the mutation reaches the values' reading."""
    rumpf = zeile.rstrip(b"\r\n")
    m = K23.search(rumpf)
    if not m:
        return zeile
    feld = k23_feld(rumpf[:m.start()].decode("latin-1"), int(m.group(1))).encode("latin-1")
    return rumpf[:m.start()] + feld + zeile[len(rumpf):]


def mutieren(daten, r, k23_feld=None):
    zeilen = zeilen_teilen(daten)
    if not zeilen:
        return daten + bytes([r.randrange(256)])
    for _ in range(r.choice((1, 1, 1, 2, 2, 3))):
        if not zeilen:
            break
        lp = [k for k, z in enumerate(zeilen) if ASW_LP.match(z) or DLL_LP.match(z) or K_LP.match(z)]
        art = r.randrange(12)
        k = r.choice(lp) if lp and r.random() < 0.6 else r.randrange(len(zeilen))
        if art == 0:  # a line repeated, next to itself or anywhere (a head field behind the values)
            zeilen.insert(k if r.random() < 0.5 else r.randrange(len(zeilen) + 1), zeilen[k])
        elif art == 1 and len(zeilen) > 1:  # swap a line with its neighbour or any line
            j = min(k + 1, len(zeilen) - 1) if r.random() < 0.5 else r.randrange(len(zeilen))
            zeilen[k], zeilen[j] = zeilen[j], zeilen[k]
        elif art == 2 and len(zeilen) > 1:
            del zeilen[k]
        elif art == 3:  # line ends
            ende = r.choice((b"\n", b"\r", b"", b"\r\r\n", b"\n\r"))
            if r.random() < 0.3:
                zeilen = [z.rstrip(b"\r\n") + ende for z in zeilen]
            else:
                zeilen[k] = zeilen[k].rstrip(b"\r\n") + ende
        elif art == 4:  # the file cut
            text = b"".join(zeilen)
            return text[:r.randrange(len(text) + 1)]
        else:
            rumpf = zeilen[k].rstrip(b"\r\n")
            zeilen[k] = zeile_mutieren(rumpf, r) + zeilen[k][len(rumpf):]
            if k23_feld and r.random() < 0.7:
                zeilen[k] = k23_erneuern(zeilen[k], k23_feld)
    return b"".join(zeilen)


def mutationsquellen(ordner):
    """(library, path) of the bench telegrams of one day and one month, and the logbook."""
    quellen = []
    for name in sorted(os.listdir(ordner)):
        if name.endswith(".txt") and ("1tag" in name or "1monat" in name or "logbuch" in name):
            quellen.append(("asw" if name.startswith("asw_") else "dll", os.path.join(ordner, name)))
    return quellen


# ---------------------------------------------------------------- inputs and workers

def bibliotheken(pfad):
    teile = os.path.abspath(pfad).split(os.sep)
    if "cases" in teile:  # a case telegram: both libraries
        return ["dll", "asw"]
    if any(t.startswith("asw") for t in teile[-3:]):
        return ["asw"]
    return ["dll"]


def case_konfig(pfad, konfig):
    """A case telegram runs with its case's configuration where it has one."""
    teile = os.path.abspath(pfad).split(os.sep)
    if "cases" in teile and len(teile) > teile.index("cases") + 1:
        cfg = os.path.join(os.sep.join(teile[:teile.index("cases") + 2]), "programdata", "QDX", "Global", "VAKO_GER.CFG")
        if os.path.isfile(cfg):
            with open(cfg, "rb") as f:
                eigen = f.read()
            return {"bench": eigen, "logbuch": eigen}
    return konfig


def eingaben_sammeln(pfade):
    for p in pfade:
        if os.path.isdir(p):
            for wurzel, ordner, dateien in os.walk(p):
                ordner[:] = sorted(o for o in ordner if o not in ("erwartet", "programdata"))
                for d in sorted(dateien):
                    if not (d == "auftraege" or d.endswith(".py")):
                        yield os.path.join(wurzel, d)
        elif os.path.isfile(p):
            yield p


G = {}


def arbeiter_start(bauten, konfig, arbeit, funde):
    G.update(bauten=bauten, konfig=konfig, funde=funde,
             arbeit=tempfile.mkdtemp(prefix="w%d_" % os.getpid(), dir=arbeit))


def aufgabe_pruefen(aufgabe):
    """One input with one library: every process compared; [(text)] of the differences found."""
    herkunft, bibliothek, daten = aufgabe_daten(aufgabe)
    konfig = case_konfig(aufgabe[1], G["konfig"]) if aufgabe[0] == "datei" else G["konfig"]
    meldungen = []
    erster = None  # the first differing process; the input is kept once, cut down for that process
    for lauf in laeufe(bibliothek):
        anders = vergleichen(G["bauten"], daten, konfig, lauf, G["arbeit"])
        for was, text in anders:
            meldungen.append("%s [%s] %s %s: %s" % (herkunft, bibliothek, lauf[0], was, text))
        if anders and erster is None:
            erster = (lauf, ", ".join(w for w, _ in anders))
    if erster and G["funde"]:
        fund_sichern(herkunft, bibliothek, daten, konfig, erster[0], erster[1], meldungen)
    return len(laeufe(bibliothek)), meldungen


def aufgabe_daten(aufgabe):
    if aufgabe[0] == "datei":
        _, pfad, bibliothek = aufgabe
        with open(pfad, "rb") as f:
            return pfad, bibliothek, f.read()
    _, bibliothek, quelle, saat, nummer = aufgabe
    with open(quelle, "rb") as f:
        daten = f.read()
    r = random.Random("%d/%s/%d" % (saat, os.path.basename(quelle), nummer))
    k23_feld = erzeuger().k23_feld if os.path.basename(quelle).startswith("k_") else None
    return "%s mutation %d (seed %d)" % (quelle, nummer, saat), bibliothek, mutieren(daten, r, k23_feld)


def fund_sichern(herkunft, bibliothek, daten, konfig, lauf, was, meldungen):
    """Keeps the input, cut down by lines while the difference stays, with the command that shows it."""
    os.makedirs(G["funde"], exist_ok=True)
    teile = herkunft.split(" ")
    marke = "_m" + teile[2] if "mutation" in herkunft else ""
    name = re.sub(r"[^A-Za-z0-9_.-]+", "_", "%s%s_%s_%s" % (os.path.basename(teile[0]), marke, bibliothek, lauf[0]))
    klein = verkleinern(daten, konfig, lauf)
    with open(os.path.join(G["funde"], name + ".txt"), "wb") as f:
        f.write(klein)
    with open(os.path.join(G["funde"], name + ".original"), "wb") as f:
        f.write(daten)
    with open(os.path.join(G["funde"], name + ".cfg"), "wb") as f:
        f.write(konfig[lauf[1]])
    with open(os.path.join(G["funde"], name + ".lies"), "w") as f:
        f.write("from: %s\nlibrary: %s\ndiffers in: %s\nconfiguration: %s.cfg (PROGRAMDATA/QDX/Global/VAKO_GER.CFG)\n"
                "telegram: %s.txt as %s (file time 2024-03-15 10:20:00 UTC)\ncommand: %s\n"
                % (herkunft, bibliothek, was, name, name, TELEGRAMM,
                   " ".join("'%s'" % a for a in befehl("vako", lauf[2]))))
        f.write("all differences of the original input:\n" + "".join(m + "\n" for m in meldungen))
    for gut, text in gute_telegramme().items():
        if any(gut in job for job in lauf[2]):
            with open(os.path.join(G["funde"], gut), "wb") as f:
                f.write(text)


def verkleinern(daten, konfig, lauf, budget=150):
    """Removes chunks of lines (then of bytes of single lines) while the two builds still differ."""
    versuche = [0]

    def differiert(d):
        versuche[0] += 1
        return bool(vergleichen(G["bauten"], d, konfig, lauf, G["arbeit"]))

    zeilen = zeilen_teilen(daten)
    n = 2
    while len(zeilen) >= 2 and versuche[0] < budget:
        stueck = max(1, len(zeilen) // n)
        weniger = False
        for a in range(0, len(zeilen), stueck):
            rest = zeilen[:a] + zeilen[a + stueck:]
            if versuche[0] < budget and differiert(b"".join(rest)):
                zeilen, n, weniger = rest, max(n - 1, 2), True
                break
        if not weniger:
            if stueck == 1:
                break
            n = min(n * 2, len(zeilen))
    return b"".join(zeilen)


def main():
    a = argparse.ArgumentParser(description="compares every export's outputs of two builds on many inputs")
    a.add_argument("alt", help="build folder of the old state (with bin/vako)")
    a.add_argument("neu", help="build folder of the new state")
    a.add_argument("eingaben", nargs="*", help="input files or folders (default: fuzz corpora and case telegrams)")
    a.add_argument("--ohne-korpora", action="store_true", help="without the default inputs (mutations only)")
    a.add_argument("--mutationen", type=int, default=0, help="mutated telegrams per bench telegram")
    a.add_argument("--saat", type=int, default=1, help="seed of the mutations")
    a.add_argument("--telegramme", help="folder of the bench telegrams (default: written to a temporary folder)")
    a.add_argument("--funde", help="folder that keeps each differing input, cut down, with its command")
    a.add_argument("--arbeiter", type=int, default=6, help="parallel workers (at most 6)")
    g = a.parse_args()
    bauten = [os.path.join(os.path.abspath(b), "bin", "vako") for b in (g.alt, g.neu)]
    for b in bauten:
        if not os.access(b, os.X_OK):
            sys.exit("no vako at " + b)
    eingaben = g.eingaben
    if not eingaben and not g.ohne_korpora:
        eingaben = [os.path.join(WURZEL, "fuzz", "korpus", k) for k in ("asw_iec", "iec", "kform")]
        eingaben += [os.path.join(WURZEL, "fuzz", "regression")]
        eingaben += [os.path.join(WURZEL, "tests", "e2e", "cases")]
    arbeit = tempfile.mkdtemp(prefix="ausgaben_vergleichen_")
    aufgaben = [("datei", p, bib) for p in eingaben_sammeln(eingaben) for bib in bibliotheken(p)]
    if g.mutationen:
        ordner = g.telegramme
        if not ordner:
            ordner = os.path.join(arbeit, "telegramme")
            erzeuger()  # fails early when the generator is missing
            subprocess.run([sys.executable, os.path.join(HIER, "telegramme_erzeugen.py"), "--ziel", ordner], check=True)
        for bib, quelle in mutationsquellen(ordner):
            anzahl = max(1, g.mutationen // 10) if "logbuch" in quelle else g.mutationen
            aufgaben += [("mutation", bib, quelle, g.saat, n) for n in range(anzahl)]
    funde = os.path.abspath(g.funde) if g.funde else None
    prozesse = unterschiede = 0
    with multiprocessing.Pool(min(max(1, g.arbeiter), 6), arbeiter_start,
                              (bauten, konfigurationen(), arbeit, funde)) as pool:
        for n, (laeufe_zahl, meldungen) in enumerate(pool.imap_unordered(aufgabe_pruefen, aufgaben, chunksize=4), 1):
            prozesse += laeufe_zahl
            unterschiede += len(meldungen)
            for m in meldungen:
                print("DIFFERS " + m, flush=True)
            if n % 500 == 0:
                print("... %d of %d inputs" % (n, len(aufgaben)), file=sys.stderr, flush=True)
    shutil.rmtree(arbeit, ignore_errors=True)
    print("%d inputs (%d processes per build), %d differences" % (len(aufgaben), prozesse, unterschiede))
    sys.exit(1 if unterschiede else 0)


if __name__ == "__main__":
    main()
