#pragma once

#include "rvnetworkingvotx_export.h"

#include <QMap>
#include <QString>
#include <QTimeLine>

/*
 * The progress of a long server step: a 20-minute time line of frames 0 to 100 that moves
 * quickly at first and ever more slowly (60 after 2, 80 after 5, 90 after 10, 95 after 15
 * minutes), with a message for the frames that carry one. frameChanged() passes every
 * frame on while it runs, and the end frame once more when it stops; the stop itself shows
 * no message. Subclasses add the messages of their step in initMessageMap(). GUI thread.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXOrderProcessingSlideShow : public QTimeLine
{
    Q_OBJECT

public:
    RVVOTXOrderProcessingSlideShow(const QString &theTaskDescription, QObject *theParent);

    qreal valueForTime(int theMsec) const override;
    void appendMessage(int theFrame, const QString &theMessage);
    QString taskDescription() const { return myTaskDescription; }

Q_SIGNALS:
    void slideShowMessage(const QString &theMessage) const;
    void slideShowStarted(const QString &theTaskDescription, int theStepCount, bool theShowRemainingTime,
                          bool theShowSpeed) const;
    void frameChanged(int theFrame) const;

protected Q_SLOTS:
    void handleFrameChanged(int theFrame) const;
    void handleStateChanged(QTimeLine::State theState);

protected:
    /// The patience messages every step shares; subclasses call it first.
    virtual void initMessageMap();

private:
    QString myTaskDescription;
    QMap<int, QString> myMessageMap;
};
