#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;
class WindowPrinter;

// Loads the print plugin on first use and watches each job until the print service has done
// with it, so a job that fails after it was accepted is still reported.
class WindowPrintService : public QObject {
    Q_OBJECT

public:
    explicit WindowPrintService(QObject* parent = nullptr);

    // Prints the window; gives the empty string when the job was accepted, else what went wrong.
    QString print(QWidget& window);

signals:
    // A job that was accepted and then ended in error.
    void jobFailed(const QString& message);

private:
    void pollJobs();
    WindowPrinter* printer(QString& failure);

    WindowPrinter* printer_ = nullptr;
    struct WatchedJob {
        QString destination;
        int id = 0;
        int polls = 0;
    };
    QList<WatchedJob> jobs_;
    QTimer poll_;
};
