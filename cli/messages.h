#pragma once

// The program's own words, from its gettext catalogue. The locale is set up, and the catalogue
// bound, the first time a text is asked for, so a run that says nothing pays for neither.

#include <cstdarg>
#include <string>

namespace cli {

// The text in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), or `english`.
[[nodiscard]] const char* translated(const char* english);
// The form of the text for the count `n`, by the language's plural rule.
[[nodiscard]] const char* translatedPlural(const char* singular, const char* plural,
                                           unsigned long n);

// printf into a string.
[[nodiscard]] std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The C library's message for an errno value, in the user's language.
[[nodiscard]] std::string systemError(int error);

// Writes "quintell-calc: " and the message and a line end to standard error.
void complain(const std::string& message);

} // namespace cli

// Marks an English text for the catalogue and gives its translation.
#define _(english) ::cli::translated(english)
#define P_(singular, plural, n) ::cli::translatedPlural(singular, plural, n)
// Marks an English text for the catalogue, to be translated where it is shown.
#define N_(english) english
