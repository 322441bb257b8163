/*
 * Checks how a string from outside is made fit to stand inside a message. cleaned() must drop
 * direction controls, terminal escapes and other controls, turn line breaks and tabs into spaces,
 * trim the ends and cap the length. quoted() must give the cleaned words between the isolates
 * U+2068 and U+2069, and quotedSentence() must also drop a closing full stop. The two tests with
 * tables take their rows from the _data functions, each of which adds them through a small lambda.
 */
#include <QtTest>

#include "print/servicewords.h"

// The print service's words as the program's messages quote them: whatever the service puts in
// them, they cannot reorder, hide or widen the sentence around them.
class ServiceWordsTest : public QObject {
    Q_OBJECT

private slots:
    void whatCouldChangeTheSentenceGoes_data();
    void whatCouldChangeTheSentenceGoes();
    void quotedWordsAreIsolated();
    void aQuotedSentenceLosesItsFullStop_data();
    void aQuotedSentenceLosesItsFullStop();
};

void ServiceWordsTest::whatCouldChangeTheSentenceGoes_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("cleaned");
    const auto row = [](const char* tag, const QString& words, const QString& cleaned) {
        QTest::newRow(tag) << words << cleaned;
    };
    row("plain words stay", QStringLiteral("Printer is out of paper"),
        QStringLiteral("Printer is out of paper"));
    row("a right-to-left override", QStringLiteral("\u202eevil\u202c name"),
        QStringLiteral("evil name"));
    row("embeddings, isolates and marks", QStringLiteral("\u202ba\u2066b\u2069\u200fc\u200e"),
        QStringLiteral("abc"));
    // The whole sequence has to go: dropping the escape character alone would leave "[2J" in the
    // sentence.
    row("a terminal's clear screen", QStringLiteral("ready\x1b[2J now"),
        QStringLiteral("ready now"));
    row("colours with parameters", QStringLiteral("\x1b[1;31mjammed\x1b[0m"),
        QStringLiteral("jammed"));
    // The literal is split because a hex escape takes in every hex digit after it: "\x07b" would
    // be read as the one character 0x7b.
    row("a window title set by OSC, ended by BEL", QStringLiteral("a\x1b]0;owned\x07" "b"),
        QStringLiteral("ab"));
    row("OSC ended by the string terminator", QStringLiteral("a\x1b]8;;x\x1b\\b"),
        QStringLiteral("ab"));
    // U+009B does the work of ESC and "[" in one character, so "2J" must go with it.
    row("the one-character CSI", QStringLiteral("a\u009b2Jb"), QStringLiteral("ab"));
    // The "c" belongs to the escape and goes with it; only the "b" is text. The literal is split
    // for the same reason as in the BEL row.
    row("a two-character escape",
        QStringLiteral("a\x1b"
                       "cb"),
        QStringLiteral("ab"));
    row("an escape at the very end", QStringLiteral("ab\x1b"), QStringLiteral("ab"));
    // The pair \r\n gives one space, not two, and U+2028 counts as a line break.
    row("line breaks and tabs part words", QStringLiteral("one\ntwo\r\nthree\tfour\u2028five"),
        QStringLiteral("one two three four five"));
    // Unlike a tab or a line break, these leave no space behind, so the word closes up.
    row("other controls go", QStringLiteral("be\x07ll\x7f"), QStringLiteral("bell"));
    row("a zero-width space and a soft hyphen go", QStringLiteral("no\u200bte\u00adpad"),
        QStringLiteral("notepad"));
    // Persian needs its non-joiner: "می‌خواهم" reads wrong without it.
    row("the joiners stay", QStringLiteral("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"),
        QStringLiteral("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"));
    // The no-break space is trimmed like a plain one.
    row("spaces at either end", QStringLiteral("  \u00a0name \n"), QStringLiteral("name"));
    row("nothing left", QStringLiteral("\u202e\x1b[2J\n"), QString());
    row("80 characters stay whole", QString(80, u'q'), QString(80, u'q'));
    // The ellipsis counts towards the 80: 79 letters and the mark.
    row("81 are shortened", QString(81, u'q'), QString(79, u'q') + QChar(0x2026));
    // Counted after cleaning: an override does not cost the words their room.
    row("shortened after cleaning", QString(80, u'q') + QStringLiteral("\u202e\u202e"),
        QString(80, u'q'));
    // Never half of a character outside the first plane.
    row("a character of two code units at the cut",
        QString(78, u'q') + QStringLiteral("\U0001F5A8\U0001F5A8"),
        QString(78, u'q') + QChar(0x2026));
}

void ServiceWordsTest::whatCouldChangeTheSentenceGoes() {
    QFETCH(QString, words);
    QFETCH(QString, cleaned);
    QCOMPARE(servicewords::cleaned(words), cleaned);
}

void ServiceWordsTest::quotedWordsAreIsolated() {
    QCOMPARE(servicewords::quoted(QStringLiteral("\u202equintell-test")),
             QStringLiteral("\u2068quintell-test\u2069"));
    // Right-to-left letters are text and stay as they are; the isolates around them keep them from
    // reordering the rest of the message.
    const QString hebrew = QStringLiteral("\u05de\u05d3\u05e4\u05e1\u05ea");
    QCOMPARE(servicewords::quoted(hebrew), QChar(0x2068) + hebrew + QChar(0x2069));
    // Nothing to set apart: no empty pair of isolates.
    QCOMPARE(servicewords::quoted(QStringLiteral("\u202e ")), QString());
}

void ServiceWordsTest::aQuotedSentenceLosesItsFullStop_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("quoted");
    // Adds the isolates to the expected text, so the rows below give only the words between them.
    const auto row = [](const char* tag, const QString& words, const QString& text) {
        QTest::newRow(tag) << words << (QChar(0x2068) + text + QChar(0x2069));
    };
    row("a full stop", QStringLiteral("Destination is not accepting jobs."),
        QStringLiteral("Destination is not accepting jobs"));
    // The stop is not the last character as it arrives, so it can be found only once cleaning has
    // taken away U+202C and the line break.
    row("a full stop before a hidden character", QStringLiteral("jammed.\u202c\n"),
        QStringLiteral("jammed"));
    // The whole run of stops goes, not just the last one.
    row("dots", QStringLiteral("warming up..."), QStringLiteral("warming up"));
    row("an ideographic full stop",
        QStringLiteral("\u7d19\u304c\u3042\u308a\u307e\u305b\u3093\u3002"),
        QStringLiteral("\u7d19\u304c\u3042\u308a\u307e\u305b\u3093"));
    row("an Urdu full stop", QStringLiteral("\u06a9\u0627\u063a\u0630\u06d4"),
        QStringLiteral("\u06a9\u0627\u063a\u0630"));
    // A question or an exclamation is part of what was said.
    row("a question mark stays", QStringLiteral("Is it on?"), QStringLiteral("Is it on?"));
    row("a full stop inside stays", QStringLiteral("v1.2 failed"), QStringLiteral("v1.2 failed"));
}

void ServiceWordsTest::aQuotedSentenceLosesItsFullStop() {
    QFETCH(QString, words);
    QFETCH(QString, quoted);
    QCOMPARE(servicewords::quotedSentence(words), quoted);
}

QTEST_APPLESS_MAIN(ServiceWordsTest)
#include "servicewords_test.moc"
