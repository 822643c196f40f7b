#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <utility>

/*
 * Answers modal dialogs from a timer so that exec() loops run without a person. Each
 * step acts on the next modal widget that becomes active (a new one, or the same after
 * it was closed). When a step waits longer than the timeout, the test fails and every
 * modal widget that shows up is rejected, so a broken test ends instead of hanging.
 */
class RVModalAnswer : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit RVModalAnswer(int theTimeoutMs = 30000)
        : myTimeoutMs(theTimeoutMs)
    {
        myTimer.setInterval(5);
        connect(&myTimer, &QTimer::timeout, this, &RVModalAnswer::poll);
        myTimer.start();
        myClock.start();
    }

    ~RVModalAnswer() override
    {
        if (!myFailed && !mySteps.isEmpty())
            ADD_FAILURE() << "RVModalAnswer -- " << mySteps.size() << " answer(s) never given";
    }

    /// Appends a step; returns *this for chaining.
    RVModalAnswer &then(Step theStep)
    {
        mySteps.append({QByteArray(), std::move(theStep)});
        return *this;
    }

    /// Presses a standard button of a message box or of a dialog's button box.
    RVModalAnswer &press(int theStandardButton)
    {
        return then([theStandardButton](QWidget *theWidget) { pressButton(theWidget, theStandardButton); });
    }

    RVModalAnswer &reject()
    {
        return then([](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->reject(); });
    }
    /// Appends a step for the next modal widget that inherits theClassName; others that
    /// become active meanwhile are left alone: a dialog uncovered when a nested one closes,
    /// or a wait dialog that closes by itself and may come and go between two polls.
    RVModalAnswer &thenOn(const char *theClassName, Step theStep)
    {
        mySteps.append({QByteArray(theClassName), std::move(theStep)});
        return *this;
    }

    bool done() const { return mySteps.isEmpty(); }
    int answered() const { return myAnswered; }

    static void pressButton(QWidget *theWidget, int theStandardButton)
    {
        QAbstractButton *button = nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(theWidget))
            button = box->button(QMessageBox::StandardButton(theStandardButton));
        else if (auto *buttons = theWidget->findChild<QDialogButtonBox *>())
            button = buttons->button(QDialogButtonBox::StandardButton(theStandardButton));
        if (!button) {
            ADD_FAILURE() << "RVModalAnswer -- no button " << theStandardButton << " in "
                          << theWidget->metaObject()->className();
            qobject_cast<QDialog *>(theWidget)->reject();
            return;
        }
        button->click();
    }

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override
    {
        if (theWatched == myLast && theEvent->type() == QEvent::Hide)
            myLastClosed = true;
        return false;
    }

private:
    void poll()
    {
        QWidget *active = QApplication::activeModalWidget();
        if (myFailed) {
            if (active && active->isVisible())
                if (auto *dialog = qobject_cast<QDialog *>(active))
                    dialog->reject();
            return;
        }
        if (mySteps.isEmpty() || myPending)
            return;
        const QByteArray &wanted = mySteps.first().myClassName;
        const bool fresh = active && active->isVisible() && (active != myLast || myLastClosed) &&
            (wanted.isEmpty() || active->inherits(wanted.constData()));
        if (!fresh) {
            if (myClock.elapsed() > myTimeoutMs) {
                myFailed = true;
                ADD_FAILURE() << "RVModalAnswer -- no modal dialog appeared within " << myTimeoutMs << " ms";
            }
            return;
        }
        if (myLast)
            myLast->removeEventFilter(this);
        myLast = active;
        myLastClosed = false;
        // A dialog may close and open again between two polls; its hiding tells.
        active->installEventFilter(this);
        myClock.restart();
        ++myAnswered;
        // Acts from its own timer: a dialog opened by the step (a nested question) must
        // find this poll free to answer it.
        myPending = true;
        QTimer::singleShot(0, this, [this, step = mySteps.takeFirst().myStep, target = QPointer<QWidget>(active)] {
            myPending = false;
            if (target)
                step(target);
        });
    }

    struct Answer
    {
        QByteArray myClassName;
        Step myStep;
    };

    QTimer myTimer;
    QElapsedTimer myClock;
    QList<Answer> mySteps;
    QPointer<QWidget> myLast;
    bool myLastClosed = false;
    bool myFailed = false;
    bool myPending = false;
    int myAnswered = 0;
    int myTimeoutMs;
};
