#pragma once

#include "rvguiwidgets_export.h"

#include <QElapsedTimer>
#include <QMessageBox>

/*
 * A message box that counts down from the moment it is shown and then presses its
 * default button by itself, even when that button was disabled during the countdown.
 * The text's lowest-numbered placeholder ("%1", else "%2" …) stands for the remaining time
 * (m:ss); the default button shows it too.
 */
class RVGUIWIDGETS_EXPORT RVAutoCloseDialog : public QMessageBox
{
    Q_OBJECT

public:
    /// theDefaultButton must be one of theButtons.
    RVAutoCloseDialog(const QString &theTitle, const QString &theText, int theSeconds, QMessageBox::Icon theIcon,
                      QMessageBox::StandardButtons theButtons, QMessageBox::StandardButton theDefaultButton,
                      QMessageBox::StandardButton theEscapeButton, bool theDefaultButtonEnabled, QWidget *theParent);

    /// The countdown's tick; one second unless a caller (a test) wants a finer one.
    void setTickInterval(int theMilliseconds) { myTickInterval = theMilliseconds; }

public Q_SLOTS:
    void updateRemainingTime(int theSecondsLeft);

protected:
    void showEvent(QShowEvent *theEvent) override;
    void timerEvent(QTimerEvent *theEvent) override;
    /// Time since the box was shown; tests replace the clock here.
    virtual qint64 elapsedMilliseconds() const { return myClock.elapsed(); }

private:
    QString myTextTemplate;
    int mySeconds;
    QAbstractButton *myDefaultButton;
    QString myDefaultButtonText;
    bool myDefaultButtonEnabled;
    QElapsedTimer myClock;
    int myTimerId = 0;
    int myTickInterval = 1000;
};
