#pragma once

#include <QCoreApplication>
#include <QString>

// The translation a window test runs under, as its test entry names it ("de", "en_XA"); empty
// for English.
inline QString expectedLanguage() {
    return qEnvironmentVariable("QUINTELL_EXPECT_LANGUAGE");
}

// A text of the program in the language of the run.
inline QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}
