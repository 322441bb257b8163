#pragma once

#include <QString>
#include <QStringList>

// The program speaks one language at a time: one of the translations built into it, chosen from
// the user's language settings as Qt reads them (QLocale().uiLanguages(): LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG), or English, the language its texts are written in, where none fits.

// The translations built into the program, named as their files are: "de", "pt_BR", "zh_CN".
QStringList shippedTranslations();

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them: "de-DE", "zh-Hans-CN") that
// English or one of `shipped` fits, each tried as QTranslator tries a locale's names: whole, then
// shorter by one part at a time, without regard to case. Empty for English, which counts as
// shipped: a user who puts English before another language gets English.
QString chooseTranslation(const QStringList& uiLanguages, const QStringList& shipped);

// The translation chosen for this user, once for the run; empty for English.
QString programLanguage();

// One of the program's texts in its language, where no application object exists yet to install
// a translation in (start-up messages before the window system is open).
QString translateEarly(const char* context, const char* sourceText);

// Installs the program's translation and Qt's own (message-box buttons, context menus, key names)
// for the same language, once an application object exists; with English, Qt's words stay
// English too. Then fixes the layout direction for the whole run: right to left where the
// program's translation says so (Qt's -reverse turns it round), left to right otherwise, whatever
// the locale's script. Calling it again does nothing.
void installTranslations();
