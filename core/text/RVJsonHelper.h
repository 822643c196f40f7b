#pragma once

#include "rvcore_export.h"

#include <QJsonArray>

/// Home of the JSON operations of the library; the class itself holds nothing.
class RVCORE_EXPORT RVJsonHelper
{
public:
    RVJsonHelper();
};

/// The elements of the first array followed by those of the second (QJsonArray's own
/// operator+ would append the second array as one element).
RVCORE_EXPORT QJsonArray operator+(const QJsonArray &theFirst, const QJsonArray &theSecond);
