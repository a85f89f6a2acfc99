#!/usr/bin/env python3
# Writes the input files, auftraege and erwartet/status of this case: page tables of
# files split at their form feeds. Each expected table is written out beside its file
# as (start, length) pairs: 1-based start, length without the form feed, at most 65500.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_basis as B  # noqa: E402

FF = b"\x0c"

# (file name, content, expected pages)
FAELLE = [
    ("leer.txt", b"", [(1, 0)]),
    ("zwei.txt", b"AB" + FF + b"CD", [(1, 2), (4, 2)]),
    ("ff_am_ende.txt", b"AB" + FF, [(1, 2), (4, 0)]),
    ("zwei_ff.txt", b"A" + FF + FF + b"B", [(1, 1), (3, 0), (4, 1)]),
    ("crlf.txt", b"A\r\nB" + FF + b"C\r\n", [(1, 4), (6, 3)]),
    ("nur_ff.txt", FF, [(1, 0), (2, 0)]),
    # A page longer than 65500 bytes is entered with 65500; the next start stays exact.
    ("lang.txt", b"x" * 70000 + FF + b"yz", [(1, 65500), (70002, 2)]),
    # 1005 form feeds: exactly 1000 entries, the last ending at the 1000th form feed.
    ("tausend.txt", FF * 1005, [(k, 0) for k in range(1, 1001)]),
    # 999 form feeds and a tail: 1000 pages, the last one the tail.
    ("neunhundert.txt", b"a" + FF * 999 + b"bc", [(1, 1)] + [(k, 0) for k in range(3, 1001)] + [(1001, 2)]),
]


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    auftraege = ["# Written by erzeugen.py: page tables of files split at form feeds."]
    status = []
    for name, inhalt, seiten in FAELLE:
        B.schreiben(hier, "eingabe/" + name, inhalt)
        auftraege += ["export=TextFileSeiten", "pfad=" + name]
        status.append(" ".join([str(len(seiten))] + ["%d,%d" % s for s in seiten]))
    # A file that does not exist gives 0 and leaves the table as it was (vako checks it).
    auftraege += ["export=TextFileSeiten", "pfad=fehlt.txt"]
    status.append("0")
    B.zeilen_utf8(hier, "auftraege", auftraege)
    B.zeilen_utf8(hier, "erwartet/status", status)


if __name__ == "__main__":
    main()
