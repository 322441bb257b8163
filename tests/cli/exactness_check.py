"""quintell-calc --csv on a payroll file rich in ties, against calc's own rule (the helper
cli_rule_reference, which calls the library for each pair) and against the rule written anew in
rule_oracle.py: every bonus, and every row refused for an overflow, agree.
    exactness_check.py QUINTELL_CALC CLI_RULE_REFERENCE"""

import os
import random
import subprocess
import sys
import tempfile

from rule_oracle import bonus_units, exact_text, hours_of, sales_units_of

program, reference = sys.argv[1], sys.argv[2]
rng = random.Random(20261218)
MONEY_END = 922337203685477  # whole units of the money range's ends


def sales_text(units):
    sign = "-" if units < 0 else ""
    magnitude = abs(units)
    return "%s%d.%04d" % (sign, magnitude // 10000, magnitude % 10000)


rows = []
for i in range(60000):
    hours = rng.randint(-32768, 32767) if i % 3 else rng.randint(-400, 400)
    kind = i % 5
    if kind == 0:  # the share lies halfway between two units
        units = rng.randint(-10**12, 10**12) // 50 * 50 + 25
    elif kind == 1:  # share x hours / 160 lies halfway between two units
        while True:
            share = rng.randint(-10**9, 10**9)
            hours = rng.choice([h for h in (rng.randint(-32768, 32767) for _ in range(8))] + [1])
            if (share * hours) % 160 == 80:
                break
        units = share * 50
    elif kind == 2:  # near either end of the money range
        whole = MONEY_END - rng.randint(0, 3000)
        units = (whole * 10000 + rng.randint(0, 5807)) * rng.choice([1, -1])
        hours = rng.choice([0, 1, -1, 5, 160, rng.randint(-32768, 32767)])
    elif kind == 3:  # both halves at once
        share = rng.randint(-10**8, 10**8) * 2 + 1
        units = share * 50 + rng.choice([25, -25])
    else:  # ordinary payroll figures
        units = rng.randint(0, 999999999999)
        hours = rng.randint(0, 400)
    rows.append((hours, sales_text(units)))
# The exact edges: the last sales the reading takes, and the first it does not.
for text in ["922337203685477.5625", "-922337203685477.5625", "922337203685477.5626",
             "922337203685477.58", "-922337203685477.5808", "0.0025", "-0.0025", "0.0075"]:
    rows.append((1, text))
rows.append((32767, "922337203685.4775"))
rows.append((-32768, "-922337203685.4775"))

with tempfile.TemporaryDirectory() as work:
    path = os.path.join(work, "ties.csv")
    with open(path, "w") as f:
        f.write("n,hours,sales\n")
        for n, (hours, sales) in enumerate(rows):
            f.write("%d,%d,%s\n" % (n, hours, sales))
    # Through a shell pipeline, as a user runs it.
    result = subprocess.run(["bash", "-c", "set -o pipefail; cat %s | %s --csv --keep-going | cat"
                             % (path, program)], capture_output=True, text=True)
    own = subprocess.run([reference, path], capture_output=True, text=True, check=True)

if result.returncode != 1:
    sys.exit("exit status %d, not 1 for the rows out of range" % result.returncode)
written = {}
for line in result.stdout.splitlines()[1:]:
    n, hours, sales, bonus = line.split(",")
    written[int(n)] = bonus
refused = set()
for line in result.stderr.splitlines():
    if line.startswith("<stdin>:"):
        refused.add(int(line.split(":")[1]) - 2)
library = {}
for line in own.stdout.splitlines():
    n, bonus = line.split(",")
    library[int(n)] = bonus

failures = []
ties = 0
for n, (hours, sales) in enumerate(rows):
    h = hours_of(str(hours))
    units = sales_units_of(sales)
    expected = None if units is None else bonus_units(h, units)
    if units is not None and units % 50 == 25:
        ties += 1
    want = "refused" if expected is None else exact_text(expected)
    got = written.get(n, "refused" if n in refused else "missing")
    lib = library.get(n, "missing")
    if got != want or lib != want:
        failures.append("row %d: hours %d, sales %s: program %s, calc %s, rule %s"
                        % (n, hours, sales, got, lib, want))
for failure in failures[:20]:
    print(failure)
if failures:
    sys.exit("%d of %d rows differ" % (len(failures), len(rows)))
if ties < 10000 or len(refused) < 100:
    sys.exit("the file has too few ties (%d) or refused rows (%d)" % (ties, len(refused)))
print("all %d rows agree with calc's rule and the rule written anew (%d share ties, %d refused)"
      % (len(rows), ties, len(refused)))
