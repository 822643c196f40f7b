/*
 * Measures how long a tool tip stays open and shapes its outline. Showing stores a start time, and
 * hiding subtracts it and may write a log line. Every resize reads the corner radius from the
 * application style sheet, renews the mask and repositions the window at the cursor.
 */
#include "guiwidgets/controls/RVPopUpWindowToolTip.h"

#include "core/log/RVLogger.h"

#include <QApplication>
#include <QCursor>
#include <QRegExp>
#include <QRegion>
#include <QResizeEvent>

#include <chrono>

namespace {

/// The frame of theSize with its corners cut by quarter circles of theRadius.
QRegion roundedMask(const QSize &theSize, int theRadius)
{
    // A square of side 2r minus its circle leaves four corner pieces, which are split by quadrant,
    // moved to the corners of the frame and subtracted. For r 4 and a 100 by 50 frame, k is 8: the
    // right pieces move by 92 to columns 96 to 99, the lower ones by 42 to rows 46 to 49. A radius
    // of 0 cuts nothing.
    const int r = theRadius;
    const int k = 2 * r;
    const QRegion corners = QRegion(0, 0, k, k) - QRegion(-1, -1, k + 1, k + 1, QRegion::Ellipse);
    const QRegion topLeft = corners & QRegion(QRect(QPoint(0, 0), QPoint(r - 1, r - 1)));
    const QRegion topRight = corners & QRegion(QRect(QPoint(r, 0), QPoint(k - 1, r - 1)));
    const QRegion bottomLeft = corners & QRegion(QRect(QPoint(0, r), QPoint(r - 1, k - 1)));
    const QRegion bottomRight = corners & QRegion(QRect(QPoint(r, r), QPoint(k - 1, k - 1)));
    const int w = theSize.width();
    const int h = theSize.height();
    return QRegion(0, 0, w, h) - topLeft - bottomLeft.translated(0, h - k) - topRight.translated(w - k, 0) -
        bottomRight.translated(w - k, h - k);
}

} // namespace

RVPopUpWindowToolTip::RVPopUpWindowToolTip(QWidget *theParent)
    : RVPopUpWindow(theParent)
{
}

void RVPopUpWindowToolTip::setLoggingID(const QString &theId)
{
    myLoggingID = theId;
}

void RVPopUpWindowToolTip::showEvent(QShowEvent *theEvent)
{
    RVPopUpWindow::showEvent(theEvent);
    myShownAt = clockMilliseconds();
}

void RVPopUpWindowToolTip::hideEvent(QHideEvent *theEvent)
{
    RVPopUpWindow::hideEvent(theEvent);
    if (myShownAt < 0 || myLoggingID.isEmpty())
        return;
    const qint64 shown = clockMilliseconds() - myShownAt;
    // Exactly 1000 ms is still left out; 1001 ms is logged.
    if (shown > 1000)
        RVLogger::instance()->log(QStringLiteral("TT: D=%1 P=%2").arg(shown).arg(myLoggingID));
}

qint64 RVPopUpWindowToolTip::clockMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RVPopUpWindowToolTip::resizeEvent(QResizeEvent *theEvent)
{
    RVPopUpWindow::resizeEvent(theEvent);
    // The class name comes from the meta object, so a subclass with Q_OBJECT is looked up under
    // its own name.
    QRegExp radius(
        QStringLiteral("%1\\s*\\{.*border-radius:\\s*(\\d+)px;").arg(QString::fromLatin1(metaObject()->className())));
    // A greedy match would run on to the last border-radius in the sheet instead of the first
    // after the class name.
    radius.setMinimal(true);
    if (radius.indexIn(qApp->styleSheet()) >= 0)
        setMask(roundedMask(theEvent->size(), radius.cap(1).toInt()));
    adjustToScreen(QCursor::pos());
}
