#!/usr/bin/env python3
"""The exported files of two collected entries, read by strict readers.

    check_export_files.py FOLDER

FOLDER holds Telefonliste.vcf and Telefonliste.csv as the export test wrote
them: the entries "Côte d'Ivoire, Botschaft" (umlauts, a comma, no fax) and
"Reisebüro Müller; Filiale Königsallee – ..." (a ';' in a long name, a fax
reachable only within Germany), in that order. The vCard must keep the
line rules of RFC 6350 and parse with vobject into the expected fields; the
CSV must begin with the UTF-8 byte-order mark and read with the csv module
(delimiter ';') into the expected rows.
"""

import csv
import io
import os
import re
import sys
import unittest

import vobject

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "."

LONG_NAME = "Reisebüro Müller; Filiale Königsallee – Gruppenreisen nach Übersee und zurück"

CARDS = [
    {
        "fn": "Côte d'Ivoire, Botschaft",
        "org": ["Côte d'Ivoire, Botschaft"],
        "tel": [("voice", "uri", "tel:+49-228-212098")],
        "adr": ("Königstr. 93", "Bonn", "53115"),
        "note": "Anschluss: Festnetz",
    },
    {
        "fn": LONG_NAME,
        "org": [LONG_NAME],
        "tel": [("voice", "uri", "tel:+49-211-12345620"), ("fax", "text", "(01 80 5) 12 34 56")],
        "adr": ("Große Straße 5", "Düsseldorf", "40213"),
        "note": "Anschluss: Festnetz\nFax nur innerhalb Deutschlands erreichbar",
    },
]

ROWS = [
    ["Firma", "Straße", "Ort", "Telefon", "Telefon international", "Anschluss", "Fax"],
    ["Côte d'Ivoire, Botschaft", "Königstr. 93", "53115 Bonn", "(02 28) 21 20 98", "+49 228 212098", "Festnetz", ""],
    [LONG_NAME, "Große Straße 5", "40213 Düsseldorf", "(02 11) 12 34 56-20", "+49 211 12345620", "Festnetz",
     "(01 80 5) 12 34 56"],
]

# A content line of RFC 6350: [group.]name *(;param=value[,value]) : value
CONTENT_LINE = re.compile(
    r'^(?:[A-Za-z0-9-]+\.)?[A-Za-z0-9-]+'
    r'(?:;[A-Za-z0-9-]+=(?:"[^"]*"|[^";:,]*)(?:,(?:"[^"]*"|[^";:,]*))*)*'
    r':.*$')


def read(name):
    with open(os.path.join(FOLDER, name), "rb") as f:
        return f.read()


class VCardFile(unittest.TestCase):
    def setUp(self):
        self.raw = read("Telefonliste.vcf")
        self.text = self.raw.decode("utf-8")  # strict: a broken character fails here

    def test_lines_follow_the_rules(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        physical = self.raw[:-2].split(b"\r\n")
        for line in physical:
            self.assertNotIn(b"\n", line, "a line break without CR")
            self.assertNotIn(b"\r", line, "a CR without line break")
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # no character split by a fold
        logical = []
        for line in physical:
            if line.startswith(b" "):
                self.assertTrue(logical, "a continuation first")
                logical[-1] += line[1:]
            else:
                logical.append(line)
        self.assertTrue(any(len(line) > 75 for line in logical), "the long name was to be folded")
        for line in logical:
            self.assertRegex(line.decode("utf-8"), CONTENT_LINE)
        self.assertEqual(logical.count(b"BEGIN:VCARD"), 2)
        self.assertEqual(logical.count(b"VERSION:4.0"), 2)

    def test_cards_read_into_the_fields(self):
        cards = list(vobject.readComponents(self.text, validate=True))
        self.assertEqual(len(cards), len(CARDS))
        for card, want in zip(cards, CARDS):
            with self.subTest(card=want["fn"]):
                self.assertEqual(card.name, "VCARD")
                self.assertEqual(card.version.value, "4.0")
                self.assertEqual(card.fn.value, want["fn"])
                self.assertEqual(card.org.value, want["org"])
                tels = [(t.params["TYPE"], t.params["VALUE"], t.value) for t in card.contents.get("tel", [])]
                self.assertEqual(tels, [([kind], [value], number) for kind, value, number in want["tel"]])
                self.assertEqual((card.adr.value.street, card.adr.value.city, card.adr.value.code), want["adr"])
                self.assertEqual((card.adr.value.box, card.adr.value.extended, card.adr.value.region,
                                  card.adr.value.country), ("", "", "", ""))
                self.assertEqual(card.note.value, want["note"])


class CsvFile(unittest.TestCase):
    def test_rows(self):
        raw = read("Telefonliste.csv")
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte-order mark")
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertNotRegex(raw, rb"[^\r]\n", "a line break without CR")
        text = raw.decode("utf-8-sig")
        rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";", strict=True))
        self.assertEqual(rows, ROWS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
