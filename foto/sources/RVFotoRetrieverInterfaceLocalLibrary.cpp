/*
 * Gives the retrievers of local libraries their identity and their files. Equality and hash rest
 * on the id; a file is found by going from the subclass's database() to the photo, then to its
 * data URL for the size and the local path.
 */
#include "foto/sources/RVFotoRetrieverInterfaceLocalLibrary.h"

#include "foto/sources/RVExternalDatabase.h"

#include <typeinfo>

RVFotoRetrieverInterfaceLocalLibrary::RVFotoRetrieverInterfaceLocalLibrary(const RVExternalId &theId)
    : myId(theId)
{
}

RVFotoRetrieverInterfaceLocalLibrary::~RVFotoRetrieverInterfaceLocalLibrary() = default;

bool RVFotoRetrieverInterfaceLocalLibrary::operator==(const RVFotoRetrieverInterface &theOther) const
{
    // The type check must come first, as the cast is valid only for an object of the same class.
    return typeid(theOther) == typeid(*this) &&
        static_cast<const RVFotoRetrieverInterfaceLocalLibrary &>(theOther).myId == myId;
}

uint RVFotoRetrieverInterfaceLocalLibrary::hash() const
{
    return myId.hash();
}

RVExternalFoto RVFotoRetrieverInterfaceLocalLibrary::databaseFoto() const
{
    return database()->findExternalFoto(myId);
}

QFileInfo RVFotoRetrieverInterfaceLocalLibrary::file(const QSize &theSize) const
{
    // toLocalFile gives an empty path for a URL that is not a file URL.
    const QString path = databaseFoto().dataUrl(theSize).toLocalFile();
    return path.isEmpty() ? QFileInfo() : QFileInfo(path);
}
