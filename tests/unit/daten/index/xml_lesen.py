#!/usr/bin/env python3
# Reads a telegram index with a real XML parser and prints what it holds, one line
# per attribute or element: the index tests compare this with the values they wrote.
import sys
import xml.dom.minidom


def text(knoten):
    return "".join(k.data for k in knoten.childNodes if k.nodeType == k.TEXT_NODE)


def main():
    dom = xml.dom.minidom.parse(sys.argv[1])
    wurzel = dom.documentElement
    if wurzel.tagName != "telegramme":
        print("wurzel=" + wurzel.tagName)
        return 2
    zeilen = []
    for eintrag in wurzel.childNodes:
        if eintrag.nodeType != eintrag.ELEMENT_NODE:
            continue
        zeilen.append("[" + eintrag.tagName + "] datei=" + eintrag.getAttribute("datei"))
        for element in eintrag.childNodes:
            if element.nodeType == element.ELEMENT_NODE:
                zeilen.append(element.tagName + "=" + text(element))
    sys.stdout.write("".join(z + "\n" for z in zeilen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
