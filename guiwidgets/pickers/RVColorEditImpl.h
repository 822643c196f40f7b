#pragma once

#include <QColor>

/// The state of an RVColorEdit.
class RVColorEditImpl
{
public:
    QColor myColor;
    bool myAllowAlpha = false;
};
