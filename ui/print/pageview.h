#pragma once

#include <QPalette>
#include <QWidget>

#include "print/windowpage.h"

// A page as the print job runner records it: a widget that is never shown and draws `page` with
// the window's style, in a light palette of the program's own, as paper is light on every desktop,
// and without the caret and focus marks that belong to the screen.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(const WindowPage& page);

    // The page's colours: dark text on light grounds, whatever the desktop's colours are.
    [[nodiscard]] static QPalette paperPalette();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFrame(QPainter& painter, const WindowPage::Frame& frame) const;
    void drawText(QPainter& painter, const WindowPage::Text& text) const;
    void drawBox(QPainter& painter, const WindowPage::Box& box) const;
    void drawButton(QPainter& painter, const WindowPage::Button& button) const;

    WindowPage page_;
};
