#pragma once

#include <QCoreApplication>
#include <QString>

#include "calc/figure_reading.h"

// What the window tells a user about a figure the reading rule did not read whole: the number it
// was read as and why reading stopped there. A figure such as "12,345.67" reads as 12, which no
// one who typed it means; the rule stands, but the user is told.
class ReadingNote {
    Q_DECLARE_TR_FUNCTIONS(ReadingNote)

public:
    // The note on a reading of a box's text: the number as the reading rule reads it back (the
    // digits 0 to 9 and a period, whatever the locale writes, so it is the figure that counted)
    // and the reason worded; an empty note where the rule read the whole text.
    [[nodiscard]] static ReadingNote of(const calc::FigureReading& reading);

    [[nodiscard]] bool isEmpty() const { return reason_.isEmpty(); }
    // The number the text was read as: "12".
    [[nodiscard]] const QString& number() const { return number_; }
    // The whole note: "Read as 12: the comma ends the number".
    [[nodiscard]] QString text() const;

private:
    QString number_;
    QString reason_;
};
