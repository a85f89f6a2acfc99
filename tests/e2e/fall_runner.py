#!/usr/bin/env python3
# Runs end-to-end case folders (tests/e2e/cases/<case>/) through the vako tool, natively or
# under Wine, and compares the status lines and every expected file byte for byte. A case
# with a file 'x87' (precisions such as "64 53") runs once per precision, vako --x87 BITS.
# Registered in CTest (one test per case); also runs by hand: fall_runner.py --vako PATH CASE...
import argparse
import datetime
import fcntl
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import zoneinfo

ZEITZONE = "Europe/Berlin"
# Every input file gets this modification time (local time of ZEITZONE).
DATEIZEIT = datetime.datetime(2024, 3, 15, 10, 20, 30)
DATEIZEIT_TEXT = "10:20:30"

FELDER = ["quelle", "ziel", "gername", "eos1", "gertypnr", "kannr", "kandatennr", "kanname",
          "fehler", "fehlertext", "ueberschrift", "variante"]
ZUSATZ = ["exportdatei", "exporttext1", "exporttext2", "exporttext3", "zeile", "pfad"]
EXPORTE = ["AddXmlIndex", "AuswertungExcel", "AuswertungInfo", "AuswertungInfoExcel",
           "AuswertungInfoExcelLpEx", "AuswertungLast", "AuswertungMonat", "AuswertungVersion",
           "IndexAdd", "IndexNew", "K23Test", "TextFileSeiten",
           "AswExcel", "AswInfo", "AswLast", "AswMonat", "AswVersion"]
# A job with the key asw=1 goes to Vako_Asw (vako --asw): IndexAdd, IndexNew and
# AddXmlIndex are exports of both libraries; the Asw... exports go there anyway.

# Signs of a sanitizer report in a program's error output.
SANITIZER_ZEICHEN = [b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:",
                     b"ERROR: UndefinedBehaviorSanitizer"]
# vako's exit status 2 and 3 mean a bad call or a broken buffer contract; 1 is Fehler 1.
VAKO_ERFOLG = (0, 1)
ZEITLIMIT = 120


class FallFehler(Exception):
    """A case that is malformed or whose run differs from its expectation."""


# ---------------------------------------------------------------- values and jobs

def wert_bytes(wert, wo):
    """A value of the job file as Windows-1252 bytes, with its escapes resolved."""
    aus = bytearray()
    i = 0
    while i < len(wert):
        z = wert[i]
        if z != "\\":
            try:
                aus += z.encode("cp1252")
            except UnicodeEncodeError:
                raise FallFehler("%s: character %r has no Windows-1252 byte" % (wo, z))
            i += 1
            continue
        art = wert[i + 1:i + 2]
        if art in ("r", "n", "t", "\\"):
            aus += {"r": b"\r", "n": b"\n", "t": b"\t", "\\": b"\\"}[art]
            i += 2
        elif art == "x" and len(wert) >= i + 4:
            try:
                aus.append(int(wert[i + 2:i + 4], 16))
            except ValueError:
                raise FallFehler("%s: bad escape %r" % (wo, wert[i:i + 4]))
            i += 4
        else:
            raise FallFehler("%s: bad escape in %r" % (wo, wert))
    return bytes(aus)


def auftraege_lesen(pfad):
    """The jobs of an 'auftraege' file: a list of (export, {key: bytes})."""
    auftraege = []
    with open(pfad, encoding="utf-8") as f:
        zeilen = f.read().split("\n")
    for nr, zeile in enumerate(zeilen, 1):
        zeile = zeile.rstrip("\r")
        wo = "auftraege line %d" % nr
        if not zeile.strip() or zeile.startswith("#"):
            continue
        if "=" not in zeile:
            raise FallFehler("%s: expected key=value: %r" % (wo, zeile))
        schluessel, wert = zeile.split("=", 1)
        if schluessel == "export":
            if wert not in EXPORTE:
                raise FallFehler("%s: unknown export %r" % (wo, wert))
            auftraege.append((wert, {}))
            continue
        if not auftraege:
            raise FallFehler("%s: a job must start with export=" % wo)
        if schluessel == "asw" and wert != "1":
            raise FallFehler("%s: asw takes the value 1" % wo)
        if schluessel not in FELDER + ZUSATZ + ["auftrag", "asw"]:
            raise FallFehler("%s: unknown key %r" % (wo, schluessel))
        if schluessel in auftraege[-1][1]:
            raise FallFehler("%s: key %r given twice in one job" % (wo, schluessel))
        auftraege[-1][1][schluessel] = wert_bytes(wert, wo)
    if not auftraege:
        raise FallFehler("auftraege holds no job")
    return auftraege


def maskieren(daten):
    """Bytes as a pure ASCII option value for vako --maskiert (safe through Wine's code pages)."""
    aus = []
    for b in daten:
        if b == 0x5C:
            aus.append("\\\\")
        elif 0x20 <= b < 0x7F:
            aus.append(chr(b))
        else:
            aus.append("\\x%02X" % b)
    return "".join(aus)


def entmaskieren(text):
    """vako's escaped answer line back to its bytes."""
    aus = bytearray()
    i = 0
    while i < len(text):
        if text[i:i + 2] == b"\\\\":
            aus.append(0x5C)
            i += 2
        elif text[i:i + 2] == b"\\x" and len(text) >= i + 4:
            aus.append(int(text[i + 2:i + 4], 16))
            i += 4
        else:
            aus.append(text[i])
            i += 1
    return bytes(aus)


def vako_argumente(auftraege):
    """All jobs of a case in one call, so they run in one loaded library as a front end runs them."""
    argumente = ["--roh", "--maskiert"]
    for nr, (export, werte) in enumerate(auftraege):
        if nr > 0:
            argumente.append("--dann")
        argumente += ["--export", export]
        if "asw" in werte:
            argumente.append("--asw")
        for schluessel in ["auftrag"] + FELDER + ZUSATZ:
            if schluessel in werte:
                argumente.append("--%s=%s" % (schluessel, maskieren(werte[schluessel])))
    return argumente


# ---------------------------------------------------------------- the run's surroundings

class Umgebung:
    """How programs are started: natively, or under Wine in the run's prefix."""

    def __init__(self, wineprefix=None, ohne_tz=None):
        self.wineprefix = os.path.abspath(wineprefix) if wineprefix else None
        self.ohne_tz = ohne_tz

    @property
    def wine(self):
        return self.wineprefix is not None

    def variablen(self, programmdaten=None):
        env = dict(os.environ)
        env["TZ"] = ZEITZONE
        env["LC_ALL"] = "C"
        env.pop("PROGRAMDATA", None)
        if self.wine:
            env["WINEPREFIX"] = self.wineprefix
            env["WINEDEBUG"] = "-all"
            env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
            env.pop("DISPLAY", None)
        elif programmdaten:
            env["PROGRAMDATA"] = programmdaten
        return env

    def befehl(self, programm, argumente):
        if not self.wine:
            return [programm] + argumente
        if not self.ohne_tz:
            raise FallFehler("a Wine run needs --ohne-tz")
        return ["wine", self.ohne_tz, programm] + argumente

    def programmdaten_ordner(self):
        return os.path.join(self.wineprefix, "drive_c", "ProgramData")


# The Wine server outlives the wine processes; started with our own output pipes it
# would keep CTest waiting until it ends. So it is started apart, kept for a while.
WINESERVER_BLEIBT = 120


def wineserver_starten(umgebung):
    subprocess.run(["wineserver", "-p%d" % WINESERVER_BLEIBT], env=umgebung.variablen(),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   start_new_session=True, timeout=ZEITLIMIT)


def wineserver_beenden(umgebung):
    subprocess.run(["wineserver", "-k"], env=umgebung.variablen(), stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=ZEITLIMIT)


def prefix_anlegen(umgebung, neu):
    """Makes the Wine prefix of the run (fresh when `neu`), guarded against parallel runs,
    and starts its server."""
    prefix = umgebung.wineprefix
    os.makedirs(os.path.dirname(prefix), exist_ok=True)
    fertig = os.path.join(prefix, ".vako_fertig")
    with open(prefix + ".lock", "w") as sperre:
        fcntl.flock(sperre, fcntl.LOCK_EX)
        if os.path.exists(fertig) and not neu:
            wineserver_starten(umgebung)
            return
        if os.path.isdir(prefix):
            wineserver_beenden(umgebung)
            shutil.rmtree(prefix)
        wineserver_starten(umgebung)
        with tempfile.TemporaryFile() as protokoll:
            lauf = subprocess.run(["wineboot", "-i"], env=umgebung.variablen(), stdin=subprocess.DEVNULL,
                                  stdout=protokoll, stderr=protokoll, timeout=300)
            protokoll.seek(0)
            text = protokoll.read().decode("utf-8", "replace")
        if lauf.returncode != 0 or not os.path.isdir(umgebung.programmdaten_ordner()):
            sys.stderr.write(text)
            raise FallFehler("wineboot could not make the prefix %s" % prefix)
        open(fertig, "w").close()


def zeitstempel(lokal):
    return lokal.replace(tzinfo=zoneinfo.ZoneInfo(ZEITZONE)).timestamp()


def dateizeit_setzen(ordner, zeit):
    if os.path.isfile(ordner):
        os.utime(ordner, (zeit, zeit))
    for wurzel, _, dateien in os.walk(ordner):
        for name in dateien:
            os.utime(os.path.join(wurzel, name), (zeit, zeit))


def fifos_anlegen(ordner):
    """An input file NAME.fifo stands for a FIFO named NAME, which git cannot keep."""
    for wurzel, _, dateien in os.walk(ordner):
        for name in dateien:
            if name.endswith(".fifo"):
                os.remove(os.path.join(wurzel, name))
                os.mkfifo(os.path.join(wurzel, name[:-len(".fifo")]))


def programmdaten_leeren(ordner, fall_programmdaten):
    """Under Wine: removes what earlier cases left below C:/ProgramData."""
    namen = {"QDX"}
    if os.path.isdir(fall_programmdaten):
        namen |= set(os.listdir(fall_programmdaten))
    for name in namen:
        pfad = os.path.join(ordner, name)
        if os.path.isdir(pfad):
            shutil.rmtree(pfad)
        elif os.path.exists(pfad):
            os.remove(pfad)


def pruefung_starten(beschreibung):
    """The options of a check script that runs vako like the cases: the vako program and
    the Wine settings; returns the program's absolute path and the Umgebung."""
    parser = argparse.ArgumentParser(description=beschreibung)
    parser.add_argument("--vako", required=True, help="the vako program (vako.exe for a Wine run)")
    parser.add_argument("--wineprefix", help="run under Wine in this prefix")
    parser.add_argument("--ohne-tz", help="ohne_tz.exe, the Wine starter without TZ")
    args = parser.parse_args()
    return os.path.abspath(args.vako), Umgebung(args.wineprefix, args.ohne_tz)


def programmdaten_der_pruefung(umgebung, tmp):
    """The program-data folder of a check script's run: below `tmp` natively, under Wine the
    prefix's C:/ProgramData without what earlier runs left in QDX."""
    if not umgebung.wine:
        return os.path.join(tmp, "programdata")
    prefix_anlegen(umgebung, neu=False)
    programmdaten_leeren(umgebung.programmdaten_ordner(), os.path.join(tmp, "kein_fall"))
    return umgebung.programmdaten_ordner()


# ---------------------------------------------------------------- comparing

def hexzeilen(daten, von, bis, markiert):
    zeilen = []
    anfang = von - von % 16
    for zeile in range(anfang, bis, 16):
        stueck = daten[zeile:min(zeile + 16, bis)]
        hexteil = " ".join(("[%02x]" if zeile + k == markiert else " %02x ") % b
                           for k, b in enumerate(stueck))
        text = "".join(chr(b) if 0x20 <= b < 0x7F else "." for b in stueck)
        zeilen.append("    %08x %-96s %s" % (zeile, hexteil, text))
    return "\n".join(zeilen)


def unterschied(erwartet, gefunden):
    """A readable report of the first difference of two byte strings, or None."""
    if erwartet == gefunden:
        return None
    k = 0
    while k < len(erwartet) and k < len(gefunden) and erwartet[k] == gefunden[k]:
        k += 1
    zeile = erwartet[:k].count(b"\n") + 1
    spalte = k - (erwartet.rfind(b"\n", 0, k) + 1) + 1
    von = max(0, k - 48)
    teile = ["first difference at byte %d (0x%x), line %d, column %d; expected %d bytes, found %d"
             % (k, k, zeile, spalte, len(erwartet), len(gefunden)),
             "  expected:", hexzeilen(erwartet, von, min(len(erwartet), k + 48), k),
             "  found:", hexzeilen(gefunden, von, min(len(gefunden), k + 48), k)]
    return "\n".join(teile)


def erwartete_bytes(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    if not pfad.endswith(".utf8"):
        return daten
    try:
        text = daten.decode("utf-8").replace("\r\n", "\n").replace("\n", "\r\n")
        return text.encode("cp1252")
    except (UnicodeDecodeError, UnicodeEncodeError) as e:
        raise FallFehler("%s is not UTF-8 text with Windows-1252 characters: %s" % (pfad, e))


def dateien_vergleichen(erwartet_ordner, arbeit, programmdaten):
    fehler = []
    for wurzel, _, dateien in os.walk(erwartet_ordner):
        for name in sorted(dateien):
            quelle = os.path.join(wurzel, name)
            relativ = os.path.relpath(quelle, erwartet_ordner)
            if relativ == "status":
                continue
            teile = relativ.split(os.sep)
            if teile[0] == "programdata":
                basis, ziel_teile = programmdaten, teile[1:]
            else:
                basis, ziel_teile = arbeit, teile
            ziel_relativ = os.path.join(*ziel_teile) if ziel_teile else ""
            if name.endswith(".fehlt"):
                ziel = os.path.join(basis, ziel_relativ[:-len(".fehlt")])
                if os.path.exists(ziel):
                    fehler.append("%s must not exist, but it does" % relativ[:-len(".fehlt")])
                continue
            if name.endswith(".utf8"):
                ziel_relativ = ziel_relativ[:-len(".utf8")]
            ziel = os.path.join(basis, ziel_relativ)
            anzeige = "%s (compared with %s)" % (relativ, ziel)
            if not os.path.isfile(ziel):
                fehler.append("%s: expected file was not written" % anzeige)
                continue
            with open(ziel, "rb") as f:
                gefunden = f.read()
            bericht = unterschied(erwartete_bytes(quelle), gefunden)
            if bericht:
                fehler.append("%s differs:\n%s" % (anzeige, bericht))
    return fehler


# ---------------------------------------------------------------- running a case

def lauf_mit_dateien(befehl, cwd, env):
    """Runs a program with its output in files, not pipes: the first Wine program of a
    server starts the prefix's services, which inherit its output and outlive it; a pipe
    would stay open until they end. The run ends with the program itself."""
    with tempfile.TemporaryFile() as aus, tempfile.TemporaryFile() as fehler:
        lauf = subprocess.run(befehl, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=aus, stderr=fehler,
                              timeout=ZEITLIMIT)
        aus.seek(0)
        fehler.seek(0)
        return subprocess.CompletedProcess(befehl, lauf.returncode, aus.read(), fehler.read())


def vako_rufen(umgebung, vako, argumente, arbeit, env):
    befehl = umgebung.befehl(vako, argumente)
    try:
        lauf = lauf_mit_dateien(befehl, arbeit, env)
    except subprocess.TimeoutExpired:
        raise FallFehler("vako did not end within %d s: %s" % (ZEITLIMIT, " ".join(befehl)))
    gekuerzt = [a if len(a) <= 100 else a[:90] + "...(%d chars)" % len(a) for a in befehl]
    variablen = ["%s=%s" % (n, env[n]) for n in ("TZ", "PROGRAMDATA", "WINEPREFIX") if n in env]
    befehl = "cd %s && %s" % (shlex.quote(arbeit), shlex.join(variablen + gekuerzt))
    fehlerausgabe = lauf.stderr.decode("cp1252", "replace")
    if any(zeichen in lauf.stderr for zeichen in SANITIZER_ZEICHEN):
        raise FallFehler("sanitizer report from %s:\n%s" % (befehl, fehlerausgabe))
    if lauf.returncode not in VAKO_ERFOLG:
        raise FallFehler("vako ended with status %d: %s\n%s"
                         % (lauf.returncode, befehl, fehlerausgabe))
    ausgabe = lauf.stdout
    if ausgabe and not ausgabe.endswith(b"\n"):
        raise FallFehler("vako's answer lacks its closing line end: %r" % ausgabe)
    return [entmaskieren(zeile) for zeile in ausgabe.split(b"\n")[:-1]], befehl


def status_erwartet(pfad, anzahl):
    with open(pfad, "rb") as f:
        zeilen = f.read().decode("utf-8").split("\n")
    if zeilen and zeilen[-1] == "":
        zeilen.pop()
    zeilen = [z[:-1] if z.endswith("\r") else z for z in zeilen]
    if len(zeilen) != anzahl:
        raise FallFehler("erwartet/status has %d lines for %d jobs" % (len(zeilen), anzahl))
    try:
        return [z.encode("cp1252") for z in zeilen]
    except UnicodeEncodeError as e:
        raise FallFehler("erwartet/status: %s" % e)


def x87_lesen(fall):
    """The x87 precisions a case runs with: [None] (once, as vako starts) without an 'x87' file."""
    pfad = os.path.join(fall, "x87")
    if not os.path.isfile(pfad):
        return [None]
    with open(pfad, encoding="ascii") as f:
        bits = f.read().split()
    if not bits or any(b not in ("24", "53", "64") for b in bits):
        raise FallFehler("x87 must list precisions of 24, 53 or 64 bits: %r" % bits)
    return [int(b) for b in bits]


def fall_ausfuehren(fall, vako, umgebung, behalten):
    erwartet = os.path.join(fall, "erwartet")
    for pflicht in (os.path.join(fall, "auftraege"), os.path.join(erwartet, "status")):
        if not os.path.isfile(pflicht):
            raise FallFehler("the case lacks %s" % os.path.relpath(pflicht, fall))
    auftraege = auftraege_lesen(os.path.join(fall, "auftraege"))
    status = status_erwartet(os.path.join(erwartet, "status"), len(auftraege))
    ok = True
    for bits in x87_lesen(fall):
        ok = fall_laufen(fall, vako, umgebung, behalten, auftraege, status, bits) and ok
    return ok


def fall_laufen(fall, vako, umgebung, behalten, auftraege, status, x87):
    """One run of a case in a fresh work folder, with the x87 precision `x87` (None: as vako starts)."""
    fallname = os.path.basename(os.path.normpath(fall))
    name = fallname + (" (x87 %d bits)" % x87 if x87 else "")
    erwartet = os.path.join(fall, "erwartet")
    tmp = tempfile.mkdtemp(prefix="vako_fall_%s_" % fallname)
    arbeit = os.path.join(tmp, "arbeit")
    eingabe = os.path.join(fall, "eingabe")
    fall_programmdaten = os.path.join(fall, "programdata")
    if os.path.isdir(eingabe):
        shutil.copytree(eingabe, arbeit)
    else:
        os.makedirs(arbeit)
    if umgebung.wine:
        prefix_anlegen(umgebung, neu=False)
        programmdaten = umgebung.programmdaten_ordner()
        programmdaten_leeren(programmdaten, fall_programmdaten)
    else:
        programmdaten = os.path.join(tmp, "programdata")
        os.makedirs(programmdaten)
    if os.path.isdir(fall_programmdaten):
        shutil.copytree(fall_programmdaten, programmdaten, dirs_exist_ok=True)
        for eintrag in os.listdir(fall_programmdaten):
            dateizeit_setzen(os.path.join(programmdaten, eintrag), zeitstempel(DATEIZEIT))
    dateizeit_setzen(arbeit, zeitstempel(DATEIZEIT))
    fifos_anlegen(arbeit)
    fifos_anlegen(programmdaten)

    env = umgebung.variablen(programmdaten)
    fehler = []
    argumente = (["--x87", str(x87)] if x87 else []) + vako_argumente(auftraege)
    antworten, befehl = vako_rufen(umgebung, vako, argumente, arbeit, env)
    if len(antworten) != len(auftraege):
        fehler.append("vako answered %d lines for %d jobs" % (len(antworten), len(auftraege)))
    for nr, ((export, _), soll, ist) in enumerate(zip(auftraege, status, antworten), 1):
        bericht = unterschied(soll, ist)
        if bericht:
            fehler.append("status of job %d (%s) differs:\n    expected: %r\n    found:    %r\n%s"
                          % (nr, export, soll, ist, bericht))
    fehler += dateien_vergleichen(erwartet, arbeit, programmdaten)
    if fehler:
        fehler.append("command: %s" % befehl)

    if fehler:
        print("FAIL %s (%s)" % (name, "wine" if umgebung.wine else "native"))
        for f in fehler:
            print("  " + f.replace("\n", "\n  "))
        print("  work folder kept: %s" % tmp)
        return False
    if behalten:
        print("ok %s; work folder: %s" % (name, tmp))
    else:
        shutil.rmtree(tmp)
        print("ok %s" % name)
    return True


def dateizeit_pruefen(probe, umgebung):
    """The file time text of a winter and a summer time, as the library reads it."""
    if umgebung.wine:
        prefix_anlegen(umgebung, neu=False)
    faelle = [(DATEIZEIT, DATEIZEIT_TEXT + " 0"),
              (datetime.datetime(2024, 7, 15, 10, 20, 30), "10:20:30 1"),
              (datetime.datetime(2023, 12, 31, 23, 59, 59), "23:59:59 0")]
    ok = True
    with tempfile.TemporaryDirectory(prefix="vako_dateizeit_") as tmp:
        for zeit, soll in faelle:
            datei = os.path.join(tmp, "t.txt")
            open(datei, "wb").close()
            os.utime(datei, (zeitstempel(zeit), zeitstempel(zeit)))
            lauf = lauf_mit_dateien(umgebung.befehl(probe, ["t.txt"]), tmp, umgebung.variablen())
            ist = lauf.stdout.decode("ascii", "replace").strip()
            if lauf.returncode != 0 or ist != soll:
                print("file time of %s (%s): expected %r, found %r (status %d) %s"
                      % (zeit, ZEITZONE, soll, ist, lauf.returncode, lauf.stderr.decode("utf-8", "replace")))
                ok = False
    print("ok: file times in %s" % ZEITZONE if ok else "FAIL: file times")
    return ok


def main():
    parser = argparse.ArgumentParser(description="Runs end-to-end case folders through vako.")
    parser.add_argument("faelle", nargs="*", help="case folders")
    parser.add_argument("--vako", help="the vako program (vako.exe for a Wine run)")
    parser.add_argument("--wineprefix", help="run under Wine in this prefix")
    parser.add_argument("--ohne-tz", help="ohne_tz.exe, the Wine starter without TZ")
    parser.add_argument("--prefix-anlegen", action="store_true", help="make a fresh Wine prefix")
    parser.add_argument("--prefix-schliessen", action="store_true", help="end the prefix's Wine server")
    parser.add_argument("--dateizeit", metavar="PROBE", help="check the file time with this probe")
    parser.add_argument("--behalten", action="store_true", help="keep the work folders")
    args = parser.parse_args()
    umgebung = Umgebung(args.wineprefix, args.ohne_tz)
    try:
        if args.prefix_anlegen:
            if not umgebung.wine:
                parser.error("--prefix-anlegen needs --wineprefix")
            prefix_anlegen(umgebung, neu=True)
            print("ok: Wine prefix %s" % umgebung.wineprefix)
            return 0
        if args.prefix_schliessen:
            if not umgebung.wine:
                parser.error("--prefix-schliessen needs --wineprefix")
            wineserver_beenden(umgebung)
            print("ok: Wine server of %s ended" % umgebung.wineprefix)
            return 0
        if args.dateizeit:
            return 0 if dateizeit_pruefen(args.dateizeit, umgebung) else 1
        if not args.vako or not args.faelle:
            parser.error("give --vako and at least one case folder")
        ok = True
        for fall in args.faelle:
            try:
                ok = fall_ausfuehren(fall, os.path.abspath(args.vako), umgebung, args.behalten) and ok
            except FallFehler as e:
                print("FAIL %s: %s" % (os.path.basename(os.path.normpath(fall)), e))
                ok = False
        return 0 if ok else 1
    except FallFehler as e:
        print("FAIL: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
