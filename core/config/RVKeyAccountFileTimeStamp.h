#pragma once

#include "core/config/RVKeyAccount.h"
#include "rvcore_export.h"

#include <QDateTime>
#include <QObject>

#include <mutex>

/*
 * The server time stamp of one per-edition file: the ISO date-time in the "timestamp"
 * attribute of its root element; invalid when the file is missing, malformed or has
 * none. Read at construction and on load(); reads and loads may come from any thread.
 */
class RVCORE_EXPORT RVKeyAccountFileTimeStamp : public QObject
{
    Q_OBJECT

public:
    explicit RVKeyAccountFileTimeStamp(RVKeyAccount::FileType theFileType);

    RVKeyAccount::FileType fileType() const;
    QDateTime currentTimeStamp() const;
    QDateTime readTimeStampFromFile() const;

public Q_SLOTS:
    void load();

private:
    const RVKeyAccount::FileType myFileType;
    mutable std::mutex myMutex;
    QDateTime myTimeStamp;
};
