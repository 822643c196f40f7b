#include "core/text/RVJsonHelper.h"

RVJsonHelper::RVJsonHelper() = default;

QJsonArray operator+(const QJsonArray &theFirst, const QJsonArray &theSecond)
{
    QJsonArray joined = theFirst;
    for (const QJsonValue &value : theSecond)
        joined.append(value);
    return joined;
}
