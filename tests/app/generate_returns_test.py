"""scripts/generate-returns.py against the return file's schema that the build writes from the
key tables: its returns use every key of the schema but those it leaves at their default on
purpose, a key added to the schema is drawn at once within its limits, and a key it draws that
the schema lacks stops it."""

import copy
import functools
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

# The generator is loaded from the source tree, which a test run must leave as it is.
sys.dont_write_bytecode = True

SOURCE = os.environ["SK_SOURCE_DIR"]
SCHEMA = os.environ["SK_RETURN_SCHEMA"]
SCRIPT = os.path.join(SOURCE, "scripts", "generate-returns.py")


@functools.lru_cache(maxsize=None)
def generator():
    # The script's file name has a dash, so it is loaded by path rather than imported.
    found = importlib.util.spec_from_file_location("generate_returns", SCRIPT)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def load_schema():
    with open(SCHEMA, encoding="utf-8") as f:
        return json.load(f)


def run(schema, count, seed, extreme=False):
    """(exit status, the returns, standard error) of the generator on `schema` (a dict)."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
        json.dump(schema, f)
    try:
        args = [sys.executable, SCRIPT, "--schema", f.name, "--count", str(count), "--seed", str(seed)]
        done = subprocess.run(args + (["--extreme"] if extreme else []), capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    returns = [json.loads(line) for line in done.stdout.splitlines()] if done.returncode == 0 else []
    return done.returncode, returns, done.stderr


def key_sections(schema):
    """The sections of the key tables: the top level and every $defs entry but the provincial
    forms' (their fields are the forms') and the coupled return's (the top level again)."""
    return [""] + [name for name in schema["$defs"]
                   if name not in ("coupledReturn", "forms") and not name.startswith("form.")]


def properties(schema, section):
    return (schema if section == "" else schema["$defs"][section])["properties"]


def used_keys(schema, value, section, seen, test):
    """Adds (section, key) for every key of `value`, an object of `section`, and below it."""
    if section == "coupledReturn":
        section = ""
    props = properties(schema, section)
    for key, v in value.items():
        test.assertIn(key, props, "%s has no key %s" % (section or "the top level", key))
        seen.add((section, key))
        below = generator().Schema.section_of(props[key])
        if below in (None, "forms") or v is None:
            continue
        for item in v if isinstance(v, list) else [v]:
            used_keys(schema, item, below, seen, test)


class GeneratedReturns(unittest.TestCase):
    def test_use_every_key_of_the_schema_but_those_left_at_their_default(self):
        schema = load_schema()
        seen = set()
        for seed, extreme in ((1, False), (2, True)):
            status, returns, err = run(schema, 300, seed, extreme)
            self.assertEqual(status, 0, err)
            for r in returns:
                used_keys(schema, r, "", seen, self)
        module = generator()
        rules = module.rules(None, None, module.Now())
        left = {(section, key) for section, keys in rules.items() for key, rule in keys.items()
                if rule is module.LEFT}
        every = {(section, key) for section in key_sections(schema) for key in properties(schema, section)}
        self.assertTrue(left <= every)
        self.assertEqual(sorted(every - left - seen), [], "keys of the schema never drawn")
        self.assertEqual(sorted(seen & left), [], "keys left at their default, drawn")

    def test_draw_a_key_added_to_the_schema_within_its_limits(self):
        schema = load_schema()
        defs = schema["$defs"]
        defs["federal"]["properties"]["newLineAmount"] = {"type": "number", "minimum": -1e12, "maximum": 1e12}
        defs["federal.t9999"] = {"type": "object", "additionalProperties": False,
                                 "properties": {"lineA": {"type": "number", "minimum": 0, "maximum": 100}}}
        defs["federal"]["properties"]["t9999"] = {"anyOf": [{"$ref": "#/$defs/federal.t9999"}, {"type": "null"}]}
        defs["spouse"]["properties"]["newFlag"] = {"type": "boolean"}
        defs["dependant"]["properties"]["middleName"] = {"type": "string"}
        schema["properties"]["newWhole"] = {"type": "integer", "minimum": 1, "maximum": 5}
        status, returns, err = run(schema, 300, 1)
        self.assertEqual(status, 0, err)
        drawn = {"newLineAmount": [], "lineA": [], "newFlag": [], "middleName": [], "newWhole": []}
        for r in returns:
            federal = r["federal"]
            drawn["newLineAmount"] += [federal["newLineAmount"]] if "newLineAmount" in federal else []
            drawn["lineA"] += [federal["t9999"]["lineA"]] if "t9999" in federal else []
            drawn["newFlag"] += [r["spouse"]["newFlag"]] if "spouse" in r else []
            drawn["middleName"] += [d["middleName"] for d in r.get("dependants", [])]
            drawn["newWhole"] += [r["newWhole"]] if "newWhole" in r else []
        for key, values in drawn.items():
            self.assertTrue(values, "%s never drawn" % key)
        self.assertTrue(all(isinstance(v, (int, float)) and abs(v) <= 1e12 for v in drawn["newLineAmount"]))
        self.assertTrue(all(0 <= v <= 100 for v in drawn["lineA"]))
        self.assertTrue(all(isinstance(v, bool) for v in drawn["newFlag"]))
        self.assertTrue(all(isinstance(v, str) for v in drawn["middleName"]))
        self.assertTrue(all(isinstance(v, int) and 1 <= v <= 5 for v in drawn["newWhole"]))

    def test_stop_on_a_key_the_schema_lacks(self):
        for section, key in (("federal", "cppRc269"), ("spouse", "maritalChange"), ("federal.t2036", "netIncome")):
            schema = copy.deepcopy(load_schema())
            del schema["$defs"][section]["properties"][key]
            status, returns, err = run(schema, 5, 1)
            self.assertNotEqual(status, 0, "%s.%s" % (section, key))
            self.assertIn("has no key %s.%s" % (section, key), err)
            self.assertEqual(returns, [])


if __name__ == "__main__":
    unittest.main()
