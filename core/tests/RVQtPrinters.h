#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &theText, std::ostream *theStream)
{
    *theStream << '"' << theText.toStdString() << '"';
}
