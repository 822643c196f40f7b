#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVVersionConfig.h"

#include <QFile>
#include <QTemporaryDir>

/// Writes theContent to thePath; false when it was not written whole.
inline bool rvBenchWrite(const QString &thePath, const QByteArray &theContent)
{
    QFile file(thePath);
    return file.open(QIODevice::WriteOnly) && file.write(theContent) == theContent.size();
}

/// Makes theFolder both resource folders and writes theList into it as the price list of
/// theAccount; false when that fails. Setting the key account then loads it.
inline bool rvBenchInstallPriceList(const QTemporaryDir &theFolder, int theAccount, const QByteArray &theList)
{
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    directories->setResourcePath(theFolder.path());
    directories->setWriteableResourcePath(theFolder.path());
    return rvBenchWrite(
        theFolder.filePath(QStringLiteral("pricelist-%1-%2.xml")
                               .arg(QString::number(theAccount), RVVersionConfig::instance()->votxProtocolVersion())),
        theList);
}
