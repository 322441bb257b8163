"""quintell-calc --csv on the shapes a CSV file comes in: each case's bytes piped in through a
shell, and the bytes that come out, passthrough columns byte for byte.
    csv_shapes_check.py QUINTELL_CALC"""

import subprocess
import sys
import tempfile

program = sys.argv[1]

# (what, options, input bytes, output bytes)
CASES = [
    ("plain rows, LF", "", b"hours,sales\n37,12345.67\n160,100\n",
     b"hours,sales,bonus\n37,12345.67,57.0987\n160,100,2.0000\n"),
    ("CRLF kept per record", "", b"hours,sales\r\n37,12345.67\r\n160,100\r\n",
     b"hours,sales,bonus\r\n37,12345.67,57.0987\r\n160,100,2.0000\r\n"),
    ("no final line end: the line end before it", "", b"hours,sales\r\n37,12345.67",
     b"hours,sales,bonus\r\n37,12345.67,57.0987\r\n"),
    ("a single line with no end", "", b"hours,sales", b"hours,sales,bonus\n"),
    ("BOM dropped and not written", "", b"\xef\xbb\xbfhours,sales\n1,160\n",
     b"hours,sales,bonus\n1,160,0.0200\n"),
    ("quoted commas and doubled quotes passed through", "",
     b'name,hours,sales,note\n"Smith, ""J""",37,12345.67,"a,b"\n',
     b'name,hours,sales,note,bonus\n"Smith, ""J""",37,12345.67,"a,b",57.0987\n'),
    ("line breaks inside quotes", "", b'note,hours,sales\n"line one\nline two\r\n",8,1600\n',
     b'note,hours,sales,bonus\n"line one\nline two\r\n",8,1600,1.6000\n'),
    ("quoted figures", "", b'hours,sales\n"37"," 12345.67 "\n',
     b'hours,sales,bonus\n"37"," 12345.67 ",57.0987\n'),
    ("empty passthrough fields and UTF-8", "", "id,名前,hours,sales\n,,37,12345.67\n7,Zoë,1,-160\n".encode(),
     "id,名前,hours,sales,bonus\n,,37,12345.67,57.0987\n7,Zoë,1,-160,-0.0200\n".encode()),
    ("header names in any case, other columns between", "",
     b"Sales,x,HOURS\n12345.67,,37\n", b"Sales,x,HOURS,bonus\n12345.67,,37,57.0987\n"),
    ("columns named by option", "--hours-column Stunden --sales-column umsatz",
     b"umsatz,Stunden,hours\n12345.67,37,x\n", b"umsatz,Stunden,hours,bonus\n12345.67,37,x,57.0987\n"),
    ("the reading rule's own figures", "", b"hours,sales\n 1 60 ,1.5e3\n&HA0,&O3100\n",
     b"hours,sales,bonus\n 1 60 ,1.5e3,30.0000\n&HA0,&O3100,32.0000\n"),
    ("semicolons and decimal commas", "--delimiter ';' --decimal-comma",
     b"hours;sales\n37,4;12345,67\n160;100\n", b"hours;sales;bonus\n37,4;12345,67;57.0987\n160;100;2.0000\n"),
    ("decimal commas in quotes with comma delimiters", "--decimal-comma",
     b'hours,sales\n37,"12345,67"\n', b'hours,sales,bonus\n37,"12345,67",57.0987\n'),
    ("tab delimiter", "--delimiter '\t'", b"hours\tsales\n37\t12345.67\n",
     b"hours\tsales\tbonus\n37\t12345.67\t57.0987\n"),
    ("the bonus text in the C locale", "--money", b"hours,sales\n37,12345.67\n-160,100\n",
     b"hours,sales,bonus,bonus_text\n37,12345.67,57.0987,57.10\n-160,100,-2.0000,-2.00\n"),
    ("a header alone", "", b"hours,sales\n", b"hours,sales,bonus\n"),
    ("negative zero and signs", "", b"hours,sales\n-0,-0\n+5,+1600\n-5,1600\n",
     b"hours,sales,bonus\n-0,-0,0.0000\n+5,+1600,1.0000\n-5,1600,-1.0000\n"),
]

failures = 0
for what, options, given, expected in CASES:
    command = "cat | %s --csv %s | cat" % (program, options)
    result = subprocess.run(command, shell=True, input=given, capture_output=True,
                            env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
    if result.returncode != 0 or result.stdout != expected or result.stderr:
        failures += 1
        print("FAIL %s: status %d\n  out %r\n  want %r\n  err %r"
              % (what, result.returncode, result.stdout, expected, result.stderr))

# A file named on the command line, and "-", read as standard input is.
for source in ["FILE", "-"]:
    given, expected = CASES[5][2], CASES[5][3]
    with tempfile.NamedTemporaryFile() as f:
        f.write(given)
        f.flush()
        command = ("%s --csv %s" % (program, f.name)) if source == "FILE" else (
            "%s --csv - < %s" % (program, f.name))
        result = subprocess.run(command, shell=True, capture_output=True)
    if result.returncode != 0 or result.stdout != expected:
        failures += 1
        print("FAIL reading %s: %r" % (source, result.stdout))

# Records longer than the read buffer and a quoted field across many buffers come through whole.
long_name = b'"' + b"x," * 1_500_000 + b'"'
given = b"name,hours,sales\n" + long_name + b",160,100\n" + b"a,1,160\n" * 200_000
out = subprocess.run([program, "--csv"], input=given, capture_output=True)
if out.returncode != 0 or out.stdout != (b"name,hours,sales,bonus\n" + long_name + b",160,100,2.0000\n"
                                         + b"a,1,160,0.0200\n" * 200_000):
    failures += 1
    print("FAIL a 3 MB record among short ones: status %d" % out.returncode)

# Many records whose fields the reader finds a block of bytes at a time: quoted names with commas
# and doubled quotes, of every length up to 70, so their quotes and field ends fall at every offset
# of a block, some with UTF-8 or a CR LF among them (which only the byte-by-byte reader takes), each
# row's bonus its sales times 0.02 at 160 hours. Then a stray quote, and text after a closing
# quote, after a line break in quotes and thousands of plain records: each reported on its own
# line, the records before it written.
records = []
for i in range(20_000):
    name = b'"' + b"n" * (i % 71) + (b'""q""' if i % 3 == 0 else b"") + b', s"'
    if i % 97 == 0:
        name = "Zoë".encode() + name
        name = b'"' + name.replace(b'"', b"") + b'"'
    end = b"\r\n" if i % 89 == 0 else b"\n"
    records.append((b"%d,%s,160,%d" % (i, name, i), end))
given = b"id,name,hours,sales\n" + b"".join(r + e for r, e in records)
expected = b"id,name,hours,sales,bonus\n" + b"".join(
    r + b",%d.%04d" % (i * 2 // 100, i * 2 % 100 * 100) + e for i, (r, e) in enumerate(records))
out = subprocess.run([program, "--csv"], input=given, capture_output=True)
if out.returncode != 0 or out.stdout != expected:
    failures += 1
    print("FAIL many records of every length: status %d, err %r" % (out.returncode, out.stderr))
for bad, what in [(b'7,ab"c,160,100', b"a quote stands inside"),
                  (b'7,"ab"c,160,100', b"text follows the closing quote")]:
    for before in [0, 1, 5_000]:
        given = (b'id,name,hours,sales\n2,"two\nlines",160,100\n' + b'1,"a, b",160,100\n' * before
                 + bad + b"\n1,a,160,100\n")
        out = subprocess.run([program, "--csv", "--keep-going"], input=given, capture_output=True,
                             env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
        line = b":%d: " % (before + 4)
        if out.returncode != 1 or line not in out.stderr or what not in out.stderr or (
                out.stdout.count(b"\n") != before + 4):
            failures += 1
            print("FAIL %r after %d records: status %d, err %r" % (bad, before, out.returncode,
                                                                 out.stderr))

if failures:
    sys.exit("%d shapes failed" % failures)
print("every CSV shape comes through as it should")
