"""The bonus in Python's decimal, as an office would write it: the csv module, Decimal figures,
2 % of the sales times hours / 160, quantized to four places half to even. Not the program's
rule (its rounding steps differ), timed as the tool a user would pick instead.
    decimal_rule.py < FILE > OUT"""

import csv
import sys
from decimal import ROUND_HALF_EVEN, Decimal

reader = csv.reader(sys.stdin)
writer = csv.writer(sys.stdout, lineterminator="\n")
header = next(reader)
writer.writerow(header + ["bonus"])
hours_at = header.index("hours")
sales_at = header.index("sales")
rate = Decimal("0.02")
place = Decimal("0.0001")
for row in reader:
    share = (Decimal(row[sales_at]) * rate).quantize(place, ROUND_HALF_EVEN)
    bonus = (share * Decimal(row[hours_at]) / 160).quantize(place, ROUND_HALF_EVEN)
    writer.writerow(row + [str(bonus)])
