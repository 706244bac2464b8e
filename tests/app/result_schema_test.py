#!/usr/bin/env python3
"""The result document's published JSON Schema against sktax itself: every example's
`calc --json` and `calc --json --explain` document is valid, and documents with an unknown key,
a missing field or a value of the wrong type are not."""

import copy
import glob
import json
import os
import subprocess
import sys
import unittest

import jsonschema

SKTAX = os.environ["SK_SKTAX"]
SOURCE = os.environ["SK_SOURCE_DIR"]
SCHEMA = os.environ["SK_RESULT_SCHEMA"]


def examples():
    names = sorted(glob.glob(os.path.join(SOURCE, "examples", "*.json")))
    return [n for n in names if not n.endswith(".expected.json")]


def calc(path, *options):
    run = subprocess.run([SKTAX, "calc", path, "--json"] + list(options), stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, check=False)
    if run.returncode != 0:
        raise AssertionError("%s: exit %d: %s" % (path, run.returncode, run.stderr.decode()))
    return json.loads(run.stdout)


class ResultSchema(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SCHEMA, encoding="utf-8") as f:
            cls.schema = json.load(f)
        jsonschema.Draft202012Validator.check_schema(cls.schema)
        cls.validator = jsonschema.Draft202012Validator(cls.schema)

    def assertValid(self, doc, where):
        faults = ["%s: %s" % ("/".join(map(str, e.absolute_path)), e.message)
                  for e in self.validator.iter_errors(doc)]
        self.assertEqual(faults[:5], [], where)

    def test_every_examples_document_is_valid(self):
        names = examples()
        self.assertGreaterEqual(len(names), 5)
        coupled = 0
        for name in names:
            for options in ([], ["--explain"]):
                doc = calc(name, *options)
                self.assertValid(doc, "%s %s" % (os.path.basename(name), " ".join(options)))
                if options:
                    self.assertIn("explain", doc["taxpayer"])
                coupled += "spouse" in doc
        self.assertGreater(coupled, 0, "a coupled example checks the spouse's part too")

    def test_a_wrong_document_is_refused(self):
        doc = calc(os.path.join(SOURCE, "examples", "coupled-sch2.json"), "--explain")
        self.assertValid(doc, "coupled-sch2")
        sk428 = doc["taxpayer"]["forms"]["SK428"]
        worksheet = next(k for k, v in sk428.items() if isinstance(v, dict) and "result" in v)
        amount = next(k for k, v in sk428.items() if isinstance(v, (int, float)) and k != "fld_t1_260")

        def unknown_key(d):
            d["taxpayer"]["totals"] = {}

        def unknown_top_key(d):
            d["household"] = 1

        def unknown_field(d):
            d["spouse"]["forms"]["SK428"]["fld_nope"] = 0

        def missing_field(d):
            del d["taxpayer"]["forms"]["SK428"][amount]

        def text_for_amount(d):
            d["taxpayer"]["federal"]["provincialTax"] = "5749"

        def text_for_field(d):
            d["taxpayer"]["forms"]["SK428"]["fld_t1_260"] = "53225"

        def worksheet_without_result(d):
            del d["taxpayer"]["forms"]["SK428"][worksheet]["result"]

        def number_for_message(d):
            d["taxpayer"]["messages"].append(1)

        def notice_not_text(d):
            d["taxpayer"]["notices"] = [{"line": 28}]

        def explain_input_of_two_kinds(d):
            d["taxpayer"]["explain"][0]["inputs"].append({"figure": "x", "federal": "y", "value": 1})

        def efile_count_as_text(d):
            d["spouse"]["efile"]["count"] = "2"

        cases = [unknown_key, unknown_top_key, unknown_field, missing_field, text_for_amount,
                 text_for_field, worksheet_without_result, number_for_message, notice_not_text,
                 explain_input_of_two_kinds, efile_count_as_text]
        for change in cases:
            with self.subTest(change.__name__):
                wrong = copy.deepcopy(doc)
                change(wrong)
                self.assertFalse(self.validator.is_valid(wrong), change.__name__)

    def test_notices_are_a_list_of_texts(self):
        doc = calc(os.path.join(SOURCE, "examples", "single-first-home.json"))
        doc["taxpayer"]["notices"] = ["SK428 line 28: entered 12,000.00, now 10,000.00"]
        self.assertValid(doc, "with notices")


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=1) and 0)
