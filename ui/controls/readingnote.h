#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// What the window tells a user about a figure the reading rule did not read whole: the number it
// was read as and why reading stopped there. A figure such as "12,345.67" reads as 12, which no
// one who typed it means; the rule stands, but the user is told.
class ReadingNote {
    Q_DECLARE_TR_FUNCTIONS(ReadingNote)

public:
    // The note on `text` as the reading rule reads it, with the number written in `locale`'s
    // conventions (its decimal separator, no grouping, which would read as more figures); an
    // empty note where the rule reads the whole text.
    [[nodiscard]] static ReadingNote of(const QString& text, const QLocale& locale);

    [[nodiscard]] bool isEmpty() const { return reason_.isEmpty(); }
    // The number the text was read as: "12".
    [[nodiscard]] const QString& number() const { return number_; }
    // The whole note: "Read as 12: the comma ends the number".
    [[nodiscard]] QString text() const;

private:
    QString number_;
    QString reason_;
};
