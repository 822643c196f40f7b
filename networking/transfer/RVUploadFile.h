#pragma once

#include "rvnetworking_export.h"

#include <QString>

/// The file part of a multipart upload: its form-field name (the order upload uses "upload")
/// and the path of the file to send.
class RVNETWORKING_EXPORT RVUploadFile
{
public:
    RVUploadFile(const QString &theType, const QString &theFile);

    QString type() const { return myType; }
    QString file() const { return myFile; }

private:
    QString myType;
    QString myFile;
};
