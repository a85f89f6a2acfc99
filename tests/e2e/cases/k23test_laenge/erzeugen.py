#!/usr/bin/env python3
# Writes auftraege and erwartet/status of this case: K23Test on lines that it must
# refuse (0) before any checksum is summed: wrong lengths and lines without "K23".
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import erzeugen_basis as B  # noqa: E402

FELD = "K01    12345"           # one 12-character field
ZEILE = FELD * 13 + "K23  0000005"  # 168 characters, ending in the K23 field

FAELLE = [
    ("empty text", "", 0),
    ("167 characters", ZEILE[:167], 0),
    ("the line passed with its CR (169 characters)", ZEILE + "\\r", 0),
    ("168 characters without K23", FELD * 14, 0),
    ("168 characters, K2 and 3 apart", FELD * 13 + "K2 3 0000005", 0),
    ("168 bytes above 127 without K23", "\\xE4" * 168, 0),
]


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    assert len(ZEILE) == 168 and len(FELD * 14) == 168
    auftraege = ["# Written by erzeugen.py: lines that K23Test refuses before it sums."]
    status = []
    for kommentar, zeile, ergebnis in FAELLE:
        auftraege += ["# " + kommentar, "export=K23Test", "zeile=" + zeile]
        status.append(str(ergebnis))
    B.zeilen_utf8(hier, "auftraege", auftraege)
    B.zeilen_utf8(hier, "erwartet/status", status)


if __name__ == "__main__":
    main()
