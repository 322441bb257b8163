#pragma once

#include <variant>

#include <QCoreApplication>
#include <QString>

#include "controls/readingnote.h"

namespace calc {
class MoneyWriter;
}

// What the window holds when Calculate is pressed: the two typed figures and the captions the
// spoken sentence names them by.
struct CalculationInput {
    QString hours;
    QString sales;
    QString bonusCaption; // "Bonus Earned"
    QString hoursCaption; // "Hours Worked"
    QString salesCaption; // "Store Sales"
};

// A Calculate that worked: the bonus text, what each figure was read as where it was not read
// whole (an empty note where it was), and the sentence a screen reader speaks.
struct CalculationShown {
    QString bonus;
    ReadingNote hoursNote;
    ReadingNote salesNote;
    QString spoken; // "Bonus Earned $0.06. Store Sales read as 12."
};

// A Calculate that a value too large for the calculation stopped: the message that says which and
// its range. Nothing on screen changes.
struct CalculationRefused {
    QString message;
};

using CalculationOutcome = std::variant<CalculationShown, CalculationRefused>;

// What Calculate shows and speaks, worked out from `input` alone with the bonus written by
// `writer`; it touches no control, so the window only applies it.
class Calculation {
public:
    [[nodiscard]] static CalculationOutcome outcome(const CalculationInput& input,
                                                    const calc::MoneyWriter& writer);

private:
    [[nodiscard]] static QString spoken(const CalculationInput& input, const QString& bonus,
                                        const ReadingNote& hoursNote, const ReadingNote& salesNote);
};
