# A payroll file of ROWS rows: an id, a name in quotes with a comma in it (as RFC 4180 writes
# it), hours 0 to 400 and sales 0 to 999,999.99.   mawk -v ROWS=10000000 -f generate.awk
BEGIN {
    srand(25)
    print "id,name,hours,sales"
    for (i = 0; i < ROWS; i++) {
        printf "%d,\"Employee %d, Store %d\",%d,%d.%02d\n", i, int(rand() * 100000),
            int(rand() * 400), int(rand() * 401), int(rand() * 1000000), int(rand() * 100)
    }
}
