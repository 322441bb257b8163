#include "calc/money_locale.h"

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace calc {
namespace detail {
namespace {

struct LocaleDeleter {
    void operator()(locale_t locale) const noexcept { freelocale(locale); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

LocaleHandle openLocale(int mask, const std::string& name, const std::string& requested) {
    locale_t locale = newlocale(mask, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        throw LocaleError(requested.empty()
                              ? std::string("The regional settings of this session name a locale "
                                            "that is not installed.")
                              : "The locale \"" + requested + "\" is not installed.");
    }
    return LocaleHandle(locale);
}

// Converts the locale's texts from its own codeset to UTF-8.
class ToUtf8 {
public:
    explicit ToUtf8(const char* codeset) {
        identity_ =
            std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
        if (!identity_) {
            descriptor_ = iconv_open("UTF-8", codeset);
            if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
                throw LocaleError(std::string("The locale's character set ") + codeset +
                                  " cannot be converted to UTF-8.");
            }
        }
    }
    ToUtf8(const ToUtf8&) = delete;
    ToUtf8& operator=(const ToUtf8&) = delete;
    ~ToUtf8() {
        if (!identity_) {
            iconv_close(descriptor_);
        }
    }

    [[nodiscard]] std::string operator()(const char* text) const {
        if (identity_) {
            return text;
        }
        std::string in(text);
        std::string out(in.size() * 4 + 4, '\0'); // no codeset needs more than 4 bytes a byte
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft) ==
                static_cast<std::size_t>(-1) ||
            iconv(descriptor_, nullptr, nullptr, &outPtr, &outLeft) ==
                static_cast<std::size_t>(-1)) {
            throw LocaleError("The locale's monetary texts are not valid in its character set.");
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    bool identity_ = true;
    iconv_t descriptor_{};
};

int byteItem(nl_item item, locale_t locale) noexcept {
    return static_cast<unsigned char>(*nl_langinfo_l(item, locale));
}

// The C library marks a setting the locale leaves open with CHAR_MAX.
constexpr int unspecified = CHAR_MAX;

SignLayout signLayout(nl_item precedes, nl_item spacing, nl_item position, std::string sign,
                      locale_t locale) {
    SignLayout layout;
    // An open "precedes" counts as preceding, an open spacing as none and an open or unknown
    // position as a sign before everything, as the C library's own formatter takes them.
    layout.symbolPrecedes = byteItem(precedes, locale) != 0;
    const int space = byteItem(spacing, locale);
    layout.spacing = space == 1   ? SymbolSpacing::SymbolAndNumber
                     : space == 2 ? SymbolSpacing::SymbolAndSign
                                  : SymbolSpacing::None;
    const int where = byteItem(position, locale);
    layout.signPosition = where <= 4 ? static_cast<SignPosition>(where) : SignPosition::BeforeAll;
    layout.sign = std::move(sign);
    return layout;
}

} // namespace
} // namespace detail

MoneyFormat moneyFormatFromLocale(const std::string& name) {
    using namespace detail;
    const LocaleHandle monetary = openLocale(LC_MONETARY_MASK, name, name);
    // The monetary texts are in the codeset of the locale LC_MONETARY resolved to, which can
    // differ from that of LC_CTYPE when the two categories name different locales.
    const std::string monetaryName = nl_langinfo_l(_NL_LOCALE_NAME(LC_MONETARY), monetary.get());
    const LocaleHandle ctype = openLocale(LC_CTYPE_MASK, monetaryName, name);
    const ToUtf8 toUtf8(nl_langinfo_l(CODESET, ctype.get()));
    locale_t l = monetary.get();

    MoneyFormat format;
    format.currencySymbol = toUtf8(nl_langinfo_l(__CURRENCY_SYMBOL, l));
    format.decimalSeparator = toUtf8(nl_langinfo_l(__MON_DECIMAL_POINT, l));
    format.groupSeparator = toUtf8(nl_langinfo_l(__MON_THOUSANDS_SEP, l));
    if (format.decimalSeparator.empty()) {
        format.decimalSeparator.assign(
            1, '.'); // the C library's formatter falls back to the period too
    }
    format.groupSizes.clear();
    format.groupsRepeat = true;
    for (const char* size = nl_langinfo_l(__MON_GROUPING, l); *size != '\0'; ++size) {
        const int value = static_cast<unsigned char>(*size);
        // CHAR_MAX, or a size that is negative as a signed char, ends the grouping: the digits
        // beyond the sizes read so far stay together, as the C library's formatter writes them.
        if (value == unspecified || value >= 128) {
            format.groupsRepeat = false;
            break;
        }
        format.groupSizes.push_back(value);
    }
    const int fraction = byteItem(__FRAC_DIGITS, l);
    format.fractionDigits = fraction == unspecified ? 2 : fraction;
    format.positive = signLayout(__P_CS_PRECEDES, __P_SEP_BY_SPACE, __P_SIGN_POSN,
                                 toUtf8(nl_langinfo_l(__POSITIVE_SIGN, l)), l);
    format.negative = signLayout(__N_CS_PRECEDES, __N_SEP_BY_SPACE, __N_SIGN_POSN,
                                 toUtf8(nl_langinfo_l(__NEGATIVE_SIGN, l)), l);
    return format;
}

} // namespace calc
