#pragma once

#include "rvcore_export.h"

#include <QFile>
#include <QString>

/*
 * A file that RVFileHandler::openRegularFile opened: QFile opens it on a descriptor that
 * was checked first, and a QFile opened so has no name of its own. This one keeps the path
 * it was opened under, so fileName() (also through a QFile or QFileDevice pointer) names
 * it in upload forms and messages.
 */
class RVCORE_EXPORT RVRegularFile : public QFile
{
public:
    RVRegularFile() = default;
    /// Names the file; openRegularFile opens it.
    explicit RVRegularFile(const QString &theName);

    /// The path it was named or opened under.
    QString fileName() const override;

private:
    friend class RVFileHandler;

    QString myName;
};
