/*
 * Offers one photo list, fixed at construction, under two MIME types. hasFormat() and formats()
 * must name the same pair, because retrieveData() refuses whatever hasFormat() denies.
 */
#include "foto/model/RVFotoMimeData.h"

namespace {

const QString URI_LIST = QStringLiteral("text/uri-list");

} // namespace

const QString RVFotoMimeData::MIME_TYPE_FOTO = QStringLiteral("ruma/foto-list");

RVFotoMimeData::RVFotoMimeData() = default;

RVFotoMimeData::RVFotoMimeData(const RVFotoList &theFotos)
    : myFotos(theFotos)
{
}

RVFotoMimeData::RVFotoMimeData(const RVFoto &theFoto)
    : myFotos(theFoto)
{
}

RVFotoMimeData::~RVFotoMimeData() = default;

bool RVFotoMimeData::hasFormat(const QString &theMimeType) const
{
    return theMimeType == MIME_TYPE_FOTO || theMimeType == URI_LIST;
}

QStringList RVFotoMimeData::formats() const
{
    return {MIME_TYPE_FOTO, URI_LIST};
}

QVariant RVFotoMimeData::retrieveData(const QString &theMimeType, QVariant::Type theType) const
{
    if (!hasFormat(theMimeType) || (theType != QVariant::UserType && theType != QVariant::List))
        return QVariant();
    if (theMimeType == MIME_TYPE_FOTO && theType == QVariant::UserType)
        return QVariant::fromValue(myFotos);
    // The URI list comes back for both admitted types, UserType as well as List; MIME_TYPE_FOTO
    // asked for as List falls through to the invalid QVariant.
    if (theMimeType == URI_LIST)
        return myFotos.toUrlVariantList();
    return QVariant();
}
