/*
 * Checks isQueueName() against a table of accepted and refused names, and queuePath() against the
 * exact bytes it must return. Qt Test calls the _data function first and then runs the test of the
 * same name once per row, so a failure is reported under that row's tag. Both functions are called
 * directly on strings, without an application object or a running print service.
 */
#include <QtTest>

#include "print/cups/queuename.h"

// Which names the print service may give for a queue, and the path each goes into.
class QueueNameTest : public QObject {
    Q_OBJECT

private slots:
    void aNameIsAQueueNameAsTheServiceChecksIt_data();
    void aNameIsAQueueNameAsTheServiceChecksIt();
    void theQueuesPathIsPercentEncoded();
};

void QueueNameTest::aNameIsAQueueNameAsTheServiceChecksIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("queue");
    QTest::newRow("letters, digits and dashes") << QStringLiteral("Office_Laser-2") << true;
    QTest::newRow("a dot inside") << QStringLiteral("floor.3") << true;
    QTest::newRow("letters of any script") << QStringLiteral("\u5370\u5237\u6a5f") << true;
    // The limit counts UTF-8 bytes: 127 one-byte letters pass and 128 fail, while 127 times U+00E9
    // makes 254 bytes and fails too.
    QTest::newRow("127 bytes") << QString(127, u'q') << true;
    QTest::newRow("128 bytes") << QString(128, u'q') << false;
    QTest::newRow("127 characters of 2 bytes each") << QString(127, QChar(0x00e9)) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a path out of the printers") << QStringLiteral("../../admin/x") << false;
    QTest::newRow("a slash") << QStringLiteral("office/draft") << false;
    // A dot is refused only where it would make the name a path step: "floor.3" above passes.
    QTest::newRow("the folder itself") << QStringLiteral(".") << false;
    QTest::newRow("the folder above") << QStringLiteral("..") << false;
    QTest::newRow("a hash") << QStringLiteral("office#2") << false;
    QTest::newRow("a space") << QStringLiteral("office 2") << false;
    QTest::newRow("a tab") << QStringLiteral("office\t2") << false;
    QTest::newRow("a line break") << QStringLiteral("office\n2") << false;
    QTest::newRow("delete") << QStringLiteral("office\x7f") << false;
}

void QueueNameTest::aNameIsAQueueNameAsTheServiceChecksIt() {
    QFETCH(QString, name);
    QFETCH(bool, queue);
    QCOMPARE(isQueueName(name), queue);
}

void QueueNameTest::theQueuesPathIsPercentEncoded() {
    QCOMPARE(queuePath(QStringLiteral("Office_Laser-2.b~")),
             QByteArray("/printers/Office_Laser-2.b~"));
    // Whatever would end the path or start its query stays inside the name.
    QCOMPARE(queuePath(QStringLiteral("a?b%c\\d")), QByteArray("/printers/a%3Fb%25c%5Cd"));
    // One character becomes three escapes, since its UTF-8 form is the bytes E5 8D B0.
    QCOMPARE(queuePath(QStringLiteral("\u5370")), QByteArray("/printers/%E5%8D%B0"));
}

QTEST_APPLESS_MAIN(QueueNameTest)
#include "queuename_test.moc"
