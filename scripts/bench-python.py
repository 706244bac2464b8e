#!/usr/bin/env python3
"""The Python module over a JSON Lines file of returns, as a microsimulation reads one: the lines
fed to sktax.calculate_many as they come (with --dicts, each parsed by json.loads first), one
amount of each result kept. Prints the returns per second.

    PYTHONPATH=build/lib/python3/dist-packages python3 scripts/bench-python.py RETURNS.jsonl [--dicts] [--jobs N]
"""

import argparse
import json
import time

import sktax


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("returns")
    parser.add_argument("--dicts", action="store_true", help="parse each line with json.loads first")
    parser.add_argument("--jobs", type=int, default=None)
    args = parser.parse_args()
    total = 0.0
    count = refused = 0
    start = time.perf_counter()
    with open(args.returns, encoding="utf-8") as f:
        lines = (line for line in f if line.strip())
        returns = (json.loads(line) for line in lines) if args.dicts else lines
        for result in sktax.calculate_many(returns, jobs=args.jobs):
            count += 1
            if isinstance(result, sktax.RefusedReturn):
                refused += 1
            else:
                total += result["taxpayer"]["federal"]["provincialTax"]
    seconds = time.perf_counter() - start
    print("%s: %d returns (%d refused) in %.1f s, %.0f returns/s; provincial tax in all %.2f"
          % ("dicts" if args.dicts else "lines", count, refused, seconds, count / seconds, total))


if __name__ == "__main__":
    main()
