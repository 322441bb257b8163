#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Answers every message box that shows while it lives, keeping the last one's title and text:
// the window's messages are modal, and a test must not block on them.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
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
