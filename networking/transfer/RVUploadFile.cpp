#include "networking/transfer/RVUploadFile.h"

RVUploadFile::RVUploadFile(const QString &theType, const QString &theFile)
    : myType(theType)
    , myFile(theFile)
{
}
