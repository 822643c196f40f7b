#include "networkingvotx/progress/RVVOTXOrderProcessingSlideShow.h"

#include "networkingvotx/log/RVNetworkingVOTXLog.h"

#include <iterator>

namespace {

const int DURATION_MS = 20 * 60 * 1000;
const int UPDATE_INTERVAL_MS = 500;
const int END_FRAME = 100;

struct CurvePoint
{
    int msec;
    qreal value;
};

const CurvePoint CURVE[] = {{0, 0.0}, {120000, 0.6}, {300000, 0.8}, {600000, 0.9}, {900000, 0.95}, {DURATION_MS, 1.0}};

} // namespace

RVVOTXOrderProcessingSlideShow::RVVOTXOrderProcessingSlideShow(const QString &theTaskDescription, QObject *theParent)
    : QTimeLine(DURATION_MS, theParent)
    , myTaskDescription(theTaskDescription)
{
    setUpdateInterval(UPDATE_INTERVAL_MS);
    setFrameRange(0, END_FRAME);
    setDirection(QTimeLine::Forward);
    setLoopCount(1);
    connect(static_cast<QTimeLine *>(this), &QTimeLine::frameChanged, this,
            &RVVOTXOrderProcessingSlideShow::handleFrameChanged);
    connect(this, &QTimeLine::stateChanged, this, &RVVOTXOrderProcessingSlideShow::handleStateChanged);
}

qreal RVVOTXOrderProcessingSlideShow::valueForTime(int theMsec) const
{
    if (theMsec <= 0)
        return 0.0;
    for (auto point = std::next(std::begin(CURVE)); point != std::end(CURVE); ++point) {
        if (point->msec >= theMsec) {
            const CurvePoint &before = *std::prev(point);
            return before.value +
                qreal(theMsec - before.msec) / qreal(point->msec - before.msec) * (point->value - before.value);
        }
    }
    return 1.0;
}

void RVVOTXOrderProcessingSlideShow::appendMessage(int theFrame, const QString &theMessage)
{
    myMessageMap.insert(theFrame, theMessage);
}

void RVVOTXOrderProcessingSlideShow::initMessageMap()
{
    appendMessage(60, tr("Bitte haben Sie noch etwas Geduld.<br>Ihr Auftrag wird bearbeitet."));
    appendMessage(80, tr("Bitte haben Sie weiterhin Geduld.<br>Ihr Auftrag ist noch in Bearbeitung."));
    appendMessage(90, tr("Ihr Auftrag wird weiterhin bearbeitet.<br>Bitte haben Sie noch etwas Geduld."));
}

void RVVOTXOrderProcessingSlideShow::handleFrameChanged(int theFrame) const
{
    emit frameChanged(theFrame);
    if (state() != QTimeLine::Running)
        return;
    const QString message = myMessageMap.value(theFrame);
    qCDebug(rvNetworkingVOTXLog).nospace()
        << "RVVOTXOrderProcessingSlideShow::handleFrameChanged() -- " << theFrame << " \"" << message << "\"";
    if (!message.isEmpty())
        emit slideShowMessage(message);
}

void RVVOTXOrderProcessingSlideShow::handleStateChanged(QTimeLine::State theState)
{
    if (theState == QTimeLine::Running)
        emit slideShowStarted(myTaskDescription, endFrame(), false, false);
    else if (theState == QTimeLine::NotRunning)
        emit frameChanged(endFrame());
}
