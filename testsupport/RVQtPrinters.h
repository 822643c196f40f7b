#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable GoogleTest failure messages for the Qt types that tests compare most. Every
// test source sees these through the test support target.

inline void PrintTo(const QString &theString, std::ostream *theStream)
{
    *theStream << '"' << theString.toStdString() << '"';
}

inline void PrintTo(const QStringList &theList, std::ostream *theStream)
{
    *theStream << '{';
    for (int i = 0; i < theList.size(); ++i)
        *theStream << (i ? ", " : "") << '"' << theList.at(i).toStdString() << '"';
    *theStream << '}';
}

inline void PrintTo(const QByteArray &theBytes, std::ostream *theStream)
{
    *theStream << '"' << theBytes.toStdString() << '"';
}
