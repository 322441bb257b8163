"""The bonus rule written anew for the tests, from its description, with Python's own doubles and
exact fractions: the sales read to the nearest double and rounded to ten-thousandths halves to
even; the share, 2 % of them, rounded halves to even; its value as a double times the double
hours / 160; and that product rounded to ten-thousandths halves to even. Nothing here comes from
the program's code."""

from fractions import Fraction

INT64_MIN = -(2**63)
INT64_MAX = 2**63 - 1


def half_to_even(value):
    """The integer nearest the Fraction `value`, halves to even."""
    floor = value.numerator // value.denominator
    rest = value - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2 == 1):
        return floor + 1
    return floor


def hours_of(text):
    """The whole hours of a figure, or None where they lie outside 16 bits."""
    hours = half_to_even(Fraction(float(text)))
    return hours if -32768 <= hours <= 32767 else None


def sales_units_of(text):
    """The sales in ten-thousandths, or None outside the money range."""
    number = float(text)
    units = half_to_even(Fraction(number) * 10000)
    return units if INT64_MIN <= units <= INT64_MAX else None


def bonus_units(hours, sales_units):
    """The bonus in ten-thousandths, or None where it lies outside the money range."""
    share = half_to_even(Fraction(sales_units, 50))
    portion = float(hours) / 160.0
    # The share's value rounded once to the nearest double: Python's division of two integers is
    # correctly rounded, also above 2^53 where float(share) / 10000 would round twice.
    product = (share / 10000) * portion
    units = half_to_even(Fraction(product) * 10000)
    return units if INT64_MIN <= units <= INT64_MAX else None


def exact_text(units):
    """Units as the program's exact amount: four decimals after a period, no grouping."""
    sign = "-" if units < 0 else ""
    magnitude = abs(units)
    return "%s%d.%04d" % (sign, magnitude // 10000, magnitude % 10000)
