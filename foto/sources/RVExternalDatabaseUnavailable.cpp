/*
 * Fills the service description with the internal name, given twice, and empty values; whatever
 * the id, the retriever is null, so callers must check.
 */
#include "foto/sources/RVExternalDatabaseUnavailable.h"

RVExternalDatabaseUnavailable::RVExternalDatabaseUnavailable(const QString &theInternalName)
    : RVExternalDatabase(
          RVExternalService(theInternalName, theInternalName, QString(), QUrl(), QUrl(), QIcon(), QImage()))
{
}

RVFotoRetrieverInterface *RVExternalDatabaseUnavailable::createRetrieverInterface(const RVExternalId &) const
{
    return nullptr;
}
