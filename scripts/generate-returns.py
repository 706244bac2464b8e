#!/usr/bin/env python3
"""Writes N varied, valid return files for load runs, property tests and fuzzing seeds.

The same --seed gives the same returns. Returns are single or coupled, with or without
dependants, and use every form and worksheet now and then. With --extreme, amounts are drawn
near the return file's limits (up to 10^12), as an unlucky or hostile user would enter them.

The keys come from the return file's JSON Schema that the build writes from the loader's own
tables (share/sktax/return.schema.json): a key the schema lacks stops the run, and a key of the
schema that is not drawn below in a realistic way is drawn from its type and limits alone.
Without --schema, the schema of the build tree around the current folder is used, else that
of build/ beside this script.

    python3 scripts/generate-returns.py --count 1000 --seed 7 > returns.jsonl
    python3 scripts/generate-returns.py --count 200 --extreme --dir seeds/
"""

import argparse
import json
import os
import random
import sys

LIMIT = 1e12
FIRST_NAMES = ["Ana", "Ben", "Chloé", "Dmitri", "Élise", "Farah", "Gus", "Hana", "Ivan", "Jo"]
LAST_NAMES = ["Lee", "Tremblay", "Nguyen", "Singh", "Okafor", "Gagnon", "Roy", "Smith"]
SCHEMA = os.path.join("share", "sktax", "return.schema.json")

# A key left out on purpose, which keeps its default; and one that the return's shape decides
# (one_return), not its section.
LEFT = "left at its default"
ELSEWHERE = "drawn by one_return"


class Amounts:
    """Draws amounts: realistic by default, near the limits with extreme."""

    def __init__(self, rng, extreme):
        self.rng = rng
        self.extreme = extreme

    def money(self, typical_max, zero_chance=0.5):
        rng = self.rng
        if rng.random() < zero_chance:
            return 0
        if self.extreme and rng.random() < 0.3:
            pick = rng.random()
            if pick < 0.4:
                return LIMIT
            if pick < 0.7:
                return round(rng.uniform(1e9, LIMIT), 2)
            return round(rng.uniform(0, 2147483648.0), 2)
        value = rng.uniform(0, typical_max)
        return round(value, 2) if rng.random() < 0.6 else int(value)

    def income(self):
        rng = self.rng
        if self.extreme and rng.random() < 0.3:
            return self.money(LIMIT, zero_chance=0.1)
        # Skewed like real incomes: most below 100,000, a few far above.
        value = rng.lognormvariate(10.6, 0.8)
        return round(min(value, 5e6), 2)


class Schema:
    """The return file's keys, section by section, in the file's order."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.root = json.load(f)
        self.path = path

    def sections(self):
        return {""} | set(self.root["$defs"])

    def keys(self, section):
        """[(key, its schema)] of `section` ("" for the top level)."""
        node = self.root if section == "" else self.root["$defs"][section]
        return list(node["properties"].items())

    @staticmethod
    def section_of(prop):
        """The section of an object or of a list's objects, or None."""
        for alternative in prop.get("anyOf", [prop]):
            ref = alternative.get("$ref") or alternative.get("items", {}).get("$ref")
            if ref:
                return ref.rsplit("/", 1)[1]
        return None


class Now:
    """What the return being drawn holds so far, for the rules that depend on it."""
    net_income = 0
    taxable = 0
    people = ()
    residence_days = 366
    spouse = False
    spouse_income = 0
    year = 2000
    born = None
    marital_change = None


# The federal keys that a return with `income` may not give: its slips decide them.
SLIP_DECIDED = ("taxableIncome", "netIncome", "netIncomeForAgeAmount", "cppEmployment", "cppSelfEmployment",
                "ei", "pensionIncomeAmount", "medicalExpenses", "taxableCapitalGains", "otherDividendsTaxable",
                "eligibleDividendsTaxable", "schedule9", "schedule11", "provincialTaxBefore")


def rules(rng, amounts, now):
    """How each key is drawn where its value should look real, by section. A key of the schema
    that is not named here is drawn from its type and limits alone."""
    return {
        "": {
            "province": LEFT,
            "mainTaxProvince": LEFT,
            "residenceDays": ELSEWHERE,
            "taxpayer": ELSEWHERE,
            "federal": ELSEWHERE,
            "spouse": ELSEWHERE,
            "dependants": ELSEWHERE,
            "forms": ELSEWHERE,
            "coupled": ELSEWHERE,
            # The slips replace the federal results these returns give.
            "income": ELSEWHERE,
            "deductions": ELSEWHERE,
            "payments": ELSEWHERE,
        },
        "taxpayer": {
            "firstName": lambda: rng.choice(FIRST_NAMES),
            "lastName": lambda: rng.choice(LAST_NAMES),
            "birthDate": lambda: born(rng, now, 0.02),
            "socialInsuranceNumber": lambda: social_insurance_number(rng),
            # It follows the spouse's presence.
            "maritalStatus": ELSEWHERE,
            "maritalStatusChangeDate": lambda: marital_change(rng, now),
            # They follow the birth date, when there is one.
            "age65OrOver": lambda: age_flag(rng, now, 65, 0.2),
            "under18": lambda: not age_flag(rng, now, 18, 0.98),
            "prorateAsImmigrant": lambda: now.residence_days < 366 and rng.random() < 0.5,
        },
        "federal": {
            "taxableIncome": lambda: now.taxable,
            "netIncome": lambda: now.net_income,
            "cppEmployment": lambda: amounts.money(2898, 0.3),
            "ei": lambda: amounts.money(856.36, 0.3),
            "netIncomeForAgeAmount": lambda: amounts.money(now.net_income + 1, 0.0),
            "cppRc269": lambda: amounts.money(500),
            "cppSelfEmployment": lambda: amounts.money(5796),
            "eiSelfEmployment": lambda: amounts.money(856),
            "volunteerFirefighters": lambda: rng.choice([0, 3000]),
            "searchAndRescue": lambda: rng.choice([0, 3000]),
            "pensionIncomeAmount": lambda: amounts.money(2000),
            "studentLoanInterest": lambda: amounts.money(1500),
            "minimumTaxCarryover": lambda: amounts.money(3000),
            "medicalExpenses": lambda: amounts.money(9000),
            "medicalOtherDependants": lambda: amounts.money(3000),
            "taxableCapitalGains": lambda: amounts.money(60000),
            "netCapitalLosses": lambda: amounts.money(10000),
            "capitalGainsDeduction": lambda: amounts.money(20000),
            "disabilityAmount": lambda: rng.choice([0, 8576]),
            "disabilityClaimed": lambda: rng.random() < 0.5,
            "otherDividendsTaxable": lambda: amounts.money(5000),
            "eligibleDividendsTaxable": lambda: amounts.money(8000),
            "tuitionAddition": lambda: amounts.money(3000, 0.0),
            "disabilityTransferDependants": lambda: [rng.randint(0, len(now.people)) if rng.random() < 0.3
                                                     else 0 for _ in range(3)],
            "provincialTaxBefore": lambda: amounts.money(500, 0.8),
            "multipleJurisdictions": lambda: rng.random() < 0.1,
            "schedule11": lambda: rng.random() < 0.7,
            # Claimed with the spouse.
            "spouseAndDependants": ELSEWHERE,
        },
        "federal.schedule2": {"line355": lambda: amounts.money(2000), "line357": lambda: amounts.money(1000)},
        "federal.schedule3": {"line10700": lambda: amounts.money(5000), "line11000": lambda: amounts.money(5000),
                              "line12400": lambda: amounts.money(100000)},
        "federal.schedule9": {"line17": lambda: amounts.money(1000), "line18": lambda: amounts.money(500)},
        "federal.t2203": {"skPercent": lambda: rng.choice([100, 100, 60, 33.5, 0])},
        "federal.t691": {"line111": lambda: amounts.money(50000), "line114": lambda: amounts.money(5000)},
        "federal.t2017": {"lineC": lambda: amounts.money(20000), "lineD": lambda: amounts.money(20000)},
        "federal.t1206": {"skTaxOnSplitIncome": lambda: amounts.money(2000)},
        "federal.t2036": {"foreignIncome": lambda: amounts.money(5000), "netIncome": lambda: now.net_income,
                          "foreignTaxPaid": lambda: amounts.money(800),
                          "federalCredit": lambda: amounts.money(600)},
        "federal.spouseAndDependants": {
            "spouseAmountClaimed": lambda: now.spouse and rng.random() < 0.4,
            "eligibleDependant": lambda: 0 if now.spouse else rng.randint(1, min(len(now.people), 3)),
        },
        "spouse": {
            "firstName": lambda: rng.choice(FIRST_NAMES),
            "lastName": lambda: rng.choice(LAST_NAMES),
            "birthDate": lambda: born(rng, now, 0.0),
            "socialInsuranceNumber": lambda: social_insurance_number(rng),
            "present": lambda: True,
            "maritalChange": lambda: now.marital_change is not None or rng.random() < 0.05,
            "taxableIncome": lambda: now.spouse_income,
            "netIncome": lambda: now.spouse_income,
            "age65OrOver": lambda: age_flag(rng, now, 65, 0.2),
            "age18OrOver": lambda: age_flag(rng, now, 18, 0.97),
            "immigrant": lambda: rng.random() < 0.05,
            # It follows `present`.
            "canClaimSch2": LEFT,
        },
        "dependant": {
            "firstName": lambda: rng.choice(FIRST_NAMES),
            "lastName": lambda: rng.choice(LAST_NAMES),
            "birthDate": lambda: "%04d-%02d-%02d" % (now.year, rng.randint(1, 12), rng.randint(1, 28)),
            "relationship": lambda: rng.randint(0, 11),
            "infirm": lambda: rng.random() < 0.15,
        },
    }


def born(rng, now, young_chance):
    """A birth date of the person being drawn, or None (then the age flags are drawn alone)."""
    now.born = None
    if rng.random() < 0.7:
        year = rng.randint(2003, 2020) if rng.random() < young_chance else rng.randint(1925, 2002)
        now.born = (year, rng.randint(1, 12), rng.randint(1, 28))
    return None if now.born is None else "%04d-%02d-%02d" % now.born


def age_flag(rng, now, age, chance):
    """Whether the person was `age` or older at the end of 2020: from the birth date when drawn."""
    if now.born is not None:
        return now.born[0] + age <= 2020
    return rng.random() < chance


def social_insurance_number(rng):
    """Nine digits whose last is the Luhn check digit of the others."""
    digits = [rng.randint(1, 9)] + [rng.randint(0, 9) for _ in range(7)]
    total = sum(d if i % 2 == 0 else (2 * d if d < 5 else 2 * d - 9) for i, d in enumerate(digits))
    return "".join(map(str, digits)) + str(-total % 10)


def marital_change(rng, now):
    """The day of 2020 the marital status changed, or None (the spouse's flag follows)."""
    now.marital_change = None
    if rng.random() < 0.05:
        now.marital_change = "2020-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28))
    return now.marital_change


class Returns:
    """Draws returns with the keys of `schema`."""

    def __init__(self, schema, seed, extreme):
        self.schema = schema
        self.rng = random.Random(seed)
        self.amounts = Amounts(self.rng, extreme)
        self.now = Now()
        self.rules = rules(self.rng, self.amounts, self.now)
        # A key drawn here that the schema lacks would make every return refused.
        for section, keys in self.rules.items():
            if section not in schema.sections():
                sys.exit("generate-returns.py: %s has no section %s" % (schema.path, section))
            known = {key for key, _ in schema.keys(section)}
            for key in keys:
                if key not in known:
                    sys.exit("generate-returns.py: %s has no key %s"
                             % (schema.path, (section + "." + key).lstrip(".")))
        # Each section's keys with their rules, in the schema's order.
        self.plans = {name: [(key, prop, self.rules.get(name, {}).get(key)) for key, prop in schema.keys(name)]
                      for name in schema.sections()}
        self.new_top_keys = [(key, prop) for key, prop in schema.keys("") if key not in self.rules[""]]

    def section(self, name, chance=None, first=()):
        """Section `name`'s keys in the schema's order, those of `first` first, each by its rule
        or else from its type; with `chance`, each of the others only that often."""
        plan = self.plans[name]
        out = {key: rule() for key, _, rule in plan if key in first} if first else {}
        for key, prop, rule in plan:
            if rule is LEFT or rule is ELSEWHERE or key in first:
                continue
            if chance is not None and self.rng.random() >= chance:
                continue
            out[key] = rule() if rule else self.value(prop)
        return out

    def value(self, prop):
        """A valid value of `prop` from its type and limits alone (its section's rules inside)."""
        rng = self.rng
        section = self.schema.section_of(prop)
        kind = prop.get("type", "object")
        kinds = kind if isinstance(kind, list) else [kind]
        if section and "array" in kinds:
            return [self.section(section) for _ in range(rng.randint(1, 2))]
        if section:
            return self.section(section)
        low, high = prop.get("minimum", -LIMIT), prop.get("maximum", LIMIT)
        if "array" in kinds:
            return [prop["items"].get("minimum", 0)] * prop.get("minItems", 1)
        if "boolean" in kinds:
            return rng.random() < 0.5
        if "integer" in kinds:
            # A range this wide is of a dependant position, and 0, none, is always one.
            return int(low) if high - low > 1000 else rng.randint(int(low), int(high))
        if "number" in kinds:
            if high - low <= 1000:
                return round(rng.uniform(low, high), 2)
            return min(max(self.amounts.money(10000), low), high)
        if "pattern" in prop:
            return "%04d-%02d-%02d" % (rng.randint(1930, 2020), rng.randint(1, 12), rng.randint(1, 28))
        return rng.choice(FIRST_NAMES)

    def dependants(self):
        people = []
        for _ in range(self.rng.choice([0, 0, 1, 2, 3, 4])):
            self.now.year = self.rng.randint(1930, 2020)
            people.append(self.section("dependant"))
        return people

    def federal(self):
        now = self.now
        now.taxable = max(0, round(now.net_income - self.amounts.money(now.net_income / 5 + 1, 0.7), 2))
        return self.section("federal", chance=0.3, first=("taxableIncome", "netIncome", "cppEmployment", "ei"))

    def spouse_block(self, income):
        self.now.spouse_income = income
        return self.section("spouse")

    def claims(self, people, spouse):
        self.now.people, self.now.spouse = people, spouse
        return self.section("federal.spouseAndDependants")

    def one_return(self, with_spouse_return=True):
        rng, now = self.rng, self.now
        net_income = now.net_income = self.amounts.income()
        people = now.people = self.dependants()
        r = {}
        if rng.random() < 0.1:
            r["residenceDays"] = rng.randint(1, 366)
        now.residence_days = r.get("residenceDays", 366)
        r["taxpayer"] = self.section("taxpayer")
        r["federal"] = self.federal()
        has_spouse = rng.random() < 0.45
        if rng.random() < 0.7:
            r["taxpayer"]["maritalStatus"] = rng.choice(["married", "commonLaw"] if has_spouse else
                                                        ["widowed", "divorced", "separated", "single"])
        spouse_income = self.amounts.income() if has_spouse else 0
        if has_spouse:
            r["spouse"] = self.spouse_block(spouse_income)
            r["federal"]["spouseAndDependants"] = self.claims(people, True)
        elif people and rng.random() < 0.4:
            r["federal"]["spouseAndDependants"] = self.claims(people, False)
        if people:
            r["dependants"] = people
        r["forms"] = forms(rng, self.amounts, people)
        for key, prop in self.new_top_keys:
            if rng.random() < 0.3:
                r[key] = self.value(prop)
        if has_spouse and with_spouse_return and rng.random() < 0.5:
            coupled = self.one_return(with_spouse_return=False)
            coupled["federal"]["netIncome"] = spouse_income
            coupled["federal"]["taxableIncome"] = min(coupled["federal"]["taxableIncome"],
                                                      spouse_income)
            coupled["federal"].pop("netIncomeForAgeAmount", None)
            coupled["spouse"] = self.spouse_block(net_income)
            # The couple's marital status is the same on both returns.
            coupled["taxpayer"].pop("maritalStatus", None)
            if "maritalStatus" in r["taxpayer"]:
                coupled["taxpayer"]["maritalStatus"] = r["taxpayer"]["maritalStatus"]
            coupled["federal"]["spouseAndDependants"] = self.claims((), True)
            coupled.pop("dependants", None)
            if "disabilityTransferDependants" in coupled["federal"]:
                coupled["federal"]["disabilityTransferDependants"] = [0, 0, 0]
            for w in [k for k in coupled["forms"]["SK428"] if k.startswith("fld_58")
                      and isinstance(coupled["forms"]["SK428"][k], dict)]:
                del coupled["forms"]["SK428"][w]
            r["coupled"] = coupled
        if with_spouse_return and rng.random() < 0.15:
            # Slips in place of the federal results they decide.
            for key in ("income", "deductions", "payments"):
                r[key] = self.section(key)
            for key in SLIP_DECIDED:
                r["federal"].pop(key, None)
        return r


def sk428_entries(rng, amounts, people):
    entries = {}
    if rng.random() < 0.15:
        entries["fld_58357"] = amounts.money(12000, 0.0)
    if rng.random() < 0.1:
        entries["fld_sin_1"] = "%03d %03d %03d" % (rng.randint(0, 999), rng.randint(0, 999),
                                                    rng.randint(0, 999))
    count = min(len(people), 3)
    for i in range(1, count + 1):
        if rng.random() < 0.3:
            entries["fld_5820_dep%d" % i] = {"sel": i, "netIncome": amounts.money(20000)}
        if rng.random() < 0.2:
            entries["fld_5840_dep%d" % i] = {"sel": i, "netIncome": amounts.money(20000)}
        if rng.random() < 0.2:
            entries["fld_5848_dep%d" % i] = {"sel": i, "under18": rng.random() < 0.5,
                                             "careExpenses": amounts.money(3000),
                                             "usedByDependant": amounts.money(3000)}
        if rng.random() < 0.3:
            entries["fld_5872_dep%d" % i] = {"amount1": amounts.money(4000),
                                             "amount2": amounts.money(2000),
                                             "amount3": amounts.money(1000)}
    if rng.random() < 0.1:
        entries["fld_5844"] = {"claim": True, "careExpenses": amounts.money(5000)}
    if rng.random() < 0.1:
        entries["fld_ws_6152"] = {"amount1": amounts.money(3000), "amount2": amounts.money(3000)}
    return entries


def forms(rng, amounts, people):
    f = {"SK428": sk428_entries(rng, amounts, people)}
    if rng.random() < 0.3:
        f["SK_S2"] = {}
    if rng.random() < 0.3:
        f["SK_S11"] = {"fld_1": amounts.money(30000)} if rng.random() < 0.6 else {}
    if rng.random() < 0.2:
        rc360 = {"fld_AmtFromAssess": amounts.money(2000)}
        for program, fees in (("fld_5970", "fld_5971"), ("fld_5973", "fld_5974"),
                              ("fld_5976", "fld_5977")):
            if rng.random() < 0.5:
                rc360[program] = rng.randint(0, 4)
                rc360[fees] = amounts.money(20000, 0.1)
        f["RC360"] = rc360
    if rng.random() < 0.15:
        f["T1237"] = {}
    if rng.random() < 0.1:
        f["T1284"] = {"fld_name": rng.choice(FIRST_NAMES) + " " + rng.choice(LAST_NAMES),
                      "fld_iGroupChoice": rng.randint(-1, 4)}
    return f


def find_schema():
    """The schema of the build tree around the current folder, else of build/ beside this script."""
    folder = os.getcwd()
    while True:
        path = os.path.join(folder, SCHEMA)
        if os.path.isfile(path):
            return path
        parent = os.path.dirname(folder)
        if parent == folder:
            break
        folder = parent
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "build", SCHEMA)
    return path if os.path.isfile(path) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, required=True, help="how many returns")
    parser.add_argument("--seed", type=int, default=1, help="the same seed gives the same returns")
    parser.add_argument("--extreme", action="store_true", help="amounts near the file's limits")
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--jsonl", metavar="FILE", help="one return per line into FILE ('-': "
                       "standard output, the default)")
    where.add_argument("--dir", metavar="DIR", help="one file per return, DIR/return-NNNNNN.json")
    parser.add_argument("--schema", metavar="FILE", help="the return file's schema "
                        "(share/sktax/return.schema.json of a build)")
    args = parser.parse_args()
    if args.count < 0:
        parser.error("--count must not be negative")
    schema = args.schema or find_schema()
    if not schema:
        parser.error("no %s in a build tree around this folder or in build/: build sktax, or "
                     "give --schema FILE" % SCHEMA)
    try:
        returns = Returns(Schema(schema), args.seed, args.extreme)
    except (OSError, ValueError, KeyError) as e:
        parser.error("%s: not a return file schema: %s" % (schema, e))
    if args.dir:
        os.makedirs(args.dir, exist_ok=True)
        for i in range(1, args.count + 1):
            path = os.path.join(args.dir, "return-%06d.json" % i)
            with open(path, "w", encoding="utf-8") as out:
                json.dump(returns.one_return(), out, ensure_ascii=False, indent=1)
                out.write("\n")
        return 0
    out = sys.stdout if not args.jsonl or args.jsonl == "-" else open(args.jsonl, "w",
                                                                      encoding="utf-8")
    with out:
        for _ in range(args.count):
            out.write(json.dumps(returns.one_return(), ensure_ascii=False,
                                 separators=(",", ":")))
            out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
