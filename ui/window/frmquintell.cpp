#include "window/frmquintell.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>

#include <initializer_list>
#include <variant>

#include "accessibility/accessibleroles.h"
#include "accessibility/announcer.h"
#include "accessibility/messagereading.h"
#include "controls/bonuslabel.h"
#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/readingmark.h"
#include "controls/textbox.h"
#include "print/printjobrunner.h"
#include "print/pageview.h"
#include "print/printmodule.h"
#include "print/windowpage.h"
#include "window/calculation.h"
#include "window/keynames.h"
#include "window/language.h"
#include "window/moneyformatsource.h"
#include "window/programicon.h"
#include "window/twips.h"
#include "window/windowfont.h"

namespace {

template <class Control> Control* place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Right-aligned, vertically centred text, for the programmer's line; the bonus label aligns itself.
void applyDisplayStyle(QLabel* label) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// What a line edit keeps beside its text: its frame, the contents margins and the 2 pixels beside
// and 1 above and below the text that QLineEdit keeps.
QSize lineEditInset(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(QPoint(), edit->size());
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return edit->size() - contents.size() + QSize(4, 2);
}

QSize buttonInset(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame =
        2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return {margin + frame, margin + frame};
}

// A caption as the button shows it: the access key's mark gone, its letter kept.
QString shownCaption(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// A caption as a screen reader says it. Where a language writes the access key after the caption
// in brackets, "計算(&C)", the bracket is the key's alone and goes with it.
// Found by hand, not by a regular expression: the expression engine alone would cost the
// program's start half a megabyte.
QString spokenCaption(const QString& caption) {
    const auto isOpening = [](QChar c) { return c == QLatin1Char('(') || c == QChar(0xFF08); };
    const auto isClosing = [](QChar c) { return c == QLatin1Char(')') || c == QChar(0xFF09); };
    QString spoken = caption;
    for (qsizetype at = 0; at + 3 < spoken.size(); ++at) {
        if (isOpening(spoken[at]) && spoken[at + 1] == QLatin1Char('&') &&
            spoken[at + 2] != QLatin1Char('&') && isClosing(spoken[at + 3])) {
            qsizetype from = at;
            while (from > 0 && spoken[from - 1].isSpace()) {
                --from;
            }
            spoken.remove(from, at + 4 - from);
            at = from - 1;
        }
    }
    return shownCaption(spoken);
}

// The access key of a caption, as the user's keyboard and language name it: "Alt+P".
QString accessKeyName(const QString& caption) {
    return keyName(QKeySequence::mnemonic(caption));
}

} // namespace

FrmQuintell::FrmQuintell(QWidget* parent) : QDialog(parent) {
    installAccessibleRoles();
    // The window speaks the program's one language from its first frame, Qt's own words
    // included, and mirrors where that language reads right to left; both are decided before
    // the window is built and hold for the whole run.
    installTranslations();
    setObjectName(QStringLiteral("frmQuintell"));
    setWindowTitle(tr("Quintell"));
    // A window of its own, not a passing dialog: it can be put out of the way, at its one size.
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(twips(4185), twips(4890));
    buildControls();
    fitToDesktopFont();
    mirrorIfRightToLeft();
    txtName->setFocus();
}

FrmQuintell::~FrmQuintell() = default;

void FrmQuintell::buildControls() {
    fraInput =
        place(new Frame(tr("Data Entry"), this), "fraInput", twipsRect(285, 218, 3615, 1455));
    Label1 =
        place(new QLabel(tr("Employee Name"), fraInput), "Label1", twipsRect(240, 360, 1455, 255));
    txtName = place(new TextBox(fraInput), "txtName", twipsRect(1800, 345, 1575, 285));
    Label2 =
        place(new QLabel(tr("Hours Worked"), fraInput), "Label2", twipsRect(240, 720, 1335, 255));
    txtHours = place(new TextBox(fraInput), "txtHours", twipsRect(1800, 705, 495, 285));
    Label3 =
        place(new QLabel(tr("Store Sales"), fraInput), "Label3", twipsRect(240, 1080, 1215, 255));
    txtSales = place(new TextBox(fraInput), "txtSales", twipsRect(1800, 1065, 855, 285));

    fraOutput =
        place(new Frame(tr("Calculation"), this), "fraOutput", twipsRect(285, 1898, 3615, 735));
    Label4 =
        place(new QLabel(tr("Bonus Earned"), fraOutput), "Label4", twipsRect(240, 360, 1215, 255));
    lblBonus = place(new BonusLabel(fraOutput), "lblBonus", twipsRect(1800, 360, 1575, 255));

    cmdCalculate = place(new CommandButton(tr("&Calculate"), this), "cmdCalculate",
                         twipsRect(765, 2858, 1215, 495));
    cmdClear =
        place(new CommandButton(tr("&Clear"), this), "cmdClear", twipsRect(2205, 2858, 1215, 495));
    cmdPrint =
        place(new CommandButton(tr("&Print"), this), "cmdPrint", twipsRect(765, 3578, 1215, 495));
    cmdExit =
        place(new CommandButton(tr("E&xit"), this), "cmdExit", twipsRect(2205, 3578, 1215, 495));
    //: The two spaces are the English caption's own: write the spacing your language writes
    //: after its colon.
    lblProgrammer = place(new QLabel(tr("Programmed by:  Fenwarry"), this), "lblProgrammer",
                          twipsRect(1725, 4418, 2175, 255));
    applyDisplayStyle(lblProgrammer);

    hoursMark = new ReadingMark(txtHours);
    salesMark = new ReadingMark(txtSales);

    cmdCalculate->setDefault(true);
    cmdPrint->setEnabled(false);

    // Screen readers name each box by its caption and read the bonus with its caption.
    Label1->setBuddy(txtName);
    Label2->setBuddy(txtHours);
    Label3->setBuddy(txtSales);
    // The bonus is read with its caption, and before the first Calculate as the caption alone
    // (not as its frame's, which Qt gives a control that has no name of its own). A new bonus is
    // spoken where the focus stays.
    Label4->setBuddy(lblBonus);
    bonusAnnouncer = new Announcer(this);
    for (QPushButton* button : {cmdCalculate, cmdClear, cmdPrint, cmdExit}) {
        button->setAccessibleName(spokenCaption(button->text()));
    }

    // Focus follows the tab indices; frames and labels never take it, and Qt leaves a disabled
    // Print out of the chain by itself.
    QWidget::setTabOrder(txtName, txtHours);
    QWidget::setTabOrder(txtHours, txtSales);
    QWidget::setTabOrder(txtSales, cmdCalculate);
    QWidget::setTabOrder(cmdCalculate, cmdClear);
    QWidget::setTabOrder(cmdClear, cmdPrint);
    QWidget::setTabOrder(cmdPrint, cmdExit);
    for (TextBox* box : {txtName, txtHours, txtSales}) {
        box->installEventFilter(this);
        connect(box, &TextBox::refused, this, &FrmQuintell::reportError);
        // Ctrl+C reaches the bonus from wherever the keyboard is: it copies the whole amount,
        // also where it is shown shortened.
        connect(box, &TextBox::copyWithoutSelection, lblBonus, &BonusLabel::copy);
        connect(box, &TextBox::textChanged, this, &FrmQuintell::figuresEdited);
    }

    //: %1 is the Enter key, as Qt names it.
    cmdCalculate->setToolTip(
        tr("Work out the bonus from the hours and the sales (%1)").arg(enterKeyName()));
    //: %1 is the Esc key, as Qt names it.
    cmdClear->setToolTip(
        tr("Empty the name and the hours for the next employee (%1)").arg(escapeKeyName()));
    //: %1 is the access key of Print, as the keyboard names it: "Alt+P".
    cmdPrint->setToolTip(
        tr("Print the window on the default printer (%1)").arg(accessKeyName(cmdPrint->text())));
    //: %1 is the access key of Exit, as the keyboard names it: "Alt+X".
    cmdExit->setToolTip(tr("End the program at once (%1)").arg(accessKeyName(cmdExit->text())));
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &FrmQuintell::showHelp);

    connect(cmdCalculate, &QPushButton::clicked, this, &FrmQuintell::cmdCalculateClicked);
    connect(cmdClear, &QPushButton::clicked, this, &FrmQuintell::cmdClearClicked);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmQuintell::cmdPrintClicked);
    connect(cmdExit, &QPushButton::clicked, this, &FrmQuintell::cmdExitClicked);
    // The desktop's Quit key; Ctrl+Q where the platform names none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) {
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    auto* quit = new QShortcut(this);
    quit->setKeys(quitKeys);
    quitKeyName = keyName(quitKeys.constFirst());
    connect(quit, &QShortcut::activated, this, &FrmQuintell::cmdExitClicked);
}

void FrmQuintell::fitToDesktopFont() {
    // Samples of what must show in full: a 10-character name, 4-digit hours, 8-character sales.
    QList<TextFit> fits;
    for (const QLabel* label : {Label1, Label2, Label3, Label4, lblProgrammer}) {
        fits.append({label->text(), label->size(), QSize(0, 0)});
    }
    for (const QGroupBox* frame : {fraInput, fraOutput}) {
        fits.append({frame->title(), frame->size(), QSize(16, 0)});
    }
    for (const QPushButton* button : {cmdCalculate, cmdClear, cmdPrint, cmdExit}) {
        fits.append({shownCaption(button->text()), button->size(), buttonInset(button)});
    }
    fits.append({QStringLiteral("Wilhelmina"), txtName->size(), lineEditInset(txtName)});
    fits.append({QStringLiteral("8888"), txtHours->size(), lineEditInset(txtHours)});
    fits.append({QStringLiteral("12345.67"), txtSales->size(), lineEditInset(txtSales)});
    const WindowFit fit =
        fitWindow(QApplication::font(this), fits,
                  programLanguage().isEmpty() ? WindowTexts::TheTables : WindowTexts::Translated);
    setFont(fit.font);
    const double scale = fit.scale;
    if (scale == 1.0) {
        return;
    }
    setFixedSize(scaled(QRect(QPoint(), size()), scale).size());
    for (QWidget* control : std::initializer_list<QWidget*>{
             fraInput, Label1, txtName, Label2, txtHours, Label3, txtSales, fraOutput, Label4,
             lblBonus, cmdCalculate, cmdClear, cmdPrint, cmdExit, lblProgrammer}) {
        control->setGeometry(scaled(control->geometry(), scale));
    }
}

void FrmQuintell::mirrorIfRightToLeft() {
    // The control table is drawn left to right; a right-to-left window shows it as in a mirror,
    // each control as far from its parent's right edge as the table has it from the left.
    // Qt mirrors what its layouts place, not what is placed by hand.
    if (!isRightToLeft()) {
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             fraInput, Label1, txtName, Label2, txtHours, Label3, txtSales, fraOutput, Label4,
             lblBonus, cmdCalculate, cmdClear, cmdPrint, cmdExit, lblProgrammer}) {
        QRect place = control->geometry();
        place.moveLeft(control->parentWidget()->width() - place.left() - place.width());
        control->setGeometry(place);
    }
}

void FrmQuintell::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The icon is for taskbars and window switchers, not for the window's first frame: loading
    // the theme and drawing the icon at every size would hold that frame back by a sixth.
    if (!iconRequested) {
        iconRequested = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    }
}

void FrmQuintell::keyPressEvent(QKeyEvent* event) {
    // Esc clears wherever the focus is; the dialog's own Esc would close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClear->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FrmQuintell::eventFilter(QObject* watched, QEvent* event) {
    // An access key of a disabled button reaches the text box under it: it must not type there.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
            !key->text().isEmpty() && key->text().front().isPrint()) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmQuintell::cmdCalculateClicked() {
    const CalculationOutcome outcome =
        Calculation::outcome({txtHours->text(), txtSales->text(), Label4->text(), Label2->text(),
                              Label3->text()},
                             userBonusWriter());
    // A refused Calculate leaves everything on screen as it was, Print's state included.
    if (const auto* refused = std::get_if<CalculationRefused>(&outcome)) {
        reportError(refused->message);
        return;
    }
    const auto& shown = std::get<CalculationShown>(outcome);
    lblBonus->setBonusText(shown.bonus);
    hoursMark->showNote(shown.hoursNote);
    salesMark->showNote(shown.salesNote);
    bonusIsForTheFigures = true;
    cmdPrint->setEnabled(true);
    bonusAnnouncer->announce(shown.spoken);
}

void FrmQuintell::figuresEdited() {
    // A page pairs the name and figures with the bonus: once they change, the bonus on screen is
    // no longer theirs, and Print waits for the next Calculate.
    if (!bonusIsForTheFigures) {
        return;
    }
    bonusIsForTheFigures = false;
    cmdPrint->setEnabled(false);
    lblBonus->showOutOfDate();
}

void FrmQuintell::cmdClearClicked() {
    // Clear readies the window for the next employee of the same store: the sales figure and the
    // last bonus are left as they are on purpose; the next Calculate replaces the bonus.
    txtName->setText(QString());
    txtName->setFocus();
    txtHours->setText(QString());
    cmdPrint->setEnabled(false);
    //: What a screen reader says after Clear, besides the box the focus lands in.
    bonusAnnouncer->announce(tr("Cleared: name and hours"));
}

void FrmQuintell::cmdPrintClicked() {
    if (printJobs == nullptr) {
        printJobs = new PrintJobRunner(loadPrintModule, this);
        connect(printJobs, &PrintJobRunner::failed, this, &FrmQuintell::reportError);
        connect(printJobs, &PrintJobRunner::sent, this, [this](const QString& printer) {
            //: What a screen reader says once the print service has taken the job.
            bonusAnnouncer->announce(tr("Sent to printer %1").arg(printer));
        });
    }
    PageView page(onPaper(pageState(), *style()));
    printJobs->print(page);
}

WindowPage FrmQuintell::pageState() const {
    WindowPage page;
    page.title = windowTitle();
    page.size = size();
    page.font = font();
    page.direction = layoutDirection();
    const auto place = [this](const QWidget* control) {
        return QRect(control->mapTo(this, QPoint()), control->size());
    };
    for (const QGroupBox* frame : {fraInput, fraOutput}) {
        page.frames.append({frame->title(), place(frame)});
    }
    for (const QLabel* caption : {Label1, Label2, Label3, Label4, lblProgrammer}) {
        page.captions.append({caption->text(), place(caption), caption->alignment()});
    }
    const auto boxState = [&place](const TextBox* box, const ReadingMark* mark) {
        WindowPage::Box shown{box->text(), place(box), {}, {}};
        if (mark != nullptr && !mark->note().isEmpty()) {
            shown.note = mark->note().text();
            shown.mark = place(mark);
        }
        return shown;
    };
    page.boxes = {boxState(txtName, nullptr), boxState(txtHours, hoursMark),
                  boxState(txtSales, salesMark)};
    page.bonus = {lblBonus->bonusText(), place(lblBonus), lblBonus->alignment()};
    for (const QPushButton* button : {cmdCalculate, cmdClear, cmdPrint, cmdExit}) {
        page.buttons.append(
            {button->text(), place(button), button->isEnabled(), button->isDefault()});
    }
    return page;
}

void FrmQuintell::showHelp() {
    // Each paragraph is one whole text, every key in it named by Qt and every figure in the
    // digits 0 to 9: those the boxes read, the bonus and the version are written in.
    const int hoursBase = 160;
    //: The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write
    //: the percent sign as your language does, with a no-break space where it takes a space).
    QStringList paragraphs{tr("Quintell %1 works out an employee's bonus: %2 % of the store's "
                              "sales, scaled by the hours worked over a base of %n hours.",
                              nullptr, hoursBase)
                               .arg(QStringLiteral(QUINTELL_VERSION), QString::number(2))};
    const QString calculateKey = accessKeyName(cmdCalculate->text());
    const QString clearKey = accessKeyName(cmdClear->text());
    const QString printKey = accessKeyName(cmdPrint->text());
    const QString exitKey = accessKeyName(cmdExit->text());
    if (calculateKey == clearKey) {
        //: The help (F1) on the keys, where Calculate and Clear share their access key, as in
        //: English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the
        //: access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.
        paragraphs.append(tr("Keys: %1 and %2 move between the boxes and buttons. %3 "
                             "calculates, %4 clears the name and the hours, %5 moves between "
                             "Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 "
                             "shows this help.")
                              .arg(tabKeyName(), backtabKeyName(), enterKeyName(), escapeKeyName(),
                                   calculateKey, printKey, exitKey, quitKeyName, helpKeyName()));
    } else {
        //: The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of
        //: Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key,
        //: %10 the help key: each as Qt names it.
        paragraphs.append(tr("Keys: %1 and %2 move between the boxes and buttons. %3 or %4 "
                             "calculates, %5 or %6 clears the name and the hours, %7 prints, %8 "
                             "or %9 ends the program, %10 shows this help.")
                              .arg(tabKeyName(), backtabKeyName(), enterKeyName(), calculateKey,
                                   escapeKeyName(), clearKey, printKey, exitKey, quitKeyName,
                                   helpKeyName()));
    }
    //: The help (F1) on reading figures. %1 is zero, as a number.
    paragraphs.append(
        tr("Figures are read from their start, with the period as the decimal separator; blanks "
           "are skipped. Reading stops at the first character that cannot continue the number, "
           "such as a comma, a currency sign or a letter, and a box with no number at its start "
           "reads as %1. After Calculate, a sign beside a box that was not read whole says what "
           "it was read as.")
            .arg(QString::number(0)));
    paragraphs.append(tr("Released under the MIT licence."));
    // A bonus too wide for its box shows shortened; the help is where the keyboard reads it whole.
    if (lblBonus->text() != lblBonus->bonusText()) {
        paragraphs.append(tr("The bonus in full: %1").arg(lblBonus->bonusText()));
    }
    showMessage(QMessageBox::Information, paragraphs.join(QStringLiteral("\n\n")));
}

void FrmQuintell::cmdExitClicked() {
    hide();
    QCoreApplication::exit(0);
}

void FrmQuintell::reportError(const QString& message) {
    // One message at a time: one that comes while another shows, such as a print job's outcome,
    // waits until that one is closed.
    pendingMessages.append(message);
    if (pendingMessages.size() > 1) {
        return;
    }
    while (!pendingMessages.isEmpty()) {
        showMessage(QMessageBox::Warning, pendingMessages.constFirst());
        pendingMessages.removeFirst();
    }
}

void FrmQuintell::showMessage(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, tr("Quintell"), text, QMessageBox::Ok, this);
    // A message may quote the print service's words, which are shown as they are, never read as
    // markup (Qt would take a message with a tag in its first line for rich text).
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    readMessageWhole(box);
    box.exec();
    // Where no window manager hands the window back its activation once the message is closed,
    // nothing would have the focus, and the window's keys (F1 again, Alt+P) would go nowhere;
    // active again, Qt gives the focus back to the control that had it.
    activateWindow();
}
