#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

class Announcer;
class BonusLabel;
class QGroupBox;
class QLabel;
class TextBox;
class QPushButton;
class PrintJobRunner;
class ReadingMark;
struct WindowPage;

// The program's one window. A dialog, so that Enter reaches the default button as the window
// system's users expect. It builds and places the controls from the control table, fits them to
// the desktop's font and mirrors them for a right-to-left language, and runs the commands: what
// Calculate shows and speaks is worked out by Calculation (window/calculation.h), the bonus rule
// lives in calc/, printing in print/, and what screen readers need beyond Qt's own in
// accessibility/.
class FrmQuintell : public QDialog {
    Q_OBJECT

public:
    explicit FrmQuintell(QWidget* parent = nullptr);
    ~FrmQuintell() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdCalculateClicked();
    void cmdClearClicked();
    void cmdPrintClicked();
    void cmdExitClicked();
    void showHelp();

private:
    void buildControls();
    void fitToDesktopFont();
    void mirrorIfRightToLeft();
    // Any edit of the name, hours or sales: the bonus shown is no longer theirs.
    void figuresEdited();
    // What Print puts on paper: the window as it stands, in plain values.
    [[nodiscard]] WindowPage pageState() const;
    void reportError(const QString& message);
    void showMessage(QMessageBox::Icon icon, const QString& text);

    QGroupBox* fraInput = nullptr;
    QLabel* Label1 = nullptr;
    TextBox* txtName = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* txtHours = nullptr;
    QLabel* Label3 = nullptr;
    TextBox* txtSales = nullptr;
    QGroupBox* fraOutput = nullptr;
    QLabel* Label4 = nullptr;
    BonusLabel* lblBonus = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblProgrammer = nullptr;
    Announcer* bonusAnnouncer = nullptr;
    ReadingMark* hoursMark = nullptr; // what the last Calculate read the hours as, where not whole
    ReadingMark* salesMark = nullptr;

    PrintJobRunner* printJobs = nullptr; // made on the first Print
    bool bonusIsForTheFigures = false;   // no edit since the last Calculate that showed a bonus
    bool iconRequested = false;
    QString quitKeyName;         // the desktop's Quit key, as the help names it
    QStringList pendingMessages; // the one showing first
};
