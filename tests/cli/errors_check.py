"""Every way quintell-calc refuses its input, as a user meets it in a shell: the message on
standard error with its file, physical line and column, the exit status, and what standard
output still holds (whole records only).
    errors_check.py QUINTELL_CALC"""

import os
import subprocess
import sys
import tempfile

program = sys.argv[1]
ENV = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}
HEADER = "hours,sales,bonus\n"

# (what, options, input, status, lines expected on standard error, standard output)
CASES = [
    ("grouped sales", "", "hours,sales\n37,12345.67\n37,\"12,345.67\"\n1,160\n", 1,
     ['<stdin>:3: column sales: "12,345.67" is read as 12: the comma ends the number'],
     HEADER + "37,12345.67,57.0987\n"),
    ("a currency sign", "", "hours,sales\n37,$5\n", 1,
     ['<stdin>:2: column sales: "$5" is read as 0: a number cannot start with the currency sign "$"'], HEADER),
    ("a currency sign after digits", "", "hours,sales\n37,5\u20ac\n", 1,
     ['<stdin>:2: column sales: "5\u20ac" is read as 5: the currency sign "\u20ac" ends the number'], HEADER),
    ("letters", "", "hours,sales\nabc,5\n", 1,
     ['<stdin>:2: column hours: "abc" is read as 0: a number cannot start with "a"'], HEADER),
    ("an empty field", "", "hours,sales\n,5\n", 1,
     ['<stdin>:2: column hours: "" is read as 0: the field is empty'], HEADER),
    ("blanks only", "", "hours,sales\n  ,5\n", 1,
     ['<stdin>:2: column hours: "  " is read as 0: the field holds no number'], HEADER),
    ("two periods", "", "hours,sales\n1,12.34.56\n", 1,
     ['<stdin>:2: column sales: "12.34.56" is read as 12.34: the second period ends the number'], HEADER),
    ("a period after an exponent", "", "hours,sales\n1,1e5.\n", 1,
     ['<stdin>:2: column sales: "1e5." is read as 100000: the period ends the number'], HEADER),
    ("a colon", "", "hours,sales\n40:30,5\n", 1,
     ['<stdin>:2: column hours: "40:30" is read as 40: the colon ends the number'], HEADER),
    ("other digits", "", "hours,sales\n1,\uff11\uff12\n", 1,
     ['<stdin>:2: column sales: "\uff11\uff12" is read as 0: only the digits 0 to 9 are read, not "\uff11"'], HEADER),
    ("a no-break space", "", "hours,sales\n1,12\u00a0345\n", 1,
     ['<stdin>:2: column sales: "12\u00a0345" is read as 12: a space other than the plain blank (U+00A0) ends the number'], HEADER),
    ("an invisible character", "", "hours,sales\n1,12\u200b3\n", 1,
     ['<stdin>:2: column sales: "12\u200b3" is read as 12: an invisible character (U+200B) ends the number'], HEADER),
    ("a lone combining mark", "", "hours,sales\n\u03011,5\n", 1,
     ['<stdin>:2: column hours: "\u03011" is read as 0: a number cannot start with a combining mark (U+0301)'], HEADER),
    ("a tiny figure written whole", "", "hours,sales\n1,5e-7x\n", 1,
     ['<stdin>:2: column sales: "5e-7x" is read as 0.0000005: "x" ends the number'], HEADER),
    ("a period under --decimal-comma", "--decimal-comma", "hours,sales\n1,\"1.234,5\"\n", 1,
     ['<stdin>:2: column sales: "1.234,5" is read as 1: the period ends the number'], HEADER),
    ("a second comma under --decimal-comma", "--decimal-comma --delimiter ';'", "hours;sales\n1;1,2,3\n", 1,
     ['<stdin>:2: column sales: "1,2,3" is read as 1,2: the second comma ends the number'], "hours;sales;bonus\n"),
    ("hours out of range", "", "hours,sales\n32767.5,5\n-32768.5,5\n", 1,
     ['<stdin>:2: column hours: "32767.5": the hours must round to a whole number from -32768 to 32767'], HEADER),
    ("sales out of range", "", "hours,sales\n1,922337203685477.58\n", 1,
     ['<stdin>:2: column sales: "922337203685477.58": the sales must lie between -922337203685477.5625 and 922337203685477.5625'], HEADER),
    ("the bonus out of range", "", "hours,sales\n32767,922337203685477\n", 1,
     ['<stdin>:2: the bonus for hours "32767" and sales "922337203685477" lies outside the money range, -922337203685477.5808 to 922337203685477.5807'], HEADER),
    ("invalid UTF-8", "", b"hours,name,sales\n1,\xff\xfe,5\n", 1,
     ['<stdin>:2: column name: the text is not valid UTF-8'], "hours,name,sales,bonus\n"),
    ("an overlong sequence in a figure", "", b"hours,sales\n1,\xc0\xb1\n", 1,
     ['<stdin>:2: column sales: the text is not valid UTF-8'], HEADER),
    ("a quote inside an unquoted field", "", "hours,sales\n1,5\"0\"\n", 1,
     ['<stdin>:2: column sales: a quote stands inside a field that does not start with one'], HEADER),
    ("text after a closing quote", "", "hours,sales\n\"1\"x,5\n", 1,
     ['<stdin>:2: column hours: text follows the closing quote of a quoted field'], HEADER),
    ("a quoted field never closed: the line it starts on", "", "hours,sales,note\n1,5,\"a\nb\nc\n", 1,
     ['<stdin>:2: column note: a quoted field is not closed before the end of the input'], "hours,sales,note,bonus\n"),
    ("too few fields", "", "hours,sales\n1\n", 1, ['<stdin>:2: the record has 1 field; the header has 2 fields'], HEADER),
    ("too many fields", "", "hours,sales\n1,2,3\n", 1, ['<stdin>:2: the record has 3 fields; the header has 2 fields'], HEADER),
    ("physical lines: breaks inside quotes count", "", "note,hours,sales\n\"a\nb\",1,5\n\"c\r\nd\ne\",1,x\n", 1,
     ['<stdin>:6: column sales: "x" is read as 0: a number cannot start with "x"'],
     "note,hours,sales,bonus\n\"a\nb\",1,5,0.0006\n"),
    ("--keep-going: every bad row, the good ones written", "--keep-going",
     "hours,sales\n1,x\n1,160\nabc,y\n2,160\n", 1,
     ['<stdin>:2: column sales: "x" is read as 0: a number cannot start with "x"',
      '<stdin>:4: column hours: "abc" is read as 0: a number cannot start with "a"',
      '<stdin>:4: column sales: "y" is read as 0: a number cannot start with "y"',
      'quintell-calc: 4 rows read, 2 rows were bad'],
     HEADER + "1,160,0.0200\n2,160,0.0400\n"),
    ("--check: every bad row, nothing written", "--check", "hours,sales\n1,x\n1,160\n1,2,3\n", 1,
     ['<stdin>:2: column sales: "x" is read as 0: a number cannot start with "x"',
      '<stdin>:4: the record has 3 fields; the header has 2 fields',
      'quintell-calc: 3 rows read, 2 rows were bad'], ""),
    ("--check on good data", "--check", "hours,sales\n1,160\n", 0, [], ""),
    ("a missing column", "", "hour,sales\n1,2\n", 2,
     ['<stdin>:1: the header has no column "hours" (--hours-column names another one)'], ""),
    ("a column named twice", "", "hours,sales,HOURS\n1,2,3\n", 2,
     ['<stdin>:1: the header names the column "hours" twice: columns 1 and 3'], ""),
    ("one column for both", "--sales-column hours", "hours,sales\n1,2\n", 2,
     ['<stdin>:1: the hours and the sales cannot both be column "hours"'], ""),
    ("an empty input", "", "", 2, ['quintell-calc: <stdin> is empty: it has no header naming the columns'], ""),
]

USAGE = [
    ("an unknown option", "--csv --frobnicate", "unknown option --frobnicate"),
    ("a value missing", "--hours", "option --hours needs a value"),
    ("a value given to a flag", "--csv=x", "option --csv takes no value"),
    ("half a pair", "--hours 5", "option --hours needs --sales"),
    ("nothing to do", "", "give --hours and --sales for one employee, or --csv for a file"),
    ("a pair and a file", "--csv --hours 5", "option --hours cannot be used with --csv"),
    ("--output without --csv", "--hours 1 --sales 2 -o x", "option --output needs --csv"),
    ("--check and --output", "--csv --check -o x", "option --output cannot be used with --check"),
    ("two files", "--csv a b", "more than one input file: a and b"),
    ("a long delimiter", "--csv --delimiter ';;'", 'option --delimiter: ";;" is not one character'),
    ("a quote delimiter", "--csv --delimiter '\"'", 'option --delimiter: """ is not one character'),
]

failures = 0


def run(command, given=b""):
    return subprocess.run(command, shell=True, input=given, capture_output=True, env=ENV)


for what, options, given, status, errors, output in CASES:
    data = given if isinstance(given, bytes) else given.encode()
    # Piped in and out; pipefail gives the program's own status.
    result = subprocess.run(["bash", "-c", "set -o pipefail; cat | %s --csv %s | cat"
                             % (program, options)], input=data, capture_output=True, env=ENV)
    got = result.stderr.decode().splitlines()
    if result.returncode != status or got != errors or result.stdout.decode() != output:
        failures += 1
        print("FAIL %s: status %d (want %d)\n  err %r\n  want %r\n  out %r\n  want %r"
              % (what, result.returncode, status, got, errors, result.stdout.decode(), output))

for what, options, message in USAGE:
    result = run("%s %s < /dev/null" % (program, options))
    err = result.stderr.decode()
    if (result.returncode != 2 or not err.startswith("quintell-calc: " + message)
            or "--help" not in err or result.stdout):
        failures += 1
        print("FAIL %s: status %d, err %r" % (what, result.returncode, err))

# One pair: the same reasons, named by option, and the exit statuses.
PAIRS = [
    ("--hours 37 --sales 12345.67 --decimal", 0, "57.0987\n", ""),
    ("--hours 37 --sales 12,345.67", 1, "",
     'quintell-calc: --sales: "12,345.67" is read as 12: the comma ends the number\n'),
    ("--hours 99999 --sales 1", 1, "",
     'quintell-calc: --hours: "99999": the hours must round to a whole number from -32768 to 32767\n'),
    ("--hours 37,4 --sales 12345,67 --decimal-comma --decimal", 0, "57.0987\n", ""),
    ("--hours $'\\xff' --sales 1", 1, "", "quintell-calc: option --hours: the text is not valid UTF-8\n"),
]
for options, status, out, err in PAIRS:
    result = subprocess.run(["bash", "-c", "%s %s" % (program, options)], capture_output=True, env=ENV)
    if result.returncode != status or result.stdout.decode() != out or result.stderr.decode() != err:
        failures += 1
        print("FAIL %s: status %d, out %r, err %r" % (options, result.returncode, result.stdout,
                                                       result.stderr))

# A record longer than the longest taken: reported with its line, the records before it written.
huge = b"hours,sales\n1,160\n\"" + b"x" * (5 << 20) + b"\",1\n"
result = subprocess.run(["bash", "-c", "set -o pipefail; cat | %s --csv | cat" % program], input=huge,
                        capture_output=True, env=ENV)
if (result.returncode != 1 or result.stdout != b"hours,sales,bonus\n1,160,0.0200\n"
        or result.stderr != b"<stdin>:3: a record is longer than 4 MiB\n"):
    failures += 1
    print("FAIL a 5 MiB record: status %d, err %r" % (result.returncode, result.stderr))

# Files that cannot be read: named, with the system's reason, status 2.
with tempfile.TemporaryDirectory() as work:
    for path in [os.path.join(work, "missing.csv"), work]:
        result = run("%s --csv %s" % (program, path))
        err = result.stderr.decode()
        if result.returncode != 2 or path not in err or result.stdout:
            failures += 1
            print("FAIL reading %s: status %d, err %r" % (path, result.returncode, err))
    # An error names the file it is in.
    named = os.path.join(work, "pay.csv")
    with open(named, "w") as f:
        f.write("hours,sales\n1,x\n")
    result = run("%s --csv %s" % (program, named))
    if not result.stderr.decode().startswith(named + ":2: column sales: "):
        failures += 1
        print("FAIL the file's name: %r" % result.stderr)

if failures:
    sys.exit("%d error cases failed" % failures)
print("every error is reported with its line, column and exit status")
