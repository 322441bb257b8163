#pragma once

#include <QLabel>

#include "controls/readingnote.h"

class TextBox;

// The sign beside a box whose figure the last Calculate did not read whole. It stands in the free
// room to the right of the box, so it moves no control and hides none of the box's text; the note
// is its tooltip and the box's tooltip and accessible description, so the pointer and a screen
// reader find it on the box itself. Any change to the box's text takes it away: the note is about
// the text that was read.
class ReadingMark : public QLabel {
    Q_OBJECT

public:
    explicit ReadingMark(TextBox* box);

    // Shows `note` beside the box, or takes the mark away for an empty note.
    void showNote(const ReadingNote& note);
    [[nodiscard]] const ReadingNote& note() const { return note_; }

private:
    TextBox* box_;
    ReadingNote note_;
};
