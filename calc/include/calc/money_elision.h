#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calc {

// A money text cut where its digits begin and end. The sign, the symbol and the parentheses of
// every regional form stand outside the digits, so cutting at the digits keeps them whole.
struct MoneyTextParts {
    std::string_view lead;   // before the first digit: "-$", "(", "$-", ""
    std::string_view digits; // the first digit to the last, separators included: "1,234.50"
    std::string_view trail;  // after the last digit: ")", " €", "-", " €-"
};

// The parts of a UTF-8 money text. A text without digits is all lead.
[[nodiscard]] MoneyTextParts splitMoneyText(std::string_view text);

// The money text as it shows in a space too narrow for it: `fits` says whether a text fits.
// A text that fits is returned as it is. Otherwise the leading (most significant) digits give
// way to `ellipsis`, so the sign, the parentheses, the symbol and the cents stay in view:
// "-$922,337,203,685,477.58" becomes "-$…203,685,477.58". The digits kept begin with a digit,
// never a separator, and at least the last digit is kept even where nothing fits. In a text that
// holds characters of a right-to-left script (an Arabic currency symbol), the ellipsis and the
// digits kept stand in a left-to-right isolate (U+2066 ... U+2069), so the ellipsis shows beside
// the leading digits there too: "-" LRI "…7203685477.58" PDI " ر.س".
[[nodiscard]] std::string elideMoneyText(std::string_view text, std::string_view ellipsis,
                                         const std::function<bool(std::string_view)>& fits);

} // namespace calc
