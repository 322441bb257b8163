#pragma once

class QMessageBox;

// Readies a message box, before it is shown, so that a screen reader reads its whole message
// when it opens, whatever the message follows (a paste refused by Ctrl+V, the help's several
// paragraphs). Enter and Esc close it as before; Tab reaches its button.
void readMessageWhole(QMessageBox& box);
