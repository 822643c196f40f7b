#pragma once

#include <QStringList>

#include <functional>

namespace RVSTLAdaptors {

/// Replaces every element of theList, in order, by theFunction's result for it.
inline void transformAll(QStringList &theList, const std::function<QString(const QString &)> &theFunction)
{
    for (QString &item : theList)
        item = theFunction(item);
}

} // namespace RVSTLAdaptors
