#include "foto/sources/RVExternalDatabaseUnavailable.h"

RVExternalDatabaseUnavailable::RVExternalDatabaseUnavailable(const QString &theInternalName)
    : RVExternalDatabase(theInternalName)
{
}

RVMediaFormat RVExternalDatabaseUnavailable::mediaFormat(const RVExternalId &) const
{
    return RVMediaFormat();
}

RVMediaFormatList RVExternalDatabaseUnavailable::convertableFileFormats(const RVExternalId &) const
{
    return RVMediaFormatList();
}

QString RVExternalDatabaseUnavailable::filenameHint(const RVExternalId &, const QSize &) const
{
    return QString();
}

RVExternalFoto RVExternalDatabaseUnavailable::findExternalFoto(const RVExternalId &) const
{
    return RVExternalFoto();
}

RVFotoRetrieverInterface *RVExternalDatabaseUnavailable::createRetrieverInterface(const RVExternalId &) const
{
    return nullptr;
}
