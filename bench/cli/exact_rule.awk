# The bonus rule rebuilt step by step in awk, exact where the rule is, as the comparator of the
# payroll benchmark: for a file whose last two fields are hours (whole) and sales (at most four
# decimals), as generate.awk writes them. Appends ",bonus" with four decimals.
#   mawk -F, -f exact_rule.awk FILE
function halfEvenQuotient(n, d,    q, r) {   # n / d for integers n >= 0, d > 0, halves to even
    q = int(n / d)
    r = n - q * d
    if (r < 0) { q--; r += d }
    if (r > d - r || (r == d - r && q % 2 == 1)) q++
    return q
}
function units(text,    sign, dot, whole, fraction) {   # sales text to ten-thousandths, exactly
    sign = 1
    if (substr(text, 1, 1) == "-") { sign = -1; text = substr(text, 2) }
    dot = index(text, ".")
    if (dot == 0) return sign * text * 10000
    whole = substr(text, 1, dot - 1)
    fraction = substr(substr(text, dot + 1) "0000", 1, 4)
    return sign * (whole * 10000 + fraction)
}
# x * 10000 rounded to a whole unit from its exact value, halves to even: the double product p
# is off by e, found exactly by Veltkamp's split and Dekker's product; on a halfway point of p,
# e's sign decides.
function unitsOfProduct(x,    p, hi, lo, c, e, n, f) {
    p = x * 10000
    c = 134217729 * x
    hi = c - (c - x)
    lo = x - hi
    e = ((hi * 10000 - p) + lo * 10000)
    n = p < 0 ? -int(-p) : int(p)
    if (n > p) n--
    f = p - n
    if (f > 0.5 || (f == 0.5 && (e > 0 || (e == 0 && n % 2 != 0)))) n++
    return n
}
{
    hours = $(NF - 1)
    u = units($NF)
    share = u < 0 ? -halfEvenQuotient(-u, 50) : halfEvenQuotient(u, 50)
    bonus = unitsOfProduct((share / 10000) * (hours / 160))
    if (NR == 1) { print $0 ",bonus"; next }
    sign = bonus < 0 ? "-" : ""
    b = bonus < 0 ? -bonus : bonus
    printf "%s,%s%d.%04d\n", $0, sign, int(b / 10000), b % 10000
}
