/*
 * Runs a countdown in a message box and clicks the default button at its end. showEvent() starts a
 * clock and a repeating timer; each tick computes the remaining seconds from the clock and lets
 * updateRemainingTime() rewrite the button and the text. Both are built from stored originals,
 * because the displayed strings already contain an earlier time.
 */
#include "guiwidgets/dialogs/RVAutoCloseDialog.h"

#include "guiwidgets/controls/RVWebLinks.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QRegularExpression>
#include <QTimerEvent>

RVAutoCloseDialog::RVAutoCloseDialog(const QString &theTitle, const QString &theText, int theSeconds,
                                     QMessageBox::Icon theIcon, QMessageBox::StandardButtons theButtons,
                                     QMessageBox::StandardButton theDefaultButton,
                                     QMessageBox::StandardButton theEscapeButton, bool theDefaultButtonEnabled,
                                     QWidget *theParent)
    : QMessageBox(theIcon, theTitle, theText, theButtons, theParent)
    , myTextTemplate(theText)
    , mySeconds(theSeconds)
    , myDefaultButtonEnabled(theDefaultButtonEnabled)
{
    RVWebLinks::openOnlyWebLinks(this);
    setDefaultButton(theDefaultButton);
    setEscapeButton(theEscapeButton);
    // Null when the button is not part of the box; the countdown then still updates the text but
    // clicks nothing.
    myDefaultButton = button(theDefaultButton);
    if (!myDefaultButton)
        qCWarning(rvGuiWidgetsLog)
            << "RVAutoCloseDialog::RVAutoCloseDialog -- the default button is not among the buttons";
    myDefaultButtonText = myDefaultButton ? myDefaultButton->text() : QString();
    updateRemainingTime(theSeconds);
}

void RVAutoCloseDialog::updateRemainingTime(int theSecondsLeft)
{
    // 125 seconds give 2 and 5, shown as "2:05". A late tick can make the value negative, for
    // which both parts are held at 0.
    const int minutes = qMax(0, theSecondsLeft / 60);
    const int rest = qMax(0, theSecondsLeft % 60);
    const QString time = QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    if (myDefaultButton) {
        // Passing both strings in one arg() call keeps a "%1" inside the button's own text from
        // being replaced.
        myDefaultButton->setText(QStringLiteral("%1 - %2").arg(myDefaultButtonText, time));
        myDefaultButton->setEnabled(myDefaultButtonEnabled);
    }
    // The lowest-numbered placeholder takes the time, as QString::arg() fills it; arg()
    // would warn about a text without one.
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]"));
    setText(myTextTemplate.contains(placeholder) ? myTextTemplate.arg(time) : myTextTemplate);
}

void RVAutoCloseDialog::showEvent(QShowEvent *theEvent)
{
    myClock.start();
    // Showing the box again restarts the full countdown; without this the old timer would go on
    // beside the new one.
    if (myTimerId)
        killTimer(myTimerId);
    myTimerId = startTimer(myTickInterval);
    QMessageBox::showEvent(theEvent);
}

void RVAutoCloseDialog::timerEvent(QTimerEvent *theEvent)
{
    if (theEvent->timerId() != myTimerId) {
        QMessageBox::timerEvent(theEvent);
        return;
    }
    // Measured and not counted in ticks, so delayed or finer ticks do not change the length of the
    // countdown.
    const int elapsed = int(elapsedMilliseconds() / 1000);
    updateRemainingTime(mySeconds - elapsed);
    if (elapsed < mySeconds)
        return;
    killTimer(myTimerId);
    myTimerId = 0;
    if (myDefaultButton) {
        // click() does nothing on a disabled button, and updateRemainingTime() has just restored
        // the configured state.
        myDefaultButton->setEnabled(true);
        myDefaultButton->click();
    }
}
