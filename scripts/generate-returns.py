#!/usr/bin/env python3
"""Writes N varied, valid return files for load runs, property tests and fuzzing seeds.

The same --seed gives the same returns. Returns are single or coupled, with or without
dependants, and use every form and worksheet now and then. With --extreme, amounts are drawn
near the return file's limits (up to 10^12), as an unlucky or hostile user would enter them.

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


def dependants(rng):
    people = []
    for _ in range(rng.choice([0, 0, 1, 2, 3, 4])):
        year = rng.randint(1930, 2020)
        people.append({
            "firstName": rng.choice(FIRST_NAMES),
            "lastName": rng.choice(LAST_NAMES),
            "birthDate": "%04d-%02d-%02d" % (year, rng.randint(1, 12), rng.randint(1, 28)),
            "relationship": rng.randint(0, 11),
            "infirm": rng.random() < 0.15,
        })
    return people


def federal(rng, amounts, net_income, people):
    taxable = max(0, round(net_income - amounts.money(net_income / 5 + 1, 0.7), 2))
    f = {
        "taxableIncome": taxable,
        "netIncome": net_income,
        "cppEmployment": amounts.money(2898, 0.3),
        "ei": amounts.money(856.36, 0.3),
    }
    optional = {
        "netIncomeForAgeAmount": lambda: amounts.money(net_income + 1, 0.0),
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
        "disabilityTransferDependants": lambda: [rng.randint(0, len(people)) if rng.random() < 0.3
                                                  else 0 for _ in range(3)],
        "provincialTaxBefore": lambda: amounts.money(500, 0.8),
        "multipleJurisdictions": lambda: rng.random() < 0.1,
        "schedule2": lambda: {"line355": amounts.money(2000), "line357": amounts.money(1000)},
        "schedule3": lambda: {"line10700": amounts.money(5000), "line11000": amounts.money(5000),
                              "line12400": amounts.money(100000)},
        "schedule9": lambda: {"line17": amounts.money(1000), "line18": amounts.money(500)},
        "schedule11": lambda: rng.random() < 0.7,
        "t2203": lambda: {"skPercent": rng.choice([100, 100, 60, 33.5, 0])},
        "t691": lambda: {"line111": amounts.money(50000), "line114": amounts.money(5000)},
        "t2017": lambda: {"lineC": amounts.money(20000), "lineD": amounts.money(20000)},
        "t1206": lambda: {"skTaxOnSplitIncome": amounts.money(2000)},
        "t2036": lambda: [{"foreignIncome": amounts.money(5000), "netIncome": net_income,
                           "foreignTaxPaid": amounts.money(800),
                           "federalCredit": amounts.money(600)}
                          for _ in range(rng.randint(1, 2))],
    }
    for key, make in optional.items():
        if rng.random() < 0.3:
            f[key] = make()
    return f


def spouse_block(rng, amounts, income):
    return {
        "present": True,
        "maritalChange": rng.random() < 0.05,
        "taxableIncome": income,
        "netIncome": income,
        "age65OrOver": rng.random() < 0.2,
        "age18OrOver": rng.random() < 0.97,
        "immigrant": rng.random() < 0.05,
    }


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


def one_return(rng, extreme, with_spouse_return=True):
    amounts = Amounts(rng, extreme)
    net_income = amounts.income()
    people = dependants(rng)
    r = {}
    if rng.random() < 0.1:
        r["residenceDays"] = rng.randint(1, 366)
    r["taxpayer"] = {"age65OrOver": rng.random() < 0.2,
                     "under18": rng.random() < 0.02,
                     "prorateAsImmigrant": r.get("residenceDays", 366) < 366 and rng.random() < 0.5}
    r["federal"] = federal(rng, amounts, net_income, people)
    has_spouse = rng.random() < 0.45
    spouse_income = amounts.income() if has_spouse else 0
    if has_spouse:
        r["spouse"] = spouse_block(rng, amounts, spouse_income)
        r["federal"]["spouseAndDependants"] = {
            "spouseAmountClaimed": rng.random() < 0.4,
            "eligibleDependant": 0}
    elif people and rng.random() < 0.4:
        r["federal"]["spouseAndDependants"] = {
            "spouseAmountClaimed": False,
            "eligibleDependant": rng.randint(1, min(len(people), 3))}
    if people:
        r["dependants"] = people
    r["forms"] = forms(rng, amounts, people)
    if has_spouse and with_spouse_return and rng.random() < 0.5:
        coupled = one_return(rng, extreme, with_spouse_return=False)
        coupled["federal"]["netIncome"] = spouse_income
        coupled["federal"]["taxableIncome"] = min(coupled["federal"]["taxableIncome"],
                                                  spouse_income)
        coupled["federal"].pop("netIncomeForAgeAmount", None)
        coupled["spouse"] = spouse_block(rng, amounts, net_income)
        coupled["federal"]["spouseAndDependants"] = {"spouseAmountClaimed": rng.random() < 0.4,
                                                     "eligibleDependant": 0}
        coupled.pop("dependants", None)
        if "disabilityTransferDependants" in coupled["federal"]:
            coupled["federal"]["disabilityTransferDependants"] = [0, 0, 0]
        for w in [k for k in coupled["forms"]["SK428"] if k.startswith("fld_58")
                  and isinstance(coupled["forms"]["SK428"][k], dict)]:
            del coupled["forms"]["SK428"][w]
        r["coupled"] = coupled
    return r


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, required=True, help="how many returns")
    parser.add_argument("--seed", type=int, default=1, help="the same seed gives the same returns")
    parser.add_argument("--extreme", action="store_true", help="amounts near the file's limits")
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--jsonl", metavar="FILE", help="one return per line into FILE ('-': "
                       "standard output, the default)")
    where.add_argument("--dir", metavar="DIR", help="one file per return, DIR/return-NNNNNN.json")
    args = parser.parse_args()
    if args.count < 0:
        parser.error("--count must not be negative")

    rng = random.Random(args.seed)
    if args.dir:
        os.makedirs(args.dir, exist_ok=True)
        for i in range(1, args.count + 1):
            path = os.path.join(args.dir, "return-%06d.json" % i)
            with open(path, "w", encoding="utf-8") as out:
                json.dump(one_return(rng, args.extreme), out, ensure_ascii=False, indent=1)
                out.write("\n")
        return 0
    out = sys.stdout if not args.jsonl or args.jsonl == "-" else open(args.jsonl, "w",
                                                                      encoding="utf-8")
    with out:
        for _ in range(args.count):
            out.write(json.dumps(one_return(rng, args.extreme), ensure_ascii=False,
                                 separators=(",", ":")))
            out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
