#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

/// Writes theText as UTF-8 to thePath, making its folders: the benchmarks write their own input trees.
inline void rvBenchWrite(const QString &thePath, const QString &theText)
{
    QDir().mkpath(QFileInfo(thePath).absolutePath());
    QFile file(thePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(theText.toUtf8());
}
