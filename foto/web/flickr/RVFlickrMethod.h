#pragma once

#include "enums/RVFlickrMethodEnum.h"
#include "rvfoto_export.h"

#include <QString>

class QUrl;

/// The Flickr API method of one request, as method bits.
class RVFOTO_EXPORT RVFlickrMethod
{
public:
    RVFlickrMethod() = default;
    RVFlickrMethod(RVFlickrMethodEnum theMethod);
    RVFlickrMethod(const RVFlickrMethod &theOther) = default;
    RVFlickrMethod &operator=(const RVFlickrMethod &theOther) = default;
    /// Names split at ",", each trimmed and looked up exactly; unknown names count as 0.
    explicit RVFlickrMethod(const QString &theText);
    /// The "method" item; without one, an address on the authorization page ("auth/").
    explicit RVFlickrMethod(const QUrl &theUrl);
    virtual ~RVFlickrMethod();

    qint32 value() const { return myValue; }
    bool isValid() const { return myValue != 0; }
    bool matches(RVFlickrMethodEnum theMethod) const { return (myValue & theMethod) != 0; }
    bool matches(const RVFlickrMethod &theOther) const { return (myValue & theOther.myValue) != 0; }

    /// The names joined by ","; empty for 0.
    QString encode() const;
    void addToUrl(QUrl *theUrl) const;

private:
    qint32 myValue = 0;
};
