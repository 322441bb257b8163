// The start-up baseline: a bare dialog with the program's controls at the same places, and no
// behaviour at all. Whatever the real program costs beyond this is its own doing.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fifteen twips make one pixel at 96 dpi. Each value is divided by itself and the fraction
// dropped: (285, 218, 3615, 1455) gives (19, 14, 241, 97), the 218 being 14.53.
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// Coordinates count from the parent's corner, so a control at 240 twips inside a group at 285
// stands 16 + 19 = 35 pixels into the dialog.
template <class Control> void place(Control* control, const QRect& geometry) {
    control->setGeometry(geometry);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Declared after `app` so that it is destroyed first; it deletes its child controls with it,
    // which is why none is deleted here.
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Quintell"));
    // Already in pixels, unlike the twips below.
    dialog.setFixedSize(279, 326);
    auto* input = new QGroupBox(QStringLiteral("Data Entry"), &dialog);
    place(input, twips(285, 218, 3615, 1455));
    place(new QLabel(QStringLiteral("Employee Name"), input), twips(240, 360, 1455, 255));
    place(new QLineEdit(input), twips(1800, 345, 1575, 285));
    place(new QLabel(QStringLiteral("Hours Worked"), input), twips(240, 720, 1335, 255));
    place(new QLineEdit(input), twips(1800, 705, 495, 285));
    place(new QLabel(QStringLiteral("Store Sales"), input), twips(240, 1080, 1215, 255));
    place(new QLineEdit(input), twips(1800, 1065, 855, 285));
    auto* output = new QGroupBox(QStringLiteral("Calculation"), &dialog);
    place(output, twips(285, 1898, 3615, 735));
    place(new QLabel(QStringLiteral("Bonus Earned"), output), twips(240, 360, 1215, 255));
    place(new QLabel(output), twips(1800, 360, 1575, 255));
    // The ampersand makes Alt+C the shortcut; no signal is connected.
    place(new QPushButton(QStringLiteral("&Calculate"), &dialog), twips(765, 2858, 1215, 495));
    place(new QPushButton(QStringLiteral("&Clear"), &dialog), twips(2205, 2858, 1215, 495));
    place(new QPushButton(QStringLiteral("&Print"), &dialog), twips(765, 3578, 1215, 495));
    place(new QPushButton(QStringLiteral("E&xit"), &dialog), twips(2205, 3578, 1215, 495));
    place(new QLabel(QStringLiteral("Programmed by:  Fenwarry"), &dialog),
          twips(1725, 4418, 2175, 255));
    // Shown after every child exists, since children added to a visible parent stay hidden until
    // shown themselves.
    dialog.show();
    return QApplication::exec();
}
