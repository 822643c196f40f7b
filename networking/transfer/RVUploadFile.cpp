#include "RVUploadFile.h"

RVUploadFile::RVUploadFile(const QString &theType, const QString &theFile)
    : myType(theType)
    , myFile(theFile)
{
}
