#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "window/frmquintell.h"

// Drives the window the way a user does: key presses and mouse clicks delivered through the
// window system's path, so shortcuts, the default button and focus behave as on a desktop.
// Every window test uses this one driver, so a renamed control fails each of them with its name.
class WindowDriver {
public:
    // Every control a test may reach by name.
    static QStringList controlNames() {
        return {"fraInput",     "Label1",   "txtName",   "Label2",  "txtHours",
                "Label3",       "txtSales", "fraOutput", "Label4",  "lblBonus",
                "cmdCalculate", "cmdClear", "cmdPrint",  "cmdExit", "lblProgrammer"};
    }

    // Shows a new window and waits until it is active. Gives what is wrong with it, or the empty
    // string: a test's init() fails on anything but the empty string.
    QString open() {
        window_ = std::make_unique<FrmQuintell>();
        window_->show();
        // As a window manager would on mapping it; a bare X server activates nothing itself.
        window_->activateWindow();
        // A Wayland compositor activates a window for a seat's input only, and the tests' headless
        // one has no seat; Qt from 6.11 no longer reports activation as unsupported there, so on
        // Wayland the window being shown is what is waited for.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            if (!QTest::qWaitForWindowExposed(window_.get())) {
                return QStringLiteral("the window was never shown");
            }
        } else if (!QTest::qWaitForWindowActive(window_.get())) {
            return QStringLiteral("the window never became active");
        }
        QStringList missing;
        for (const QString& name : controlNames()) {
            if (window_->findChild<QWidget*>(name) == nullptr) {
                missing << name;
            }
        }
        return missing.isEmpty() ? QString()
                                 : QStringLiteral("no control named %1").arg(missing.join(", "));
    }

    void close() { window_.reset(); }

    // Where each control of the window stands, in the order of controlNames().
    QList<QRect> geometries() const {
        QList<QRect> all;
        for (const QString& name : controlNames()) {
            all << window_->findChild<QWidget*>(name)->geometry();
        }
        return all;
    }

    FrmQuintell* window() const { return window_.get(); }

    // The control of that name and kind. A missing one fails the running test with its name
    // and gives a stand-in, so the test ends with a message instead of a crash.
    template <class T> T* control(const char* name) {
        if (T* found = window_->findChild<T*>(QString::fromLatin1(name))) {
            return found;
        }
        QTest::qFail(qPrintable(QStringLiteral("no %1 named %2")
                                    .arg(QString::fromLatin1(T::staticMetaObject.className()),
                                         QString::fromLatin1(name))),
                     __FILE__, __LINE__);
        auto* standIn = new T;
        standIns_.emplace_back(standIn);
        return standIn;
    }
    QLineEdit* box(const char* name) { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QLabel* label(const char* name) { return control<QLabel>(name); }
    // Where the keys go. A compositor without a seat never activates a window, and Qt then keeps
    // the window's focus widget without making it the application's.
    QWidget* focused() const {
        if (QGuiApplication::focusWindow() == nullptr && window_ != nullptr) {
            return window_->focusWidget();
        }
        return QApplication::focusWidget();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A key from the X server reaches the window after the focus change before it, but this
        // one is handed to Qt at once, and may overtake the focus coming back to the window (after
        // a message box) by the window system; sent to a window not yet active again, its
        // shortcut (F1) would match nothing. It waits for the window as a key typed there would.
        if (QGuiApplication::platformName() != QLatin1String("wayland") &&
            QApplication::activeModalWidget() == nullptr) {
            if (!QTest::qWaitFor([this] { return window_->isActiveWindow(); })) {
                QTest::qFail("the window did not become active again for a key", __FILE__,
                             __LINE__);
            }
        }
        // A letter beyond Latin-1 (an Arabic access key) goes with the text its key types, which
        // QTest would otherwise look for in its table of Latin keys.
        if (key > 0xff && key < Qt::Key_Escape) {
            const QString text = QString(QChar(char16_t(key))).toLower();
            QTest::sendKeyEvent(QTest::Press, window_->windowHandle(), key, text, modifiers);
            QTest::sendKeyEvent(QTest::Release, window_->windowHandle(), key, text, modifiers);
            return;
        }
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    void type(const char* boxName, const QString& text) {
        box(boxName)->setFocus();
        QTest::keyClicks(box(boxName), text);
    }
    // The access key clicks after the button's short press animation. Where no window can be
    // active (a compositor without a seat) window shortcuts cannot fire, and a click stands in.
    void pressPrint() {
        if (QGuiApplication::focusWindow() == nullptr) {
            QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
            return;
        }
        key(Qt::Key_P, Qt::AltModifier);
    }

    // Runs the event loop as the program does, with `action` as its first event, until the
    // program ends; gives its exit status, or 99 when it has not ended within five seconds.
    int exitStatusAfter(const std::function<void()>& action) {
        QTimer hang; // ends with this call, so it never fires into a later test
        hang.setSingleShot(true);
        QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        hang.start(5000);
        QTimer::singleShot(0, window_.get(), action);
        return QApplication::exec();
    }

    // The controls whose caption, or a typical typed text (a 10-character name, 4-digit hours,
    // 8-character sales), does not show in full at the window's font.
    QStringList textsCutShort() {
        QStringList cut;
        const QFontMetrics metrics(window_->font());
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "lblProgrammer"}) {
            const QLabel* caption = label(name);
            if (metrics.horizontalAdvance(caption->text()) > caption->width() ||
                metrics.height() > caption->height()) {
                cut << QString::fromLatin1(name);
            }
        }
        for (const char* name : {"fraInput", "fraOutput"}) {
            const auto* frame = control<QGroupBox>(name);
            if (metrics.horizontalAdvance(frame->title()) + 16 > frame->width() ||
                metrics.height() > frame->height()) {
                cut << QString::fromLatin1(name);
            }
        }
        for (const char* name : {"cmdCalculate", "cmdClear", "cmdPrint", "cmdExit"}) {
            QPushButton* push = button(name);
            QStyleOptionButton option;
            option.initFrom(push);
            const QRect contents =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const QString text = push->text().remove(QLatin1Char('&'));
            if (metrics.horizontalAdvance(text) > contents.width() ||
                metrics.height() > contents.height()) {
                cut << QString::fromLatin1(name);
            }
        }
        // Typed samples show without scrolling: the cursor moves the text's whole width from its
        // start to its end, and stays inside the box.
        const QList<QPair<const char*, QString>> typed{{"txtName", QStringLiteral("Wilhelmina")},
                                                       {"txtHours", QStringLiteral("8888")},
                                                       {"txtSales", QStringLiteral("12345.67")}};
        for (const auto& [name, text] : typed) {
            QLineEdit* edit = box(name);
            edit->setText(text);
            edit->setCursorPosition(0);
            const QRect start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            edit->setCursorPosition(int(text.size()));
            const QRect end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The cursor stands in the middle of its rectangle.
            if (end.center().x() >= edit->width() ||
                end.left() - start.left() != metrics.horizontalAdvance(text) ||
                metrics.height() > end.height()) {
                cut << QString::fromLatin1(name);
            }
        }
        return cut;
    }

    // What a user sees and works with: the three texts, the bonus and whether Print can be used.
    QStringList state() {
        return {box("txtName")->text(), box("txtHours")->text(), box("txtSales")->text(),
                label("lblBonus")->text(),
                button("cmdPrint")->isEnabled() ? QStringLiteral("print enabled")
                                                : QStringLiteral("print disabled")};
    }

private:
    std::unique_ptr<FrmQuintell> window_;
    std::vector<std::unique_ptr<QWidget>> standIns_;
};

// Keeps what a screen reader is given to speak without the focus moving: each announcement (Qt
// 6.8 and later), and what each notification says as it shows. Needs the platform's accessibility
// bridge switched on, as a running screen reader does. Counts, too, the times a notification
// showed in the same turn of the event loop in which it hid: a screen reader asking after it about
// the hiding would find it showing.
class SpokenNotifications {
public:
    SpokenNotifications() {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~SpokenNotifications() {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    SpokenNotifications(const SpokenNotifications&) = delete;
    SpokenNotifications& operator=(const SpokenNotifications&) = delete;

    QStringList spoken;
    int shownInTheTurnItHid = 0;

private:
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* source = event->accessibleInterface();
        const bool notification = source != nullptr && source->role() == QAccessible::Notification;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            current_->spoken << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        }
#endif
        if (event->type() == QAccessible::ObjectShow && notification) {
            current_->spoken << source->text(QAccessible::Name);
            if (current_->hidInThisTurn_) {
                ++current_->shownInTheTurnItHid;
            }
        }
        if (event->type() == QAccessible::ObjectHide && notification) {
            // Events posted from here are delivered in the loop's next turn, not in this one.
            current_->hidInThisTurn_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    if (current_ != nullptr) {
                        current_->hidInThisTurn_ = false;
                    }
                },
                Qt::QueuedConnection);
        }
        if (current_->previous_ != nullptr) {
            current_->previous_(event);
        }
    }

    static inline SpokenNotifications* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    bool hidInThisTurn_ = false;
};

// Answers every message box that shows while it lives, keeping the last one's title and text:
// the window's messages are modal, and a test must not block on them.
// A box is answered once it has the keyboard, as a user answers it. One closed before that
// leaves the window system's focus change to it on its way: arriving after the box has gone,
// it takes the window's activation for a moment, and a key sent then is lost. Where no window is
// ever activated (a Wayland compositor without a seat), a box shown is answered.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const bool activates = QGuiApplication::platformName() != QLatin1String("wayland");
            if (box != nullptr && (box->isActiveWindow() || !activates)) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        poll_.start(20);
    }

    QString title;
    QString text;

private:
    QTimer poll_;
};

// The environment to start tesseract in, the tests' text reader: on one thread. Its OpenMP
// threads, one a core and spinning while they wait, made the readers of tests run side by side
// starve each other past any wait.
inline QProcessEnvironment textReaderEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    return environment;
}

// The longest the window's thread went without answering while this lives, measured by a timer
// on that thread that asks to run every few milliseconds. A stall of the whole machine is not the
// window's: a thread of the watch's own, which only ever sleeps a millisecond, counts how late it
// woke, and what the machine took from it during a gap is taken off that gap. A window thread
// that blocks stalls it alone, and is measured in full.
class AnswerWatch {
public:
    AnswerWatch() {
        since_.start();
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, gapMs());
            since_.restart();
            machineLostAtTick_ = machineLostNs_.load();
        });
        tick_.start(5);
    }
    ~AnswerWatch() {
        stop_ = true;
        machine_.join();
    }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    qint64 longestMs() const { return std::max(longest_, gapMs()); }

private:
    qint64 gapMs() const {
        return since_.elapsed() - (machineLostNs_.load() - machineLostAtTick_) / 1000000;
    }
    void watchTheMachine() {
        QElapsedTimer clock;
        clock.start();
        while (!stop_) {
            const qint64 before = clock.nsecsElapsed();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Woken over a millisecond late: the machine ran something else meanwhile.
            const qint64 late = clock.nsecsElapsed() - before - 2000000;
            if (late > 0) {
                machineLostNs_ += late;
            }
        }
    }

    QTimer tick_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
    std::atomic<qint64> machineLostNs_{0};
    qint64 machineLostAtTick_ = 0;
    std::atomic<bool> stop_{false};
    std::thread machine_{[this] { watchTheMachine(); }};
};
