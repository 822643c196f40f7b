/*
 * Converts between method names, method bits and request addresses. addToUrl writes the same query
 * item that the address constructor reads, so a method survives the way through an address.
 */
#include "foto/web/flickr/RVFlickrMethod.h"

#include "core/files/RVUrlHelper.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
const QString METHOD_ITEM = QStringLiteral("method");
const QString AUTH_PAGE_SUFFIX = QStringLiteral("auth/");
} // namespace

RVFlickrMethod::RVFlickrMethod(RVFlickrMethodEnum theMethod)
    : myValue(theMethod)
{
}

RVFlickrMethod::RVFlickrMethod(const QString &theText)
{
    // Each name adds its bits, so a repeated name changes nothing.
    for (const QString &part : theText.split(QLatin1Char(',')))
        myValue |= EnumHelper::decodeExactFlickrMethodEnum(part.trimmed());
}

RVFlickrMethod::RVFlickrMethod(const QUrl &theUrl)
    : RVFlickrMethod(QUrlQuery(theUrl).queryItemValue(METHOD_ITEM, QUrl::FullyDecoded))
{
    // A method item wins over the path. The path must end in "auth/", slash included.
    if (myValue == 0 && theUrl.path().endsWith(AUTH_PAGE_SUFFIX))
        myValue = FLICKR_WEB_URL;
}

RVFlickrMethod::~RVFlickrMethod() = default;

QString RVFlickrMethod::encode() const
{
    if (myValue == 0)
        return QString();
    return EnumHelper::encodeFlickrMethodEnum(RVFlickrMethodEnum(myValue));
}

void RVFlickrMethod::addToUrl(QUrl *theUrl) const
{
    RVUrlHelper::addQueryItem(*theUrl, METHOD_ITEM, encode());
}
