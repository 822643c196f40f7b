#include "core/files/RVRegularFile.h"

RVRegularFile::RVRegularFile(const QString &theName)
    : QFile(theName)
    , myName(theName)
{
}

QString RVRegularFile::fileName() const
{
    // A QFile::setFileName() after the open names it anew.
    const QString own = QFile::fileName();
    return own.isEmpty() ? myName : own;
}
