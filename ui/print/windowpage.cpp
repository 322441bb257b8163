#include "print/windowpage.h"

#include <QFontMetrics>
#include <QStyle>

#include "controls/bonuslabel.h"

namespace {

// The room a box gives its text: inside its frame, less the two pixels a line edit keeps clear on
// either side.
int textRoom(const WindowPage::Box& box, const QStyle& style) {
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    return box.place.width() - 2 * frame - 4;
}

} // namespace

WindowPage onPaper(const WindowPage& window, const QStyle& style) {
    WindowPage page = window;
    const QFontMetrics metrics(window.font);
    for (WindowPage::Box& box : page.boxes) {
        box.text = metrics.elidedText(box.text, Qt::ElideRight, textRoom(box, style));
    }
    page.bonus.text = BonusLabel::fitted(window.bonus.text, metrics, window.bonus.place.width());
    return page;
}
