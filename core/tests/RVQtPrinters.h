#pragma once

#include <QString>
#include <ostream>

// Readable GoogleTest failure messages for Qt strings (found by argument-dependent lookup).
inline void PrintTo(const QString &theText, std::ostream *theStream)
{
    *theStream << '"' << theText.toStdString() << '"';
}
