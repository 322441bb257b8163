#!/usr/bin/env python3
"""Runs the calc benchmarks side by side and prints each ratio with its spread: ratios.py BUILD_DIR
[REPETITIONS]

The repetitions are interleaved at random, so that each round of them sees the same machine; every
ratio is taken within a round, and the median and the range over the rounds are shown."""
import json
import statistics
import subprocess
import sys

# (what, ours, theirs, goal): the throughput of ours over theirs, within a round.
PAIRS = [
    ("window path / strtod_l + strfmon_l", "windowPath", "baselineStrtodStrfmon", 8),
    ("bonusText alone / strfmon_l alone", "bonusTextAlone", "baselineStrfmonAlone", 5),
    ("bonusText alone / strtod_l + strfmon_l", "bonusTextAlone", "baselineStrtodStrfmon", None),
    ("typed figures / the general reader", "typedFigures", "generalFigures", None),
    ("money text / strfmon_l, 30 regions", "moneyTextManyLocales",
     "baselineStrfmonManyLocales", 10),
    ("moneyText each call / strfmon_l", "moneyTextManyLocalesEachCall",
     "baselineStrfmonManyLocales", None),
]
LONG = "numberFromLongText/16777216"
SCAN = "memoryScanOfLongText/16777216"
SHORT = "numberFromLongText/1048576"


def spread(values, unit=""):
    return (f"{statistics.median(values):.3g}{unit} "
            f"({min(values):.3g} to {max(values):.3g})")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    repetitions = sys.argv[2] if len(sys.argv) > 2 else "9"
    out = subprocess.run([f"{build}/bench/calc_bench", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_enable_random_interleaving=true",
                          "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    runs = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("run_type") == "iteration":
            runs.setdefault(entry["run_name"], {})[entry["repetition_index"]] = entry
    rounds = sorted(set.intersection(*(set(r) for r in runs.values())))
    print(f"{len(rounds)} rounds; medians, with the range over the rounds in brackets\n")
    print(f"{'benchmark':34} time per operation")
    for name, by_round in runs.items():
        times = [by_round[i]["real_time"] for i in rounds]
        print(f"{name:34} {spread(times, ' ' + by_round[rounds[0]]['time_unit'])}")
    print()
    for what, ours, theirs, goal in PAIRS:
        ratios = [runs[theirs][i]["real_time"] / runs[ours][i]["real_time"] for i in rounds]
        target = f"   goal {goal}" if goal else ""
        print(f"{what:40} {spread(ratios)}{target}")
    speed = [runs[LONG][i]["bytes_per_second"] / 1e9 for i in rounds]
    memory = [runs[SCAN][i]["bytes_per_second"] / 1e9 for i in rounds]
    share = [a / b for a, b in zip(speed, memory)]
    print(f"{'reading 16 MiB, GB/s':40} {spread(speed)}   goal 2")
    print(f"{'memory-speed scan of it, GB/s':40} {spread(memory)}")
    print(f"{'reading / scan':40} {spread(share)}")
    growth = [runs[LONG][i]["real_time"] / runs[SHORT][i]["real_time"] for i in rounds]
    print(f"{'16 MiB / 1 MiB time (linear: 16)':40} {spread(growth)}")


if __name__ == "__main__":
    main()
