#!/usr/bin/env python3
"""Instructions per operation of each calc benchmark, counted by callgrind, which unlike time does
not drift with the machine's load: instructions.py BUILD_DIR [FILTER]

Each benchmark's operation is one function kept out of line; its inclusive instruction count over
all its calls, divided by the calls, is the figure. Needs valgrind."""
import collections
import os
import re
import subprocess
import sys
import tempfile

# Per benchmark: the operation's function, then the library calls it makes, by part of their names.
OPERATIONS = {
    "windowPath": [("windowPath", "bonusFromTexts("), ("  hoursFromText", "calc::hoursFromText("),
                   ("  salesFromText", "calc::salesFromText("), ("  bonus", "calc::bonus("),
                   ("  MoneyWriter::text", "calc::MoneyWriter::text")],
    "baselineStrtodStrfmon": [("baselineStrtodStrfmon", "bonusFromTextsByStrtodStrfmon(")],
    "bonusTextAlone": [("bonusTextAlone", "bonusTextOf(")],
    "baselineStrfmonAlone": [("baselineStrfmonAlone", "bonusTextByStrfmon(")],
    "typedFigures": [("typedFigures", "figuresOf(")],
    "generalFigures": [("generalFigures", "figuresOf(")],
    "moneyTextManyLocales": [("moneyTextManyLocales", "moneyTextOf(")],
    "moneyTextManyLocalesEachCall": [("moneyTextManyLocalesEachCall", "moneyTextEachCallOf(")],
    "baselineStrfmonManyLocales": [("baselineStrfmonManyLocales", "moneyTextByStrfmon(")],
    "numberFromLongText/1048576": [("numberFromLongText 1 MiB, a byte", "calc::numberFromText(")],
    "numberFromLongText/16777216": [("numberFromLongText 16 MiB, a byte",
                                     "calc::numberFromText(")],
}
PER_BYTE = {"numberFromLongText/1048576": 1 << 20, "numberFromLongText/16777216": 1 << 24}


def inclusive_costs(path):
    """Calls and inclusive instructions of every function called, by name."""
    names = {}
    calls = collections.Counter()
    cost = collections.Counter()

    def name_of(spec):
        match = re.match(r"\((\d+)\)(?: (.*))?$", spec)
        if not match:
            return spec
        if match.group(2):
            names[match.group(1)] = match.group(2)
        return names.get(match.group(1), spec)

    with open(path) as lines:
        target = None
        pending = 0
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith(("fn=", "cfn=")):
                named = name_of(line.split("=", 1)[1])
                if line.startswith("cfn="):
                    target = named
            elif line.startswith("calls="):
                pending = int(line.split("=", 1)[1].split()[0])
            elif pending and target is not None and line and (line[0].isdigit() or line[0] in "+-*"):
                fields = line.split()
                calls[target] += pending
                cost[target] += int(fields[1]) if len(fields) > 1 else 0
                pending = 0
    return calls, cost


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    bench = os.path.join(build, "bench", "calc_bench")
    print(f"{'operation':32} {'instructions':>14} {'calls':>10}")
    for benchmark, parts in OPERATIONS.items():
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, bench,
                            "--benchmark_min_time=0.2", f"--benchmark_filter=^{benchmark}$"],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            calls, cost = inclusive_costs(out)
        for label, needle in parts:
            matching = [name for name in calls if needle in name]
            total_calls = sum(calls[name] for name in matching)
            if total_calls:
                each = sum(cost[name] for name in matching) / total_calls
                each /= PER_BYTE.get(benchmark, 1)
                print(f"{label:32} {each:14,.2f} {total_calls:10,}")


if __name__ == "__main__":
    main()
