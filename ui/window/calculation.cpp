#include "window/calculation.h"

#include <cstdint>
#include <string>
#include <utility>

#include <QStringList>

#include "calc/bonus.h"
#include "calc/currency.h"
#include "calc/figure_reading.h"
#include "calc/hours.h"
#include "calc/money_writer.h"
#include "window/overflowmessage.h"

CalculationOutcome Calculation::outcome(const CalculationInput& input,
                                        const calc::MoneyWriter& writer) {
    // Each step may overflow; the hours are read first, so sales too large are not reported
    // while the hours are.
    try {
        // Each figure is read once: its hours or sales and its note come from the same reading.
        const std::string hoursText = input.hours.toStdString();
        const std::string salesText = input.sales.toStdString();
        const calc::FigureReading hoursRead = calc::readFigure(hoursText);
        const calc::FigureReading salesRead = calc::readFigure(salesText);
        const std::int16_t hours = calc::hoursFromReading(hoursRead);
        const calc::Currency sales = calc::salesFromReading(salesRead);
        const QString bonus = QString::fromStdString(writer.text(calc::bonus(hours, sales)));
        CalculationShown shown{bonus, ReadingNote::of(hoursRead), ReadingNote::of(salesRead),
                               QString()};
        shown.spoken = spoken(input, bonus, shown.hoursNote, shown.salesNote);
        return shown;
    } catch (const calc::OverflowError& error) {
        return CalculationRefused{OverflowMessage::text(error)};
    }
}

// The spoken sentence is the window's own text, translated under the window's name: named here
// whole, so that lupdate files it there whatever order it reads the files in.
QString Calculation::spoken(const CalculationInput& input, const QString& bonus,
                            const ReadingNote& hoursNote, const ReadingNote& salesNote) {
    //: What a screen reader says after Calculate: the caption "Bonus Earned", then the bonus.
    const QString said =
        QCoreApplication::translate("FrmQuintell", "%1 %2").arg(input.bonusCaption, bonus);
    QStringList readAs;
    for (const auto& [note, caption] :
         {std::pair{&hoursNote, &input.hoursCaption}, {&salesNote, &input.salesCaption}}) {
        if (!note->isEmpty()) {
            //: Spoken after the bonus for a box not read whole: its caption, then the number.
            readAs.append(QCoreApplication::translate("FrmQuintell", "%1 read as %2.")
                              .arg(*caption, note->number()));
        }
    }
    if (readAs.isEmpty()) {
        return said;
    }
    //: The spoken bonus as a sentence, followed by what boxes were read as.
    return QCoreApplication::translate("FrmQuintell", "%1.").arg(said) + QLatin1Char(' ') +
           readAs.join(QLatin1Char(' '));
}
