#pragma once

#include <QtGlobal>

/// The host's face setting; its number is the weight of the face evaluator (0: none).
class RVFaceDetectionSetting
{
public:
    explicit RVFaceDetectionSetting(qint32 theWeight = 0)
        : myWeight(theWeight)
    {
    }
    qint32 weight() const { return myWeight; }

private:
    qint32 myWeight;
};
